#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class QLabel;
class QToolButton;
class QWidget;
class ScreenProvider;
class TQRPreview;
class TQuickRep;

// What a preview tells of the program it belongs to: the name and version that its title and
// every PDF it saves carry, and the topic of the program's help that F1 opens.
struct PreviewProgram
{
    QString name;
    int helpTopic = 0;
};

// The print preview: the generated report's pages with paging, zoom, keyboard scrolling, Print
// and Save as PDF. It lives for the whole run and is shown modally for each preview; opening
// and closing set the page, zoom and scroll positions back.
class TfrmPreview : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmPreview(TQuickRep &report, QWidget *parent = nullptr);
    ~TfrmPreview() override;

    // The program of every preview made from then on; the program sets it once, at start.
    static void setProgram(PreviewProgram program);

    // The screen and task bar the window fills on activation.
    void setScreenProvider(std::unique_ptr<ScreenProvider> screen);

    // The file name Save as PDF suggests.
    void setPdfName(const QString &name) { m_pdfName = name; }

    // Shows the window modally and returns when it closes.
    void ShowModal();

    void done(int result) override;

private:
    QWidget *pnlTools;
    QLabel *Label1;
    QToolButton *bbPrev;
    QToolButton *bbNext;
    QToolButton *bbZoomOut;
    QToolButton *bbZoom100;
    QToolButton *bbZoomIn;
    QToolButton *bbSavePdf;
    QToolButton *bbPrint;
    QToolButton *bbClose;
    TQRPreview *QRPreview1;

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createToolPanel();
    void placeRightButtons();
    void updatePageLabel();
    void zoomed(QToolButton *pressed);

    void FormShow();
    void FormActivate();
    void FormClose();
    void bbPrevClick();
    void bbNextClick();
    void goToFirstPage();
    void goToLastPage();
    void bbPrintClick();
    void bbSavePdfClick();

    TQuickRep &m_report;
    const PreviewProgram m_program;
    std::unique_ptr<ScreenProvider> m_screen;
    QString m_pdfName;
};

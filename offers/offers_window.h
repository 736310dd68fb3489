#pragma once

#include "calc/offer.h"
#include "offers/core/offers_comparison.h"
#include "offers/core/offers_document.h"
#include "platform/core/clock.h"

#include <QDialog>
#include <QLocale>

#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QSplitter;
class QTableWidget;
class TOfferPanel;
class TOffersChart;
class TQROffers;
struct OffersChartData;

// Up to four loan offers side by side: each one's payment, APR, amount financed, finance
// charge, totals and its cost if the loan ends after the horizon chosen, the cheapest marked, and
// the lowest rate by the APR or the APRC as chosen;
// for each pair when the one dearer at the start catches up; a picture of the costs over time.
// The offers open from and save to a file of their own, named in the title; closing over
// changes not saved asks whether to save them. The comparison prints and saves as CSV.
// Created for each showing.
class TfrmOffers : public QDialog
{
    Q_OBJECT

public:
    // New offers start as `start`, taken out on the clock's day with the first payment a payment
    // period later; the printed pages are dated by the clock. The lowest rate is marked by
    // `markedBy`, else by the region's own.
    TfrmOffers(const Offer &start, const QLocale &locale, const Clock &clock,
               std::optional<MarkingRate> markedBy = std::nullopt, QWidget *parent = nullptr);
    ~TfrmOffers() override;

    OffersDocument document() const;
    const OffersComparison &comparison() const { return m_comparison; }
    // The picture of the comparison, as the window draws it and the page prints it.
    const OffersChartData &chartData() const;
    TQROffers &report() { return *m_report; }
    MarkingRate markedBy() const;

    // Works every offer out anew and shows the comparison.
    void Recalculate();

    // Shows the offers of the file, or says in a box why it cannot and keeps what it shows.
    bool openFile(const QString &path);
    const QString &fileName() const { return m_fileName; }
    // Closing with changes not saved asks to save them first, and stays open on Cancel.
    void done(int result) override;

signals:
    // A file the offers were opened from or saved to, for the list of recent files.
    void fileUsed(const QString &path);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The window is built in these steps, in this order.
    void createButtons();
    void createChoices(std::optional<MarkingRate> markedBy);
    void createResults();
    QScrollArea *createOffersArea();
    void layOut();
    void createShortcuts();
    // Four offers side by side where the screen has room.
    void fitScreen();

    void addPanel(const Offer &offer);
    // Tab runs from the buttons at the top through the offers in order, then the results.
    void orderTabs();
    void setDocument(const OffersDocument &document);
    void showComparison(const std::vector<OfferFigures> &figures);
    void fitResults();

    void btnAddOfferClick();
    void btnRemoveOfferClick();
    void btnOpenClick();
    bool btnSaveClick();
    // Writes the offers to `path`, which becomes the window's file; a failure is told in a box.
    bool saveTo(const QString &path, const QString &title);
    void showTitle();
    // True when nothing unsaved is lost: no changes, saved on request, or discarded.
    bool mayDiscard();
    void btnSaveCsvClick();
    void btnPrintPreviewClick();

    QLocale m_locale;
    std::vector<TOfferPanel *> m_panels;
    OffersComparison m_comparison;
    std::unique_ptr<TQROffers> m_report;
    QString m_fileName;
    QByteArray m_saved; // the offers as last opened or saved, to tell changes by

    QHBoxLayout *m_panelRow;
    QSplitter *splParts;   // the offers above, their comparison below
    QSplitter *splResults; // the table of results beside the picture
    int m_shownColumns = 0; // the offers the splitters were last set for
    QSize m_table;          // the comparison's size with no row or column cut
    QLabel *lblHorizon;
    QSpinBox *spnHorizon;
    QLabel *lblMarkedBy;
    QComboBox *cboMarkedBy;
    QPushButton *btnAddOffer;
    QPushButton *btnRemoveOffer;
    QPushButton *btnOpen;
    QPushButton *btnSave;
    QPushButton *btnSaveCsv;
    QPushButton *btnPrintPreview;
    QPushButton *btnClose;
    QTableWidget *grdComparison;
    QLabel *lblBreakEven;
    TOffersChart *chtOffers;
};

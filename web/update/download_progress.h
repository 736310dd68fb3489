#pragma once

#include <QDialog>

#include <functional>

class QFont;
class QLabel;
class QProgressBar;
class QPushButton;

// "Download Progress": the title of the download, a bar and a count of the bytes received, and
// Cancel. Shown modally while a file downloads and closed by the one who showed it.
class TWebDlProgress : public QDialog
{
    Q_OBJECT

public:
    // `abort` ends the request; the window closes once the request has ended.
    TWebDlProgress(const QFont &font, const QString &title, std::function<void()> abort);

    bool Cancelled() const { return m_cancelled; }

    // R bytes of T received; T is 0 or less when the server announced no length. Nothing
    // changes once cancelled, and the bar never moves back.
    void Progress(qint64 received, qint64 size);

    // Escape and the window manager's close cancel, as the button does.
    void reject() override;

private:
    QLabel *lblDownloading;
    QProgressBar *pbarProgress;
    QLabel *lblProgress;
    QPushButton *btnCancel;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void btnCancelClick();

    std::function<void()> m_abort;
    bool m_cancelled = false;
};

// A count in decimal with its digits grouped in threes by commas, whatever the locale.
QString CommaGrouped(qint64 count);

// The share of `size` that `received` is, in percent from 0 to 100, in 64 bits without
// overflow; 0 when the size is unknown.
int ProgressPercent(qint64 received, qint64 size);

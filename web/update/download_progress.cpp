/*
 * Shows a small fixed-size window whose bar and byte count follow the figures its owner passes to
 * Progress, with two free functions turning them into text and a percentage. Cancel, Escape and
 * the window manager's close all lead to btnCancelClick, which sets m_cancelled and calls the
 * abort callback once. None of them closes the window: the owner does that with done() when the
 * request has ended.
 */
#include "web/update/download_progress.h"

#include "platform/widgets/event_guard.h"
#include "platform/widgets/tab_chain.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <charconv>
#include <limits>

QString CommaGrouped(qint64 count)
{
    // The longest qint64 takes 19 digits and a sign, so the conversion cannot run out of room and
    // its error code is not looked at.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, count).ptr;
    const QString plain = QString::fromLatin1(digits, end - digits);
    const qsizetype first = plain.startsWith(u'-') ? 1 : 0;
    QString grouped = plain;
    // Commas go in from the right, so an insertion never shifts the places still to come: 1234567
    // becomes 1234,567 and then 1,234,567. Stopping above `first` keeps -123456 from becoming
    // -,123,456.
    for (qsizetype at = plain.size() - 3; at > first; at -= 3)
        grouped.insert(at, u',');
    return grouped;
}

int ProgressPercent(qint64 received, qint64 size)
{
    if (size <= 0 || received <= 0)
        return 0;
    if (received >= size)
        return 100;
    // The product fits as long as `received` is at most the limit divided by 100. The division
    // rounds down, so 999 of 1000 gives 99.
    if (received <= std::numeric_limits<qint64>::max() / 100)
        return int(received * 100 / size);
    // Beyond that the product needs more than 64 bits; the compiler's 128-bit type keeps it exact.
    __extension__ typedef unsigned __int128 Wide;
    return int(Wide(received) * 100 / Wide(size));
}

TWebDlProgress::TWebDlProgress(const QFont &font, const QString &title, std::function<void()> abort)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , lblDownloading(new QLabel(title, this))
    , pbarProgress(new QProgressBar(this))
    , lblProgress(new QLabel(this))
    , btnCancel(new QPushButton(tr("&Cancel"), this))
    , m_abort(std::move(abort))
{
    setObjectName(QStringLiteral("WebDlProgress"));
    setWindowTitle(tr("Download Progress"));
    setCursor(Qt::WaitCursor);
    setFont(font);
    setFixedSize(272, 123);

    lblDownloading->setObjectName(QStringLiteral("lblDownloading"));
    lblDownloading->setGeometry(2, 10, 268, 18);
    lblDownloading->setAlignment(Qt::AlignCenter);
    pbarProgress->setObjectName(QStringLiteral("pbarProgress"));
    pbarProgress->setGeometry(36, 40, 200, 14);
    pbarProgress->setRange(0, 100);
    pbarProgress->setValue(0);
    pbarProgress->setTextVisible(false);
    pbarProgress->setCursor(Qt::WaitCursor);
    lblProgress->setObjectName(QStringLiteral("lblProgress"));
    lblProgress->setGeometry(2, 60, 268, 22);
    lblProgress->setAlignment(Qt::AlignCenter);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(102, 94, 68, 22);
    // Without this, Enter would press Cancel, which holds the focus from the start.
    btnCancel->setAutoDefault(false);
    // A cursor over Cancel that says it can be pressed.
    btnCancel->setCursor(Qt::ArrowCursor);
    connectGuarded(btnCancel, &QPushButton::clicked, this, &TWebDlProgress::btnCancelClick);
    ChainTabOrder({pbarProgress, btnCancel});
    btnCancel->setFocus();

    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen()->availableGeometry()));
}

void TWebDlProgress::Progress(qint64 received, qint64 size)
{
    if (m_cancelled)
        return;
    if (size <= 0) {
        // No announced length: a busy bar and the count alone.
        pbarProgress->setRange(0, 0);
        lblProgress->setText(tr("%1 bytes received.").arg(CommaGrouped(received)));
        return;
    }
    lblProgress->setText(tr("%1 of %2 bytes received.").arg(CommaGrouped(received), CommaGrouped(size)));
    const int percent = ProgressPercent(received, size);
    if (pbarProgress->value() < percent)
        pbarProgress->setValue(percent);
}

void TWebDlProgress::btnCancelClick()
{
    if (m_cancelled)
        return;
    // Set before the callback runs, so that if aborting ends the request at once, the owner
    // already sees Cancelled() as true.
    m_cancelled = true;
    btnCancel->setEnabled(false);
    if (m_abort)
        m_abort();
}

void TWebDlProgress::reject()
{
    // QDialog::reject is not called, since it would close the window while the request is still
    // running.
    btnCancelClick();
}

void TWebDlProgress::closeEvent(QCloseEvent *event)
{
    event->ignore();
    btnCancelClick();
}

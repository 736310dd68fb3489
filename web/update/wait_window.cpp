#include "web/update/wait_window.h"

#include <QCloseEvent>
#include <QLabel>

TWaitWindow::TWaitWindow(const QFont &font, const QString &text)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_label(new QLabel(text, this))
{
    setWindowTitle(tr("Please Wait"));
    setCursor(Qt::WaitCursor);
    // 240 x 100 outside, less a dialog frame and its caption.
    setFixedSize(234, 73);
    m_label->setGeometry(0, 27, 232, 23);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setFont(font);
}

QString TWaitWindow::text() const
{
    return m_label->text();
}

void TWaitWindow::reject()
{
}

void TWaitWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
}

/*
 * Lays out a modal-style box with the readme text above an Ok button, all sizes being worked out
 * once from the screen.
 */
#include "web/update/readme_window.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

TReadMeWindow::TReadMeWindow(const QFont &font, const QString &text)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , Memo(new QPlainTextEdit(this))
    , btnOk(new QPushButton(tr("&Ok"), this))
{
    setObjectName(QStringLiteral("ReadMeWindow"));
    setWindowTitle(tr("Read Me"));
    setFont(font);
    const QRect screenArea = screen()->geometry();
    // Multiplying first keeps the integer division from losing the fraction: a 1920 by 1080 screen
    // gives 1536 by 864.
    const int width = screenArea.width() * 4 / 5;
    const int height = screenArea.height() * 4 / 5;
    setFixedSize(width, height);

    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setGeometry(10, 10, width - 25, height - 80);
    Memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setPlainText(text);

    btnOk->setObjectName(QStringLiteral("btnOk"));
    // 34 is half the button's width, which centres it. At a height of 864 the text box ends at 794
    // and the button starts at 808.
    btnOk->setGeometry(width / 2 - 34, height - 56, 68, 22);
    btnOk->setDefault(true);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);

    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen()->availableGeometry()));
}

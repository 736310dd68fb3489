/*
 * Shows three fixed notes on a white panel with one OK button beneath it. The constructor creates
 * the labels, colours them, makes the middle one bold and then fits each to the installed font.
 * Enter or a click ends in BtnCloseClick(), which accepts the dialog.
 */
#include "dialogs/disclaimer.h"

#include "dialogs/fit_label.h"
#include "dialogs/window_parts.h"
#include "platform/widgets/event_guard.h"

#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QToolButton>

namespace {

constexpr int ClientWidth = 224;
constexpr int ClientHeight = 176;
// Leaves 30 pixels below the panel for the button, which takes rows 149 to 173.
constexpr int PanelHeight = 146;

} // namespace

TfrmDisclaim::TfrmDisclaim(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmDisclaim"));
    setWindowTitle(tr("Disclaimer"));
    setFixedSize(ClientWidth, ClientHeight);
    SetPixelFont(*this, 11);

    Panel1 = MakeBevelledPanel("Panel1", QRect(0, 0, ClientWidth, PanelHeight), this);
    Label1 = MakeLabel("Label1", tr("NOTE:  While effort was made to ensure the accuracy of these calculations,"),
                       QRect(16, 8, 191, 26), Qt::AlignHCenter, true, Panel1);
    Label2 = MakeLabel("Label2",
                       tr("there is  NO WARRANTY,  expressed or implied, for the accuracy or applicability of "
                                      "this information to your particular financial question."),
                       QRect(16, 35, 182, 65), Qt::AlignHCenter, true, Panel1);
    Label3 = MakeLabel("Label3",
                       tr("Please consult your own financial advisor before making any financial decision."),
                       QRect(14, 105, 197, 26), Qt::AlignHCenter, true, Panel1);

    // The panel is white whatever the desktop theme, so the text colours are set too; a dark
    // theme's light text would be unreadable on it.
    QPalette black = Label1->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    Label1->setPalette(black);
    Label3->setPalette(black);
    QPalette red = Label2->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    Label2->setPalette(red);
    // Bold text runs wider, so the font is set before FitLabel() measures Label2.
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);

    // Each note may widen inside the bevel, within its own rows.
    const QRect inside = Panel1->contentsRect();
    // The bounds keep the label's own height, so a note can grow sideways but not into the one
    // below: Label1 ends at row 33, Label2 starts at 35.
    for (QLabel *label : {Label1, Label2, Label3})
        FitLabel(*label, QRect(inside.left(), label->y(), inside.width(), label->height()));

    btnClose = MakeFlatButton("btnClose", tr(" &OK"), style()->standardIcon(QStyle::SP_DialogOkButton),
                              QRect(55, 149, 115, 25), this);
    connectGuarded(btnClose, &QToolButton::clicked, this, [this] { BtnCloseClick(); });
    ClickOnEnter(*this, *btnClose);
    btnClose->setFocus();

    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen()->availableGeometry()));
}

void TfrmDisclaim::BtnCloseClick()
{
    accept();
}

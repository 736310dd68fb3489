/*
 * Asks whether to quit or return and leaves the reply in the global FarewellAnswer. Both of these
 * buttons accept the dialog, so its result code does not tell them apart; the caller has to read
 * the variable afterwards. The suggestion button runs the link it was given and leaves the window
 * open.
 */
#include "dialogs/farewell.h"

#include "dialogs/fit_label.h"
#include "dialogs/window_parts.h"
#include "platform/widgets/event_guard.h"
#include "resources/pictures.h"
#include "web/links/url.h"

#include <QFrame>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

// Starts at the value for Return, which is what a first window closed with Escape leaves.
int FarewellAnswer = 0;

namespace {

constexpr int ClientWidth = 373;
constexpr int ClientHeight = 209;

const char *const InvitationText = QT_TRANSLATE_NOOP(
    "TfrmClose",
    "We appreciate and value the information we receive from people who use our products and then take "
    "time to share their thoughts about them.  We invite you to offer your opinions ... both positive and "
    "negative ... about this product.");

} // namespace

TfrmClose::TfrmClose(const TURL &suggestionBox, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_suggestionBox(suggestionBox)
{
    setObjectName(QStringLiteral("frmClose"));
    setWindowTitle(tr("Thanks from Brannoway Software!"));
    setFixedSize(ClientWidth, ClientHeight);
    SetPixelFont(*this, 11);

    Panel1 = MakeBevelledPanel("Panel1", QRect(7, 7, 360, 168), this);

    Image1 = new QLabel(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(MakerPicture(Image1->devicePixelRatioF()));
    Image1->setGeometry(212, 10, 144, 155);

    Label1 = MakeLabel("Label1", tr(InvitationText), QRect(14, 18, 264, 96), Qt::AlignLeft, true, Panel1);
    // The larger font goes in before the fitting, which depends on it. The room runs across the
    // picture to the panel's inner edge; the label is created after Image1 and so lies on top
    // where they overlap.
    SetPixelFont(*Label1, 13);
    FitLabel(*Label1, QRect(Label1->x(), Label1->y(), Panel1->contentsRect().right() + 1 - Label1->x(), 96));

    btnSuggestions = new QToolButton(Panel1);
    btnSuggestions->setObjectName(QStringLiteral("btnSuggestions"));
    btnSuggestions->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    btnSuggestions->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    btnSuggestions->setIconSize(QSize(16, 16));
    btnSuggestions->setText(tr("Visit Online Suggestion Box"));
    // These coordinates are relative to the panel, those of the two buttons below to the window.
    btnSuggestions->setGeometry(13, 128, 175, 26);
    connectGuarded(btnSuggestions, &QToolButton::clicked, this, [this] { btnSuggestionsClick(); });

    // Their hints go to the status line only.
    BtnReturn = MakeFlatButton("BtnReturn", tr("  Return"), style()->standardIcon(QStyle::SP_ArrowBack),
                               QRect(42, 181, 123, 25), this);
    BtnReturn->setStatusTip(tr(" Return to Mirelton Pro"));
    connectGuarded(BtnReturn, &QToolButton::clicked, this, [this] { BtnReturnClick(); });

    BtnExit = MakeFlatButton("BtnExit", tr("  Quit"), style()->standardIcon(QStyle::SP_DialogCloseButton),
                             QRect(207, 181, 123, 25), this);
    BtnExit->setStatusTip(tr(" Exit Mirelton Pro"));
    connectGuarded(BtnExit, &QToolButton::clicked, this, [this] { BtnExitClick(); });
}

void TfrmClose::BtnExitClick()
{
    // Stored before accept(), which ends the dialog's exec(), so the answer is in place when the
    // caller goes on.
    FarewellAnswer = -1;
    accept();
}

void TfrmClose::BtnReturnClick()
{
    FarewellAnswer = 0;
    accept();
}

void TfrmClose::btnSuggestionsClick()
{
    m_suggestionBox.Execute();
}

/*
 * Builds the about window at fixed pixel positions and closes it with OK or Enter. The constructor
 * makes the white panel first, places the artwork, the texts and the link on it, then lets
 * FitLabel() widen the texts where the installed font needs more room. The button below the panel
 * calls BtnCloseClick(), which accepts the dialog.
 */
#include "dialogs/about_box.h"

#include "dialogs/fit_label.h"
#include "dialogs/window_parts.h"
#include "maker_site.h"
#include "platform/widgets/application.h"
#include "platform/widgets/event_guard.h"
#include "program_info.h"
#include "resources/pictures.h"
#include "web/links/url_label.h"

#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QToolButton>

namespace {

constexpr int ClientWidth = 332;
constexpr int ClientHeight = 306;

// The context has to be this class's name, because tr() in the constructor looks the text up under
// it.
const char *const CommentsText = QT_TRANSLATE_NOOP(
    "TAboutBox",
    "Brannoway Software creates award-winning financial calculators for consumers, professionals and "
    "corporations in the banking, real estate, mortgage and financial services industries.");

} // namespace

// CustomizeWindowHint with just the title hint leaves out the system menu and close button; Escape
// still rejects the dialog.
TAboutBox::TAboutBox(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("About %1").arg(QStringLiteral(MRT_PRODUCT_NAME " " MRT_VERSION)));
    setFixedSize(ClientWidth, ClientHeight);
    SetPixelFont(*this, 11);

    Panel1 = MakeBevelledPanel("Panel1", QRect(5, 5, 323, 269), this);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setPixmap(ProductArtwork(ProgramIcon->devicePixelRatioF()));
    ProgramIcon->setGeometry(11, 11, 300, 162);

    Comments = MakeLabel("Comments", tr(CommentsText), QRect(28, 179, 259, 52), Qt::AlignHCenter, true, Panel1);
    Label1 = MakeLabel("Label1", tr("Visit Brannoway' website at:"), QRect(32, 245, 138, 13),
                       Qt::AlignRight, false, Panel1);

    const MakerSite site = DefaultMakerSite();
    UrlLabel1 = new TURLLabel(Panel1);
    UrlLabel1->setObjectName(QStringLiteral("UrlLabel1"));
    UrlLabel1->setText(site.host);
    UrlLabel1->setURL(QStringLiteral("http://") + site.host);
    UrlLabel1->setFontColor(Qt::blue);
    UrlLabel1->setFontStyle(fsUnderline);
    UrlLabel1->setMouseOverColor(Qt::red);
    UrlLabel1->setMouseOverFont(fsUnderline);
    const QString linkHint = tr(" Click to visit Brannoway Software's website ...");
    UrlLabel1->setStatusTip(linkHint);
    UrlLabel1->setToolTip(GetShortHint(linkHint));
    UrlLabel1->setGeometry(180, 245, 107, 13);

    // The texts keep to the panel inside its bevel; the link may run on to its right edge.
    const QRect inside = Panel1->contentsRect();
    // Fitted when text and font are final. The bevel is 2 pixels wide, so Label1 may use x 2 to
    // 179, up to the link at 180; right() is the last pixel inside, hence the + 1 in the link's
    // width.
    FitLabel(*Comments, QRect(inside.left(), Comments->y(), inside.width(), Comments->height()));
    FitLabel(*Label1, QRect(inside.left(), Label1->y(), UrlLabel1->x() - inside.left(), Label1->height()));
    FitLabel(*UrlLabel1, QRect(UrlLabel1->x(), UrlLabel1->y(), inside.right() + 1 - UrlLabel1->x(), UrlLabel1->height()));

    btnClose = MakeFlatButton("btnClose", tr(" &OK"), style()->standardIcon(QStyle::SP_DialogOkButton),
                              QRect(109, 278, 115, 25), this);
    const QString closeHint = tr(" Close About ...");
    btnClose->setStatusTip(closeHint);
    btnClose->setToolTip(GetShortHint(closeHint));
    connectGuarded(btnClose, &QToolButton::clicked, this, [this] { BtnCloseClick(); });
    // QDialog passes Enter to a default QPushButton, and this is a QToolButton, so the key is
    // wired here.
    ClickOnEnter(*this, *btnClose);
    btnClose->setFocus();

    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen()->availableGeometry()));
}

void TAboutBox::BtnCloseClick()
{
    accept();
}

/*
 * Builds the update window from labels and buttons at fixed places and checks the server for a
 * newer version. The first activation queues CheckUpdate, which asks the shared TWebFileInfo for
 * the server's information and writes the version it got into lblVersion. IsUpdateAvailable
 * compares that label's text with MRT_VERSION, so the label is state as well as display and must
 * be filled first. A newer version reveals the Retrieve button, whose click goes on to
 * TWebFileInfo::GetUpdate.
 */
#include "web/update/update_center.h"

#include "platform/widgets/application.h"
#include "platform/widgets/design_font.h"
#include "platform/widgets/event_guard.h"
#include "platform/widgets/message_box.h"
#include "program_info.h"
#include "resources/pictures.h"
#include "web/core/version_compare.h"
#include "web/update/web_file_info.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QToolButton>

namespace {

// Only marked for translation here; FormCreate translates it with tr(), which finds it because the
// context named here is the class's own.
const char *const kCompileDate = QT_TRANSLATE_NOOP("TfrmUpdate", "June 27, 1999");

const QColor kGreen(0x00, 0x80, 0x00);
const QColor kSilver(0xc0, 0xc0, 0xc0);
const QColor kRed(0xff, 0x00, 0x00);
const QColor kBlue(0x00, 0x00, 0xff);

void SetColor(QLabel &label, const QColor &color)
{
    // Starts from the label's current palette, so the other colour roles keep their values.
    QPalette colors = label.palette();
    colors.setColor(QPalette::WindowText, color);
    label.setPalette(colors);
}

QLabel *MakeLabel(const char *name, const QString &text, const QColor &color, bool bold, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    // lblVersion later shows text that came from the server; as plain text, any markup in it is
    // displayed and not interpreted.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    SetColor(*label, color);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    // Comes after the text and the font, since both decide the size; PlaceRightEdge relies on the
    // resulting width.
    label->adjustSize();
    return label;
}

// A value or heading label from its left edge.
QLabel *PlaceAt(QLabel *label, int left, int top)
{
    label->move(left, top);
    return label;
}

// A caption label that ends where its value begins.
QLabel *PlaceRightEdge(QLabel *label, int right, int top)
{
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // A label 100 pixels wide with its right edge at 150 starts at 50, so a longer translation
    // grows to the left, away from the value.
    label->move(right - label->width(), top);
    return label;
}

QToolButton *MakeButton(const char *name, const QString &caption, const QString &hint, QStyle::StandardPixmap icon,
                        int left, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setIconSize(QSize(16, 16));
    button->setText(caption);
    // The panel ends at 192, just above this row. With lefts of 6, 140 and 274, a width of 131
    // leaves gaps of 3 pixels and ends at 405, level with the panel's right edge.
    button->setGeometry(left, 196, 131, 25);
    if (!hint.isEmpty()) {
        button->setStatusTip(hint);
        button->setToolTip(GetShortHint(hint));
    }
    return button;
}

} // namespace

TfrmUpdate::TfrmUpdate(TWebFileInfo &webFileInfo, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_info(webFileInfo)
{
    setObjectName(QStringLiteral("frmUpdate"));
    setWindowTitle(tr("Brannoway Software Update Center"));
    setFont(DesignFont());
    setFixedSize(411, 223);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    // A sunken box of one-pixel lines is the lowered outer and raised inner bevel.
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Panel1->setLineWidth(1);
    Panel1->setGeometry(6, 6, 399, 186);
    QPalette white = Panel1->palette();
    white.setColor(QPalette::Window, Qt::white);
    Panel1->setPalette(white);
    // A plain frame does not paint its own background, so without this the white set above would
    // not show.
    Panel1->setAutoFillBackground(true);

    // Below the texts, so a long value stays readable over it.
    Image1 = new QLabel(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(MakerPicture(Image1->devicePixelRatioF()));
    Image1->setGeometry(238, 25, 144, 155);

    // Siblings made later are stacked higher, so these labels must be created after Image1 to stay
    // on top of it.
    Label7 = PlaceAt(MakeLabel("Label7", tr("Current Application"), Qt::black, true, Panel1), 17, 14);
    Label1 = PlaceRightEdge(MakeLabel("Label1", tr("Application Name:"), Qt::black, false, Panel1), 150, 34);
    lblApplicationName =
        PlaceAt(MakeLabel("lblApplicationName", QStringLiteral(" " MRT_PRODUCT_NAME), kGreen, false, Panel1), 156, 34);
    Label2 = PlaceRightEdge(MakeLabel("Label2", tr("Developer:"), Qt::black, false, Panel1), 150, 53);
    lblDeveloper =
        PlaceAt(MakeLabel("lblDeveloper", QStringLiteral(" Brannoway Software"), kGreen, false, Panel1), 156, 53);
    Label8 = PlaceRightEdge(MakeLabel("Label8", tr("Your Current Version:"), Qt::black, false, Panel1), 150, 72);
    lblCurrentVersion =
        PlaceAt(MakeLabel("lblCurrentVersion", tr(" Current Version"), kGreen, false, Panel1), 157, 72);
    Label10 = PlaceRightEdge(MakeLabel("Label10", tr("Current Compile Date:"), Qt::black, false, Panel1), 150, 91);
    lblCurrentCompileDate = PlaceAt(
        MakeLabel("lblCurrentCompileDate", tr(" Current Compile Date"), kGreen, false, Panel1), 157, 91);
    lblUpdateStatus =
        PlaceAt(MakeLabel("lblUpdateStatus", tr("Update Status:  Unknown"), Qt::black, true, Panel1), 17, 131);
    Label4 = PlaceRightEdge(MakeLabel("Label4", tr("Newest Version on Server:"), Qt::black, false, Panel1), 150, 153);
    lblVersion = PlaceAt(MakeLabel("lblVersion", tr("Status Unknown"), kSilver, false, Panel1), 157, 153);

    btnCheckForUpdate = MakeButton("btnCheckForUpdate", tr("Check for &Update"),
                                   tr(" Check for Update ..."), QStyle::SP_BrowserReload, 6, this);
    btnCheckForUpdate->hide();
    btnRetrieveUpdate = MakeButton("btnRetrieveUpdate", tr(" &Retrieve Update"),
                                   tr(" Retrieve Update ..."), QStyle::SP_ArrowDown, 140, this);
    // Hidden explicitly, so showing the dialog does not show it too; CheckUpdate reveals it when a
    // newer version is found.
    btnRetrieveUpdate->hide();
    btnClose = MakeButton("btnClose", tr(" &Close Update Center"), QString(),
                          QStyle::SP_DialogCloseButton, 274, this);
    connectGuarded(btnCheckForUpdate, &QToolButton::clicked, this, &TfrmUpdate::CheckUpdate);
    connectGuarded(btnRetrieveUpdate, &QToolButton::clicked, this, &TfrmUpdate::RetrieveUpdate);
    connectGuarded(btnClose, &QToolButton::clicked, this, &TfrmUpdate::CloseUpdateCenter);
    btnClose->setFocus();

    FormCreate();
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen()->availableGeometry()));
}

void TfrmUpdate::FormCreate()
{
    lblCurrentVersion->setText(QStringLiteral(MRT_VERSION));
    // The label was sized for its placeholder text, so it is fitted again or a longer value would
    // be cut off.
    lblCurrentVersion->adjustSize();
    lblCurrentCompileDate->setText(tr(kCompileDate));
    lblCurrentCompileDate->adjustSize();
}

bool TfrmUpdate::event(QEvent *event)
{
    // Only the first activation of an opening checks: the boxes of a failed check activate the
    // window again when they close, and must not lead into another check.
    if (event->type() == QEvent::WindowActivate && !m_activated) {
        // Nothing clears this flag, so another automatic check needs a new TfrmUpdate.
        m_activated = true;
        // Queued, so the check and its message boxes run after this event has been handled, not
        // inside it. With `this` as the context, the call is dropped if the window is destroyed
        // first.
        QMetaObject::invokeMethod(
            this, [this] { RunGuarded(this, [this] { CheckUpdate(); }); }, Qt::QueuedConnection);
    }
    return QDialog::event(event);
}

void TfrmUpdate::CheckUpdate()
{
    if (m_checking)
        return;
    m_checking = true;
    // Clears the flag on every way out, the early return and an exception included; otherwise
    // later checks would be turned away.
    const auto checked = qScopeGuard([this] { m_checking = false; });
    bool found = false;
    {
        // The inner block ends before the message box below, so the wait cursor is gone by the
        // time the user has to answer it.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        const auto cursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
        found = m_info.GetInfo();
    }
    if (!found) {
        MessageBox::show({QCoreApplication::applicationName(),
                          tr("Get Info failed due to:\r\n%1").arg(m_info.LastError()), MessageBox::Icon::None,
                          MessageBox::Buttons::Ok});
        // Leaves before any label changes, so a failed check keeps what the window showed before.
        return;
    }
    SetColor(*lblUpdateStatus, kRed);
    lblUpdateStatus->setText(tr("Update Information"));
    SetColor(*lblVersion, kBlue);
    lblVersion->setText(m_info.ProductVersion());
    lblVersion->adjustSize();
    // Reads lblVersion, so it must come after the server's version has been written there.
    if (IsUpdateAvailable())
        btnRetrieveUpdate->show();
    else
        lblUpdateStatus->setText(tr("No Update Available"));
    // Done once here because either of two texts may have been set above.
    lblUpdateStatus->adjustSize();
}

bool TfrmUpdate::IsUpdateAvailable() const
{
    // Until a check has succeeded the label holds its placeholder, so the answer means something
    // only after that.
    return VersionIsNewer(QStringLiteral(MRT_VERSION), lblVersion->text(), TWfiVersionFormat::wfivBuildNumber);
}

void TfrmUpdate::RetrieveUpdate()
{
    // The labels and buttons are left as they are, so the button stays for another try after a
    // cancelled download.
    if (m_info.Active())
        m_info.GetUpdate();
}

void TfrmUpdate::CloseUpdateCenter()
{
    // The dialog's result is Accepted whether or not an update was fetched, so it tells the caller
    // nothing about that.
    accept();
}

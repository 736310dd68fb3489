/*
 * Shows the artwork in nested frames and closes after five seconds. The constructor sets up the
 * window and Timer1 but does not start it. Once the caller has done so, the timeout runs
 * Timer1Timer(), which closes the window.
 */
#include "dialogs/splash_screen.h"

#include "platform/widgets/event_guard.h"
#include "program_info.h"
#include "resources/pictures.h"

#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QTimer>

namespace {

constexpr int ClientWidth = 326;
constexpr int ClientHeight = 194;
// The outer panel's spacing bevel and border, inside which its lowered bevel runs.
constexpr int PanelSpacing = 1 + 3;
constexpr int SplashTime = 5000;

} // namespace

TSplashScreen::TSplashScreen(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("SplashScreen"));
    setWindowTitle(QStringLiteral(MRT_PRODUCT_NAME));
    setFixedSize(ClientWidth, ClientHeight);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, Qt::white);
    setPalette(colors);
    setAutoFillBackground(true);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(1);
    // 326 x 194 less 4 pixels on each side is 318 x 186; the one-pixel line leaves 316 x 184 for
    // Panel2, enough for the 300 x 162 artwork.
    Panel1->setGeometry(rect().adjusted(PanelSpacing, PanelSpacing, -PanelSpacing, -PanelSpacing));

    Panel2 = new QFrame(Panel1);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(Panel1->contentsRect());
    // Panel2 fills itself with the white it inherits from the window's palette.
    Panel2->setAutoFillBackground(true);

    Image1 = new QLabel(Panel2);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setPixmap(ProductArtwork(Image1->devicePixelRatioF()));
    Image1->setGeometry(Panel2->rect());

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(SplashTime);
    Timer1->setSingleShot(true);
    connectGuarded(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen()->availableGeometry()));
}

void TSplashScreen::Timer1Timer()
{
    // Timer1Timer() is public; the stop keeps a direct call from being followed by a second close.
    Timer1->stop();
    close();
}

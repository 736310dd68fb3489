// The table window of mrt_startup_table started the way the program starts: a splash of the
// program's size painted before the table is made, with Qt Network, Qt Print Support and
// libsodium loaded at start as the program has them. The fair yardstick of the program's
// start-up: what is left between the two is the program's own work.
//
//   mrt_startup_splash_table WIDTHxHEIGHT
#include "startup_peer_grid.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QString>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>

namespace {

// The program's splash: its size, its white ground and its sunken panel, with a text where
// the program shows its artwork.
constexpr int SplashWidth = 326;
constexpr int SplashHeight = 194;
constexpr int PanelSpacing = 1 + 3;
constexpr int SplashTime = 5000;

void showSplash(QWidget &splash)
{
    splash.setWindowTitle(QStringLiteral("Start-up peer: splash"));
    splash.setFixedSize(SplashWidth, SplashHeight);
    QPalette colors = splash.palette();
    colors.setColor(QPalette::Window, Qt::white);
    splash.setPalette(colors);
    splash.setAutoFillBackground(true);
    auto *panel = new QFrame(&splash);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setGeometry(splash.rect().adjusted(PanelSpacing, PanelSpacing, -PanelSpacing, -PanelSpacing));
    auto *caption = new QLabel(QStringLiteral("Start-up peer"), panel);
    caption->setAlignment(Qt::AlignCenter);
    caption->setGeometry(panel->contentsRect());
    splash.setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, splash.size(), splash.screen()->availableGeometry()));
    QTimer::singleShot(SplashTime, &splash, &QWidget::close);
    splash.show();
    splash.repaint();
    QApplication::processEvents();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget splash(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    showSplash(splash);

    const QStringList size = QString::fromLocal8Bit(argc > 1 ? argv[1] : "612x425").split(u'x');
    QTableWidget table(StartupRows, StartupColumns);
    table.setWindowTitle(QStringLiteral("Start-up peer: table after a splash"));
    fillStartupTable(table);
    table.setFixedSize(size.value(0).toInt(), size.value(1).toInt());
    table.show();
    splash.raise();
    return app.exec();
}

// A bare main window of a given size: the least a Qt Widgets program does to get a window drawn,
// the yardstick for the program's start-up.
//
//   mrt_startup_bare WIDTHxHEIGHT
#include <QApplication>
#include <QMainWindow>
#include <QString>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList size = QString::fromLocal8Bit(argc > 1 ? argv[1] : "612x425").split(u'x');
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Start-up peer: bare window"));
    window.setFixedSize(size.value(0).toInt(), size.value(1).toInt());
    window.show();
    return app.exec();
}

// A table window of a given size with the program's first table, the same 12 x 8 texts in the
// same face in a QTableWidget, and nothing else.
//
//   mrt_startup_table WIDTHxHEIGHT
#include "startup_peer_grid.h"

#include <QApplication>
#include <QString>
#include <QTableWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList size = QString::fromLocal8Bit(argc > 1 ? argv[1] : "612x425").split(u'x');
    QTableWidget table(StartupRows, StartupColumns);
    table.setWindowTitle(QStringLiteral("Start-up peer: table"));
    fillStartupTable(table);
    table.setFixedSize(size.value(0).toInt(), size.value(1).toInt());
    table.show();
    return app.exec();
}

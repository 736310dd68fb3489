/*
 * Fills a table widget with fixed texts, so that a peer program can show the payment table without
 * calculating or formatting a number. The headings are ordinary cells in the first row and column
 * of the texts.
 */
#include "startup_peer_grid.h"

#include <QFont>
#include <QHeaderView>
#include <QString>
#include <QTableWidget>

namespace {

// The payment table at the program's start values, in US English.
constexpr const char *Texts[StartupRows][StartupColumns] = {
    {" Loan / Rate", "  7.25%", "  7.75%", "  8.25%", "  8.75%", "  9.25%", "  9.75%", "  10.25%"},
    {" $95,000", " $648.07", " $680.59", " $713.70", " $747.37", " $781.54", " $816.20", " $851.30"},
    {" $96,000", " $654.89", " $687.76", " $721.22", " $755.23", " $789.77", " $824.79", " $860.26"},
    {" $97,000", " $661.71", " $694.92", " $728.73", " $763.10", " $798.00", " $833.38", " $869.22"},
    {" $98,000", " $668.53", " $702.08", " $736.24", " $770.97", " $806.22", " $841.97", " $878.18"},
    {" $99,000", " $675.35", " $709.25", " $743.75", " $778.83", " $814.45", " $850.56", " $887.14"},
    {" $100,000", " $682.18", " $716.41", " $751.27", " $786.70", " $822.68", " $859.15", " $896.10"},
    {" $101,000", " $689.00", " $723.58", " $758.78", " $794.57", " $830.90", " $867.75", " $905.06"},
    {" $102,000", " $695.82", " $730.74", " $766.29", " $802.43", " $839.13", " $876.34", " $914.02"},
    {" $103,000", " $702.64", " $737.90", " $773.80", " $810.30", " $847.36", " $884.93", " $922.98"},
    {" $104,000", " $709.46", " $745.07", " $781.32", " $818.17", " $855.58", " $893.52", " $931.95"},
    {" $105,000", " $716.29", " $752.23", " $788.83", " $826.04", " $863.81", " $902.11", " $940.91"},
};

} // namespace

// The caller sets the table's row and column counts beforehand, as nothing here does.
void fillStartupTable(QTableWidget &table)
{
    // The program's face and size for the texts of its grid.
    QFont font(QStringLiteral("Arial"));
    // A size in pixels keeps the texts the same height whatever the screen's dots per inch.
    font.setPixelSize(11);
    table.setFont(font);
    table.horizontalHeader()->hide();
    table.verticalHeader()->hide();
    // A hidden header still governs the size of its sections: eight columns of 75 pixels make 600,
    // twelve rows of 20 make 240.
    table.horizontalHeader()->setDefaultSectionSize(75);
    table.verticalHeader()->setDefaultSectionSize(20);
    for (int row = 0; row < StartupRows; ++row) {
        for (int column = 0; column < StartupColumns; ++column) {
            // The table takes ownership of each item in setItem, so none is deleted here.
            auto *item = new QTableWidgetItem(QString::fromUtf8(Texts[row][column]));
            item->setTextAlignment(Qt::AlignCenter);
            table.setItem(row, column, item);
        }
    }
}

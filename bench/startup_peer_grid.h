#pragma once

class QTableWidget;

// The program's first table in a QTableWidget, for the start-up peers: its 12 x 8 texts at the
// program's start values in US English, in the face and size of the program's grid.
constexpr int StartupRows = 12;
constexpr int StartupColumns = 8;

// Fills a table of StartupRows x StartupColumns with the texts, without headers.
void fillStartupTable(QTableWidget &table);

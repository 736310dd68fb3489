#pragma once

#include <QFont>

// The face the windows are designed in, sized in pixels so that the designed places hold
// whatever the screen's font size.
QFont DesignFont(int pixelSize = 11);

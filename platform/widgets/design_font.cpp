#include "platform/widgets/design_font.h"

#include <QString>

QFont DesignFont(int pixelSize)
{
    QFont font(QStringLiteral("Arial"));
    // Liberation Sans or another sans face where Arial is missing.
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}

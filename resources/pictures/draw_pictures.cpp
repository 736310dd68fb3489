// Draws the product's artwork and the maker's picture at twice their size, for screens of twice
// the density: draw_pictures DIRECTORY writes product_artwork@2x.png and maker_picture@2x.png.
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>
#include <QtMath>
#include <QTransform>

namespace {

constexpr qreal Scale = 2.0;
const QColor Gold(230, 191, 92);

QImage NewPicture(int width, int height)
{
    // A 300 by 162 picture gets 600 by 324 pixels, and the pixel ratio lets all drawing keep
    // logical coordinates. The new pixels are uninitialised, so each caller must first paint the
    // whole area.
    QImage picture(QSize(width, height) * Scale, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(Scale);
    return picture;
}

void DrawCentredText(QPainter &painter, qreal centreX, qreal baseline, const QString &text)
{
    // The advance width is measured with the painter's current font, so the font must be set
    // before this is called.
    const qreal width = QFontMetricsF(painter.font()).horizontalAdvance(text);
    painter.drawText(QPointF(centreX - width / 2, baseline), text);
}

// Letter spacing widens the capitals as in the artwork's small titles.
QFont SpacedFont(const QString &family, qreal pixelSize, QFont::Weight weight, qreal spacing)
{
    QFont font(family);
    // Pixel sizes are whole numbers, so a requested 10.5 becomes 11.
    font.setPixelSize(qRound(pixelSize));
    font.setWeight(weight);
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    return font;
}

QImage ProductArtwork()
{
    QImage picture = NewPicture(300, 162);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient sky(0, 0, 0, 162);
    sky.setColorAt(0, QColor(11, 36, 71));
    sky.setColorAt(1, QColor(32, 94, 145));
    painter.fillRect(QRectF(0, 0, 300, 162), sky);
    // The glow is centred on the top right corner and fades to full transparency 190 units away,
    // leaving the rest of the sky unchanged.
    QRadialGradient glow(QPointF(300, 0), 190);
    glow.setColorAt(0, QColor(120, 130, 145, 110));
    glow.setColorAt(1, QColor(120, 130, 145, 0));
    painter.fillRect(QRectF(0, 0, 300, 162), glow);

    painter.setPen(QPen(QColor(200, 170, 95, 200), 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(4.5, 4.5, 291, 153));

    // The falling bars of a schedule's remaining balance.
    const int bars = 24;
    const qreal left = 12, right = 288, top = 114, fall = 30, floor = 150;
    // The step is 276 / 24 = 11.5; trimming 0.6 from each side leaves bars 10.3 wide with gaps of
    // 1.2.
    const qreal step = (right - left) / bars;
    QLinearGradient barShade(0, top, 0, floor);
    barShade.setColorAt(0, QColor(120, 160, 200, 150));
    barShade.setColorAt(1, QColor(90, 135, 180, 90));
    painter.setPen(Qt::NoPen);
    painter.setBrush(barShade);
    for (int bar = 0; bar < bars; ++bar) {
        const qreal x = left + bar * step;
        // The half step takes the height at the bar's middle: the first top is 114.625 and the
        // last 143.375. The gold line drawn below from top to top + fall therefore crosses each
        // bar's top at its centre.
        const qreal barTop = top + fall * (bar + 0.5) / bars;
        painter.drawRect(QRectF(x + 0.6, barTop, step - 1.2, floor - barTop));
    }
    painter.setPen(QPen(QColor(160, 185, 210), 0.8));
    painter.drawLine(QPointF(left, floor + 0.5), QPointF(right, floor + 0.5));
    painter.setPen(QPen(QColor(215, 180, 95), 1.4));
    painter.drawLine(QPointF(left, top), QPointF(right, top + fall));

    painter.setPen(Gold);
    painter.setFont(SpacedFont(QStringLiteral("DejaVu Sans"), 10.5, QFont::Bold, 1.5));
    DrawCentredText(painter, 151, 26, QStringLiteral("BRANNOWAY SOFTWARE"));
    painter.setPen(QPen(Gold, 0.8));
    painter.drawLine(QPointF(95, 36), QPointF(145, 36));
    painter.drawLine(QPointF(155, 36), QPointF(205, 36));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Gold);
    // The diamond is centred at (150, 36), in the gap of 10 units between the two lines.
    painter.drawPolygon(QPolygonF({QPointF(150, 33), QPointF(153, 36), QPointF(150, 39), QPointF(147, 36)}));

    // The name in a bright serif with a soft shadow below it.
    QFont nameFont(QStringLiteral("DejaVu Serif"));
    nameFont.setPixelSize(40);
    nameFont.setBold(true);
    nameFont.setItalic(true);
    QPainterPath text;
    text.addText(QPointF(0, 0), nameFont, QStringLiteral("Mirelton"));
    // Narrowed to leave the badge its room.
    const qreal nameWidth = 157;
    QTransform fit;
    // The transform's calls act on the text in reverse order: its left edge is moved to 0, its
    // width is scaled to 157, and then it is moved to x 41 with its baseline at 85. It ends at
    // 198, 5 units before the badge. The height is not scaled.
    fit.translate(41, 85);
    fit.scale(nameWidth / text.boundingRect().width(), 1);
    fit.translate(-text.boundingRect().left(), 0);
    const QPainterPath name = fit.map(text);
    painter.setBrush(QColor(0, 10, 30, 110));
    // The shadow is painted first so that the name covers all but its offset edge. The pen is
    // still off, so both are filled without an outline.
    painter.drawPath(name.translated(1.2, 1.6));
    QLinearGradient silver(0, 57, 0, 86);
    silver.setColorAt(0, QColor(255, 255, 255));
    silver.setColorAt(1, QColor(196, 212, 230));
    painter.setBrush(silver);
    painter.drawPath(name);

    const QRectF badge(203, 64, 60, 26);
    QLinearGradient badgeShade(0, badge.top(), 0, badge.bottom());
    badgeShade.setColorAt(0, QColor(245, 214, 120));
    badgeShade.setColorAt(1, QColor(205, 160, 60));
    painter.setBrush(QColor(0, 10, 30, 110));
    painter.drawRoundedRect(badge.translated(1, 1.5), 4, 4);
    painter.setPen(QPen(QColor(170, 130, 45), 0.8));
    painter.setBrush(badgeShade);
    painter.drawRoundedRect(badge, 4, 4);
    painter.setPen(QColor(22, 30, 48));
    painter.setFont(SpacedFont(QStringLiteral("DejaVu Sans"), 21, QFont::Bold, 0));
    DrawCentredText(painter, badge.center().x(), 85, QStringLiteral("PRO"));

    painter.setPen(QColor(200, 212, 226));
    painter.setFont(SpacedFont(QStringLiteral("DejaVu Sans"), 11, QFont::Normal, 1.0));
    DrawCentredText(painter, 150, 109, QStringLiteral("Loan Calculator"));
    return picture;
}

// A speech bubble with its tail from the bottom edge down to the tail's point.
QPainterPath Bubble(const QRectF &box, qreal tailStart, qreal tailEnd, const QPointF &tip)
{
    QPainterPath body;
    body.addRoundedRect(box, 5, 5);
    QPainterPath tail;
    // The tail starts one unit inside the box, so the two shapes overlap and unite into a single
    // outline with no line between them.
    tail.moveTo(tailStart, box.bottom() - 1);
    tail.lineTo(tip);
    tail.lineTo(tailEnd, box.bottom() - 1);
    tail.closeSubpath();
    return body.united(tail);
}

QImage MakerPicture()
{
    QImage picture = NewPicture(144, 155);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    const QPointF centre(102, 50);
    const qreal radius = 33;
    // A tilted orbit round the globe: its far half first, so the globe hides it.
    const QColor orbitGold(215, 165, 60);
    // The ellipse is centred on the origin because the painter is moved to the globe's centre
    // before each half is drawn. The negative tilt raises its right end.
    const QRectF orbit(-40, -12, 80, 24);
    const qreal tilt = -20;
    painter.save();
    painter.translate(centre);
    painter.rotate(tilt);
    painter.setPen(QPen(orbitGold, 1.1));
    painter.setBrush(Qt::NoBrush);
    // Arc angles are in sixteenths of a degree and run anticlockwise, so this is the upper half.
    painter.drawArc(orbit, 0, 180 * 16);
    painter.restore();

    // The light spot lies up and to the left of the globe's centre, which shades the lower right
    // side darkest.
    QRadialGradient sea(centre + QPointF(-12, -14), radius * 1.5);
    sea.setColorAt(0, QColor(140, 185, 225));
    sea.setColorAt(0.45, QColor(50, 100, 160));
    sea.setColorAt(1, QColor(12, 45, 95));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sea);
    painter.drawEllipse(centre, radius, radius);

    // Meridians and parallels, clipped to the globe.
    painter.save();
    QPainterPath globe;
    globe.addEllipse(centre, radius, radius);
    // The parallels are drawn at the full diameter and rely on this clip to end at the globe's
    // edge; the restore below removes it again.
    painter.setClipPath(globe);
    painter.setPen(QPen(QColor(200, 220, 240, 150), 0.7));
    painter.setBrush(Qt::NoBrush);
    // Each meridian keeps the globe's full height and narrows only in width: 0.3 gives a half
    // width of 9.9.
    for (const qreal width : {0.0, 0.3, 0.6, 0.85})
        painter.drawEllipse(centre, radius * width, radius);
    for (int parallel = -3; parallel <= 3; ++parallel)
        painter.drawLine(QPointF(centre.x() - radius, centre.y() + parallel * 8.5),
                         QPointF(centre.x() + radius, centre.y() + parallel * 8.5));
    painter.restore();

    // The near half in front of the globe, with the satellites on it.
    painter.save();
    painter.translate(centre);
    painter.rotate(tilt);
    painter.setPen(QPen(orbitGold, 1.3));
    painter.setBrush(Qt::NoBrush);
    // The negative span runs clockwise, giving the lower half that passes in front of the globe.
    painter.drawArc(orbit, 0, -180 * 16);
    // Gives a point on the orbit in the moved and tilted coordinates, so it is valid only before
    // the restore. As y grows downwards, angles between 0 and 180 fall on the near half: 90 gives
    // (0, 12).
    const auto onOrbit = [&orbit](qreal degrees) {
        const qreal angle = qDegreesToRadians(degrees);
        return QPointF(orbit.width() / 2 * qCos(angle), orbit.height() / 2 * qSin(angle));
    };
    painter.setPen(Qt::NoPen);
    painter.setBrush(orbitGold);
    painter.drawEllipse(onOrbit(150), 2.4, 2.4);
    painter.drawEllipse(onOrbit(32), 2.4, 2.4);
    painter.setPen(QPen(Qt::white, 0.9));
    // The gold brush is still set, so this satellite is gold with a white rim.
    painter.drawEllipse(onOrbit(90), 2.6, 2.6);
    painter.restore();

    painter.setPen(QPen(QColor(222, 180, 95), 1.1));
    painter.setBrush(QColor(246, 231, 189));
    // The box ends at y 133, and the tail reaches 10 units below it.
    painter.drawPath(Bubble(QRectF(22, 106, 50, 27), 34, 44, QPointF(28, 143)));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(22, 40, 70));
    // The dots are 12 apart, with the middle one at 47, the box's centre.
    for (const qreal x : {35.0, 47.0, 59.0})
        painter.drawEllipse(QPointF(x, 120), 2.4, 2.4);

    painter.setPen(QPen(QColor(70, 120, 170), 1.1));
    painter.setBrush(QColor(220, 232, 245));
    painter.drawPath(Bubble(QRectF(84, 112, 44, 26), 110, 118, QPointF(122, 147)));
    painter.setPen(QPen(QColor(50, 100, 155), 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(94, 121), QPointF(118, 121));
    painter.drawLine(QPointF(94, 128), QPointF(111, 128));
    return picture;
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt needs the application object before any font is used, so it is created even ahead of the
    // argument check.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: draw_pictures DIRECTORY\n";
        return 2;
    }
    const QDir directory(QString::fromLocal8Bit(argv[1]));
    // If the first picture cannot be saved, the second is not drawn. Either failure gives exit
    // code 1, while a wrong argument count gives 2.
    const bool written = ProductArtwork().save(directory.filePath(QStringLiteral("product_artwork@2x.png")))
                         && MakerPicture().save(directory.filePath(QStringLiteral("maker_picture@2x.png")));
    return written ? 0 : 1;
}

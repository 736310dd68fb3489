/*
 * Compares the pictures and icons that StoredImage() and StoredIcon() return with the PNG files in
 * the source tree, and checks missing paths and painting on a returned picture. The paths under
 * :/probe/ must be in the test program's resources, while the drawings are found from the test's
 * own source folder.
 */
#include "platform/pictures/stored_picture.h"

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QSize>
#include <QString>
#include <QTest>

// The pictures stored by the build hold the PNG drawings' pixels exactly, read without decoding.
class tst_StoredPicture : public QObject
{
    Q_OBJECT

private slots:
    void holdsTheDrawingsPixels_data();
    void holdsTheDrawingsPixels();
    void missingPictureIsNull();
    void drawingOnAPictureLeavesTheStoredOne();
    void iconHoldsTheSizeTheScreensNeed();
};

void tst_StoredPicture::holdsTheDrawingsPixels_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("drawing");
    QTest::addColumn<QSize>("size");
    QTest::newRow("opaque artwork") << QStringLiteral(":/probe/product_artwork")
                                    << QStringLiteral("resources/pictures/product_artwork.png") << QSize(300, 162);
    QTest::newRow("small icon with clear pixels") << QStringLiteral(":/probe/close")
                                                  << QStringLiteral("resources/icons/preview/close.png") << QSize(16, 16);
    QTest::newRow("icon of twice the size") << QStringLiteral(":/probe/close@2x")
                                            << QStringLiteral("resources/icons/preview/close@2x.png") << QSize(32, 32);
}

void tst_StoredPicture::holdsTheDrawingsPixels()
{
    QFETCH(QString, stored);
    QFETCH(QString, drawing);
    QFETCH(QSize, size);
    const QImage png(QFINDTESTDATA(QStringLiteral("../../") + drawing));
    // A drawing that is not found gives a null image of size 0 x 0, so the test stops here and not
    // at the pixels.
    QCOMPARE(png.size(), size);
    const QImage picture = StoredImage(stored);
    QCOMPARE(picture.size(), size);
    // The pixels alone: the icon that takes a picture gives it its density.
    QImage pixels = png.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    pixels.setDevicePixelRatio(1);
    QCOMPARE(picture, pixels);
}

void tst_StoredPicture::missingPictureIsNull()
{
    // An unknown path is answered with a null picture or icon, which callers can test with
    // isNull().
    QVERIFY(StoredImage(QStringLiteral(":/probe/none")).isNull());
    QVERIFY(StoredIcon(QStringLiteral(":/probe/none")).isNull());
}

void tst_StoredPicture::drawingOnAPictureLeavesTheStoredOne()
{
    const QString path = QStringLiteral(":/probe/close");
    // A deep copy: a reference sharing the stored pixels would change along with them, and the
    // last comparison would pass regardless.
    const QImage before = StoredImage(path).copy();
    QImage painted = StoredImage(path);
    painted.fill(QColor(Qt::red));
    QCOMPARE(painted.pixelColor(8, 8), QColor(Qt::red));
    QCOMPARE(StoredImage(path), before);
}

void tst_StoredPicture::iconHoldsTheSizeTheScreensNeed()
{
    // This screen does not double the pixels: the larger drawing stays out of memory.
    QCOMPARE(qGuiApp->devicePixelRatio(), 1.0);
    const QIcon icon = StoredIcon(QStringLiteral(":/probe/close"));
    // Only 16 x 16 is listed, although a drawing of 32 x 32 is stored as close@2x.
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(16, 16)});
    // Both sides are brought to one pixel format, since images of different formats do not compare
    // equal.
    QCOMPARE(icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
             StoredImage(QStringLiteral(":/probe/close")));
}

QTEST_MAIN(tst_StoredPicture)
#include "tst_stored_picture.moc"

/*
 * Checks that pictures stay sharp on a display whose device pixel ratio is 2.0. Button icons are
 * asked which sizes they hold, while the splash, about, farewell and update windows are built one
 * per data row and the pixmap of their picture label is compared pixel for pixel with its artwork
 * file. Sizes in the data rows are logical, so the files must measure twice as much in both
 * directions.
 */
#include "dialogs/about_box.h"
#include "dialogs/farewell.h"
#include "dialogs/splash_screen.h"
#include "mainwindow/main_window.h"
#include "platform/print/preview_window.h"
#include "platform/widgets/message_box.h"
#include "tests/support/find_child.h"
#include "tests/support/test_main.h"
#include "web/links/url.h"
#include "web/update/update_center.h"
#include "web/update/web_file_info.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLocale>

#include <memory>

// On a screen of twice the density every picture button and every window's picture has a
// picture drawn at twice its size, not its small picture blown up.
class tst_HighDensity : public QObject
{
    Q_OBJECT

private slots:
    void pictureButtonsHaveDoubleSizePictures();
    void windowPicturesAreDrawnAtDoubleSize_data();
    void windowPicturesAreDrawnAtDoubleSize();
};

void tst_HighDensity::pictureButtonsHaveDoubleSizePictures()
{
    // The later checks rest on this ratio: at 1.0 a picture of plain size would be the right one.
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    // Declared before the window, so it still exists while the window is being destroyed.
    MessageBox::Recorder boxes;
    TfrmMain window{QLocale(QLocale::English, QLocale::UnitedStates)};
    QList<QAbstractButton *> buttons = window.findChildren<QAbstractButton *>();
    buttons += Child<TfrmPreview>(&window, "frmPreview")->findChildren<QAbstractButton *>();
    QStringList checked;
    for (QAbstractButton *button : buttons) {
        const QIcon icon = button->icon();
        // Qt's own buttons, such as the menu bar's overflow arrow, draw from the style.
        if (icon.isNull() || button->objectName().startsWith(u"qt_"))
            continue;
        checked << button->objectName();
        const QList<QSize> sizes = icon.availableSizes();
        // An icon size of 24 by 24, say, needs both a 24 and a 48 pixel picture. Asking for the
        // held sizes matters, since a pixmap request alone does not tell which picture it came
        // from.
        QVERIFY2(sizes.contains(button->iconSize()), qPrintable(button->objectName()));
        QVERIFY2(sizes.contains(button->iconSize() * 2), qPrintable(button->objectName()));
        const QPixmap sharp = icon.pixmap(button->iconSize(), 2.0);
        QCOMPARE(sharp.devicePixelRatio(), 2.0);
        // QIcon may return a smaller pixmap than asked for, so the logical size is checked as well
        // as the ratio.
        QCOMPARE(sharp.deviceIndependentSize().toSize(), button->iconSize());
    }
    // The tool bar's six and the preview's eight.
    for (const char *name : {"btnPrint", "btnPrinterSetup", "btnDisclaim", "btnUpdate", "btnHelp", "btnExit"})
        QVERIFY2(checked.contains(QLatin1String(name)), qPrintable(checked.join(u' ')));
    QVERIFY2(checked.size() >= 14, qPrintable(checked.join(u' ')));
}

void tst_HighDensity::windowPicturesAreDrawnAtDoubleSize_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("drawing");
    QTest::addColumn<QSize>("size");
    // The drawings themselves, which the program holds ready to use.
    const QString artwork = QStringLiteral("product_artwork@2x.png");
    const QString maker = QStringLiteral("maker_picture@2x.png");
    // A logical 300 by 162 calls for a file of 600 by 324 pixels; the 144 by 155 of the maker's
    // picture calls for 288 by 310.
    QTest::newRow("splash") << QStringLiteral("splash") << artwork << QSize(300, 162);
    QTest::newRow("about") << QStringLiteral("about") << artwork << QSize(300, 162);
    QTest::newRow("farewell") << QStringLiteral("farewell") << maker << QSize(144, 155);
    QTest::newRow("update") << QStringLiteral("update") << maker << QSize(144, 155);
}

void tst_HighDensity::windowPicturesAreDrawnAtDoubleSize()
{
    QFETCH(QString, window);
    QFETCH(QString, drawing);
    QFETCH(QSize, size);
    // This and webFileInfo are declared before shown, so they outlive the window built from them.
    const TURL suggestionBox;
    TWebFileInfo webFileInfo;
    std::unique_ptr<QWidget> shown;
    QLabel *picture = nullptr;
    if (window == u"splash") {
        auto splash = std::make_unique<TSplashScreen>();
        // The label stays valid after the move below, which hands over ownership and leaves the
        // widget where it is.
        picture = Child<QLabel>(splash.get(), "Image1");
        shown = std::move(splash);
    } else if (window == u"about") {
        auto about = std::make_unique<TAboutBox>();
        picture = Child<QLabel>(about.get(), "ProgramIcon");
        shown = std::move(about);
    } else if (window == u"farewell") {
        auto farewell = std::make_unique<TfrmClose>(suggestionBox);
        picture = Child<QLabel>(farewell.get(), "Image1");
        shown = std::move(farewell);
    } else {
        auto update = std::make_unique<TfrmUpdate>(webFileInfo);
        picture = Child<QLabel>(update.get(), "Image1");
        shown = std::move(update);
    }
    const QPixmap sharp = picture->pixmap();
    QCOMPARE(sharp.devicePixelRatio(), 2.0);
    QCOMPARE(sharp.deviceIndependentSize().toSize(), size);
    const QImage source(QFINDTESTDATA(QStringLiteral("../../resources/pictures/") + drawing));
    // A file that is not found loads as a null image of size 0 by 0 and fails here, before the
    // pixel comparison.
    QCOMPARE(source.size(), size * 2);
    // QImage equality takes the format into account, so the pixmap's image is first brought to the
    // format of the file.
    QCOMPARE(sharp.toImage().convertToFormat(source.format()), source);
}

MRT_TEST_MAIN(tst_HighDensity)
#include "tst_high_density.moc"

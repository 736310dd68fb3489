/*
 * Checks that buttons of the main window and its print preview take their pictures from the
 * desktop's icon theme. A throwaway theme is built on disk and made current before the tests run,
 * and both tests depend on it. Each test then looks at two buttons: one the theme has a picture
 * for, which must show it, and one it has none for, which must keep its own.
 */
#include "mainwindow/main_window.h"
#include "platform/print/preview_window.h"
#include "platform/widgets/message_box.h"
#include "tests/support/find_child.h"
#include "tests/support/test_main.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLocale>
#include <QTemporaryDir>
#include <QToolButton>

// Where the desktop's icon theme has a picture for a button, the button shows it once its window
// is on the screen; where the theme has none, our own picture stays.
class tst_ThemeIcons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void toolBarTakesTheThemesPicturesOnceDrawn();
    void previewTakesTheThemesPicturesWhenShown();

private:
    // A member, because both tests load pictures from this folder; it is deleted along with the
    // test object.
    QTemporaryDir m_themes;
};

namespace {

const QRgb ThemeColour = qRgb(200, 30, 40);

} // namespace

void tst_ThemeIcons::initTestCase()
{
    // A theme with a print picture only, of one colour, so that it is told from ours.
    QVERIFY(m_themes.isValid());
    const QDir theme(m_themes.filePath(QStringLiteral("probe")));
    QVERIFY(theme.mkpath(QStringLiteral("16x16/actions")));
    QFile index(theme.filePath(QStringLiteral("index.theme")));
    QVERIFY(index.open(QIODevice::WriteOnly));
    // The folder listed under Directories needs a section of the same name, and the picture has to
    // lie in that folder to be found.
    index.write("[Icon Theme]\nName=Probe\nDirectories=16x16/actions\n\n[16x16/actions]\nSize=16\nType=Fixed\n");
    index.close();
    // An opaque image saved as PNG loses nothing, so the tests can compare one pixel exactly.
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(ThemeColour);
    QVERIFY(picture.save(theme.filePath(QStringLiteral("16x16/actions/document-print.png"))));
    // The search path is the parent folder; the theme's name is that of the folder "probe" inside
    // it, not the Name entry.
    QIcon::setThemeSearchPaths({m_themes.path()});
    QIcon::setThemeName(QStringLiteral("probe"));
}

void tst_ThemeIcons::toolBarTakesTheThemesPicturesOnceDrawn()
{
    MessageBox::Recorder boxes;
    TfrmMain window{QLocale(QLocale::English, QLocale::UnitedStates)};
    auto *print = Child<QToolButton>(&window, "btnPrint");
    auto *exit = Child<QToolButton>(&window, "btnExit");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The picture may arrive some time after the window is exposed, so the name is polled for.
    QTRY_COMPARE(print->icon().name(), QStringLiteral("document-print"));
    QCOMPARE(print->icon().pixmap(QSize(16, 16)).toImage().pixel(8, 8), ThemeColour);
    // An icon that did not come from a theme has an empty name; the 32-pixel size shows that a
    // picture is still there.
    QVERIFY(exit->icon().name().isEmpty());
    QVERIFY(exit->icon().availableSizes().contains(QSize(32, 32)));
}

void tst_ThemeIcons::previewTakesTheThemesPicturesWhenShown()
{
    MessageBox::Recorder boxes;
    TfrmMain window{QLocale(QLocale::English, QLocale::UnitedStates)};
    auto *preview = Child<TfrmPreview>(&window, "frmPreview");
    auto *print = Child<QToolButton>(preview, "bbPrint");
    auto *close = Child<QToolButton>(preview, "bbClose");
    preview->show();
    // No polling here: the theme's picture must be in place when show() returns. The main window
    // itself is never shown in this test.
    QCOMPARE(print->icon().name(), QStringLiteral("document-print"));
    QCOMPARE(print->icon().pixmap(QSize(16, 16)).toImage().pixel(8, 8), ThemeColour);
    QVERIFY(close->icon().name().isEmpty());
    QVERIFY(!close->icon().isNull());
    preview->close();
}

MRT_TEST_MAIN(tst_ThemeIcons)
#include "tst_theme_icons.moc"

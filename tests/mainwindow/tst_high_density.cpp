#include "mainwindow/main_window.h"
#include "platform/message_box.h"
#include "print/preview_window.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QLocale>

#include <memory>

// On a screen of twice the density every picture button has a picture drawn at twice its
// size, not its small picture blown up.
class tst_HighDensity : public QObject
{
    Q_OBJECT

private slots:
    void pictureButtonsHaveDoubleSizePictures();
};

void tst_HighDensity::pictureButtonsHaveDoubleSizePictures()
{
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    MessageBox::Recorder boxes;
    TfrmMain window{QLocale(QLocale::English, QLocale::UnitedStates)};
    QList<QAbstractButton *> buttons = window.findChildren<QAbstractButton *>();
    buttons += window.frmPreview->findChildren<QAbstractButton *>();
    QStringList checked;
    for (QAbstractButton *button : buttons) {
        const QIcon icon = button->icon();
        // Qt's own buttons, such as the menu bar's overflow arrow, draw from the style.
        if (icon.isNull() || button->objectName().startsWith(u"qt_"))
            continue;
        checked << button->objectName();
        const QList<QSize> sizes = icon.availableSizes();
        QVERIFY2(sizes.contains(button->iconSize()), qPrintable(button->objectName()));
        QVERIFY2(sizes.contains(button->iconSize() * 2), qPrintable(button->objectName()));
        const QPixmap sharp = icon.pixmap(button->iconSize(), 2.0);
        QCOMPARE(sharp.devicePixelRatio(), 2.0);
        QCOMPARE(sharp.deviceIndependentSize().toSize(), button->iconSize());
    }
    // The tool bar's six and the preview's eight.
    for (const char *name : {"btnPrint", "btnPrinterSetup", "btnDisclaim", "btnUpdate", "btnHelp", "btnExit"})
        QVERIFY2(checked.contains(QLatin1String(name)), qPrintable(checked.join(u' ')));
    QVERIFY2(checked.size() >= 14, qPrintable(checked.join(u' ')));
}

MRT_TEST_MAIN(tst_HighDensity)
#include "tst_high_density.moc"

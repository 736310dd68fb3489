#pragma once

#include <QFontInfo>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QToolButton>

// Checks shared by the small windows' tests.

// The label's box holds its text in the face it is drawn with.
inline bool HoldsText(const QLabel &label, QSize box)
{
    if (label.wordWrap())
        return label.heightForWidth(box.width()) <= box.height();
    return label.sizeHint().width() <= box.width() && label.sizeHint().height() <= box.height();
}

// A label stands in its designed box, or, when that box cannot hold its text in the installed
// face, has grown just as far as it must: wider, on the same rows, inside its panel.
inline void CheckLabel(const QLabel *label, const QString &text, const QRect &designed, bool grows)
{
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QVERIFY2(HoldsText(*label, label->size()), qPrintable(label->objectName()));
    QVERIFY(label->parentWidget()->contentsRect().contains(label->geometry()));
    QCOMPARE(!HoldsText(*label, designed.size()), grows);
    if (!grows) {
        QCOMPARE(label->geometry(), designed);
        return;
    }
    QCOMPARE(label->y(), designed.y());
    QCOMPARE(label->height(), designed.height());
    QVERIFY(label->width() > designed.width());
    QVERIFY(!HoldsText(*label, label->size() - QSize(1, 0)));
}

// No two texts of the window cover each other.
inline void CheckNoTextOverlaps(const QWidget &window)
{
    QList<QWidget *> texts;
    for (QLabel *label : window.findChildren<QLabel *>())
        if (label->pixmap().isNull())
            texts << label;
    for (QToolButton *button : window.findChildren<QToolButton *>())
        texts << button;
    for (qsizetype i = 0; i < texts.size(); ++i)
        for (qsizetype j = i + 1; j < texts.size(); ++j) {
            const QRect a(texts[i]->mapTo(&window, QPoint()), texts[i]->size());
            const QRect b(texts[j]->mapTo(&window, QPoint()), texts[j]->size());
            QVERIFY2(!a.intersects(b), qPrintable(texts[i]->objectName() + " / " + texts[j]->objectName()));
        }
}

// The window's own face: the Arial-compatible sans face, in pixels.
inline void CheckFace(const QWidget &widget, int pixelSize)
{
    QCOMPARE(widget.font().pixelSize(), pixelSize);
    QCOMPARE(QFontInfo(widget.font()).family(), QStringLiteral("Liberation Sans"));
}

inline void CheckFlatButton(const QToolButton *button, const QString &caption, const QRect &geometry)
{
    QVERIFY(button);
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->geometry(), geometry);
    QVERIFY(button->autoRaise());
    QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    QVERIFY(!button->icon().isNull());
    QVERIFY(button->sizeHint().width() <= geometry.width());
}

// A dialog's frame: a caption bar without its buttons.
inline void CheckDialogFrame(const QWidget &window)
{
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(!(flags & Qt::WindowCloseButtonHint));
    QVERIFY(!(flags & Qt::WindowSystemMenuHint));
    QVERIFY(!(flags & Qt::WindowMinMaxButtonsHint));
    QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
    QCOMPARE(window.minimumSize(), window.maximumSize());
}

// Centred on the screen's free area, as a window placed by the program is.
inline void CheckCentred(const QWidget &window)
{
    const QRect screen = window.screen()->availableGeometry();
    QVERIFY(qAbs(window.geometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(window.geometry().center().y() - screen.center().y()) <= 1);
}

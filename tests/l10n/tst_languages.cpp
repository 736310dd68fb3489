#include "dialogs/about_box.h"
#include "dialogs/disclaimer.h"
#include "dialogs/farewell.h"
#include "language/ui_language.h"
#include "mainwindow/main_window.h"
#include "offers/core/offers_comparison.h"
#include "offers/offers_window.h"
#include "platform/help/help_file.h"
#include "platform/help/help_window.h"
#include "platform/print/preview_window.h"
#include "platform/print/report.h"
#include "platform/widgets/application.h"
#include "schedule/schedule_window.h"
#include "tests/support/find_child.h"
#include "tests/support/fixed_clock.h"
#include "web/links/url.h"
#include "web/update/update_center.h"
#include "web/update/web_file_info.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <QtMath>
#include <QToolButton>

#include <memory>

// Every window in the desktop's language: its texts the translations, each text whole in its
// box, and the access keys of every menu and window distinct.

namespace {

// The access key a caption marks, lower case, or none.
QChar AccessKey(const QString &caption)
{
    const QString text = QString(caption).replace(QLatin1String("&&"), QString());
    const qsizetype mark = text.indexOf(u'&');
    return mark >= 0 && mark + 1 < text.size() ? text.at(mark + 1).toLower() : QChar();
}

void CheckDistinct(const QString &where, const QStringList &captions)
{
    QMap<QChar, QStringList> byKey;
    for (const QString &caption : captions)
        if (const QChar key = AccessKey(caption); !key.isNull())
            byKey[key] << caption;
    for (const QStringList &sharing : std::as_const(byKey))
        QVERIFY2(sharing.size() == 1, qPrintable(where + QStringLiteral(": ") + sharing.join(u' ')));
}

// The buttons and labels of a window that a person reads, each whole in its box and, for a
// label, inside the part of its parent that shows.
void CheckTextsFit(const QWidget &window)
{
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        // A layout gives its labels the room their texts ask for.
        if (label->isHidden() || label->text().isEmpty() || !label->pixmap().isNull()
            || label->parentWidget()->layout())
            continue;
        const bool holds = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                             : label->sizeHint().width() <= label->width();
        QVERIFY2(holds, qPrintable(window.objectName() + u'.' + label->objectName() + QStringLiteral(": ")
                                   + label->text()));
        QVERIFY2(label->parentWidget()->rect().contains(label->geometry()),
                 qPrintable(window.objectName() + u'.' + label->objectName()));
    }
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        const auto *tool = qobject_cast<const QToolButton *>(button);
        if (button->isHidden() || button->text().isEmpty()
            || (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly))
            continue;
        // The caption's own width beside its picture or its round indicator.
        const QString shown = QString(button->text()).replace(QLatin1String("&&"), QStringLiteral("\x01")).remove(u'&');
        int needed = button->fontMetrics().horizontalAdvance(shown);
        if (qobject_cast<const QRadioButton *>(button))
            needed += button->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button)
                    + button->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button);
        else if (tool)
            // As a tool button lays out its label: inside its frame, the picture and four pixels.
            needed += 2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button)
                    + (button->icon().isNull() ? 0 : button->iconSize().width() + 4);
        QVERIFY2(needed <= button->width(),
                 qPrintable(window.objectName() + u'.' + button->objectName() + QStringLiteral(": ") + button->text()
                           + QStringLiteral(" needs %1 of %2").arg(needed).arg(button->width())));
    }
}

// The smallest screen a window must fit at the scale it runs at, in its own pixels, less a title
// bar: 1024 x 768 at single scale, 1280 x 1024 at double scale.
QSize SmallScreen(const QWidget &window)
{
    const qreal scale = window.devicePixelRatioF();
    const QSize pixels = scale > 1 ? QSize(1280, 1024) : QSize(1024, 768);
    return QSize(qFloor(pixels.width() / scale), qFloor((pixels.height() - 32) / scale));
}

// The window at the smallest screen: every box and button inside it, or inside an area that
// scrolls to it, and every text whole in its box.
void CheckFitsSmallScreen(QWidget &window)
{
    const QSize screen = SmallScreen(window);
    QVERIFY2(window.minimumSizeHint().width() <= screen.width() && window.minimumSizeHint().height() <= screen.height(),
             qPrintable(window.objectName() + QStringLiteral(" needs at least %1 x %2")
                                                  .arg(window.minimumSizeHint().width())
                                                  .arg(window.minimumSizeHint().height())));
    window.resize(window.size().boundedTo(screen));
    QCoreApplication::processEvents();
    QVERIFY(window.width() <= screen.width() && window.height() <= screen.height());
    for (QWidget *control : window.findChildren<QWidget *>()) {
        if (!control->isVisible() || !(control->focusPolicy() & Qt::TabFocus))
            continue;
        // Inside a scrolling area it need lie only within what the area scrolls through.
        QWidget *within = &window;
        for (QWidget *up = control->parentWidget(); up && up != &window; up = up->parentWidget())
            if (auto *area = qobject_cast<QScrollArea *>(up); area && area->widget()->isAncestorOf(control)) {
                within = area->widget();
                QVERIFY2(window.rect().contains(QRect(area->mapTo(&window, QPoint()), area->size())),
                         qPrintable(area->objectName()));
                break;
            }
        const QRect place(control->mapTo(within, QPoint()), control->size());
        QVERIFY2(within->rect().contains(place), qPrintable(window.objectName() + u'.' + control->objectName()));
    }
    CheckTextsFit(window);
}

void CheckButtonKeys(const QWidget &window)
{
    QStringList captions;
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>())
        captions << button->text();
    for (const QLabel *label : window.findChildren<QLabel *>())
        if (label->textFormat() != Qt::RichText)
            captions << label->text();
    CheckDistinct(window.objectName(), captions);
}

} // namespace

class tst_Languages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void mainWindowSpeaksTheLanguage();
    void menusHaveDistinctAccessKeys();
    void mainWindowTextsFit();
    void smallWindows();
    void scheduleWindow();
    void offersWindow();
    void offersCsvStaysEnglish();
    void helpFileInTheLanguage();

private:
    QString m_language;
};

void tst_Languages::initTestCase()
{
    // The first language of the desktop's list that the program speaks is the one expected;
    // English first means English. Without a list, the regional settings' language counts.
    const QStringList spoken{QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")};
    QString wanted;
    const QString list = qEnvironmentVariable("LANGUAGE");
    for (const QString &entry : (list.isEmpty() ? qEnvironmentVariable("LC_ALL") : list).split(u':')) {
        const QString language = entry.section(u'_', 0, 0);
        if (spoken.contains(language)) {
            wanted = language == QLatin1String("en") ? QString() : language;
            break;
        }
    }
    m_language = InstallUiLanguage(*qApp);
    QCOMPARE(m_language, wanted);
}

void tst_Languages::mainWindowSpeaksTheLanguage()
{
    TfrmMain window(QLocale(), ProgramFolders{});
    const QMenuBar *bar = window.menuBar();
    QStringList menus;
    for (const QAction *action : bar->actions())
        menus << action->text();
    QStringList expected;
    for (const char *caption : {"&File", "&Edit", "&Internet", "&Help"})
        expected << TfrmMain::tr(caption);
    QCOMPARE(menus, expected);
    // English has no file; every other language says something else.
    QCOMPARE(menus.first() == QLatin1String("&File"), m_language.isEmpty());
    QCOMPARE(Child<QLabel>(&window, "Label1")->text(), TfrmMain::tr("Loan Variables:"));
}

void tst_Languages::menusHaveDistinctAccessKeys()
{
    TfrmMain window(QLocale(), ProgramFolders{});
    QList<const QWidget *> menus{window.menuBar()};
    for (const QMenu *menu : window.findChildren<QMenu *>())
        menus << menu;
    for (const QWidget *menu : std::as_const(menus)) {
        QStringList captions;
        for (const QAction *action : menu->actions())
            captions << action->text();
        CheckDistinct(menu->objectName(), captions);
    }
}

void tst_Languages::mainWindowTextsFit()
{
    TfrmMain window(QLocale(), ProgramFolders{});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Every mode shows other captions.
    auto *calculate = Child<QWidget>(&window, "rgCalculate");
    const auto *grid = Child<QTableWidget>(&window, "grdLS");
    for (QAbstractButton *mode : calculate->findChildren<QAbstractButton *>()) {
        mode->click();
        CheckTextsFit(window);
        // The corner's caption whole in its cell: inside the grid line and the text's margins.
        const QString corner = grid->item(0, 0)->text();
        QVERIFY(!corner.trimmed().isEmpty());
        const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
        const int room = grid->visualItemRect(grid->item(0, 0)).width() - 1 - 2 * margin;
        QVERIFY2(grid->fontMetrics().horizontalAdvance(corner) <= room,
                 qPrintable(mode->text() + QStringLiteral(": ") + corner
                            + QStringLiteral(" needs %1 of %2").arg(grid->fontMetrics().horizontalAdvance(corner)).arg(room)));
        if (QTest::currentTestFailed())
            return;
    }
}

void tst_Languages::smallWindows()
{
    std::vector<std::unique_ptr<QWidget>> windows;
    windows.push_back(std::make_unique<TAboutBox>());
    windows.push_back(std::make_unique<TfrmDisclaim>());
    TURL suggestions;
    windows.push_back(std::make_unique<TfrmClose>(suggestions));
    TWebFileInfo info;
    windows.push_back(std::make_unique<TfrmUpdate>(info));
    TQuickRep report(FixedClock(QDate(2026, 12, 22)));
    windows.push_back(std::make_unique<TfrmPreview>(report));
    QFile help(QCoreApplication::applicationDirPath() + u'/' + TfrmMain::tr("mrtpro.hlp"));
    QVERIFY(help.open(QIODevice::ReadOnly));
    windows.push_back(
        std::make_unique<THelpWindow>(help.fileName(), ParseHelpTopics(QString::fromUtf8(help.readAll()))));
    for (const auto &window : windows) {
        window->ensurePolished();
        CheckTextsFit(*window);
        CheckButtonKeys(*window);
        if (QTest::currentTestFailed())
            return;
        // The update center checks once shown: its size alone is measured.
        if (!qobject_cast<TfrmUpdate *>(window.get())) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        }
        CheckFitsSmallScreen(*window);
        if (QTest::currentTestFailed())
            return;
        window->hide();
    }
}

// The schedule window with each way of paying, as its captions change from months to payments,
// and each table it can show.
void tst_Languages::scheduleWindow()
{
    AmortizationTerms loan;
    loan.principal = 100000;
    loan.annualPercent = 8.75;
    loan.months = 360;
    TfrmSchedule window(loan, QLocale(), FixedClock(QDate(2026, 12, 22)));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), TfrmSchedule::tr("Amortization Schedule") + QStringLiteral("[*]"));
    auto *frequency = Child<QComboBox>(&window, "cmbFrequency");
    auto *shown = Child<QComboBox>(&window, "cmbShow");
    for (int item = 0; item < frequency->count(); ++item) {
        frequency->setCurrentIndex(item);
        shown->setCurrentIndex(item % shown->count());
        CheckTextsFit(window);
        CheckButtonKeys(window);
        if (QTest::currentTestFailed())
            return;
    }
    CheckFitsSmallScreen(window);
}

// The offers window with all four offers, fees in the first, and their comparison.
void tst_Languages::offersWindow()
{
    Offer start;
    start.loanAmount = 200000;
    start.annualPercent = 6.5;
    start.months = 360;
    start.pointsPercent = 2;
    start.fees = {{QStringLiteral("Origination"), 1500, false, true}, {QStringLiteral("Appraisal"), 500, true, false}};
    TfrmOffers window(start, QLocale(), FixedClock(QDate(2026, 12, 22)));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), TfrmOffers::tr("Compare Offers") + QStringLiteral("[*]"));
    QCOMPARE(window.windowTitle() == QLatin1String("Compare Offers[*]"), m_language.isEmpty());
    auto *add = Child<QPushButton>(&window, "btnAddOffer");
    while (add->isEnabled())
        add->click();
    QVERIFY(Child<QWidget>(&window, "pnlOffer4")->isVisible());
    // The new offers' layouts settle, as they have by the time a person looks.
    QCoreApplication::processEvents();
    CheckTextsFit(window);
    CheckButtonKeys(window);
    CheckFitsSmallScreen(window);
}

// Programs read the comparison's CSV: its header and row names are English in every language,
// an offer without a name of its own included, while the window shows the language's words.
void tst_Languages::offersCsvStaysEnglish()
{
    Offer first;
    first.loanAmount = 200000;
    first.annualPercent = 6.5;
    first.loanDate = QDate(2026, 12, 22);
    first.firstDate = QDate(2027, 1, 22);
    Offer second = first;
    second.name = QStringLiteral("Two points");
    second.annualPercent = 6;
    second.pointsPercent = 2;
    const std::vector<Offer> offers{first, second};
    std::vector<OfferFigures> figures;
    for (const Offer &offer : offers)
        figures.push_back(FiguresOf(offer, QLocale()));
    const OffersComparison comparison = CompareOffers(offers, figures, 7, QLocale());
    QCOMPARE(comparison.names.front() == QLatin1String("Offer 1"), m_language.isEmpty());
    const QStringList lines = QString::fromUtf8(ComparisonCsv(comparison)).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.first(), QStringLiteral("item,Offer 1,Two points"));
    for (const char *line : {"frequency,monthly,monthly", "compounding,with each payment,with each payment",
                             "apr %,6.500,6.189", "cheapest,no,yes", "break-even,Two points,Offer 1,48"})
        QVERIFY2(lines.contains(QLatin1String(line)), line);
}

namespace {

QList<HelpTopic> ReadHelp(const QString &name)
{
    QFile file(QCoreApplication::applicationDirPath() + u'/' + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    return ParseHelpTopics(QString::fromUtf8(file.readAll()));
}

QList<int> TopicNumbers(const QList<HelpTopic> &topics)
{
    QList<int> numbers;
    for (const HelpTopic &topic : topics)
        numbers << topic.id;
    return numbers;
}

} // namespace

// The help the main window opens is the language's own, topic for topic the English one, each
// of its links leading to a topic it has.
void tst_Languages::helpFileInTheLanguage()
{
    const QString name = TfrmMain::tr("mrtpro.hlp");
    QCOMPARE(name,
             m_language.isEmpty() ? QStringLiteral("mrtpro.hlp") : QStringLiteral("mrtpro_%1.hlp").arg(m_language));
    const QList<HelpTopic> english = ReadHelp(QStringLiteral("mrtpro.hlp"));
    const QList<HelpTopic> topics = ReadHelp(name);
    QCOMPARE(TopicNumbers(topics), TopicNumbers(english));
    static const QRegularExpression link(QStringLiteral("href=\"#topic-(\\d+)\""));
    for (qsizetype i = 0; i < topics.size(); ++i) {
        QList<int> targets, englishTargets;
        for (const QRegularExpressionMatch &match : link.globalMatch(topics[i].html))
            targets << match.captured(1).toInt();
        for (const QRegularExpressionMatch &match : link.globalMatch(english[i].html))
            englishTargets << match.captured(1).toInt();
        QCOMPARE(targets, englishTargets);
        QVERIFY(!topics[i].keywords.isEmpty());
    }
}

// The program's own application object, as in the other window tests; the test installs the
// language itself, to see which one the desktop's list chooses.
int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    tst_Languages test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_languages.moc"

#include "mainwindow/main_window.h"
#include "offers/offers_window.h"
#include "platform/widgets/message_box.h"
#include "platform/widgets/modal.h"
#include "tests/support/find_child.h"
#include "tests/support/test_main.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

#include <memory>

// Compare Offers from the main window: in the File menu and the pop-up menu, a fresh window
// each time whose first offer is the loan in the centre of the table.
class tst_OffersCommand : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void inBothMenus();
    void freshWindowOfTheCentreLoan_data();
    void freshWindowOfTheCentreLoan();

private:
    // Stands before w so that the window, destroyed in reverse order, goes first; cleanup() keeps
    // the same order.
    std::unique_ptr<MessageBox::Recorder> boxes;
    std::unique_ptr<TfrmMain> w;
};

void tst_OffersCommand::init()
{
    boxes = std::make_unique<MessageBox::Recorder>();
    w = std::make_unique<TfrmMain>(QLocale(QLocale::English, QLocale::UnitedStates));
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
}

void tst_OffersCommand::cleanup()
{
    w.reset();
    boxes.reset();
}

void tst_OffersCommand::inBothMenus()
{
    auto *file = Child<QMenu>(w.get(), "mnuFile");
    auto *offers = Child<QAction>(w.get(), "mnuFileOffers");
    const QList<QAction *> fileActions = file->actions();
    // A missing offers action gives -1, which cannot equal the right side, as that is at least 0.
    QCOMPARE(fileActions.indexOf(offers), fileActions.indexOf(Child<QAction>(w.get(), "mnuFileSchedule")) + 1);
    QCOMPARE(offers->text(), QStringLiteral("&Compare Offers..."));
    const QList<QAction *> pop = Child<QMenu>(w.get(), "mnuPop")->actions();
    QVERIFY(pop.contains(Child<QAction>(w.get(), "mnuPopOffers")));
}

void tst_OffersCommand::freshWindowOfTheCentreLoan_data()
{
    QTest::addColumn<QByteArray>("action");
    QTest::newRow("File menu") << QByteArray("mnuFileOffers");
    QTest::newRow("pop-up menu") << QByteArray("mnuPopOffers");
}

void tst_OffersCommand::freshWindowOfTheCentreLoan()
{
    QFETCH(QByteArray, action);
    std::vector<std::size_t> offerCounts;
    Offer first;
    ModalDriver driver;
    const ModalDriver::Step step = [&](QDialog &dialog) {
        auto &offers = *qobject_cast<TfrmOffers *>(&dialog);
        offerCounts.push_back(offers.document().offers.size());
        first = offers.document().offers.at(0);
        // What is added here is gone the next time.
        QTest::mouseClick(Child<QPushButton>(&offers, "btnAddOffer"), Qt::LeftButton);
        dialog.accept();
    };
    driver.steps << step << step;
    Child<QAction>(w.get(), action.constData())->trigger();
    Child<QAction>(w.get(), action.constData())->trigger();
    QCOMPARE(driver.shown, (QStringList{"frmOffers", "frmOffers"}));
    QCOMPARE(offerCounts, (std::vector<std::size_t>{1, 1}));
    QCOMPARE(first.loanAmount, 100000.0);
    QCOMPARE(first.annualPercent, 8.75);
    QCOMPARE(first.months, 360);
    QCOMPARE(first.firstDate, first.loanDate.addMonths(1));
    // Closing over the offer added asks whether to save it, once a window, and nothing else asks.
    QCOMPARE(boxes->requests.size(), 2);
    for (const MessageBox::Request &request : boxes->requests)
        QCOMPARE(request.buttons, MessageBox::Buttons::SaveDiscardCancel);
}

MRT_TEST_MAIN(tst_OffersCommand)
#include "tst_offers_command.moc"

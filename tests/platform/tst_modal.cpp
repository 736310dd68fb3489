/*
 * Tests ShowModal, ShowModalNew and the ModalDriver that works dialogs in place of a user. A
 * driver's steps run one per dialog while it is shown, and shown collects the names of the
 * dialogs. The Probe dialog reports its own destruction through a flag, which lets the tests
 * follow ownership: ShowModalNew builds and destroys its dialog, also when an exception passes
 * through, while ShowModal leaves the caller's dialog alive.
 */
#include "platform/widgets/modal.h"
#include "tests/support/test_main.h"

#include <QDialog>
#include <QPushButton>
#include <QTest>

#include <stdexcept>

namespace {

// A dialog that tells when it goes, with a button that ends it with an answer of its own.
class Probe : public QDialog
{
public:
    // The flag must outlive the dialog, as the destructor writes to it. When the constructor
    // throws, that destructor does not run and the flag stays untouched.
    explicit Probe(bool *destroyed, bool failToBuild = false)
        : m_destroyed(destroyed)
    {
        setObjectName(QStringLiteral("probe"));
        button = new QPushButton(QStringLiteral("Seven"), this);
        // Seven is neither Accepted (1) nor Rejected (0), so a result of 7 can only have come from
        // this button.
        connect(button, &QPushButton::clicked, this, [this] { done(7); });
        if (failToBuild)
            throw std::runtime_error("cannot build");
    }
    ~Probe() override { *m_destroyed = true; }

    QPushButton *button = nullptr;

private:
    bool *m_destroyed;
};

} // namespace

class tst_Modal : public QObject
{
    Q_OBJECT

private slots:
    void stepWorksTheShownDialogAndItsResultReturns()
    {
        ModalDriver driver;
        bool visibleInStep = false;
        bool modalInStep = false;
        driver.steps = {[&](QDialog &dialog) {
            visibleInStep = dialog.isVisible();
            modalInStep = dialog.isModal();
            // The cast holds because a Probe is the only dialog shown under this driver.
            QTest::mouseClick(static_cast<Probe &>(dialog).button, Qt::LeftButton);
        }};
        bool destroyed = false;
        QCOMPARE(ShowModalNew<Probe>(&destroyed), 7);
        QVERIFY(visibleInStep);
        QVERIFY(modalInStep);
        QVERIFY(destroyed);
        QCOMPARE(driver.shown, QStringList{QStringLiteral("probe")});
    }

    void dialogLeftOpenClosesAsByEscape()
    {
        ModalDriver driver;
        // Sets a result but does not close the dialog. The driver then closes it as Escape would,
        // and Rejected must replace the Accepted set here.
        driver.steps = {[](QDialog &dialog) { dialog.setResult(QDialog::Accepted); }};
        bool destroyed = false;
        Probe probe(&destroyed);
        QCOMPARE(ShowModal(probe), int(QDialog::Rejected));
        QVERIFY(!probe.isVisible());
        // The same dialog can be shown again. No step is left this time, and it still closes
        // instead of waiting for a user.
        QCOMPARE(ShowModal(probe), int(QDialog::Rejected));
        QCOMPARE(driver.shown.size(), 2);
    }

    void dialogIsDestroyedWhenShowingFails()
    {
        ModalDriver driver;
        driver.steps = {[](QDialog &) { throw std::runtime_error("failed while shown"); }};
        bool destroyed = false;
        // The exception has to reach the caller, and the dialog has to be gone by then.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, ShowModalNew<Probe>(&destroyed));
        QVERIFY(destroyed);
    }

    void dialogThatCannotBeBuiltIsNotShown()
    {
        ModalDriver driver;
        bool destroyed = false;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, ShowModalNew<Probe>(&destroyed, true));
        // Building comes before showing, so the driver never hears of a dialog whose constructor
        // throws.
        QVERIFY(driver.shown.isEmpty());
    }

    void driversNest()
    {
        ModalDriver outer;
        bool destroyed = false;
        {
            // The newest driver takes the dialogs; when it goes out of scope, the one before it
            // takes over again.
            ModalDriver inner;
            ShowModalNew<Probe>(&destroyed);
            QCOMPARE(inner.shown.size(), 1);
        }
        ShowModalNew<Probe>(&destroyed);
        // One and not two: the dialog worked by the inner driver was not also counted by the outer
        // one.
        QCOMPARE(outer.shown.size(), 1);
    }
};

MRT_TEST_MAIN(tst_Modal)
#include "tst_modal.moc"

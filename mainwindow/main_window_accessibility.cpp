#include "mainwindow/main_window_accessibility.h"

#include "controls/fnp_numeric_edit.h"
#include "controls/num_edit.h"
#include "controls/radio_group.h"
#include "mainwindow/main_window.h"
#include "platform/widgets/application.h"
#include "platform/widgets/string_align_grid.h"

#include <QAction>
#include <QEvent>
#include <QStatusBar>
#include <QToolButton>

namespace {

// The long form of a hint without the blank the status line begins it with.
QString description(const QString &hint)
{
    return GetLongHint(hint).trimmed();
}

void describe(QWidget *widget, const QString &name)
{
    widget->setAccessibleName(name);
    widget->setAccessibleDescription(description(widget->statusTip()));
}

// The grid's hint names what it shows and changes with the mode; the tooltip changes with it.
class GridDescription : public QObject
{
public:
    explicit GridDescription(TStringAlignGrid *grid)
        : QObject(grid)
        , m_grid(grid)
    {
        grid->installEventFilter(this);
        update();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_grid && event->type() == QEvent::ToolTipChange)
            update();
        return false;
    }

private:
    void update() { m_grid->setAccessibleDescription(description(m_grid->Hint())); }

    TStringAlignGrid *m_grid;
};

} // namespace

void describeForAssistiveTools(TfrmMain &window)
{
    // The captions beside the boxes and above the groups; each box and group keeps its meaning
    // in every mode, wherever the mode places it.
    describe(window.edtLoan, TfrmMain::tr("Loan"));
    describe(window.edtTerm, TfrmMain::tr("Months"));
    describe(window.edtInterest, TfrmMain::tr("Rate"));
    describe(window.edtPayment, TfrmMain::tr("PMT"));
    describe(window.rgCalculate, TfrmMain::tr("Calculate"));
    describe(window.rgLoan, TfrmMain::tr("Increment Loan Amounts By"));
    describe(window.rgInterest, TfrmMain::tr("Increment Interest Rates By"));
    describe(window.rgPayments, TfrmMain::tr("Increment Payments By"));
    // A button is announced alone when it takes the focus: it carries its group's hint.
    for (const TRadioGroup *group : {window.rgCalculate, window.rgLoan, window.rgInterest, window.rgPayments}) {
        for (QAbstractButton *button : group->Buttons())
            button->setAccessibleDescription(group->accessibleDescription());
    }

    // Icons only: the name is the command's.
    for (QToolButton *button : window.pnlToolBar->findChildren<QToolButton *>()) {
        if (const QAction *action = button->defaultAction()) {
            button->setAccessibleName(action->iconText());
            button->setAccessibleDescription(description(action->statusTip()));
        }
    }

    window.grdLS->setAccessibleName(TfrmMain::tr("Spread table"));
    new GridDescription(window.grdLS);
    window.StatusBar1->setAccessibleName(TfrmMain::tr("Status line"));
}

#include "mainwindow/main_window.h"

#include "calc/amortization.h"
#include "calc/cell_loan.h"
#include "calc/table_export.h"
#include "platform/widgets/csv_file.h"
#include "platform/widgets/event_guard.h"
#include "platform/widgets/message_box.h"
#include "platform/widgets/modal.h"
#include "platform/widgets/string_align_grid.h"
#include "schedule/schedule_window.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>

namespace {

const char *const ScheduleTitle = QT_TRANSLATE_NOOP("TfrmMain", "Amortization Schedule");

// The action that follows `action` in its widget, or none at the end.
QAction *ActionAfter(QWidget *widget, QAction *action)
{
    const QList<QAction *> actions = widget->actions();
    const qsizetype index = actions.indexOf(action);
    return index >= 0 && index + 1 < actions.size() ? actions.at(index + 1) : nullptr;
}

} // namespace

void TfrmMain::createScheduleCommands()
{
    // In the File menu "A" belongs to Save Table As.
    mnuFileSchedule = makeCommand("mnuFileSchedule", tr("Amortization &Schedule..."), &TfrmMain::mnuFileScheduleClick);
    mnuFileSchedule->setStatusTip(tr(" Show the amortization schedule of the loan in the centre of the grid"));
    // In the pop-up menu "A" belongs to About.
    mnuPopSchedule = makeCommand("mnuPopSchedule", tr("Amortization &Schedule..."), &TfrmMain::mnuPopScheduleClick);
    mnuPopSchedule->setStatusTip(
        tr(" Show the amortization schedule of the loan in the cell clicked, or in the centre of the grid"));
    mnuFileSaveTable = makeCommand("mnuFileSaveTable", tr("Save Table &As..."), &TfrmMain::mnuFileSaveTableClick);
    mnuFileSaveTable->setStatusTip(tr(" Save the table as a CSV file for a spreadsheet"));
    mnuEditCopy = makeCommand("mnuEditCopy", tr("&Copy Table"), &TfrmMain::mnuEditCopyClick);
    mnuEditCopy->setStatusTip(tr(" Copy the table to the clipboard, to paste into a spreadsheet"));
    // An edit box with the focus keeps Ctrl+C for its own text.
    mnuEditCopy->setShortcut(QKeySequence::Copy);

    // The schedule and the export go above the separator before Exit, in a group of their own.
    mnuFile->insertAction(mnuFileExit, mnuFileSchedule);
    mnuFile->insertAction(mnuFileExit, mnuFileSaveTable);
    mnuFile->insertSeparator(mnuFileExit);
    mnuEdit = new QMenu(tr("&Edit"), MainMenu1);
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    mnuEdit->addAction(mnuEditCopy);
    MainMenu1->insertMenu(ActionAfter(MainMenu1, mnuFile->menuAction()), mnuEdit);
    mnuPop->insertAction(ActionAfter(mnuPop, mnuPopPrint), mnuPopSchedule);

    connectGuarded(grdLS, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) { grdLSDblClick(column, row); });
    // The pop-up's schedule is that of the cell right-clicked.
    grdLS->installEventFilter(this);
    grdLS->viewport()->installEventFilter(this);
}

bool TfrmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ContextMenu && (watched == grdLS || watched == grdLS->viewport())) {
        // A menu key opens it at the current cell, which is not the user's choice of a loan.
        const auto *request = static_cast<const QContextMenuEvent *>(event);
        m_pointedCell = QPoint(SpreadCentreColumn, SpreadCentreRow);
        if (request->reason() == QContextMenuEvent::Mouse) {
            const QPoint pos = watched == grdLS ? grdLS->viewport()->mapFrom(grdLS, request->pos()) : request->pos();
            if (const QModelIndex cell = grdLS->indexAt(pos); cell.isValid())
                m_pointedCell = QPoint(cell.column(), cell.row());
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfrmMain::popUp(const QPoint &globalPos, const QPoint &cell)
{
    m_popupCell = cell;
    mnuPopSchedule->setEnabled(LoanOfCell(m_calcState, cell.x(), cell.y()).has_value());
    mnuPop->popup(globalPos);
}

void TfrmMain::offerCentreSchedule()
{
    mnuFileSchedule->setEnabled(LoanOfCentre(m_calcState).has_value());
}

void TfrmMain::mnuFileScheduleClick()
{
    grdLSDblClick(SpreadCentreColumn, SpreadCentreRow);
}

void TfrmMain::mnuPopScheduleClick()
{
    grdLSDblClick(m_popupCell.x(), m_popupCell.y());
}

void TfrmMain::grdLSDblClick(int column, int row)
{
    const std::optional<AmortizationTerms> loan = LoanOfCell(m_calcState, column, row);
    if (!loan) {
        // A cell with a dash says why it has no loan.
        if (const QString why = NoAnswerText(m_calcState, column, row, m_locale); !why.isEmpty())
            MessageBox::show({tr(ScheduleTitle), why, MessageBox::Icon::Warning, MessageBox::Buttons::Ok});
        else if (column > 0 && row > 0)
            MessageBox::information(tr("This cell holds no calculated loan."));
        return;
    }
    const QDate today = m_clock().date();
    // An unsound loan gets its reason in a box rather than an empty window.
    try {
        AmortizationTerms dated = *loan;
        dated.loanDate = today;
        dated.firstDate = DefaultFirstPayment(today, dated.frequency, dated.timing);
        Amortize(dated);
    } catch (const EScheduleError &error) {
        MessageBox::show({tr(ScheduleTitle), ScheduleErrorText(error, m_locale), MessageBox::Icon::Warning,
                          MessageBox::Buttons::Ok});
        return;
    }
    showSchedule(*loan, QString());
}

void TfrmMain::showSchedule(const AmortizationTerms &loan, const QString &file)
{
    TfrmSchedule schedule(loan, m_locale, m_clock, this);
    // The loan files it opens and saves join the recent files.
    connect(&schedule, &TfrmSchedule::fileUsed, this, &TfrmMain::rememberFile);
    if (!file.isEmpty() && !schedule.openFile(file))
        return;
    ShowModal(schedule);
}

void TfrmMain::mnuEditCopyClick()
{
    QGuiApplication::clipboard()->setText(SpreadTableTabText(m_calcState.table));
}

void TfrmMain::mnuFileSaveTableClick()
{
    SaveCsvFile(this, tr("Save Table As"), tr("Spread Table.csv"),
                SpreadTableCsv(m_calcState.table));
}

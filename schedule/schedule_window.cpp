/*
 * Runs the schedule window: boxes for the loan's choices and extras above, and the table, chart
 * and summary lines they lead to. Nearly any change ends in Recalculate, which reads the boxes
 * through terms(), works out the schedules with and without extras and, where needed, paid
 * monthly, and refreshes the view from them. The one-off extras live in m_oneOffs with a list row
 * for each at the same index, so the two must change together before Recalculate runs. Files are
 * read and written as loan terms, and m_saved keeps the last saved form to tell whether there are
 * changes to save.
 */
#include "schedule/schedule_window.h"

#include "calc/loan_choices.h"
#include "calc/loan_document.h"
#include "calc/schedule_totals.h"
#include "calc/table_export.h"
#include "controls/entry_boxes.h"
#include "controls/fnp_numeric_edit.h"
#include "controls/num_edit.h"
#include "platform/core/date_text.h"
#include "platform/help/help.h"
#include "platform/print/preview_report.h"
#include "platform/widgets/csv_file.h"
#include "platform/widgets/event_guard.h"
#include "platform/widgets/file_dialog.h"
#include "platform/widgets/file_save_warning.h"
#include "platform/widgets/flow_layout.h"
#include "platform/widgets/form_parts.h"
#include "platform/widgets/form_scroll_area.h"
#include "platform/widgets/message_box.h"
#include "platform/widgets/tab_chain.h"
#include "platform/widgets/typing.h"
#include "schedule/payoff_panel.h"
#include "schedule/rate_changes_panel.h"
#include "schedule/schedule_chart.h"
#include "schedule/schedule_model.h"
#include "schedule/schedule_report.h"
#include "schedule/schedule_texts.h"
#include "schedule/year_totals_model.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>

namespace {

// The schedule's topic in the program's help file.
constexpr int HelpContext = 70;

// Only marked for translation here; the dialogs translate it with tr(LoanFileFilter) when they are
// opened.
const char *const LoanFileFilter = QT_TRANSLATE_NOOP("TfrmSchedule", "Loan files (*.mrtloan)");

TNumEdit *MoneyBox(const char *name, QWidget *parent)
{
    TNumEdit *edit = MakeMoneyBox(name, parent);
    edit->setFixedWidth(105);
    return edit;
}

TFnpNumericEdit *MonthBox(const char *name, QWidget *parent)
{
    TFnpNumericEdit *edit = MakeMonthBox(name, 1, MaxScheduleMonths, parent);
    edit->setValue(1);
    edit->setFixedWidth(60);
    // The box's maximum is read when the message is made, not when the box is created, because
    // showExtraCaptions changes it with the frequency.
    RefuseOutsideRange(edit, [edit](const QString &, const QString &most) {
        // For other than monthly payments the box takes payment numbers, up to the longest term's.
        return (edit->MaxValue() > MaxScheduleMonths ? TfrmSchedule::tr("The payment number must be between 1 and %1.")
                                                     : TfrmSchedule::tr("The month must be between 1 and %1."))
            .arg(most);
    });
    return edit;
}

// A box of months where 0 means none: the amortization period and the interest-only months.
TFnpNumericEdit *MonthsOrNoneBox(const char *name, QWidget *parent)
{
    // The range starts at 0 here, where MonthBox starts at 1, because terms() passes the 0 on as
    // "none".
    TFnpNumericEdit *edit = MakeMonthBox(name, 0, MaxScheduleMonths, parent);
    edit->setValue(0);
    edit->setFixedWidth(60);
    RefuseOutsideRange(edit, [](const QString &, const QString &most) {
        return TfrmSchedule::tr("The months must be between 0 and %1.").arg(most);
    });
    return edit;
}

QComboBox *ChoiceBox(const char *name, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return box;
}

// The loan has no payment `asked` after its last one, `last`, for an extra to go with.
QString NoSuchPaymentText(bool monthly, int last, int asked, const QLocale &locale)
{
    return (monthly ? TfrmSchedule::tr("The loan's last payment is in month %1, so there is no month %2 "
                                       "for an extra payment.")
                    : TfrmSchedule::tr("The loan's last payment is payment %1, so there is no payment %2 "
                                       "for an extra payment."))
        .arg(locale.toString(last), locale.toString(asked));
}

// Every caption and box of both panels in the same columns: each column as wide as its widest
// cell in either panel, so no caption or box stands out of line with the one above it.
void AlignColumns(std::initializer_list<QGridLayout *> grids)
{
    // The grids may differ in their number of columns; the widths cover the larger, and a narrower
    // grid simply gets minimum widths for columns it does not use.
    int columns = 0;
    for (const QGridLayout *grid : grids)
        columns = std::max(columns, grid->columnCount());
    std::vector<int> widths(std::size_t(columns), 0);
    // One walk over the cells of the given grids, used twice. Cells of one column have to be
    // measured first, since the cells that span several are compared with the widths found there.
    const auto eachCell = [&grids](const auto &visit) {
        for (QGridLayout *grid : grids) {
            for (int i = 0; i < grid->count(); ++i) {
                int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
                grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
                visit(*grid, column, columnSpan, grid->itemAt(i)->sizeHint().width());
            }
        }
    };
    // First pass: each column becomes as wide as the widest single cell in it, in whichever grid
    // that cell stands.
    eachCell([&widths](const QGridLayout &, int column, int span, int width) {
        if (span == 1)
            widths[std::size_t(column)] = std::max(widths[std::size_t(column)], width);
    });
    // A box across several columns widens the last of them when it needs more than they give.
    eachCell([&widths](const QGridLayout &grid, int column, int span, int width) {
        if (span < 2)
            return;
        // The gaps between the spanned columns count as room too. Three columns of 60, 50 and 40
        // with a spacing of 6 give 12 + 150 = 162, so a box of 180 widens the last column by 18 to
        // 58.
        int spanned = (span - 1) * grid.horizontalSpacing();
        for (int c = column; c < column + span; ++c)
            spanned += widths[std::size_t(c)];
        if (width > spanned)
            widths[std::size_t(column + span - 1)] += width - spanned;
    });
    // Setting the same minimum widths in both grids is what lines them up, though they remain
    // separate layouts.
    for (QGridLayout *grid : grids)
        for (int column = 0; column < columns; ++column)
            grid->setColumnMinimumWidth(column, widths[std::size_t(column)]);
}

} // namespace

// Builds the window for a loan, dropping any extras it brings, since these are entered in the
// window. The parts are created in a fixed order: the date boxes start from m_loan's dates, and
// Recalculate at the end touches nearly all of the controls.
TfrmSchedule::TfrmSchedule(const AmortizationTerms &loan, const QLocale &locale, const Clock &clock, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                          | Qt::WindowCloseButtonHint)
    , m_loan(WithoutExtras(loan))
    , m_locale(locale)
    , m_report(std::make_unique<TQRSchedule>(clock))
{
    setObjectName(QStringLiteral("frmSchedule"));
    setLocale(locale);
    setSizeGripEnabled(true);
    // The loan starts today by the given clock, whatever date it came with, and the first payment
    // is proposed from that.
    m_loan.loanDate = clock().date();
    m_loan.firstDate = DefaultFirstPayment(m_loan.loanDate, m_loan.frequency, m_loan.timing);
    // Remembered so that cmbTimingChange can tell a first payment left as proposed from one the
    // user has chosen.
    m_defaultFirst = m_loan.firstDate;
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, [] { Help::topic(HelpContext); });

    createLines();
    // The choices come before the inputs because createInputs calls showExtraCaptions, which reads
    // cmbFrequency.
    QWidget *choices = createChoices();
    QWidget *inputs = createInputs();
    // The casts hold because both functions give their panel a QGridLayout. The columns are
    // aligned after both panels are filled, as the widths are taken from the cells.
    AlignColumns({static_cast<QGridLayout *>(choices->layout()), static_cast<QGridLayout *>(inputs->layout())});
    // Has to follow createInputs: the tab order is continued from cmbYearlyMonth.
    createRateParts();
    QWidget *results = createResults();
    createButtons();
    layOut(choices, inputs, results, createButtonRow());
    fitScreen();

    // The first run happens while m_saved is still null, so the window is not marked as modified.
    // Only then is the state of the boxes kept as the one to compare with.
    Recalculate();
    m_saved = LoanJson(terms());
    showTitle();
}

void TfrmSchedule::createLines()
{
    lblLoan = new QLabel(this);
    lblLoan->setObjectName(QStringLiteral("lblLoan"));
    QFont bold = lblLoan->font();
    bold.setBold(true);
    lblLoan->setFont(bold);
    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setWordWrap(true);
    QPalette warning = lblMessage->palette();
    warning.setColor(QPalette::WindowText, Qt::darkRed);
    lblMessage->setPalette(warning);
    // Hidden until Recalculate has a reason to show it: an error in the schedule, or an extra that
    // would begin after the payoff.
    lblMessage->hide();
    lblDates = new QLabel(this);
    lblDates->setObjectName(QStringLiteral("lblDates"));
    lblCapitalised = new QLabel(this);
    lblCapitalised->setObjectName(QStringLiteral("lblCapitalised"));
    lblTotals = new QLabel(this);
    lblTotals->setObjectName(QStringLiteral("lblTotals"));
    lblSaved = new QLabel(this);
    lblSaved->setObjectName(QStringLiteral("lblSaved"));
    lblRate = new QLabel(this);
    lblRate->setObjectName(QStringLiteral("lblRate"));
    lblNote = new QLabel(this);
    lblNote->setObjectName(QStringLiteral("lblNote"));
    lblCompare = new QLabel(this);
    lblCompare->setObjectName(QStringLiteral("lblCompare"));
    // Long lines wrap rather than widen the window past a small screen.
    lblRateChanges = new QLabel(this);
    lblRateChanges->setObjectName(QStringLiteral("lblRateChanges"));
    for (QLabel *label :
         {lblLoan, lblDates, lblCapitalised, lblTotals, lblSaved, lblRate, lblRateChanges, lblNote, lblCompare}) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setWordWrap(true);
    }
}

QWidget *TfrmSchedule::createResults()
{
    // Both models exist as long as the window and are refilled by Recalculate; cmbShowChange only
    // switches which of them the table shows.
    m_model = new TScheduleModel(m_locale, this);
    m_yearModel = new TYearTotalsModel(m_locale, this);
    grdSchedule = new QTableView(this);
    grdSchedule->setObjectName(QStringLiteral("grdSchedule"));
    grdSchedule->setModel(m_model);
    grdSchedule->verticalHeader()->hide();
    grdSchedule->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdSchedule->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // No column narrower than the loan amount, so none is ever cut: where the window is too
    // narrow for them all the table scrolls sideways.
    const QFontMetrics metrics = grdSchedule->fontMetrics();
    // The width is measured on ten times the principal, leaving room for a digit more than the
    // loan itself has, and on a date with two-digit day and month. The wider of the two counts,
    // with 12 pixels of margin.
    grdSchedule->horizontalHeader()->setMinimumSectionSize(
        std::max(metrics.horizontalAdvance(MoneyText(m_locale, ToCents(m_loan.principal) * 10)),
                 metrics.horizontalAdvance(ShortDateText(m_locale, QDate(2000, 12, 28))))
        + 12);
    // Columns share the width of the table, but stretching does not go below the minimum set
    // above.
    grdSchedule->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grdSchedule->verticalHeader()->setDefaultSectionSize(grdSchedule->fontMetrics().height() + 4);

    chtSchedule = new TScheduleChart(m_locale, this);
    chtSchedule->setObjectName(QStringLiteral("chtSchedule"));

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(grdSchedule);
    splitter->addWidget(chtSchedule);
    // The stretch factors share out later changes of size 3 to 2; setSizes below gives the same
    // proportion at the start.
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    splitter->setChildrenCollapsible(false);
    // The table the larger part: it shows more columns than the pictures need.
    splitter->setSizes({600, 400});
    return splitter;
}

QLayout *TfrmSchedule::createButtonRow()
{
    // The buttons fold onto further rows where the window is narrow, Close at the right.
    auto *buttons = new TFlowLayout;
    buttons->setLastAtRight(true);
    buttons->addWidget(btnOpen);
    buttons->addWidget(btnSave);
    buttons->addWidget(btnSaveAs);
    buttons->addWidget(btnSaveCsv);
    buttons->addWidget(btnPrintPreview);
    buttons->addWidget(btnCopy);
    auto *showCaption = MakeCaption(tr("Sho&w:"), cmbShow, this);
    // The caption, the choice and Close form one layout item, so they fold onto the next row
    // together, and setLastAtRight applies to the whole group.
    auto *closing = new QHBoxLayout;
    closing->addWidget(showCaption);
    closing->addWidget(cmbShow);
    closing->addSpacing(12);
    closing->addWidget(btnClose);
    buttons->addLayout(closing);
    return buttons;
}

void TfrmSchedule::layOut(QWidget *choices, QWidget *inputs, QWidget *results, QLayout *buttons)
{
    // The loan, its choices and what they give scroll where the screen is too small for them;
    // the table and the pictures share what is left, the border between them moved at will.
    auto *top = new QWidget(this);
    top->setObjectName(QStringLiteral("pnlTop"));
    auto *topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->addWidget(lblLoan);
    topLayout->addWidget(choices);
    topLayout->addWidget(inputs);
    topLayout->addWidget(pnlRateChanges);
    topLayout->addWidget(pnlPayoff);
    topLayout->addWidget(lblRate);
    topLayout->addWidget(lblRateChanges);
    topLayout->addWidget(lblNote);
    topLayout->addWidget(lblDates);
    topLayout->addWidget(lblCapitalised);
    topLayout->addWidget(lblTotals);
    topLayout->addWidget(lblSaved);
    topLayout->addWidget(lblCompare);
    topLayout->addStretch(1);
    QScrollArea *scroll = MakeFormScrollArea(top, QStringLiteral("scrTop"), this);
    // Why the table is empty stands above it, in view wherever the boxes are scrolled to.
    auto *below = new QWidget(this);
    auto *belowLayout = new QVBoxLayout(below);
    belowLayout->setContentsMargins(0, 0, 0, 0);
    belowLayout->addWidget(lblMessage);
    belowLayout->addWidget(results, 1);
    auto *parts = new QSplitter(Qt::Vertical, this);
    parts->setObjectName(QStringLiteral("splParts"));
    parts->addWidget(scroll);
    parts->addWidget(below);
    // When the window grows or shrinks, the lower part with the table takes the change first, and
    // the boxes above keep their height.
    parts->setStretchFactor(0, 0);
    parts->setStretchFactor(1, 1);
    parts->setChildrenCollapsible(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(parts, 1);
    layout->addLayout(buttons);
}

void TfrmSchedule::fitScreen()
{
    // Leaves 40 by 60 pixels of the usable screen free and goes no further than 1180 by 800. On a
    // usable area of 1366 by 728 the window becomes 1180 by 668.
    const QRect screen = this->screen()->availableGeometry();
    resize(std::min(screen.width() - 40, 1180), std::min(screen.height() - 60, 800));
}

// Defaulted here, where TQRSchedule is a complete type, because deleting the report held by
// m_report needs its full definition.
TfrmSchedule::~TfrmSchedule() = default;

QWidget *TfrmSchedule::createChoices()
{
    auto *panel = new QWidget(this);
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);

    cmbFrequency = ChoiceBox("cmbFrequency", panel);
    // The enum value is stored with the entry, so terms() and setLoan go by the value and not by
    // the position in the list.
    for (const PaymentFrequency frequency : FrequencyChoices)
        cmbFrequency->addItem(FrequencyName(frequency), int(frequency));
    cmbCompounding = ChoiceBox("cmbCompounding", panel);
    for (const Compounding compounding : CompoundingChoices)
        cmbCompounding->addItem(CompoundingName(compounding), int(compounding));
    cmbTiming = ChoiceBox("cmbTiming", panel);
    for (const PaymentTiming timing : TimingChoices)
        cmbTiming->addItem(TimingName(timing), int(timing));
    dteLoanDate = MakeDateBox("dteLoanDate", m_loan.loanDate, m_locale, panel);
    edtAmortization = MonthsOrNoneBox("edtAmortization", panel);
    edtAmortization->setToolTip(tr("Longer than the term: the payment of this period, the rest owing paid "
                                               "with the term's last payment (0: the term)"));
    edtBalloon = MoneyBox("edtBalloon", panel);
    edtBalloon->setToolTip(tr("Paid with the last payment on top of the level payment"));
    edtInterestOnly = MonthsOrNoneBox("edtInterestOnly", panel);
    edtInterestOnly->setToolTip(tr("The first months pay only their interest"));

    // Three rows, so the choices fit a small screen in every language.
    grid->addWidget(MakeCaption(tr("Pa&yments:"), cmbFrequency, panel), 0, 0);
    grid->addWidget(cmbFrequency, 0, 1, 1, 3);
    grid->addWidget(MakeCaption(tr("Compoundin&g:"), cmbCompounding, panel), 0, 4);
    grid->addWidget(cmbCompounding, 0, 5, 1, 3);
    grid->addWidget(MakeCaption(tr("T&iming:"), cmbTiming, panel), 1, 0);
    grid->addWidget(cmbTiming, 1, 1, 1, 3);
    grid->addWidget(MakeCaption(tr("Loa&n date:"), dteLoanDate, panel), 1, 4);
    grid->addWidget(dteLoanDate, 1, 5);
    grid->addWidget(MakeCaption(tr("Amorti&zation months:"), edtAmortization, panel), 2, 0);
    grid->addWidget(edtAmortization, 2, 1);
    grid->addWidget(MakeCaption(tr("Ba&lloon:"), edtBalloon, panel), 2, 2);
    grid->addWidget(edtBalloon, 2, 3);
    grid->addWidget(MakeCaption(tr("Interest-only mont&hs:"), edtInterestOnly, panel), 2, 4);
    grid->addWidget(edtInterestOnly, 2, 5);
    // Column 8 has no cells; it takes the spare width so that the boxes stay together at the left.
    grid->setColumnStretch(8, 1);

    ChainTabOrder({cmbFrequency, cmbCompounding, cmbTiming, dteLoanDate, edtAmortization, edtBalloon, edtInterestOnly});

    // The handlers are connected after the boxes are filled. Adding the first entry changes a
    // combo box's current index, and a Recalculate at that point would reach controls that have
    // not been created.
    auto recalculate = [this](QObject *sender) { RunGuarded(sender, [this] { Recalculate(); }); };
    edtAmortization->OnExit = recalculate;
    edtBalloon->OnExit = recalculate;
    edtInterestOnly->OnExit = recalculate;
    // Frequency, timing and loan date go through cmbTimingChange, because the proposed first
    // payment depends on them; the other choices need only a new calculation.
    connectGuarded(cmbFrequency, &QComboBox::currentIndexChanged, this, &TfrmSchedule::cmbTimingChange);
    connectGuarded(cmbCompounding, &QComboBox::currentIndexChanged, this, &TfrmSchedule::Recalculate);
    connectGuarded(cmbTiming, &QComboBox::currentIndexChanged, this, &TfrmSchedule::cmbTimingChange);
    connectGuarded(dteLoanDate, &QDateEdit::dateChanged, this, &TfrmSchedule::cmbTimingChange);
    return panel;
}

QWidget *TfrmSchedule::createInputs()
{
    auto *panel = new QWidget(this);
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);

    dteFirstPayment = MakeDateBox("dteFirstPayment", m_loan.firstDate, m_locale, panel);
    edtMonthlyExtra = MoneyBox("edtMonthlyExtra", panel);
    edtExtraFrom = MonthBox("edtExtraFrom", panel);
    edtOneOffMonth = MonthBox("edtOneOffMonth", panel);
    edtOneOffAmount = MoneyBox("edtOneOffAmount", panel);
    chkOneOffDate = new QCheckBox(tr("or on &date:"), panel);
    chkOneOffDate->setObjectName(QStringLiteral("chkOneOffDate"));
    dteOneOff = MakeDateBox("dteOneOff", m_loan.firstDate, m_locale, panel);
    dteOneOff->setAccessibleName(tr("Date of the one-off extra"));
    // Matches the unchecked chkOneOffDate: an extra goes by its number until the box is ticked,
    // and the toggled handler keeps just one of the two entries enabled.
    dteOneOff->setEnabled(false);
    edtYearlyExtra = MoneyBox("edtYearlyExtra", panel);
    cmbYearlyMonth = ChoiceBox("cmbYearlyMonth", panel);
    for (int month = 1; month <= 12; ++month)
        cmbYearlyMonth->addItem(m_locale.standaloneMonthName(month), month);
    btnAddOneOff = MakeButton("btnAddOneOff", tr("&Add"), panel);
    btnRemoveOneOff = MakeButton("btnRemoveOneOff", tr("&Remove"), panel);
    btnRemoveOneOff->setEnabled(false); // until an extra is chosen
    lstOneOffs = new QListWidget(panel);
    lstOneOffs->setObjectName(QStringLiteral("lstOneOffs"));
    lstOneOffs->setAccessibleName(tr("One-off extras"));
    // Room for about four lines; a longer list scrolls, and the panel keeps its height.
    lstOneOffs->setMaximumHeight(lstOneOffs->fontMetrics().height() * 4 + 8);
    // A long entry wraps: its amount is never cut.
    lstOneOffs->setWordWrap(true);
    lstOneOffs->setTextElideMode(Qt::ElideNone);
    lstOneOffs->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    grid->addWidget(MakeCaption(tr("&First payment:"), dteFirstPayment, panel), 0, 0);
    grid->addWidget(dteFirstPayment, 0, 1);
    // These three captions start empty because their words depend on the frequency;
    // showExtraCaptions fills them once they are all in place.
    lblExtraEach = MakeCaption(QString(), edtMonthlyExtra, panel);
    lblExtraFrom = MakeCaption(QString(), edtExtraFrom, panel);
    lblOneOffNumber = MakeCaption(QString(), edtOneOffMonth, panel);
    grid->addWidget(lblExtraEach, 1, 0);
    grid->addWidget(edtMonthlyExtra, 1, 1);
    grid->addWidget(lblExtraFrom, 1, 2);
    grid->addWidget(edtExtraFrom, 1, 3);
    grid->addWidget(MakeCaption(tr("Extra &each year:"), edtYearlyExtra, panel), 1, 4);
    grid->addWidget(edtYearlyExtra, 1, 5);
    grid->addWidget(MakeCaption(tr("in:"), cmbYearlyMonth, panel), 1, 6);
    grid->addWidget(cmbYearlyMonth, 1, 7);
    grid->addWidget(lblOneOffNumber, 2, 0);
    grid->addWidget(edtOneOffAmount, 2, 3);
    grid->addWidget(edtOneOffMonth, 2, 1);
    grid->addWidget(MakeCaption(tr("amo&unt:"), edtOneOffAmount, panel), 2, 2);
    grid->addWidget(chkOneOffDate, 2, 4);
    grid->addWidget(dteOneOff, 2, 5);
    grid->addWidget(btnAddOneOff, 2, 6);
    // The extras entered below the boxes that enter them, so the inputs fit a small screen.
    grid->addWidget(MakeCaption(tr("&One-off extras:"), lstOneOffs, panel), 3, 0, Qt::AlignTop);
    grid->addWidget(lstOneOffs, 3, 1, 1, 6);
    grid->addWidget(btnRemoveOneOff, 3, 7, Qt::AlignTop);
    grid->setColumnStretch(8, 1);
    showExtraCaptions();

    // A one-off in the order it is filled: its month or date and amount, then Add.
    ChainTabOrder({dteFirstPayment, edtMonthlyExtra, edtExtraFrom, edtOneOffMonth, edtOneOffAmount, chkOneOffDate,
                   dteOneOff, btnAddOneOff, lstOneOffs, btnRemoveOneOff, edtYearlyExtra, cmbYearlyMonth});

    auto recalculate = [this](QObject *sender) { RunGuarded(sender, [this] { Recalculate(); }); };
    // The extra with each payment has its own handler: besides recalculating, it warns when the
    // extra would start after the loan's last payment.
    auto monthlyExtra = [this](QObject *sender) { RunGuarded(sender, [this] { monthlyExtraExit(); }); };
    edtMonthlyExtra->OnExit = monthlyExtra;
    edtExtraFrom->OnExit = monthlyExtra;
    edtYearlyExtra->OnExit = recalculate;
    connectGuarded(cmbYearlyMonth, &QComboBox::currentIndexChanged, this, &TfrmSchedule::Recalculate);
    connect(chkOneOffDate, &QCheckBox::toggled, this, [this](bool byDate) {
        dteOneOff->setEnabled(byDate);
        edtOneOffMonth->setEnabled(!byDate);
    });
    connectGuarded(dteFirstPayment, &QDateEdit::dateChanged, this, &TfrmSchedule::Recalculate);
    connectGuarded(btnAddOneOff, &QPushButton::clicked, this, &TfrmSchedule::btnAddOneOffClick);
    connectGuarded(btnRemoveOneOff, &QPushButton::clicked, this, &TfrmSchedule::btnRemoveOneOffClick);
    // Follows the selection, so removing the last entry or clearing the list also disables Remove.
    connect(lstOneOffs, &QListWidget::itemSelectionChanged, this,
            [this] { btnRemoveOneOff->setEnabled(!lstOneOffs->selectedItems().isEmpty()); });
    // The extra the keyboard stands on, also the one Tab lands on, is the one Remove takes.
    connect(lstOneOffs, &QListWidget::currentItemChanged, this, [](QListWidgetItem *current) {
        if (current)
            current->setSelected(true);
    });
    return panel;
}

void TfrmSchedule::createRateParts()
{
    // Both panels are fed by Recalculate, which hands them the loan and its schedules, and answer
    // through the signals connected below.
    pnlRateChanges = new TRateChangesPanel(m_locale, this);
    pnlRateChanges->proposeRates(m_loan.annualPercent);
    pnlPayoff = new TPayoffPanel(m_locale, this);
    // After the extras, the rate changes and then the payoff.
    QWidget::setTabOrder(cmbYearlyMonth, pnlRateChanges->firstBox());
    QWidget::setTabOrder(pnlRateChanges->lastBox(), pnlPayoff->firstBox());
    // A change made in the panel reaches the loan through terms(), which asks the panel for its
    // changes and rule.
    connectGuarded(pnlRateChanges, &TRateChangesPanel::changed, this, &TfrmSchedule::Recalculate);
    // "Fixed for N years at R1" makes R1 the loan's rate.
    connect(pnlRateChanges, &TRateChangesPanel::loanRateChosen, this,
            [this](double annualPercent) { m_loan.annualPercent = annualPercent; });
    // The amount is put in the box because terms() reads the extra from there. Setting the value
    // does not stand for leaving the box, so the calculation is started here.
    connectGuarded(pnlPayoff, &TPayoffPanel::extraChosen, this, [this](double amount) {
        edtMonthlyExtra->setValue(amount);
        Recalculate();
    });
}

void TfrmSchedule::createButtons()
{
    // The file's buttons go by their keys: the window's letters are all taken.
    btnOpen = MakeButton("btnOpen", tr("Open..."), this);
    btnOpen->setToolTip(tr("Opens a loan file with all its choices and extras (Ctrl+O)"));
    btnSave = MakeButton("btnSave", tr("Save"), this);
    btnSave->setToolTip(tr("Saves the loan with all its choices and extras (Ctrl+S)"));
    btnSaveAs = MakeButton("btnSaveAs", tr("Save As..."), this);
    btnSaveAs->setToolTip(tr("Saves the loan in a file of another name (Ctrl+Shift+S)"));
    // The keys press the buttons instead of calling the handlers, so both ways run through the
    // same guarded connection.
    for (const auto &[button, keys] : {std::pair{btnOpen, QKeySequence(Qt::CTRL | Qt::Key_O)},
                                       std::pair{btnSave, QKeySequence(Qt::CTRL | Qt::Key_S)},
                                       std::pair{btnSaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}})
        connect(new QShortcut(keys, this), &QShortcut::activated, button, &QPushButton::click);
    connectGuarded(btnOpen, &QPushButton::clicked, this, &TfrmSchedule::btnOpenClick);
    connectGuarded(btnSave, &QPushButton::clicked, this, &TfrmSchedule::btnSaveClick);
    connectGuarded(btnSaveAs, &QPushButton::clicked, this, &TfrmSchedule::btnSaveAsClick);
    btnSaveCsv = MakeButton("btnSaveCsv", tr("Save as CS&V..."), this);
    btnPrintPreview = MakeButton("btnPrintPreview", tr("&Print Preview..."), this);
    btnCopy = MakeButton("btnCopy", tr("Copy Ta&ble"), this);
    btnCopy->setToolTip(tr("Puts the table as shown on the clipboard for a spreadsheet (Ctrl+C)"));
    btnClose = MakeButton("btnClose", tr("&Close"), this);
    // The order of these entries is fixed: cmbShowChange, btnCopyClick, Recalculate and
    // shownTotals go by the index, with 0 for payments, 1 for calendar years and 2 for loan years.
    cmbShow = ChoiceBox("cmbShow", this);
    cmbShow->addItem(tr("Each payment"));
    cmbShow->addItem(tr("Totals by calendar year"));
    cmbShow->addItem(tr("Totals by loan year"));
    connectGuarded(cmbShow, &QComboBox::currentIndexChanged, this, &TfrmSchedule::cmbShowChange);
    connectGuarded(btnCopy, &QPushButton::clicked, this, &TfrmSchedule::btnCopyClick);
    // Ctrl+C copies the whole table, also from the table, where it would copy one cell; a box
    // being typed in keeps it for its own text.
    auto *copy = new QShortcut(QKeySequence::Copy, this);
    // With no sound schedule Recalculate has disabled btnCopy, and the keys then leave the
    // clipboard as it is.
    connect(copy, &QShortcut::activated, btnCopy, [this] {
        if (btnCopy->isEnabled())
            btnCopy->click();
    });
    connectGuarded(btnSaveCsv, &QPushButton::clicked, this, &TfrmSchedule::btnSaveCsvClick);
    connectGuarded(btnPrintPreview, &QPushButton::clicked, this, &TfrmSchedule::btnPrintPreviewClick);
    // accept() ends in done(), so closing by this button asks about unsaved changes as well.
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
}

// The one place where the boxes are turned into the terms of a loan. Calculating, saving and
// printing all start from here, so a new choice has to be added here and in setLoan to survive
// being saved and opened again.
AmortizationTerms TfrmSchedule::terms() const
{
    // What has no box of its own, such as the principal, the term and the annual rate, comes from
    // m_loan; the rest is overwritten below.
    AmortizationTerms terms = m_loan;
    terms.firstDate = dteFirstPayment->date();
    terms.monthlyExtra = double(edtMonthlyExtra->Value());
    terms.monthlyExtraFrom = int(NumberIn(edtExtraFrom));
    terms.oneOffExtras = m_oneOffs;
    terms.yearlyExtra = double(edtYearlyExtra->Value());
    terms.yearlyExtraMonth = cmbYearlyMonth->currentData().toInt();
    terms.frequency = PaymentFrequency(cmbFrequency->currentData().toInt());
    terms.compounding = Compounding(cmbCompounding->currentData().toInt());
    terms.timing = PaymentTiming(cmbTiming->currentData().toInt());
    terms.loanDate = dteLoanDate->date();
    terms.amortizationMonths = int(NumberIn(edtAmortization));
    terms.balloon = double(edtBalloon->Value());
    terms.interestOnlyMonths = int(NumberIn(edtInterestOnly));
    terms.rateChanges = pnlRateChanges->changes();
    terms.rateChangeRule = pnlRateChanges->rule();
    return terms;
}

void TfrmSchedule::cmbTimingChange()
{
    // A first payment left at its default follows the loan's date, frequency and timing; paid
    // at the start, it falls on the loan's date whatever was chosen.
    const AmortizationTerms loan = terms();
    // The proposal replaces the first payment in three cases: payments at the start of the period,
    // a date still equal to the last proposal, or a date equal to the loan's. Another date counts
    // as chosen and stays.
    const QDate proposed = DefaultFirstPayment(loan.loanDate, loan.frequency, loan.timing);
    if (loan.timing == PaymentTiming::StartOfPeriod || dteFirstPayment->date() == m_defaultFirst
        || dteFirstPayment->date() == dteLoanDate->date()) {
        // Without the blocker, setting the date would run Recalculate through dateChanged, and the
        // call at the end would do it a second time.
        const QSignalBlocker quiet(dteFirstPayment);
        dteFirstPayment->setDate(proposed);
    }
    // Kept even when the date was not replaced, so the next change is measured against the newest
    // proposal.
    m_defaultFirst = proposed;
    Recalculate();
}

void TfrmSchedule::cmbShowChange()
{
    // The cast gives both branches a common type, as the two models are of different classes.
    grdSchedule->setModel(cmbShow->currentIndex() == 0 ? static_cast<QAbstractItemModel *>(m_model) : m_yearModel);
    // The yearly totals depend on the kind of year chosen, so the model just put in the table has
    // to be filled again.
    Recalculate();
}

void TfrmSchedule::btnCopyClick()
{
    QGuiApplication::clipboard()->setText(cmbShow->currentIndex() == 0 ? m_model->tabText() : m_yearModel->tabText());
}

// Fits the wording and the range of the payment-number boxes to the frequency. It must run before
// a number is put in the boxes, as setLoan does: a payment number beyond the monthly limit needs
// the higher maximum first.
void TfrmSchedule::showExtraCaptions()
{
    const bool monthly = PaymentFrequency(cmbFrequency->currentData().toInt()) == PaymentFrequency::Monthly;
    lblExtraEach->setText(monthly ? tr("E&xtra each month:") : tr("E&xtra each payment:"));
    lblExtraFrom->setText(monthly ? tr("from &month:") : tr("from pay&ment:"));
    lblOneOffNumber->setText(monthly ? tr("One-off extra in mon&th:") : tr("One-off extra with paymen&t:"));
    // For frequencies other than monthly the limit is the weekly count of the longest term, also
    // where fewer payments are made in a year.
    const int most = monthly ? MaxScheduleMonths : PaymentsIn(MaxScheduleMonths, PaymentFrequency::Weekly);
    for (TFnpNumericEdit *edit : {edtExtraFrom, edtOneOffMonth}) {
        edit->setMaxValue(most);
        edit->setMaxIntegerDigits(monthly ? 3 : 4);
    }
}

// Works out everything shown from the boxes as they stand. The schedules are made first, then the
// message, summary lines, models, chart and panels are filled from them, and last the modified
// mark is set. If the terms give no sound schedule, the same steps run with empty schedules, so
// old figures do not stay in the table.
void TfrmSchedule::Recalculate()
{
    const AmortizationTerms loan = terms();
    bool sound = true;
    try {
        // The plain schedule is the measure for savings, for the APR and for whether a payment
        // number exists. Both calculations stand in one try, so a failure of either one counts for
        // both.
        m_plain = Amortize(WithoutExtras(loan));
        m_schedule = Amortize(loan);
        // Other extras can pay the loan off before the extra each month begins; it says so.
        const int payoff = m_schedule.months();
        // Late means later than the payoff with the extras: with a payoff in month 180, an extra
        // from month 181 is late and one from month 180 is not.
        const bool late = ToCents(loan.monthlyExtra) > 0 && loan.monthlyExtraFrom > payoff;
        if (late)
            lblMessage->setText((loan.frequency == PaymentFrequency::Monthly ? tr("%1 (after the payoff in month %2)")
                                                                             : tr("%1 (after the payoff with payment %2)"))
                                    .arg(MonthlyExtraText(loan, m_locale), m_locale.toString(payoff)));
        lblMessage->setVisible(late);
    } catch (const EScheduleError &error) {
        // Both are emptied, though the plain one may have succeeded, so that no half of a failed
        // calculation is shown or compared with.
        m_plain = m_schedule = AmortizationSchedule();
        lblMessage->setText(ScheduleErrorText(error, m_locale));
        lblMessage->show();
        sound = false;
    }
    // Against the same loan paid monthly where the frequency differs.
    m_monthly = AmortizationSchedule();
    // Left empty for a monthly loan, which makes ComparisonText return nothing and hides its line.
    if (sound && loan.frequency != PaymentFrequency::Monthly) {
        try {
            m_monthly = Amortize(MonthlyBaseline(loan));
        } catch (const EScheduleError &) {
            // Paid monthly the loan has no sound schedule: there is nothing to compare with.
        }
    }
    showExtraCaptions();
    // Tells whether the extras had an effect, not whether some were entered. The rows are searched
    // as well because an extra can be paid without changing the number of payments or the
    // interest.
    const bool hasExtras = sound && m_schedule.totalPaid != 0
                           && (m_schedule.months() != m_plain.months() || m_schedule.totalInterest != m_plain.totalInterest
                               || std::any_of(m_schedule.rows.begin(), m_schedule.rows.end(),
                                              [](const AmortizationRow &row) { return row.extra != 0; }));
    // The loan line stays as it was when the choices give no sound schedule.
    if (sound)
        lblLoan->setText(LoanSummaryText(loan, m_plain, m_locale));
    lblDates->setText(sound ? DatesText(loan, m_schedule, m_locale) : QString());
    lblCapitalised->setText(sound ? CapitalisedText(loan, m_schedule, m_locale) : QString());
    lblCapitalised->setVisible(!lblCapitalised->text().isEmpty());
    lblTotals->setText(sound ? TotalsText(m_schedule, m_locale) : QString());
    // With extras at work the line gives what they save; otherwise it lists the extras as entered,
    // or says that there are none.
    lblSaved->setText(!sound ? QString() : hasExtras ? SavingsText(m_schedule, m_plain, m_locale) : ExtrasText(loan, m_locale));
    lblRate->setText(sound ? RateText(loan, m_schedule, m_locale) : QString());
    lblRateChanges->setText(sound ? RateChangesText(loan, m_schedule, m_locale) : QString());
    lblRateChanges->setVisible(!lblRateChanges->text().isEmpty());
    // What acceleration alone does: without the extras.
    lblNote->setText(sound ? PaymentNoteText(loan, m_plain, m_locale) : QString());
    lblNote->setVisible(!lblNote->text().isEmpty());
    lblCompare->setText(sound ? ComparisonText(m_schedule, m_monthly, m_locale) : QString());
    lblCompare->setVisible(!lblCompare->text().isEmpty());
    m_model->setSchedule(m_schedule);
    // For the view of single payments the kind falls to calendar years; the totals are then filled
    // in but not shown.
    const YearKind kind = cmbShow->currentIndex() == 2 ? YearKind::Loan : YearKind::Calendar;
    m_yearModel->setTotals(YearlyTotals(m_schedule, kind), kind);
    chtSchedule->setSchedules(m_plain, m_schedule, hasExtras, PaymentsPerYear(loan.frequency));
    // Saving as CSV, printing and copying need rows. Saving the loan stays possible, since that
    // writes the terms and not the schedule.
    btnSaveCsv->setEnabled(sound);
    btnPrintPreview->setEnabled(sound);
    btnCopy->setEnabled(sound);
    // Comes after the new schedule is in place, because the remarks in the list depend on its
    // payoff.
    showOneOffs();
    pnlRateChanges->setLoan(loan, m_schedule, m_plain);
    pnlPayoff->setLoan(loan, m_schedule);
    // Compares the saved form of the loan with the present one, so taking a change back also takes
    // the mark away. While m_saved is null, during construction, there is nothing to compare with.
    setWindowModified(!m_saved.isNull() && LoanJson(loan) != m_saved);
}

// Writes the text of each row in the list of one-offs. It creates no rows: the list must already
// hold one for each entry of m_oneOffs, in the same order.
void TfrmSchedule::showOneOffs()
{
    // Other extras can pay the loan off before a one-off's month; the list says so.
    const int payoff = m_schedule.months();
    const bool monthly = m_schedule.frequency == PaymentFrequency::Monthly;
    for (std::size_t i = 0; i < m_oneOffs.size(); ++i) {
        const OneOffExtra &extra = m_oneOffs[i];
        const QString amount = MoneyText(m_locale, ToCents(extra.amount));
        QString text = extra.date.isValid() ? ShortDateText(m_locale, extra.date) + QStringLiteral(": ") + amount
                       : monthly ? tr("Month %1: %2").arg(m_locale.toString(extra.month), amount)
                                 : tr("Payment %1: %2").arg(m_locale.toString(extra.month), amount);
        // A dated extra is compared with the payoff date and a numbered one with the payoff's
        // number: after a payoff in month 240, month 241 gets the remark and month 240 does not. A
        // payoff of 0 means there is no schedule, and no remark is made.
        const bool afterPayoff = payoff > 0
                                 && (extra.date.isValid() ? extra.date > m_schedule.payoffDate() : extra.month > payoff);
        if (afterPayoff)
            text = (monthly ? tr("%1 (after the payoff in month %2)") : tr("%1 (after the payoff with payment %2)"))
                       .arg(text, m_locale.toString(payoff));
        lstOneOffs->item(int(i))->setText(text);
    }
}

void TfrmSchedule::monthlyExtraExit()
{
    // Runs first so that m_plain belongs to what has just been typed.
    Recalculate();
    const AmortizationTerms loan = terms();
    const int last = m_plain.months();
    // Only a start beyond the plain schedule is refused with a message. With 300 payments,
    // starting at 301 brings it up; starting at 290 when other extras end the loan at 250 gets
    // only the line above the table.
    if (last == 0 || ToCents(loan.monthlyExtra) <= 0 || loan.monthlyExtraFrom <= last)
        return;
    MessageBox::information(NoSuchPaymentText(m_plain.frequency == PaymentFrequency::Monthly, last,
                                              loan.monthlyExtraFrom, m_locale));
    edtExtraFrom->setFocus();
}

void TfrmSchedule::btnAddOneOffClick()
{
    // A box still being typed in takes its text first.
    if (QWidget *focus = QApplication::focusWidget(); focus == edtOneOffAmount || focus == edtOneOffMonth) {
        // Giving up the focus and taking it back makes the box take its text, so Value() below
        // reads what is on the screen while the user stays in the same box.
        focus->clearFocus();
        focus->setFocus(Qt::OtherFocusReason);
    }
    const double amount = double(edtOneOffAmount->Value());
    // Tested in cents, so an amount that comes to no cents is turned away like an empty one.
    if (ToCents(amount) <= 0) {
        MessageBox::information(tr("Enter the amount of the one-off extra payment."));
        edtOneOffAmount->setFocus();
        return;
    }
    const bool byDate = chkOneOffDate->isChecked();
    // A dated extra carries month 1 only to fill the field; an invalid date marks an extra that
    // goes by its number.
    const OneOffExtra extra(byDate ? 1 : int(NumberIn(edtOneOffMonth)), amount, byDate ? dteOneOff->date() : QDate());
    // The loan has no payment after its term for an extra to go with.
    const bool monthly = m_plain.frequency == PaymentFrequency::Monthly;
    // Measured against the plain schedule, because other extras may be removed later and the
    // payment would then exist. With no schedule at hand there is no last payment, and the number
    // is taken as it is.
    if (const int last = m_plain.months(); last > 0 && !byDate && extra.month > last) {
        MessageBox::information(NoSuchPaymentText(monthly, last, extra.month, m_locale));
        edtOneOffMonth->setFocus();
        return;
    }
    // The same limit for a date: it may fall on the day of the last payment but not after it.
    if (m_plain.months() > 0 && byDate && extra.date > m_plain.payoffDate()) {
        MessageBox::information(tr("The loan's last payment is on %1, so no payment falls on or after %2 "
                                               "for an extra payment.")
                                    .arg(ShortDateText(m_locale, m_plain.payoffDate()), ShortDateText(m_locale, extra.date)));
        dteOneOff->setFocus();
        return;
    }
    // In the order they are paid: a dated extra goes with the first payment on or after its date.
    auto paidWith = [this](const OneOffExtra &e) {
        if (!e.date.isValid())
            return e.month;
        for (const AmortizationRow &row : m_plain.rows)
            if (row.date >= e.date)
                return row.number;
        return m_plain.months();
    };
    // Finds the place behind extras of the same payment, so these keep the order they were entered
    // in. With extras at 12, 30 and 30, a new one at 30 goes to index 3 and one at 20 to index 1.
    // The search relies on m_oneOffs being in this order.
    const auto at = std::upper_bound(m_oneOffs.begin(), m_oneOffs.end(), extra, [&](const OneOffExtra &a, const OneOffExtra &b) {
        return paidWith(a) < paidWith(b);
    });
    // Done before the vector grows, as the insertion makes the iterator unusable for working out
    // the row. The text is left empty for showOneOffs to fill.
    lstOneOffs->insertItem(int(at - m_oneOffs.begin()), QString());
    m_oneOffs.insert(at, extra);
    Recalculate();
}

void TfrmSchedule::btnRemoveOneOffClick()
{
    const QList<QListWidgetItem *> selected = lstOneOffs->selectedItems();
    if (selected.isEmpty())
        return;
    // The row in the list is also the index in m_oneOffs, so the same number removes the extra
    // from both.
    const int row = lstOneOffs->row(selected.constFirst());
    m_oneOffs.erase(m_oneOffs.begin() + row);
    // takeItem() gives the item up to the caller, who has to delete it. List and vector must both
    // be shorter before Recalculate, which writes the rows again.
    delete lstOneOffs->takeItem(row);
    // The next extra takes the removed one's place, so Remove can go on down the list.
    if (lstOneOffs->count() > 0)
        lstOneOffs->setCurrentRow(std::min(row, lstOneOffs->count() - 1));
    Recalculate();
}

void TfrmSchedule::showTitle()
{
    // Qt shows the "[*]" as the mark of a modified window and hides it otherwise;
    // setWindowModified needs it in the title.
    setWindowTitle(m_fileName.isEmpty() ? tr("Amortization Schedule") + QStringLiteral("[*]")
                                        : tr("%1[*] - Amortization Schedule").arg(QFileInfo(m_fileName).fileName()));
}

// Answers whether the present loan may be given up, asking the user if it has changes. False means
// that the caller must leave the window and its loan as they are.
bool TfrmSchedule::mayDiscard()
{
    // Text still being typed is taken first, so that it counts in the modified mark tested next.
    TakeTyping(this);
    if (!isWindowModified())
        return true;
    const QString text = m_fileName.isEmpty()
                             ? tr("The loan has changes that are not saved. Save them?")
                             : tr("The loan in \"%1\" has changes that are not saved. Save them?")
                                   .arg(QFileInfo(m_fileName).fileName());
    switch (MessageBox::show({tr("Amortization Schedule"), text, MessageBox::Icon::Question,
                              MessageBox::Buttons::SaveDiscardCancel})) {
    // Saving counts only when the file was written: if the user leaves the file dialog or the
    // writing fails, the answer is false and the loan stays open.
    case MessageBox::Answer::Save: return btnSaveClick();
    case MessageBox::Answer::Discard: return true;
    default: return false;
    }
}

// QDialog brings accept() and reject() here, so the Close button, Escape and the title bar's close
// button all pass this one question.
void TfrmSchedule::done(int result)
{
    if (mayDiscard())
        QDialog::done(result);
}

void TfrmSchedule::btnOpenClick()
{
    // Asked before the file dialog appears, so the user has settled the present loan before
    // choosing another.
    if (!mayDiscard())
        return;
    const QString name = AskLoanFile(this);
    if (!name.isEmpty())
        openFile(name);
}

QString TfrmSchedule::AskLoanFile(QWidget *parent)
{
    return FileDialog::getOpenFileName(
        parent, {tr("Open Loan"), FileDialog::proposedPath(QString()), tr(LoanFileFilter), LoanFileSuffix});
}

// Replaces the loan in the window by the one in the file and returns whether that worked. It does
// not ask about unsaved changes; btnOpenClick does so before calling it.
bool TfrmSchedule::openFile(const QString &path)
{
    AmortizationTerms loan;
    try {
        // Read in full into a local variable first, so a file that cannot be read leaves the
        // window's loan untouched.
        loan = ReadLoanFile(path);
    } catch (const ELoanFile &error) {
        MessageBox::show({tr("Open Loan"), error.message(), MessageBox::Icon::Warning, MessageBox::Buttons::Ok});
        return false;
    }
    setLoan(loan);
    m_fileName = path;
    // Taken from the boxes and not from the file, since later comparisons use what the boxes give
    // back; a value that a box holds differently would otherwise look like a change.
    m_saved = LoanJson(terms());
    // The Recalculate within setLoan still compared with the previous m_saved and may have set the
    // mark.
    setWindowModified(false);
    showTitle();
    emit fileUsed(path);
    return true;
}

// Returns whether the loan is in a file afterwards, which mayDiscard relies on. A loan without a
// file name is sent to Save As.
bool TfrmSchedule::btnSaveClick()
{
    TakeTyping(this);
    return m_fileName.isEmpty() ? btnSaveAsClick() : saveTo(m_fileName, tr("Save Loan"));
}

bool TfrmSchedule::btnSaveAsClick()
{
    TakeTyping(this);
    const QString proposed = m_fileName.isEmpty() ? FileDialog::proposedPath(tr("Loan.mrtloan")) : m_fileName;
    const QString name =
        FileDialog::getSaveFileName(this, {tr("Save Loan As"), proposed, tr(LoanFileFilter), LoanFileSuffix});
    // An empty name means that no file was chosen; nothing is written then, and the caller gets
    // false.
    return !name.isEmpty() && saveTo(name, tr("Save Loan As"));
}

bool TfrmSchedule::saveTo(const QString &name, const QString &title)
{
    // The bytes are made once, written and then kept as m_saved, so the modified mark compares
    // with exactly what the file holds.
    const QByteArray bytes = LoanJson(terms());
    // On failure the old name, title and modified mark stay, and the loan still counts as not
    // saved.
    if (!SaveFileOrWarn(title, name, bytes))
        return false;
    m_fileName = name;
    m_saved = bytes;
    setWindowModified(false);
    showTitle();
    emit fileUsed(name);
    return true;
}

// Puts a whole loan into the window, the reverse of terms(). m_loan keeps the part without boxes,
// and the extras go to their boxes and to m_oneOffs.
void TfrmSchedule::setLoan(const AmortizationTerms &loan)
{
    // The boxes and lists are filled quietly and the schedule worked out once at the end.
    m_loan = WithoutExtras(loan);
    // findData() gives -1 for a value that is not in the list, which is raised to 0, so the first
    // entry is chosen and currentData() stays valid for terms().
    auto choose = [](QComboBox *box, int value) {
        const QSignalBlocker quiet(box);
        box->setCurrentIndex(std::max(0, box->findData(value)));
    };
    choose(cmbFrequency, int(loan.frequency));
    choose(cmbCompounding, int(loan.compounding));
    choose(cmbTiming, int(loan.timing));
    choose(cmbYearlyMonth, loan.yearlyExtraMonth);
    for (QDateEdit *edit : {dteLoanDate, dteFirstPayment}) {
        const QSignalBlocker quiet(edit);
        edit->setDate(edit == dteLoanDate ? loan.loanDate : loan.firstDate);
    }
    // Worked out for the new loan, so a first payment equal to the usual one goes on following
    // later changes of date, frequency or timing.
    m_defaultFirst = DefaultFirstPayment(loan.loanDate, loan.frequency, loan.timing);
    // After the frequency is chosen and before edtExtraFrom is filled, since it sets the largest
    // number that box takes.
    showExtraCaptions();
    edtAmortization->setValue(loan.amortizationMonths);
    edtBalloon->setValue(loan.balloon);
    edtInterestOnly->setValue(loan.interestOnlyMonths);
    edtMonthlyExtra->setValue(loan.monthlyExtra);
    edtExtraFrom->setValue(loan.monthlyExtraFrom);
    edtYearlyExtra->setValue(loan.yearlyExtra);
    pnlRateChanges->setChanges(loan.rateChanges, loan.rateChangeRule);
    // The extras keep the order they have in the loan. One empty row is added for each, and
    // Recalculate has them written by showOneOffs.
    m_oneOffs = loan.oneOffExtras;
    lstOneOffs->clear();
    for (std::size_t i = 0; i < m_oneOffs.size(); ++i)
        lstOneOffs->addItem(QString());
    Recalculate();
}

void TfrmSchedule::btnSaveCsvClick()
{
    // What goes out is what the view shows: every payment or the totals of each year.
    const std::optional<YearKind> totalsBy = shownTotals();
    // The yearly totals are worked out afresh from the schedule with extras, by the same kind of
    // year as the table shows.
    SaveCsvFile(this, tr("Save Schedule as CSV"), tr("Amortization Schedule.csv"),
                totalsBy ? YearTotalsCsv(YearlyTotals(m_schedule, *totalsBy), *totalsBy) : ScheduleCsv(m_schedule));
}

// No value stands for a line a payment; the CSV file and the report both take it in that sense.
std::optional<YearKind> TfrmSchedule::shownTotals() const
{
    switch (cmbShow->currentIndex()) {
    case 1: return YearKind::Calendar;
    case 2: return YearKind::Loan;
    default: return std::nullopt;
    }
}

void TfrmSchedule::btnPrintPreviewClick()
{
    // The schedules are those of the last Recalculate, and the button is enabled only when that
    // one was sound. The report gets the monthly schedule too, empty where there is none to
    // compare with.
    m_report->setData({terms(), m_schedule, m_plain, m_monthly, shownTotals()}, m_locale);
    PreviewReport(m_report->Rep, this, tr("Preparing Page"), tr("Amortization Schedule.pdf"));
}

// Sorts the keys before QDialog sees them, since QDialog would close the window on Escape and
// press its default button on Enter. Keys dealt with are accepted and go no further.
void TfrmSchedule::keyPressEvent(QKeyEvent *event)
{
    // Escape in a box only leaves it, taking what was typed; the next Escape closes.
    if (QWidget *typing = focusWidget(); event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier
                                         && (qobject_cast<QLineEdit *>(typing) || qobject_cast<QAbstractSpinBox *>(typing))) {
        // The focus moves to the table, so the box is left in the usual way and its exit handler
        // runs. With the focus there, the next Escape falls through to QDialog.
        grdSchedule->setFocus(Qt::OtherFocusReason);
        event->accept();
        return;
    }
    // Enter in a box takes what was typed, as leaving it does; in the one-off boxes it adds.
    QWidget *box = focusWidget();
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (box == edtOneOffMonth || box == edtOneOffAmount)) {
        // Guarded like the click on Add, which it stands in for. btnAddOneOffClick itself sees to
        // it that the text being typed is taken.
        RunGuarded(box, [this] { btnAddOneOffClick(); });
        event->accept();
        return;
    }
    // Enter presses the button that has the focus, as Space does.
    if (auto *button = qobject_cast<QPushButton *>(box); enter && button) {
        button->click();
        event->accept();
        return;
    }
    const bool takesTyping = box == edtMonthlyExtra || box == edtExtraFrom || box == edtYearlyExtra
                             || box == edtAmortization || box == edtBalloon || box == edtInterestOnly;
    // Only these boxes have an exit handler that recalculates. If the helper does not take the
    // key, it goes on to QDialog like the keys not handled above.
    if (takesTyping && EnterTakesTyping(event, box))
        return;
    QDialog::keyPressEvent(event);
}

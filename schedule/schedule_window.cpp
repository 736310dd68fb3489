#include "schedule/schedule_window.h"

#include "calc/table_export.h"
#include "controls/fnp_numeric_edit.h"
#include "controls/num_edit.h"
#include "platform/date_text.h"
#include "platform/event_guard.h"
#include "platform/exceptions.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "print/preview_window.h"
#include "schedule/csv_file.h"
#include "schedule/schedule_chart.h"
#include "schedule/schedule_model.h"
#include "schedule/schedule_report.h"

#include <QApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

TNumEdit *MoneyBox(const char *name, QWidget *parent)
{
    auto *edit = new TNumEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setDecimals(2);
    edit->setDigits(12);
    edit->Masks().setPositiveMask(QStringLiteral("#,##0"));
    edit->setUseRounding(true);
    edit->setValidate(false);
    edit->setFixedWidth(105);
    return edit;
}

TFnpNumericEdit *MonthBox(const char *name, QWidget *parent)
{
    auto *edit = new TFnpNumericEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setAlignment(taCenter);
    edit->setDecimals(0);
    edit->setMinValue(1);
    edit->setMaxValue(MaxScheduleMonths);
    edit->setMaxIntegerDigits(3);
    edit->setValue(1);
    edit->setFixedWidth(60);
    edit->OnInvalidEntry = [edit](QObject *) {
        MessageBox::information(QStringLiteral("The month must be between 1 and 999."));
        edit->setFocus();
    };
    return edit;
}

QLabel *Caption(const QString &text, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

QPushButton *Button(const char *name, const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    // Enter belongs to the boxes: it takes what was typed.
    button->setAutoDefault(false);
    return button;
}

// A whole month from a month box; a text that is no number counts as month 1.
int MonthOf(const TFnpNumericEdit *edit)
{
    try {
        return std::clamp(int(edit->Value()), 1, MaxScheduleMonths);
    } catch (const EConvertError &) {
        return 1;
    }
}

} // namespace

TfrmSchedule::TfrmSchedule(const AmortizationTerms &loan, const QLocale &locale, QDate today, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                          | Qt::WindowCloseButtonHint)
    , m_loan(WithoutExtras(loan))
    , m_locale(locale)
    , m_report(std::make_unique<TQRSchedule>())
{
    setObjectName(QStringLiteral("frmSchedule"));
    setWindowTitle(QStringLiteral("Amortization Schedule"));
    setLocale(locale);
    setSizeGripEnabled(true);
    m_loan.firstDate = FirstOfNextMonth(today);

    lblLoan = new QLabel(this);
    lblLoan->setObjectName(QStringLiteral("lblLoan"));
    QFont bold = lblLoan->font();
    bold.setBold(true);
    lblLoan->setFont(bold);

    QWidget *inputs = createInputs();

    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setWordWrap(true);
    QPalette warning = lblMessage->palette();
    warning.setColor(QPalette::WindowText, Qt::darkRed);
    lblMessage->setPalette(warning);
    lblMessage->hide();
    lblDates = new QLabel(this);
    lblDates->setObjectName(QStringLiteral("lblDates"));
    lblTotals = new QLabel(this);
    lblTotals->setObjectName(QStringLiteral("lblTotals"));
    lblSaved = new QLabel(this);
    lblSaved->setObjectName(QStringLiteral("lblSaved"));
    for (QLabel *label : {lblLoan, lblDates, lblTotals, lblSaved})
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_model = new TScheduleModel(locale, this);
    grdSchedule = new QTableView(this);
    grdSchedule->setObjectName(QStringLiteral("grdSchedule"));
    grdSchedule->setModel(m_model);
    grdSchedule->verticalHeader()->hide();
    grdSchedule->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdSchedule->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Wide enough for the loan amount in every money column, so no column is ever cut.
    const QFontMetrics metrics = grdSchedule->fontMetrics();
    const int money = metrics.horizontalAdvance(MoneyText(locale, ToCents(loan.principal) * 10)) + 12;
    const int date = metrics.horizontalAdvance(ShortDateText(locale, QDate(2000, 12, 28))) + 12;
    const int number = metrics.horizontalAdvance(locale.toString(MaxScheduleMonths)) + 12;
    grdSchedule->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grdSchedule->setMinimumWidth(number + date + 5 * money + 2 * grdSchedule->frameWidth()
                                 + grdSchedule->verticalScrollBar()->sizeHint().width());
    grdSchedule->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdSchedule->verticalHeader()->setDefaultSectionSize(grdSchedule->fontMetrics().height() + 4);

    chtSchedule = new TScheduleChart(locale, this);
    chtSchedule->setObjectName(QStringLiteral("chtSchedule"));

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(grdSchedule);
    splitter->addWidget(chtSchedule);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);

    createButtons();
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnSaveCsv);
    buttons->addWidget(btnPrintPreview);
    buttons->addStretch(1);
    buttons->addWidget(btnClose);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblLoan);
    layout->addWidget(inputs);
    layout->addWidget(lblMessage);
    layout->addWidget(lblDates);
    layout->addWidget(lblTotals);
    layout->addWidget(lblSaved);
    layout->addWidget(splitter, 1);
    layout->addLayout(buttons);
    resize(980, 680);

    Recalculate();
}

TfrmSchedule::~TfrmSchedule() = default;

QWidget *TfrmSchedule::createInputs()
{
    auto *panel = new QWidget(this);
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);

    dteFirstPayment = new QDateEdit(m_loan.firstDate, panel);
    dteFirstPayment->setObjectName(QStringLiteral("dteFirstPayment"));
    dteFirstPayment->setCalendarPopup(true);
    dteFirstPayment->setLocale(m_locale);
    dteFirstPayment->setDisplayFormat(FullYearDateFormat(m_locale));
    edtMonthlyExtra = MoneyBox("edtMonthlyExtra", panel);
    edtExtraFrom = MonthBox("edtExtraFrom", panel);
    edtOneOffMonth = MonthBox("edtOneOffMonth", panel);
    edtOneOffAmount = MoneyBox("edtOneOffAmount", panel);
    btnAddOneOff = Button("btnAddOneOff", QStringLiteral("&Add"), panel);
    btnRemoveOneOff = Button("btnRemoveOneOff", QStringLiteral("&Remove"), panel);
    btnRemoveOneOff->setEnabled(false); // until an extra is chosen
    lstOneOffs = new QListWidget(panel);
    lstOneOffs->setObjectName(QStringLiteral("lstOneOffs"));
    lstOneOffs->setAccessibleName(QStringLiteral("One-off extras"));
    lstOneOffs->setMaximumHeight(lstOneOffs->fontMetrics().height() * 4 + 8);

    grid->addWidget(Caption(QStringLiteral("&First payment:"), dteFirstPayment, panel), 0, 0);
    grid->addWidget(dteFirstPayment, 0, 1);
    grid->addWidget(Caption(QStringLiteral("E&xtra each month:"), edtMonthlyExtra, panel), 1, 0);
    grid->addWidget(edtMonthlyExtra, 1, 1);
    grid->addWidget(Caption(QStringLiteral("from &month:"), edtExtraFrom, panel), 1, 2);
    grid->addWidget(edtExtraFrom, 1, 3);
    grid->addWidget(Caption(QStringLiteral("One-off extra in mon&th:"), edtOneOffMonth, panel), 2, 0);
    grid->addWidget(edtOneOffAmount, 2, 3);
    grid->addWidget(edtOneOffMonth, 2, 1);
    grid->addWidget(Caption(QStringLiteral("amo&unt:"), edtOneOffAmount, panel), 2, 2);
    grid->addWidget(btnAddOneOff, 2, 4);
    grid->addWidget(Caption(QStringLiteral("&One-off extras:"), lstOneOffs, panel), 0, 5, Qt::AlignTop);
    grid->addWidget(lstOneOffs, 0, 6, 3, 1);
    grid->addWidget(btnRemoveOneOff, 0, 7, Qt::AlignTop);
    grid->setColumnStretch(6, 1);

    QWidget::setTabOrder(dteFirstPayment, edtMonthlyExtra);
    QWidget::setTabOrder(edtMonthlyExtra, edtExtraFrom);
    QWidget::setTabOrder(edtExtraFrom, edtOneOffMonth);
    QWidget::setTabOrder(edtOneOffMonth, edtOneOffAmount);
    QWidget::setTabOrder(edtOneOffAmount, btnAddOneOff);
    QWidget::setTabOrder(btnAddOneOff, lstOneOffs);
    QWidget::setTabOrder(lstOneOffs, btnRemoveOneOff);

    auto recalculate = [this](QObject *sender) { RunGuarded(sender, [this] { Recalculate(); }); };
    edtMonthlyExtra->OnExit = recalculate;
    edtExtraFrom->OnExit = recalculate;
    connect(dteFirstPayment, &QDateEdit::dateChanged, this, [this] { RunGuarded(this, [this] { Recalculate(); }); });
    connect(btnAddOneOff, &QPushButton::clicked, this, [this] { RunGuarded(btnAddOneOff, [this] { btnAddOneOffClick(); }); });
    connect(btnRemoveOneOff, &QPushButton::clicked, this,
            [this] { RunGuarded(btnRemoveOneOff, [this] { btnRemoveOneOffClick(); }); });
    connect(lstOneOffs, &QListWidget::itemSelectionChanged, this,
            [this] { btnRemoveOneOff->setEnabled(!lstOneOffs->selectedItems().isEmpty()); });
    // The extra the keyboard stands on, also the one Tab lands on, is the one Remove takes.
    connect(lstOneOffs, &QListWidget::currentItemChanged, this, [](QListWidgetItem *current) {
        if (current)
            current->setSelected(true);
    });
    return panel;
}

void TfrmSchedule::createButtons()
{
    btnSaveCsv = Button("btnSaveCsv", QStringLiteral("Save as CS&V..."), this);
    btnPrintPreview = Button("btnPrintPreview", QStringLiteral("&Print Preview..."), this);
    btnClose = Button("btnClose", QStringLiteral("&Close"), this);
    connect(btnSaveCsv, &QPushButton::clicked, this, [this] { RunGuarded(btnSaveCsv, [this] { btnSaveCsvClick(); }); });
    connect(btnPrintPreview, &QPushButton::clicked, this,
            [this] { RunGuarded(btnPrintPreview, [this] { btnPrintPreviewClick(); }); });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
}

AmortizationTerms TfrmSchedule::terms() const
{
    AmortizationTerms terms = m_loan;
    terms.firstDate = dteFirstPayment->date();
    terms.monthlyExtra = double(edtMonthlyExtra->Value());
    terms.monthlyExtraFrom = MonthOf(edtExtraFrom);
    terms.oneOffExtras = m_oneOffs;
    return terms;
}

void TfrmSchedule::Recalculate()
{
    const AmortizationTerms loan = terms();
    bool sound = true;
    try {
        m_plain = Amortize(WithoutExtras(loan));
        m_schedule = Amortize(loan);
        lblMessage->hide();
    } catch (const EScheduleError &error) {
        m_plain = m_schedule = AmortizationSchedule();
        lblMessage->setText(ScheduleErrorText(error, m_locale));
        lblMessage->show();
        sound = false;
    }
    const bool hasExtras = sound && m_schedule.totalPaid != 0
                           && (m_schedule.months() != m_plain.months() || m_schedule.totalInterest != m_plain.totalInterest
                               || std::any_of(m_schedule.rows.begin(), m_schedule.rows.end(),
                                              [](const AmortizationRow &row) { return row.extra != 0; }));
    lblLoan->setText(sound ? LoanSummaryText(loan, m_plain, m_locale) : QString());
    lblDates->setText(sound ? DatesText(loan, m_schedule, m_locale) : QString());
    lblTotals->setText(sound ? TotalsText(m_schedule, m_locale) : QString());
    lblSaved->setText(!sound ? QString() : hasExtras ? SavingsText(m_schedule, m_plain, m_locale) : ExtrasText(loan, m_locale));
    m_model->setSchedule(m_schedule);
    chtSchedule->setSchedules(m_plain, m_schedule, hasExtras);
    btnSaveCsv->setEnabled(sound);
    btnPrintPreview->setEnabled(sound);
    showOneOffs();
}

void TfrmSchedule::showOneOffs()
{
    // Other extras can pay the loan off before a one-off's month; the list says so.
    const int payoff = m_schedule.months();
    for (std::size_t i = 0; i < m_oneOffs.size(); ++i) {
        const OneOffExtra &extra = m_oneOffs[i];
        QString text = QStringLiteral("Month %1: %2")
                           .arg(m_locale.toString(extra.month), MoneyText(m_locale, ToCents(extra.amount)));
        if (payoff > 0 && extra.month > payoff)
            text += QStringLiteral(" (after the payoff in month %1)").arg(m_locale.toString(payoff));
        lstOneOffs->item(int(i))->setText(text);
    }
}

void TfrmSchedule::btnAddOneOffClick()
{
    // A box still being typed in takes its text first.
    if (QWidget *focus = QApplication::focusWidget(); focus == edtOneOffAmount || focus == edtOneOffMonth) {
        focus->clearFocus();
        focus->setFocus(Qt::OtherFocusReason);
    }
    const double amount = double(edtOneOffAmount->Value());
    if (ToCents(amount) <= 0) {
        MessageBox::information(QStringLiteral("Enter the amount of the one-off extra payment."));
        edtOneOffAmount->setFocus();
        return;
    }
    const OneOffExtra extra{MonthOf(edtOneOffMonth), amount};
    // The loan has no payment after its term for an extra to go with.
    if (const int last = m_plain.months(); last > 0 && extra.month > last) {
        MessageBox::information(QStringLiteral("The loan's last payment is in month %1, so there is no month %2 "
                                               "for an extra payment.")
                                    .arg(m_locale.toString(last), m_locale.toString(extra.month)));
        edtOneOffMonth->setFocus();
        return;
    }
    const auto at = std::upper_bound(m_oneOffs.begin(), m_oneOffs.end(), extra,
                                     [](const OneOffExtra &a, const OneOffExtra &b) { return a.month < b.month; });
    lstOneOffs->insertItem(int(at - m_oneOffs.begin()), QString());
    m_oneOffs.insert(at, extra);
    Recalculate();
}

void TfrmSchedule::btnRemoveOneOffClick()
{
    const QList<QListWidgetItem *> selected = lstOneOffs->selectedItems();
    if (selected.isEmpty())
        return;
    const int row = lstOneOffs->row(selected.constFirst());
    m_oneOffs.erase(m_oneOffs.begin() + row);
    delete lstOneOffs->takeItem(row);
    // The next extra takes the removed one's place, so Remove can go on down the list.
    if (lstOneOffs->count() > 0)
        lstOneOffs->setCurrentRow(std::min(row, lstOneOffs->count() - 1));
    Recalculate();
}

void TfrmSchedule::btnSaveCsvClick()
{
    SaveCsvFile(this, QStringLiteral("Save Schedule as CSV"), QStringLiteral("Amortization Schedule.csv"),
                ScheduleCsv(m_schedule));
}

void TfrmSchedule::btnPrintPreviewClick()
{
    m_report->setData({terms(), m_schedule, m_plain}, m_locale);
    m_report->Rep.PageLayout = CurrentPrinter().pageLayout();
    m_report->Rep.ProgressCaption = QStringLiteral("Preparing Page");
    m_report->Rep.OnPreview = [this] {
        TfrmPreview preview(m_report->Rep, this);
        preview.setPdfName(QStringLiteral("Amortization Schedule.pdf"));
        preview.ShowModal();
    };
    m_report->Rep.Preview();
}

void TfrmSchedule::keyPressEvent(QKeyEvent *event)
{
    // Enter in a box takes what was typed, as leaving it does; in the one-off boxes it adds.
    QWidget *box = focusWidget();
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (box == edtOneOffMonth || box == edtOneOffAmount)) {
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
    if (enter && (box == edtMonthlyExtra || box == edtExtraFrom)) {
        box->clearFocus();
        if (!QApplication::focusWidget())
            box->setFocus(Qt::OtherFocusReason);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

/*
 * Lets offers be entered side by side, compares them as they change, and opens, saves, exports and
 * prints the comparison. A change in a panel, the horizon or the marking rate leads to
 * Recalculate, which reads every panel afresh, works out the figures and passes them to
 * showComparison for the table, the break-even lines and the picture. The panels themselves hold
 * the offers; document() gathers them when a file is written or compared. m_saved keeps the JSON
 * last opened or saved, and the window counts as modified while the present JSON differs from it.
 */
#include "offers/offers_window.h"

#include "calc/payment_frequency.h"
#include "offers/offer_panel.h"
#include "offers/offers_chart.h"
#include "offers/offers_report.h"
#include "platform/help/help.h"
#include "platform/print/preview_report.h"
#include "platform/widgets/csv_file.h"
#include "platform/widgets/event_guard.h"
#include "platform/widgets/file_dialog.h"
#include "platform/widgets/form_parts.h"
#include "platform/widgets/file_save_warning.h"
#include "platform/widgets/flow_layout.h"
#include "platform/widgets/form_scroll_area.h"
#include "platform/widgets/message_box.h"
#include "platform/widgets/tab_chain.h"
#include "platform/widgets/typing.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The topic on comparing offers in the program's help file.
constexpr int HelpContext = 81;

// Only marked for translation here; tr() translates it where a file dialog opens. The context must
// be the class name for tr() to find it.
const char *const FileFilter = QT_TRANSLATE_NOOP("TfrmOffers", "Loan offers (*.mrtoffers)");

// A comparison opened anew is of loans taken out on the day it opens.
Offer TakenOut(Offer offer, QDate day)
{
    // Both dates move together: a first payment left at its old date could come before the loan,
    // which reading the saved file would refuse.
    offer.loanDate = day;
    offer.firstDate = DefaultFirstPayment(day, offer.frequency, PaymentTiming::EndOfPeriod);
    return offer;
}

} // namespace

TfrmOffers::TfrmOffers(const Offer &start, const QLocale &locale, const Clock &clock, std::optional<MarkingRate> markedBy,
                       QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                          | Qt::WindowCloseButtonHint)
    , m_locale(locale)
    , m_report(std::make_unique<TQROffers>(clock))
{
    setObjectName(QStringLiteral("frmOffers"));
    setLocale(locale);
    setSizeGripEnabled(true);

    // The order matters. layOut places what the three calls before it make, addPanel needs the row
    // of panels that layOut makes, fitScreen measures the first panel, and Recalculate needs them
    // all.
    createButtons();
    createChoices(markedBy);
    createResults();
    layOut();
    createShortcuts();
    addPanel(TakenOut(start, clock().date()));
    fitScreen();
    Recalculate();
    // Taken from the boxes and not from `start`, so whatever they make of a value is no change.
    // While m_saved was still null, the Recalculate above could not mark the window modified.
    m_saved = OffersJson(document());
    showTitle();
}

void TfrmOffers::createChoices(std::optional<MarkingRate> markedBy)
{
    spnHorizon = new QSpinBox(this);
    spnHorizon->setObjectName(QStringLiteral("spnHorizon"));
    spnHorizon->setLocale(m_locale);
    // The same range as ParseOffers demands of "horizonYears", so the box takes any horizon read
    // from a file as it is.
    spnHorizon->setRange(1, MaxHorizonYears);
    spnHorizon->setValue(7);
    auto horizonUnit = [this](int years) { spnHorizon->setSuffix(u' ' + tr("year(s)", "after a number of years", years)); };
    horizonUnit(spnHorizon->value());
    connect(spnHorizon, &QSpinBox::valueChanged, this, horizonUnit);
    spnHorizon->setAccessibleName(tr("Compare the cost after this many years"));
    lblHorizon = new QLabel(tr("Compare af&ter:"), this);
    lblHorizon->setObjectName(QStringLiteral("lblHorizon"));
    lblHorizon->setBuddy(spnHorizon);

    cboMarkedBy = new QComboBox(this);
    cboMarkedBy->setObjectName(QStringLiteral("cboMarkedBy"));
    cboMarkedBy->setLocale(m_locale);
    // Each rate under the name the comparison gives it.
    cboMarkedBy->addItem(QCoreApplication::translate("OffersComparison", "APR"), int(MarkingRate::Apr));
    cboMarkedBy->addItem(QCoreApplication::translate("OffersComparison", "APRC"), int(MarkingRate::Aprc));
    // The item is found by the rate it carries, not by its place, and markedBy() reads it back the
    // same way; the order of the items is therefore free.
    cboMarkedBy->setCurrentIndex(cboMarkedBy->findData(int(markedBy.value_or(DefaultMarkingRate(m_locale)))));
    cboMarkedBy->setAccessibleName(tr("Mark the offer with the lowest rate by"));
    lblMarkedBy = new QLabel(tr("Lowest rate &by:"), this);
    lblMarkedBy->setObjectName(QStringLiteral("lblMarkedBy"));
    lblMarkedBy->setBuddy(cboMarkedBy);

    // Connected only after the first values are in: Recalculate uses the table and the picture,
    // which createResults has yet to make.
    connectGuarded(spnHorizon, &QSpinBox::valueChanged, this, &TfrmOffers::Recalculate);
    // The marking rate is no part of document(), so changing it recalculates but never marks the
    // offers as modified.
    connectGuarded(cboMarkedBy, &QComboBox::currentIndexChanged, this, &TfrmOffers::Recalculate);
}

void TfrmOffers::createResults()
{
    grdComparison = new QTableWidget(this);
    grdComparison->setObjectName(QStringLiteral("grdComparison"));
    grdComparison->setAccessibleName(tr("Comparison of the offers"));
    grdComparison->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // showComparison works out the table's height as rows times the default height, which holds
    // only while no row can be resized.
    grdComparison->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdComparison->verticalHeader()->setDefaultSectionSize(grdComparison->fontMetrics().height() + 4);
    lblBreakEven = new QLabel(this);
    lblBreakEven->setObjectName(QStringLiteral("lblBreakEven"));
    lblBreakEven->setWordWrap(true);
    lblBreakEven->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *results = new QWidget(this);
    results->setObjectName(QStringLiteral("pnlResults"));
    auto *resultsLayout = new QVBoxLayout(results);
    resultsLayout->setContentsMargins(0, 0, 0, 0);
    resultsLayout->addWidget(grdComparison, 1);
    resultsLayout->addWidget(lblBreakEven);

    chtOffers = new TOffersChart(m_locale, this);
    chtOffers->setObjectName(QStringLiteral("chtOffers"));
    splResults = new QSplitter(Qt::Horizontal, this);
    splResults->setObjectName(QStringLiteral("splResults"));
    splResults->addWidget(results);
    splResults->addWidget(chtOffers);
    splResults->setChildrenCollapsible(false);
    splResults->setStretchFactor(0, 1);
    splResults->setStretchFactor(1, 1);
}

QScrollArea *TfrmOffers::createOffersArea()
{
    // The offers scroll where the screen is too small for them; their comparison below keeps
    // its row captions in view and scrolls on its own.
    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("pnlContent"));
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    m_panelRow = new QHBoxLayout;
    // The stretch stays last, as addPanel inserts before it, and keeps the panels at the left.
    m_panelRow->addStretch(1);
    contentLayout->addLayout(m_panelRow);

    return MakeFormScrollArea(content, QStringLiteral("scrOffers"), this);
}

void TfrmOffers::layOut()
{
    // The row folds where the window is narrow, each caption beside its box.
    auto *top = new TFlowLayout;
    top->addWidget(btnAddOffer);
    top->addWidget(btnRemoveOffer);
    for (const auto &[caption, box] : {std::pair<QWidget *, QWidget *>{lblHorizon, spnHorizon},
                                       std::pair<QWidget *, QWidget *>{lblMarkedBy, cboMarkedBy}}) {
        auto *pair = new QHBoxLayout;
        pair->addSpacing(10);
        pair->addWidget(caption);
        pair->addWidget(box);
        top->addLayout(pair);
    }

    // The file buttons below, so the row above fits a small screen in every language.
    // It folds where the window is narrow, Close at the right.
    auto *bottom = new TFlowLayout;
    bottom->setLastAtRight(true);
    for (QPushButton *button : {btnOpen, btnSave, btnSaveCsv, btnPrintPreview, btnClose})
        bottom->addWidget(button);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    splParts = new QSplitter(Qt::Vertical, this);
    splParts->setObjectName(QStringLiteral("splParts"));
    // fitResults relies on this order: the offers first, the results second.
    splParts->addWidget(createOffersArea());
    splParts->addWidget(splResults);
    splParts->setChildrenCollapsible(false);
    layout->addWidget(splParts, 1);
    layout->addLayout(bottom);
}

void TfrmOffers::createShortcuts()
{
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, [] { Help::topic(HelpContext); });
    // Alt and an offer's number go to its first box.
    for (int number = 1; number <= MaxOffers; ++number)
        connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key(Qt::Key_0 + number)), this), &QShortcut::activated, this,
                [this, number] {
                    // The shortcuts exist for every possible number from the start; with two
                    // offers open, Alt+3 does nothing.
                    if (number <= int(m_panels.size()))
                        m_panels[std::size_t(number - 1)]->firstBox()->setFocus(Qt::ShortcutFocusReason);
                });
}

void TfrmOffers::fitScreen()
{
    // Four offers side by side and everything below them where the screen has room.
    const QRect screen = this->screen()->availableGeometry();
    // With four offers, a panel 270 wide gives 270 x 4 + 60 = 1140, used on a screen of 1180 or
    // more; a screen of 1024 limits the window to 984. The first panel is measured, so one must
    // have been added.
    resize(std::min(screen.width() - 40, std::max(1040, m_panels.front()->sizeHint().width() * MaxOffers + 60)),
           std::min(screen.height() - 40, 940));
}

// Defined here, where TQROffers is a complete type, as destroying the report that m_report owns
// requires.
TfrmOffers::~TfrmOffers() = default;

const OffersChartData &TfrmOffers::chartData() const
{
    return chtOffers->data();
}

MarkingRate TfrmOffers::markedBy() const
{
    return MarkingRate(cboMarkedBy->currentData().toInt());
}

void TfrmOffers::createButtons()
{
    btnAddOffer = MakeButton("btnAddOffer", tr("&Add Offer"), this);
    btnRemoveOffer = MakeButton("btnRemoveOffer", tr("&Remove Offer"), this);
    btnOpen = MakeButton("btnOpen", tr("&Open..."), this);
    btnSave = MakeButton("btnSave", tr("&Save As..."), this);
    btnSaveCsv = MakeButton("btnSaveCsv", tr("Save as CS&V..."), this);
    btnPrintPreview = MakeButton("btnPrintPreview", tr("&Print Preview..."), this);
    btnClose = MakeButton("btnClose", tr("&Close"), this);
    connectGuarded(btnAddOffer, &QPushButton::clicked, this, &TfrmOffers::btnAddOfferClick);
    connectGuarded(btnRemoveOffer, &QPushButton::clicked, this, &TfrmOffers::btnRemoveOfferClick);
    connectGuarded(btnOpen, &QPushButton::clicked, this, &TfrmOffers::btnOpenClick);
    connectGuarded(btnSave, &QPushButton::clicked, this, &TfrmOffers::btnSaveClick);
    connectGuarded(btnSaveCsv, &QPushButton::clicked, this, &TfrmOffers::btnSaveCsvClick);
    connectGuarded(btnPrintPreview, &QPushButton::clicked, this, &TfrmOffers::btnPrintPreviewClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
}

// Does not recalculate: the callers do so once when the panels are as they want them, after a
// whole document as after one offer.
void TfrmOffers::addPanel(const Offer &offer)
{
    auto *panel = new TOfferPanel(int(m_panels.size()) + 1, offer, m_locale, m_panelRow->parentWidget());
    // Set after the panel's constructor, so the filling of its boxes there calls nothing back.
    panel->OnChange = [this, panel] { RunGuarded(panel, [this] { Recalculate(); }); };
    m_panelRow->insertWidget(int(m_panels.size()), panel);
    // At once, not when the layout gets round to it: the new offer takes the focus and Tab.
    panel->show();
    m_panels.push_back(panel);
    btnAddOffer->setEnabled(int(m_panels.size()) < MaxOffers);
    btnRemoveOffer->setEnabled(m_panels.size() > 1);
    orderTabs();
}

void TfrmOffers::orderTabs()
{
    // Built anew with each panel added or removed, since Qt puts new widgets at the end of the tab
    // order, here after Close.
    QList<QWidget *> order{btnAddOffer, btnRemoveOffer, spnHorizon, cboMarkedBy, btnOpen, btnSave};
    for (const TOfferPanel *panel : m_panels)
        order << panel->boxes();
    order << grdComparison << btnSaveCsv << btnPrintPreview << btnClose;
    ChainTabOrder(order);
}

OffersDocument TfrmOffers::document() const
{
    OffersDocument document;
    document.horizonYears = spnHorizon->value();
    for (const TOfferPanel *panel : m_panels)
        document.offers.push_back(panel->offer());
    return document;
}

void TfrmOffers::setDocument(const OffersDocument &document)
{
    for (TOfferPanel *panel : m_panels)
        delete panel;
    // addPanel takes the number and the place from m_panels.size(), so the list must be empty
    // before the first offer goes in.
    m_panels.clear();
    for (const Offer &offer : document.offers)
        addPanel(offer);
    const QSignalBlocker quiet(spnHorizon);
    spnHorizon->setValue(document.horizonYears);
    Recalculate();
}

void TfrmOffers::Recalculate()
{
    std::vector<Offer> offers;
    std::vector<OfferFigures> figures;
    for (const TOfferPanel *panel : m_panels) {
        offers.push_back(panel->offer());
        figures.push_back(FiguresOf(offers.back(), m_locale));
    }
    for (std::size_t i = 0; i < m_panels.size(); ++i)
        m_panels[i]->setProblem(!figures[i].sound() ? figures[i].problem : figures[i].aprProblem);
    m_comparison = CompareOffers(offers, figures, spnHorizon->value(), m_locale, markedBy());
    showComparison(figures);
    // Compares contents, not keystrokes, so typing a value back to what was saved clears the mark.
    setWindowModified(!m_saved.isNull() && OffersJson(document()) != m_saved);
}

void TfrmOffers::showComparison(const std::vector<OfferFigures> &figures)
{
    const OffersComparison &comparison = m_comparison;
    const int columns = int(comparison.names.size());
    grdComparison->setRowCount(int(comparison.rows.size()));
    grdComparison->setColumnCount(columns);
    // Items are made once and their texts changed only where they differ: a keystroke then
    // lays out just the texts it changed.
    auto setText = [](QTableWidgetItem *item, const QString &text) {
        if (item->text() != text)
            item->setText(text);
    };
    auto header = [this](int column) {
        if (!grdComparison->horizontalHeaderItem(column))
            grdComparison->setHorizontalHeaderItem(column, new QTableWidgetItem);
        return grdComparison->horizontalHeaderItem(column);
    };
    QFont bold = grdComparison->font();
    bold.setBold(true);
    const QFontMetrics plain(grdComparison->font());
    const QFontMetrics strong(bold);
    std::vector<int> widths(std::size_t(columns), 0);
    for (int c = 0; c < columns; ++c) {
        setText(header(c), comparison.names[std::size_t(c)]);
        widths[std::size_t(c)] = strong.horizontalAdvance(comparison.names[std::size_t(c)]);
    }
    for (std::size_t r = 0; r < comparison.rows.size(); ++r) {
        const ComparisonRow &row = comparison.rows[r];
        if (!grdComparison->verticalHeaderItem(int(r)))
            grdComparison->setVerticalHeaderItem(int(r), new QTableWidgetItem);
        setText(grdComparison->verticalHeaderItem(int(r)), row.caption);
        for (std::size_t c = 0; c < row.shown.size(); ++c) {
            QTableWidgetItem *item = grdComparison->item(int(r), int(c));
            if (!item) {
                item = new QTableWidgetItem;
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                grdComparison->setItem(int(r), int(c), item);
            }
            setText(item, row.shown[c]);
            // The cheapest offers' cost and mark stand out.
            const bool marked = (comparison.isCheapest(c) && int(r) >= comparison.costRow)
                                || (comparison.hasLowestRate(c)
                                    && (int(r) == comparison.rateRow || int(r) == comparison.lowestRateRow));
            // The item's bold font doubles as the record of its marking, so the styles change only
            // when that does. Black text goes with the pale yellow because a dark theme's light
            // text would be lost on it; an empty QVariant hands the colour back to the theme.
            if (item->font().bold() != marked) {
                item->setFont(marked ? bold : grdComparison->font());
                item->setData(Qt::BackgroundRole, marked ? QVariant(QColor(255, 255, 160)) : QVariant());
                item->setData(Qt::ForegroundRole, marked ? QVariant(QColor(Qt::black)) : QVariant());
            }
            // Measured in the font the cell is drawn in, since bold text is usually wider.
            widths[c] = std::max(widths[c], (marked ? strong : plain).horizontalAdvance(row.shown[c]));
        }
    }
    int total = 0;
    for (int c = 0; c < columns; ++c) {
        const int width = widths[std::size_t(c)] + 16;
        total += width;
        if (grdComparison->columnWidth(c) != width)
            grdComparison->setColumnWidth(c, width);
    }
    // The whole comparison in view: no column or row is ever cut.
    const int frame = 2 * grdComparison->frameWidth();
    const QSize whole(grdComparison->verticalHeader()->sizeHint().width() + total + frame,
                      grdComparison->horizontalHeader()->sizeHint().height()
                          + grdComparison->rowCount() * grdComparison->verticalHeader()->defaultSectionSize() + frame);

    QStringList lines;
    for (const QString &line : comparison.breakEvens)
        lines << line;
    lblBreakEven->setText(lines.join(u'\n'));

    chtOffers->setData(OffersChartDataOf(comparison, figures, spnHorizon->value() * 12));
    // Set before fitResults, which reads it. The splitters are refitted here only when the number
    // of offers changes, so a user's own division survives typing; before the window is shown,
    // this is left to showEvent.
    m_table = whole;
    if (columns != m_shownColumns && isVisible())
        fitResults();
    const bool any = std::any_of(figures.begin(), figures.end(), [](const OfferFigures &f) { return f.sound(); });
    btnSaveCsv->setEnabled(any);
    btnPrintPreview->setEnabled(any);
}

// The splitters get their real sizes only with the shown window, so the fit waits until then.
void TfrmOffers::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    fitResults();
}

void TfrmOffers::fitResults()
{
    m_shownColumns = grdComparison->columnCount();
    const QSize table = m_table;
    // The whole comparison and its break-even lines in view where the window has room, the
    // offers above taking the rest; the picture beside it takes what the table leaves.
    const int results = table.height() + grdComparison->horizontalScrollBar()->sizeHint().height()
                        + lblBreakEven->heightForWidth(table.width()) + 8;
    const int parts = splParts->height() - splParts->handleWidth();
    // With 800 for the parts and 363 for the results the offers get 437; with 500 they would get
    // 137 and are held at their minimum height if that is more. Sizes that add up to more than
    // there is are scaled down by QSplitter in proportion.
    const int offers = std::max(parts - results, splParts->widget(0)->minimumSizeHint().height());
    splParts->setSizes({offers, std::max(parts - offers, results)});
    const int across = splResults->width() - splResults->handleWidth();
    // Likewise 1200 across with a table of 500 leaves 700 for the picture, while a very wide table
    // gives way to the picture's minimum width and scrolls.
    const int picture = std::max(across - table.width(), chtOffers->minimumSizeHint().width());
    splResults->setSizes({across - picture, picture});
}

void TfrmOffers::btnAddOfferClick()
{
    if (int(m_panels.size()) >= MaxOffers)
        return;
    // A new offer starts as a copy of the one in front: the one with the focus, else the last.
    std::size_t front = m_panels.size() - 1;
    for (std::size_t i = 0; i < m_panels.size(); ++i)
        if (m_panels[i]->isAncestorOf(QApplication::focusWidget()))
            front = i;
    addPanel(m_panels[front]->offer());
    m_panels.back()->firstBox()->setFocus();
    // addPanel has made the panel only; the table and the picture still lack the new offer.
    Recalculate();
}

void TfrmOffers::btnRemoveOfferClick()
{
    if (m_panels.size() <= 1)
        return;
    // The offer that holds the focus goes, or else the last one.
    std::size_t index = m_panels.size() - 1;
    for (std::size_t i = 0; i < m_panels.size(); ++i)
        if (m_panels[i]->isAncestorOf(QApplication::focusWidget()))
            index = i;
    delete m_panels[index];
    m_panels.erase(m_panels.begin() + std::ptrdiff_t(index));
    // Keeps numbers and places in step: with offer 2 of three removed, the old offer 3 becomes 2
    // and answers Alt+2.
    for (std::size_t i = 0; i < m_panels.size(); ++i)
        m_panels[i]->setNumber(int(i) + 1);
    orderTabs();
    btnAddOffer->setEnabled(true);
    btnRemoveOffer->setEnabled(m_panels.size() > 1);
    btnRemoveOffer->setFocus();
    Recalculate();
}

void TfrmOffers::showTitle()
{
    // Qt shows its sign for unsaved changes where [*] stands, and nothing there while the window
    // is unmodified.
    setWindowTitle(m_fileName.isEmpty() ? tr("Compare Offers") + QStringLiteral("[*]")
                                        : tr("%1[*] - Compare Offers").arg(QFileInfo(m_fileName).fileName()));
}

// Returns true when the caller may go on. Save counts only if the file was written: a cancelled
// dialog or a failed write returns false, so the window stays open with its offers.
bool TfrmOffers::mayDiscard()
{
    // Brings in a value still being typed, which the test for changes would otherwise miss.
    TakeTyping(this);
    if (!isWindowModified())
        return true;
    const QString text = m_fileName.isEmpty()
                             ? tr("The offers have changes that are not saved. Save them?")
                             : tr("The offers in \"%1\" have changes that are not saved. Save them?")
                                   .arg(QFileInfo(m_fileName).fileName());
    switch (MessageBox::show({tr("Compare Offers"), text, MessageBox::Icon::Question,
                              MessageBox::Buttons::SaveDiscardCancel})) {
    case MessageBox::Answer::Save: return m_fileName.isEmpty() ? btnSaveClick() : saveTo(m_fileName, tr("Save Offers"));
    case MessageBox::Answer::Discard: return true;
    default: return false;
    }
}

// The Close button gets here through accept(), Escape and the window's own close button through
// reject(), so one question covers them all.
void TfrmOffers::done(int result)
{
    if (mayDiscard())
        QDialog::done(result);
}

void TfrmOffers::btnOpenClick()
{
    if (!mayDiscard())
        return;
    const QString name = FileDialog::getOpenFileName(
        this, {tr("Open Offers"), FileDialog::proposedPath(QString()), tr(FileFilter), OffersFileSuffix});
    if (!name.isEmpty())
        openFile(name);
}

// Does not ask about unsaved changes; a caller that needs that asks mayDiscard first, as
// btnOpenClick does. The file is read into a document of its own, so a refused one leaves the
// present offers untouched.
bool TfrmOffers::openFile(const QString &path)
{
    OffersDocument opened;
    try {
        opened = ReadOffersFile(path);
    } catch (const EOffersFile &error) {
        MessageBox::show({tr("Open Offers"), error.message(), MessageBox::Icon::Warning,
                          MessageBox::Buttons::Ok});
        return false;
    }
    setDocument(opened);
    m_fileName = path;
    // Taken after setDocument and from the boxes, not from the file's bytes, which may be spaced
    // or ordered otherwise and would then look like a change. The Recalculate in setDocument
    // compared with the old m_saved, so the mark is cleared by hand.
    m_saved = OffersJson(document());
    setWindowModified(false);
    showTitle();
    emit fileUsed(path);
    return true;
}

// Asks for a name even when there is one, proposing the present file; returns whether the file was
// written, which mayDiscard relies on.
bool TfrmOffers::btnSaveClick()
{
    TakeTyping(this);
    const QString proposed =
        m_fileName.isEmpty() ? FileDialog::proposedPath(tr("Loan Offers.mrtoffers")) : m_fileName;
    const QString name =
        FileDialog::getSaveFileName(this, {tr("Save Offers As"), proposed, tr(FileFilter), OffersFileSuffix});
    return !name.isEmpty() && saveTo(name, tr("Save Offers As"));
}

bool TfrmOffers::saveTo(const QString &path, const QString &title)
{
    // The bytes are made once, so m_saved holds exactly what was written. If writing fails, the
    // name, m_saved and the mark stay as they were.
    const QByteArray bytes = OffersJson(document());
    if (!SaveFileOrWarn(title, path, bytes))
        return false;
    m_fileName = path;
    m_saved = bytes;
    setWindowModified(false);
    showTitle();
    emit fileUsed(path);
    return true;
}

void TfrmOffers::btnSaveCsvClick()
{
    SaveCsvFile(this, tr("Save Comparison as CSV"), tr("Loan Offers.csv"),
                ComparisonCsv(m_comparison));
}

void TfrmOffers::btnPrintPreviewClick()
{
    // Hands over what the window shows now; without it the report would print the data of the last
    // preview, or none.
    m_report->setData(m_comparison, chtOffers->data(), spnHorizon->value(), m_locale);
    PreviewReport(m_report->Rep, this, tr("Preparing Page"), tr("Loan Offers.pdf"));
}

void TfrmOffers::keyPressEvent(QKeyEvent *event)
{
    // Escape in a box only leaves it, taking what was typed; the next Escape closes.
    if (QWidget *typing = focusWidget(); event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier
                                         && (qobject_cast<QLineEdit *>(typing) || qobject_cast<QAbstractSpinBox *>(typing))) {
        // Leaving the box is what makes it take the typing. The table now has the focus, so the
        // next Escape falls through to QDialog and closes.
        grdComparison->setFocus(Qt::OtherFocusReason);
        event->accept();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QWidget *box = focusWidget();
    // Enter presses the button that has the focus, as Space does.
    if (auto *button = qobject_cast<QPushButton *>(box); enter && button) {
        button->click();
        // Accepted here, and not passed on, so that QDialog does not also press its default
        // button.
        event->accept();
        return;
    }
    // Enter in a box takes what was typed, as leaving it does.
    if (box != grdComparison && EnterTakesTyping(event, box))
        return;
    QDialog::keyPressEvent(event);
}

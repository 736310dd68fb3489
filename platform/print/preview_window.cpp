
/*
 * Shows a report page by page in a modal window, with a tool panel above the page view, and prints
 * it or saves it as a PDF from there. The constructor builds panel and view; a showing then resets
 * zoom, label and buttons, activation fits the window to the screen, and closing takes the view
 * back to page one. Buttons and keys share the same paging methods. The enabled state of the two
 * paging buttons also records whether there is a page in that direction, and the key handler
 * relies on it.
 */
#include "platform/help/help.h"
#include "platform/print/preview_window.h"
#include "platform/widgets/modal.h"

#include "platform/pictures/stored_picture.h"
#include "platform/print/printer.h"
#include "platform/print/report.h"
#include "platform/print/report_preview.h"
#include "platform/print/task_bar.h"
#include "platform/widgets/application.h"
#include "platform/widgets/design_font.h"
#include "platform/widgets/event_guard.h"
#include "platform/widgets/file_dialog.h"
#include "platform/widgets/file_save_warning.h"
#include "platform/widgets/first_drawing.h"

#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>
#include <vector>

namespace {

constexpr int ToolPanelHeight = 30;
constexpr int SavePdfWidth = 100;

// Set once by the program; each preview keeps a copy from when it is made.
PreviewProgram &Program()
{
    // Made at the first call, so setProgram does not depend on the order in which static objects
    // are set up.
    static PreviewProgram program;
    return program;
}

} // namespace

// CustomizeWindowHint drops the default frame buttons, so the window has only those listed: title,
// system menu and close, with no minimise or maximise button.
TfrmPreview::TfrmPreview(TQuickRep &report, QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
    , m_report(report)
    , m_program(Program())
    , m_screen(std::make_unique<QtScreenProvider>(this))
{
    setObjectName(QStringLiteral("frmPreview"));
    setWindowTitle(tr("Print Preview - %1").arg(m_program.name));
    // Set before the panel is made, as its label takes this font, turns it bold and sizes itself
    // to the text.
    setFont(DesignFont());

    createToolPanel();

    QRPreview1 = new TQRPreview(this);
    QRPreview1->setObjectName(QStringLiteral("QRPreview1"));
    QRPreview1->setProperty("HelpContext", m_program.helpTopic);
    // Nothing in the window takes the focus, so every key reaches the window's own handler.
    QRPreview1->setFocusPolicy(Qt::NoFocus);
    QRPreview1->setReport(&m_report);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pnlTools);
    layout->addWidget(QRPreview1, 1);
    resize(800, 600);
}

TfrmPreview::~TfrmPreview() = default;

// Has to run before a preview is constructed: the title and the help topic are taken from it there
// and do not follow later changes.
void TfrmPreview::setProgram(PreviewProgram program)
{
    Program() = std::move(program);
}

// The paging and zoom buttons get fixed places here. The PDF, print and close buttons start at x 0
// and wait for placeRightButtons, which needs the window's width.
void TfrmPreview::createToolPanel()
{
    pnlTools = new QWidget(this);
    pnlTools->setObjectName(QStringLiteral("pnlTools"));
    pnlTools->setFixedHeight(ToolPanelHeight);
    pnlTools->setProperty("HelpContext", m_program.helpTopic);

    // A first text only; FormShow puts in the real page and count.
    Label1 = new QLabel(tr("Page %1 of %2").arg(1).arg(1), pnlTools);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    QPalette black = Label1->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    Label1->setPalette(black);
    Label1->move(15, 8);
    Label1->adjustSize();

    // Ours, and the desktop's own where its theme has one once the window shows: the theme is read
    // after the start.
    std::vector<std::pair<QToolButton *, const char *>> themed;
    // Caption and hint come as source texts marked with QT_TR_NOOP and are translated in here. The
    // picture pair is the theme's icon name, then the resource path of our own. An empty caption
    // makes a button with a picture only.
    auto makeButton = [this, &themed](const char *name, const char *caption, const char *hint,
                                      std::pair<const char *, const char *> picture, int x, int width) {
        auto *button = new QToolButton(pnlTools);
        button->setObjectName(QLatin1String(name));
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setIcon(StoredIcon(QLatin1String(picture.second)));
        themed.emplace_back(button, picture.first);
        button->setIconSize(QSize(16, 16));
        button->setText(tr(caption));
        button->setToolButtonStyle(*caption ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
        button->setToolTip(GetShortHint(tr(hint)));
        button->setStatusTip(tr(hint));
        button->setGeometry(x, (ToolPanelHeight - 24) / 2, width, 24);
        return button;
    };
    bbPrev = makeButton("bbPrev", "", QT_TR_NOOP("Display previous page"), {"go-previous", ":/preview/previous"}, 115, 39);
    bbNext = makeButton("bbNext", "", QT_TR_NOOP("Display next page"), {"go-next", ":/preview/next"}, 155, 39);
    bbZoomOut = makeButton("bbZoomOut", QT_TR_NOOP(" Zoom &Out"), QT_TR_NOOP("Displays full page in window"),
                           {"zoom-fit-best", ":/preview/zoom-out"}, 241, 84);
    bbZoom100 = makeButton("bbZoom100", QT_TR_NOOP(" &100%"), QT_TR_NOOP("Displays page at actual size"),
                           {"zoom-original", ":/preview/zoom-100"}, 326, 84);
    bbZoomIn = makeButton("bbZoomIn", QT_TR_NOOP(" Zoom &In"), QT_TR_NOOP("Fits width of page into window"),
                          {"zoom-fit-width", ":/preview/zoom-in"}, 411, 84);
    bbSavePdf = makeButton("bbSavePdf", QT_TR_NOOP(" Save as P&DF..."), QT_TR_NOOP("Save the document as a PDF file"),
                           {"document-save-as", ":/preview/pdf"}, 0, SavePdfWidth);
    bbPrint = makeButton("bbPrint", QT_TR_NOOP(" &Print"), QT_TR_NOOP("Print the document"), {"document-print", ":/preview/print"}, 0, 66);
    bbClose = makeButton("bbClose", QT_TR_NOOP(" &Close"), QT_TR_NOOP("Close Print Preview"), {"window-close", ":/preview/close"}, 0, 66);
    // FormShow does not touch this button: it counts on the state set here and again by FormClose.
    bbPrev->setEnabled(false);
    // The list is copied, because it is local to this method and gone when the window shows. The
    // icon already on the button is the fallback for a name the theme lacks.
    BeforeFirstShow(this, [themed] {
        for (auto [button, themeName] : themed)
            button->setIcon(QIcon::fromTheme(QLatin1String(themeName), button->icon()));
    });

    connectGuarded(bbPrev, &QToolButton::clicked, this, &TfrmPreview::bbPrevClick);
    connectGuarded(bbNext, &QToolButton::clicked, this, &TfrmPreview::bbNextClick);
    connectGuarded(bbZoomOut, &QToolButton::clicked, this, [this] {
        QRPreview1->ZoomToFit();
        zoomed(bbZoomOut);
    });
    connectGuarded(bbZoom100, &QToolButton::clicked, this, [this] {
        QRPreview1->setZoom(100);
        zoomed(bbZoom100);
    });
    connectGuarded(bbZoomIn, &QToolButton::clicked, this, [this] {
        QRPreview1->ZoomToWidth();
        zoomed(bbZoomIn);
    });
    connectGuarded(bbSavePdf, &QToolButton::clicked, this, &TfrmPreview::bbSavePdfClick);
    connectGuarded(bbPrint, &QToolButton::clicked, this, &TfrmPreview::bbPrintClick);
    connect(bbClose, &QToolButton::clicked, this, [this] { close(); });
}

// Takes ownership and drops the previous provider. It must not be null, as FormActivate uses it
// unchecked; the new one counts from the next activation.
void TfrmPreview::setScreenProvider(std::unique_ptr<ScreenProvider> screen)
{
    m_screen = std::move(screen);
}

void TfrmPreview::ShowModal()
{
    ::ShowModal(*this);
}

// Runs at every activation, not just the first, so a size or place the user gave the window lasts
// only until it is activated again.
bool TfrmPreview::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(event);
}

void TfrmPreview::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Without this check such a return would set the zoom back to 100.
    if (!event->spontaneous())
        FormShow();
}

void TfrmPreview::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    placeRightButtons();
}

// close() and Escape both arrive here through QDialog's reject(), so the view is reset whichever
// way the window is closed.
void TfrmPreview::done(int result)
{
    FormClose();
    QDialog::done(result);
}

// The buttons live in the panel but are placed by the window's width; the layout's zero margins
// keep the two equal.
void TfrmPreview::placeRightButtons()
{
    bbClose->move(width() - 76, bbClose->y());
    bbPrint->move(width() - 144, bbPrint->y());
    // In a narrow window the extra button gives up its caption, and then its place, before it
    // covers the zoom buttons: the gap between the paging and the zoom buttons holds its picture.
    const int zoomEnd = bbZoomIn->geometry().right() + 4;
    const int pictureWidth = 39;
    // With the zoom buttons ending at 494, zoomEnd is 498. A window 745 or wider keeps the
    // caption, and one from 684 to 744 shows the picture only. Below that the button moves to x
    // 197 and ends before Zoom Out at 241.
    const bool roomForCaption = bbPrint->x() - 2 - SavePdfWidth > zoomEnd;
    const bool roomForPicture = bbPrint->x() - 2 - pictureWidth > zoomEnd;
    bbSavePdf->setToolButtonStyle(roomForCaption ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
    const int width = roomForCaption ? SavePdfWidth : pictureWidth;
    const int x = roomForPicture ? bbPrint->x() - 2 - width : bbNext->geometry().right() + 4;
    bbSavePdf->setGeometry(x, bbSavePdf->y(), width, bbSavePdf->height());
}

void TfrmPreview::updatePageLabel()
{
    Label1->setText(tr("Page %1 of %2").arg(QRPreview1->PageNumber()).arg(QRPreview1->PageCount()));
    // No layout manages the label, so a longer text would be cut off without this.
    Label1->adjustSize();
}

// The disabled button shows which zoom was chosen last.
void TfrmPreview::zoomed(QToolButton *pressed)
{
    for (QToolButton *button : {bbZoomOut, bbZoom100, bbZoomIn})
        button->setEnabled(button != pressed);
}

// Sets the buttons up for page one without going there: a new view or FormClose must have left it
// on that page.
void TfrmPreview::FormShow()
{
    QRPreview1->setReport(&m_report);
    QRPreview1->setZoom(100);
    updatePageLabel();
    bbNext->setEnabled(QRPreview1->PageCount() > 1);
    zoomed(bbZoom100);
}

void TfrmPreview::FormActivate()
{
    const QRect screen = m_screen->screenGeometry();
    const std::optional<QRect> bar = m_screen->taskBar();
    // Cleared first, so that the size and place below apply to the normal window.
    setWindowState(windowState() & ~Qt::WindowMaximized);
    // Relative to the screen's origin. The panel's strip starts on the screen's edge; a panel
    // along the top or the left edge pushes the window below it or beside it.
    QPoint topLeft(0, 0);
    if (bar) {
        const QRect relative = bar->translated(-screen.topLeft());
        if (relative.top() <= 0 && relative.left() <= 0) {
            // A panel wider than high lies along the top. On a 1920 by 1080 screen, one 40 high
            // has bottom 39 and right 1919, so the window starts at y 40; one 60 wide down the
            // left side starts it at x 60. QRect's edges are inclusive, hence the 1 added.
            if (relative.bottom() < relative.right())
                topLeft.setY(relative.bottom() + 1);
            else
                topLeft.setX(relative.right() + 1);
        }
    }
    // The work area's size is the whole window, its frame included.
    const QSize frame = frameGeometry().size() - size();
    // resize() sets the inside only, while move() places the corner of the frame. A frame adding 2
    // by 30 to a work area of 1920 by 1040 leaves 1918 by 1010.
    resize(m_screen->availableGeometry().size() - frame);
    move(screen.topLeft() + topLeft);
    // Without a panel the window is maximised; filling the work area first covers a desktop
    // whose window manager ignores the request.
    if (!bar)
        setWindowState(windowState() | Qt::WindowMaximized);
    placeRightButtons();
}

// Leaves the view ready for another showing of the same window. The label and the Next button may
// stay as they are, since FormShow sets both.
void TfrmPreview::FormClose()
{
    QRPreview1->setPageNumber(1);
    bbPrev->setEnabled(false);
    QRPreview1->setHorzScrollPos(0);
    QRPreview1->setVertScrollPos(0);
}

// Does not check for page one itself; the disabled button, or the key handler's look at it, keeps
// the call away. Having gone back, there is a page ahead, so Next is enabled unasked.
void TfrmPreview::bbPrevClick()
{
    QRPreview1->setPageNumber(QRPreview1->PageNumber() - 1);
    updatePageLabel();
    bbNext->setEnabled(true);
    bbPrev->setEnabled(QRPreview1->PageNumber() > 1);
}

void TfrmPreview::bbNextClick()
{
    QRPreview1->setPageNumber(QRPreview1->PageNumber() + 1);
    updatePageLabel();
    bbPrev->setEnabled(true);
    // Going from page 2 to page 3 of 3 disables Next, as 3 is not below 3.
    bbNext->setEnabled(QRPreview1->PageNumber() < QRPreview1->PageCount());
}

// Enables Next without looking at the count, so call it only while Previous is enabled, which
// means that there are at least two pages.
void TfrmPreview::goToFirstPage()
{
    QRPreview1->setPageNumber(1);
    updatePageLabel();
    bbPrev->setEnabled(false);
    bbNext->setEnabled(true);
}

// The mirror case: call it only while Next is enabled, or a report of one page would get an
// enabled Previous.
void TfrmPreview::goToLastPage()
{
    QRPreview1->setPageNumber(QRPreview1->PageCount());
    updatePageLabel();
    bbPrev->setEnabled(true);
    bbNext->setEnabled(false);
}

void TfrmPreview::keyPressEvent(QKeyEvent *event)
{
    // The keypad flag is masked out, so Ctrl with a paging key on the keypad still counts as Ctrl
    // alone.
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool ctrlAlone = modifiers == Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Left: QRPreview1->setHorzScrollPos(QRPreview1->HorzScrollPos() - 50); return;
    case Qt::Key_Right: QRPreview1->setHorzScrollPos(QRPreview1->HorzScrollPos() + 50); return;
    case Qt::Key_Up: QRPreview1->setVertScrollPos(QRPreview1->VertScrollPos() - 50); return;
    case Qt::Key_Down: QRPreview1->setVertScrollPos(QRPreview1->VertScrollPos() + 50); return;
    case Qt::Key_End:
        if (bbNext->isEnabled())
            goToLastPage();
        return;
    case Qt::Key_Home:
        if (bbPrev->isEnabled())
            goToFirstPage();
        return;
    case Qt::Key_PageDown:
        // Only Ctrl by itself jumps to the end; other combinations, such as Ctrl with Shift, turn
        // one page. With no page ahead the key is swallowed.
        if (ctrlAlone && bbNext->isEnabled())
            goToLastPage();
        else if (!ctrlAlone && bbNext->isEnabled())
            bbNextClick();
        return;
    case Qt::Key_PageUp:
        if (ctrlAlone && bbPrev->isEnabled())
            goToFirstPage();
        else if (!ctrlAlone && bbPrev->isEnabled())
            bbPrevClick();
        return;
    case Qt::Key_F1:
        if (!modifiers) {
            Help::topic(m_program.helpTopic);
            return;
        }
        break;
    default: break;
    }
    // Keys not handled above, F1 with a modifier among them, keep QDialog's behaviour, such as
    // Escape closing the window.
    QDialog::keyPressEvent(event);
}

void TfrmPreview::bbPrintClick()
{
    bool printed = false;
    {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // Override cursors stack, so each needs its restore; the guard does it even if Print
        // throws. The inner block ends before close(), so the wait cursor is gone by then.
        const auto restoreCursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
        printed = m_report.Print(CurrentPrinter());
    }
    // A false result leaves the preview open for another try.
    if (printed)
        close();
}

void TfrmPreview::bbSavePdfClick()
{
    const QString name = FileDialog::getSaveFileName(
        this, {tr("Save as PDF"), FileDialog::proposedPath(m_pdfName),
               tr("PDF files (*.pdf)"), QStringLiteral("pdf")});
    // An empty name means that no file was chosen. Unlike printing, saving leaves the window open.
    if (name.isEmpty())
        return;
    SaveFileOrWarn(tr("Save as PDF"), name, [this](QIODevice &device) {
        m_report.WritePdf(device, m_program.name);
    });
}

/*
 * Makes a QLabel behave as a link. The font colour lives in the widget's palette and the style in
 * its QFont, so the getters read the live look. Entering saves that look and applies the
 * mouse-over one; leaving puts it back. Mouse and keyboard both end in open, which hands the
 * address to the desktop.
 */
#include "web/links/url_label.h"

#include "maker_site.h"
#include "platform/widgets/shell.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QUrl>

TURLLabel::TURLLabel(QWidget *parent)
    : QLabel(parent)
    , m_url(QStringLiteral("http://") + DefaultMakerSite().host)
{
    // Text that looks like HTML is shown literally, not rendered.
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setFontColor(Qt::black);
    setFontStyle({});
    // The mouse-over style starts as the label's own, so by default hovering changes only the
    // colour. The saved pair holds real values even before the first enter.
    m_mouseOverColor = Qt::blue;
    m_mouseOverFont = FontStyle();
    m_savedColor = FontColor();
    m_savedStyle = FontStyle();
}

void TURLLabel::setURL(const QString &url)
{
    m_url = url;
}

void TURLLabel::setMouseOverColor(const QColor &color)
{
    m_mouseOverColor = color;
}

void TURLLabel::setMouseOverFont(TFontStyles styles)
{
    m_mouseOverFont = styles;
}

QColor TURLLabel::FontColor() const
{
    return palette().color(QPalette::WindowText);
}

void TURLLabel::setFontColor(const QColor &color)
{
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, color);
    setPalette(colors);
}

TFontStyles TURLLabel::FontStyle() const
{
    const QFont &f = font();
    TFontStyles styles;
    styles.setFlag(fsBold, f.bold());
    styles.setFlag(fsItalic, f.italic());
    styles.setFlag(fsUnderline, f.underline());
    styles.setFlag(fsStrikeOut, f.strikeOut());
    return styles;
}

void TURLLabel::setFontStyle(TFontStyles styles)
{
    QFont f = font();
    f.setBold(styles.testFlag(fsBold));
    f.setItalic(styles.testFlag(fsItalic));
    f.setUnderline(styles.testFlag(fsUnderline));
    f.setStrikeOut(styles.testFlag(fsStrikeOut));
    setFont(f);
}

void TURLLabel::enterEvent(QEnterEvent *event)
{
    QLabel::enterEvent(event);
    // Saving must come before the two setters below, or leaving would restore the mouse-over look.
    m_savedColor = FontColor();
    m_savedStyle = FontStyle();
    setFontColor(m_mouseOverColor);
    setFontStyle(m_mouseOverFont);
    repaint();
}

void TURLLabel::leaveEvent(QEvent *event)
{
    QLabel::leaveEvent(event);
    // A colour or style set while the mouse is inside is overwritten here by the saved one.
    setFontColor(m_savedColor);
    setFontStyle(m_savedStyle);
    repaint();
}

void TURLLabel::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
    open();
}

void TURLLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        open();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void TURLLabel::paintEvent(QPaintEvent *event)
{
    // The base class draws first, so the focus frame lies on top of the text.
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // A link reached with Tab shows where the focus is, as buttons do.
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

void TURLLabel::open() const
{
    // A link that cannot be opened says nothing; the user sees no page and may try again.
    Shell::open(QUrl(m_url, QUrl::TolerantMode));
}

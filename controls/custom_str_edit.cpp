#include "controls/custom_str_edit.h"

#include "platform/widgets/event_guard.h"

#include <QApplication>
#include <QPainter>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionFrame>

TCustomStrEdit::TCustomStrEdit(QWidget *parent)
    : QLineEdit(parent)
{
    m_textMargin = computeTextMargin();
    // A drop would put text into the box past its key rules.
    setAcceptDrops(false);
    connect(this, &QLineEdit::textChanged, this, [this] {
        RunGuarded(this, [this] {
            if (OnChange)
                OnChange(this);
        });
    });
    m_visit.watch(this, [this] { RunGuarded(this, [this] { DoExit(); }); });
}

int TCustomStrEdit::computeTextMargin() const
{
    const int screenFont = QFontMetrics(QApplication::font()).height();
    return std::min(screenFont, fontMetrics().height()) / 4;
}

void TCustomStrEdit::SetDisplayAlignment(TAlignment alignment)
{
    if (alignment == m_displayAlignment)
        return;
    m_displayAlignment = alignment;
    update();
}

void TCustomStrEdit::DoEnter()
{
    // The edit face comes even when the enter handler fails; the exit puts back what it saves.
    const auto switchFace = qScopeGuard([this] {
        SavedAlignment = m_displayAlignment;
        SetDisplayAlignment(taLeftJustify);
    });
    if (m_autoSelect && !m_enteredByClick)
        selectAll();
    if (OnEnter)
        OnEnter(this);
}

void TCustomStrEdit::DoExit()
{
    // The display face comes back even when the exit handler fails.
    const auto restoreFace = qScopeGuard([this] { SetDisplayAlignment(SavedAlignment); });
    if (OnExit)
        OnExit(this);
}

void TCustomStrEdit::KeepFocus()
{
    m_visit.resume();
    setFocus(Qt::OtherFocusReason);
}

void TCustomStrEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (!m_visit.begins())
        return;
    m_enteredByClick = FocusVisit::cameByClick(event);
    RunGuarded(this, [this] { DoEnter(); });
}

void TCustomStrEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (m_visit.ends(event))
        RunGuarded(this, [this] { DoExit(); });
}

void TCustomStrEdit::paintEvent(QPaintEvent *event)
{
    if (m_displayAlignment == taLeftJustify) {
        QLineEdit::paintEvent(event);
        return;
    }
    // The display face: the whole text aligned, without caret, selection or scrolling, which
    // QLineEdit's own painting would bring.
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                        .marginsRemoved(textMargins());
    const int m = hasFrame() ? m_textMargin : 0;
    const int width = fontMetrics().horizontalAdvance(text());
    const int right = r.x() + r.width();
    const int x = m_displayAlignment == taRightJustify ? right - width - m
                                                       : (r.x() + right - width) / 2;
    painter.setClipRect(r);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(QRect(x, r.y(), width, r.height()), Qt::AlignLeft | Qt::AlignVCenter, text());
}

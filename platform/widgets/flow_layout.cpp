/*
 * Breaks the items into rows by their size hints, leaving out empty ones. arrange() does this both
 * for the height query and for the real placement, so the height reported for a width matches the
 * rows then laid out. The layout owns its items until takeAt() hands one back.
 */
#include "platform/widgets/flow_layout.h"

#include <QStyle>
#include <QWidget>

#include <algorithm>

TFlowLayout::TFlowLayout(QWidget *parent)
    : QLayout(parent)
{
}

TFlowLayout::~TFlowLayout()
{
    qDeleteAll(m_items);
}

void TFlowLayout::setLastAtRight(bool right)
{
    m_lastAtRight = right;
    invalidate();
}

void TFlowLayout::addLayout(QLayout *layout)
{
    // Makes this layout the parent of the nested one; addItem() only stores the pointer.
    addChildLayout(layout);
    addItem(layout);
}

void TFlowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
}

QLayoutItem *TFlowLayout::itemAt(int index) const
{
    // value() yields null for an index out of range, which is how callers walking the items find
    // the end.
    return m_items.value(index);
}

QLayoutItem *TFlowLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

int TFlowLayout::count() const
{
    return int(m_items.size());
}

Qt::Orientations TFlowLayout::expandingDirections() const
{
    return {};
}

bool TFlowLayout::hasHeightForWidth() const
{
    return true;
}

int TFlowLayout::heightForWidth(int width) const
{
    // The zero height does not matter, as arrange() reads only the left, top and width.
    return arrange(QRect(0, 0, width, 0), false);
}

QSize TFlowLayout::minimumSize() const
{
    // The widest item alone on its row.
    QSize size;
    for (const QLayoutItem *item : m_items)
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize TFlowLayout::sizeHint() const
{
    // Every item on one row.
    int width = 0;
    int height = 0;
    for (const QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        width += (width > 0 ? gap(QStyle::PM_LayoutHorizontalSpacing) : 0) + item->sizeHint().width();
        height = std::max(height, item->sizeHint().height());
    }
    const QMargins margins = contentsMargins();
    return QSize(width + margins.left() + margins.right(), height + margins.top() + margins.bottom());
}

void TFlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int TFlowLayout::gap(QStyle::PixelMetric metric) const
{
    // A spacing of zero or more serves both directions; below that the owner's style decides for
    // each direction.
    if (spacing() >= 0)
        return spacing();
    const QWidget *owner = parentWidget();
    return owner ? owner->style()->pixelMetric(metric, nullptr, owner) : 6;
}

int TFlowLayout::arrange(const QRect &rect, bool place) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int across = gap(QStyle::PM_LayoutHorizontalSpacing);
    const int down = gap(QStyle::PM_LayoutVerticalSpacing);
    QList<QLayoutItem *> shown;
    for (QLayoutItem *item : m_items)
        if (!item->isEmpty())
            shown.append(item);

    int top = area.top();
    qsizetype first = 0;
    while (first < shown.size()) {
        // As many items as the row holds, at least one.
        qsizetype end = first;
        int used = 0;
        int height = 0;
        while (end < shown.size()) {
            const QSize size = shown[end]->sizeHint();
            const int wanted = used + (end > first ? across : 0) + size.width();
            // In a width of 100 with gaps of 6, hints of 40 and 50 use 96 and a third of 30 would
            // need 132, so it starts the next row. The first item is taken even when too wide,
            // otherwise the outer loop would never advance.
            if (end > first && wanted > area.width())
                break;
            used = wanted;
            height = std::max(height, size.height());
            ++end;
        }
        if (place) {
            int left = area.left();
            for (qsizetype i = first; i < end; ++i) {
                const QSize size = shown[i]->sizeHint();
                const int width = std::min(size.width(), area.width());
                // Compared with the shown items, so an empty item at the end does not take the
                // place of the last visible one.
                const bool right = m_lastAtRight && i == shown.size() - 1;
                // right() is the last pixel inside, hence the 1; the maximum keeps the item from
                // sliding over its neighbour.
                const int x = right ? std::max(left, area.right() + 1 - width) : left;
                shown[i]->setGeometry(QRect(x, top + (height - size.height()) / 2, width, size.height()));
                left = x + width + across;
            }
        }
        top += height + down;
        first = end;
    }
    // Each row added a gap below it, so the last one is taken off: rows of 20 and 30 with a gap of
    // 6 give 56. With no rows the difference is negative and counts as 0.
    return std::max(0, top - down - area.top()) + contentsMargins().top() + contentsMargins().bottom();
}

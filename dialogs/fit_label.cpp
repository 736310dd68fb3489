/*
 * Tests whether a label's text fits its box and, if not, looks for the smallest width that holds
 * it before adding height. The result is applied as the label's new geometry; a label that fits is
 * not touched.
 */
#include "dialogs/fit_label.h"

#include <QLabel>
#include <QRect>

#include <algorithm>

namespace {

int neededHeight(const QLabel &label, int width)
{
    return label.wordWrap() ? label.heightForWidth(width) : label.sizeHint().height();
}

// Wrapped text is judged by height alone, since a narrow box shows up as more lines; unwrapped
// text must also fit in width.
bool holds(const QLabel &label, int width, int height)
{
    if (!label.wordWrap() && label.sizeHint().width() > width)
        return false;
    return neededHeight(label, width) <= height;
}

// A box of the new width, grown from the side the text keeps, shifted back inside `bounds`.
QRect widened(const QRect &box, int width, Qt::Alignment alignment, const QRect &bounds)
{
    // Growing a box at x = 28 by 10 pixels moves its left edge to 23 when centred and to 18 when
    // right-aligned.
    const int growth = width - box.width();
    int left = box.left();
    if (alignment & Qt::AlignHCenter)
        left -= growth / 2;
    else if (alignment & Qt::AlignRight)
        left -= growth;
    // The inner max keeps the upper limit from falling below the lower one, which std::clamp
    // requires, when the box is wider than `bounds`.
    left = std::clamp(left, bounds.left(), std::max(bounds.left(), bounds.right() + 1 - width));
    return QRect(left, box.top(), width, box.height());
}

} // namespace

void FitLabel(QLabel &label, const QRect &bounds)
{
    QRect box = label.geometry();
    if (holds(label, box.width(), box.height()))
        return;
    // A box already wider than `bounds` is never narrowed.
    const int widest = std::max(box.width(), bounds.width());
    int width = box.width();
    while (width < widest && !holds(label, width, box.height()))
        ++width;
    box = widened(box, width, label.alignment(), bounds);
    // Adds height only if even the widest box was too narrow for the text.
    box.setHeight(std::max(box.height(), neededHeight(label, width)));
    label.setGeometry(box);
}

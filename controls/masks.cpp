/*
 * Holds three mask strings whose setters share one path that shortens, compares, stores and then
 * notifies.
 */
#include "controls/masks.h"

TMasks::TMasks(QObject *parent)
    : QObject(parent)
{
}

void TMasks::setPositiveMask(const QString &mask)
{
    store(m_positiveMask, mask);
}

void TMasks::setNegativeMask(const QString &mask)
{
    store(m_negativeMask, mask);
}

void TMasks::setZeroMask(const QString &mask)
{
    store(m_zeroMask, mask);
}

void TMasks::store(QString &field, const QString &mask)
{
    // Cut before comparing: masks that differ only past the limit count as equal and fire nothing.
    const QString cut = mask.left(MaxMaskLength);
    if (cut == field)
        return;
    field = cut;
    if (OnChange)
        OnChange(this);
}

#pragma once

#include "controls/notify_event.h"

#include <QObject>
#include <QString>

// The three picture masks of a TNumEdit of the general form. A mask keeps at most 25
// characters; changing one fires OnChange with this object as sender.
class TMasks : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxMaskLength = 25;

    explicit TMasks(QObject *parent = nullptr);

    const QString &PositiveMask() const { return m_positiveMask; }
    const QString &NegativeMask() const { return m_negativeMask; }
    const QString &ZeroMask() const { return m_zeroMask; }
    void setPositiveMask(const QString &mask);
    void setNegativeMask(const QString &mask);
    void setZeroMask(const QString &mask);

    TNotifyEvent OnChange;

private:
    void store(QString &field, const QString &mask);

    QString m_positiveMask = QStringLiteral("#,##0");
    QString m_negativeMask;
    QString m_zeroMask;
};

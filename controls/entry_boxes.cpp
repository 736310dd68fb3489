/*
 * Builds entry boxes with their limits and formats already set, and reads or polices the numeric
 * ones afterwards. The number boxes do not hold typed values to their range, so callers read them
 * through NumberIn, which clamps, and can add RefuseOutsideRange to report a bad entry on leaving.
 */
#include "controls/entry_boxes.h"

#include "controls/fnp_numeric_edit.h"
#include "controls/num_edit.h"
#include "platform/core/date_text.h"
#include "platform/core/exceptions.h"
#include "platform/widgets/message_box.h"

#include <QDateEdit>
#include <QLocale>
#include <QString>

#include <algorithm>

TNumEdit *MakeMoneyBox(const char *name, QWidget *parent)
{
    auto *edit = new TNumEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setDecimals(2);
    edit->setDigits(12);
    edit->Masks().setPositiveMask(QStringLiteral("#,##0"));
    edit->setUseRounding(true);
    edit->setValidate(false);
    return edit;
}

TFnpNumericEdit *MakeNumberBox(const char *name, int decimals, double low, double high, QWidget *parent)
{
    auto *edit = new TFnpNumericEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setAlignment(taCenter);
    edit->setDecimals(decimals);
    // Setting the bounds leaves the text alone: the box still shows its initial 0, even when low
    // is above it.
    edit->setMinValue(low);
    edit->setMaxValue(high);
    // The cast drops the fraction before counting, so 99.5 gives "99" and two digits.
    edit->setMaxIntegerDigits(int(QString::number(qint64(high)).size()));
    return edit;
}

TFnpNumericEdit *MakeMonthBox(const char *name, int low, int high, QWidget *parent)
{
    return MakeNumberBox(name, 0, low, high, parent);
}

// The text stays as typed: with a maximum of 120, a box showing 150 reads as 120.
double NumberIn(const TFnpNumericEdit *edit)
{
    try {
        return std::clamp(edit->Value(), edit->MinValue(), edit->MaxValue());
    } catch (const EConvertError &) {
        return edit->MinValue();
    }
}

void RefuseOutsideRange(TFnpNumericEdit *edit, std::function<QString(const QString &low, const QString &high)> message)
{
    // The handler is stored in the box it points to and replaces any earlier one. With equal
    // bounds the box never calls it.
    edit->OnInvalidEntry = [edit, message = std::move(message)](QObject *) {
        const QLocale &locale = edit->locale();
        MessageBox::information(message(locale.toString(edit->MinValue(), 'f', edit->Decimals()),
                                        locale.toString(edit->MaxValue(), 'f', edit->Decimals())));
        edit->setFocus();
    };
}

QDateEdit *MakeDateBox(const char *name, QDate date, const QLocale &locale, QWidget *parent)
{
    auto *edit = new QDateEdit(date, parent);
    edit->setObjectName(QLatin1String(name));
    edit->setCalendarPopup(true);
    edit->setLocale(locale);
    edit->setDisplayFormat(FullYearDateFormat(locale));
    return edit;
}

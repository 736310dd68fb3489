#pragma once

#include "controls/custom_num_edit.h"

// The masked numeric edit with its properties and events public.
//
// Defaults: ntCurrency, 2 decimals, 12 digits (precision of the currency and percentage forms
// and the typing limit while focused), rounding on, no validation, Value 0, positive mask
// "#,##0". Value is read directly; it changes when the focus leaves (before OnExit) or by
// setValue, which is refused (old value kept, message shown) when Validate is on and the value
// lies outside [Min, Max].
class TNumEdit : public TCustomNumEdit
{
    Q_OBJECT

public:
    explicit TNumEdit(QWidget *parent = nullptr);

    using TCustomNumEdit::Decimals;
    using TCustomNumEdit::setDecimals;
    using TCustomNumEdit::Digits;
    using TCustomNumEdit::setDigits;
    using TCustomNumEdit::Masks;
    using TCustomNumEdit::setMasks;
    using TCustomNumEdit::Max;
    using TCustomNumEdit::setMax;
    using TCustomNumEdit::Min;
    using TCustomNumEdit::setMin;
    using TCustomNumEdit::NumericType;
    using TCustomNumEdit::setNumericType;
    using TCustomNumEdit::UseRounding;
    using TCustomNumEdit::setUseRounding;
    using TCustomNumEdit::Value;
    using TCustomNumEdit::setValue;
    using TCustomNumEdit::Validate;
    using TCustomNumEdit::setValidate;

    using TCustomNumEdit::OnEnter;
    using TCustomNumEdit::OnExit;
    using TCustomNumEdit::OnChange;
};

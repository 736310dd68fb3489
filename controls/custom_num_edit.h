#pragma once

#include "controls/box_input.h"
#include "controls/custom_str_edit.h"
#include "controls/masks.h"

#include <QtGlobal>

enum TNumericType { ntGeneral, ntCurrency, ntPercentage };

// A number entry box that keeps its number, Value, apart from its text. Unfocused it shows Value
// formatted (currency, percentage or picture masks), right-aligned; focused it holds the bare
// number under a key filter and a typing limit. Value changes when the focus leaves (the text is
// parsed, optionally range-checked with a message) or when code sets it; OnExit fires after.
//
// The typing limit (TypingLimit, 0 for none) counts digits, not separators or the sign, and
// holds back only typing and pasting. A key the box cannot take (a letter, a second decimal
// separator, a "." or "," that is neither of the locale's separators, a minus anywhere but
// first, a digit beyond the limit) is refused with a balloon showing the expected form, and
// leaving the box after such a key refuses the entry with that message and puts the old value
// back. A paste is one number as a whole in the locale's form or the form the box shows
// (currency symbol, percent sign, parentheses for a negative), or refused whole with a beep.
//
// Leaving the box sets Value to the number typed, rounded (or cut) once to Decimals on its
// decimal text, so that what is shown is what is used. Digits and separators are those of the
// widget's locale(); a text whose separators do not stand where the locale puts them is refused
// on leaving with a message that shows the locale's form, and Value keeps what it held.
class TCustomNumEdit : public TCustomStrEdit
{
    Q_OBJECT

public:
    explicit TCustomNumEdit(QWidget *parent = nullptr);

    // Builds the display text from Value. Throws EInvalidOp when Value scaled by the decimal
    // places does not fit a 64-bit integer.
    virtual void UpdateText();
    // Turns the display text into the edit text: digits, separators and one leading minus.
    virtual void PrepareEditText();

    // Value in other types; each gives 0 outside its (exclusive) range.
    virtual double GetAsWhole() const;
    virtual int GetAsSmallInt() const;
    virtual int GetAsLongInt() const;
    virtual double GetAsReal() const;
    // The text reduced to digits, "," and ".", with one leading "-" for a negative Value.
    virtual QString GetPlainText() const;

    // Range check when Validate is on; a refused value is reported in an information box.
    virtual bool ValidateValue(long double value);

    int TypingLimit() const { return m_typingLimit; }
    void setTypingLimit(int limit) { m_typingLimit = limit; }

protected:
    quint16 Decimals() const { return m_decimals; }
    void setDecimals(quint16 decimals);
    quint16 Digits() const { return m_digits; }
    void setDigits(quint16 digits);
    TMasks &Masks() { return m_masks; }
    const TMasks &Masks() const { return m_masks; }
    // Takes over the three masks of another TMasks; the box keeps owning its own.
    void setMasks(const TMasks &masks);
    long double Max() const { return m_max; }
    void setMax(long double max);
    long double Min() const { return m_min; }
    void setMin(long double min);
    TNumericType NumericType() const { return m_numericType; }
    void setNumericType(TNumericType type);
    bool UseRounding() const { return m_useRounding; }
    void setUseRounding(bool useRounding) { m_useRounding = useRounding; }
    long double Value() const { return m_value; }
    void setValue(long double value);
    bool Validate() const { return m_validate; }
    void setValidate(bool validate);

    void DoEnter() override;
    void DoExit() override;

    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void keyPress(QChar key);
    // A key refused: the balloon now, the refusal of the entry when the box is left.
    void refuseKey();
    void pasteText(const QString &clip);
    // The edit text with `insertion` in place of the selection (or at the caret).
    QString withInsertion(const QString &insertion) const;
    // Whether a text the user makes keeps the box's rules: a minus only first, at most one
    // decimal separator, no more digits than the limit unless it already held more.
    bool keepsRules(const QString &result) const;
    // V in display units (a percentage times 100), rounded or truncated to Decimals as shown.
    long double shownValue(long double v) const;
    long double readEditText(const QString &text) const;
    // The edit text read and rounded (or cut) to Decimals on its decimal digits.
    long double typedValue(const QString &plain) const;
    QString formMessage() const;

    quint16 m_decimals = 2;
    quint16 m_digits = 12;
    TMasks m_masks;
    long double m_max = 0;
    long double m_min = 0;
    TNumericType m_numericType = ntCurrency;
    bool m_useRounding = true;
    long double m_value = 0;
    bool m_validate = false;
    int m_typingLimit = 0;
    // The limit in force before the focused box replaced it by Digits. Each box keeps its own:
    // while a window is inactive, Qt can enter one box before it ends the visit of another.
    int m_savedMaxLength = 0;
    // The edit text as the box wrote it when the focus arrived.
    QString m_preparedText;
    // A key was refused during this visit of the focus.
    bool m_keyRefused = false;
    BoxInput m_input;
};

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
// The typing limit (TypingLimit, 0 for none) holds back only typing; a text put there otherwise
// stays whole. The line edit's own maxLength is left alone, since it cuts texts. A paste is one
// change, refused whole with a beep when its digits exceed Digits or it makes no number.
//
// Leaving the box sets Value to the amount it then shows, rounded to Decimals, so that what is
// shown is what is used. Digits and separators are those of the widget's locale(); a text whose
// separators do not stand where the locale puts them is refused on leaving with a message that
// shows the locale's form, and Value keeps what it held.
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
    void insertTyped(QChar key);
    void pasteText(const QString &clip);
    // V in display units (a percentage times 100), rounded or truncated to Decimals as shown.
    long double shownValue(long double v) const;
    long double readEditText(const QString &text) const;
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
    BoxInput m_input;
};

#pragma once

#include "controls/alignment.h"
#include "controls/box_input.h"
#include "controls/focus_visit.h"
#include "controls/notify_event.h"

#include <QLineEdit>

// A number entry box whose value is its text: a plain number with exactly Decimals places,
// [-]digits[separator and Decimals digits], kept in that form by its own key rules (digits
// before the separator are inserted, after it they overwrite; deleting a decimal digit leaves
// a zero at the end; deleting the last integer digit leaves "0"). Cut, paste, the context menu
// and input methods go through the same rules; drops are refused. Digits and separators are
// those of the widget's locale(). The box shows no grouping, so a typed "." or "," that is not
// the locale's decimal separator is the decimal key while the caret stands before the decimals.
// A key the box cannot take (a separator without places or once the caret is in the decimals, a
// digit past the last place or beyond what the box holds, a letter, a minus the box has no room
// for) is refused with a balloon showing the expected form; leaving the box after such a key
// refuses the entry with that message, puts back the text it had when the focus arrived and
// keeps the focus there. A paste over the whole text is one number in the box's form (a percent
// sign allowed where there are places), and into the middle plain digits; anything else is
// refused whole with a beep. Enter and Escape go on to the window (default and cancel buttons)
// and never into the text.
//
// On leaving, a number outside [MinValue, MaxValue] fires OnInvalidEntry (no test when the two
// bounds are equal), then OnExit fires in every case. After every change of the text,
// OnValidChange fires when the number lies within the bounds. A MinValue below 0 admits "-".
class TFnpNumericEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit TFnpNumericEdit(QWidget *parent = nullptr);

    // The text read as a number; throws EConvertError when it is none (only code setting the
    // text directly can make it so).
    double Value() const;
    // Writes v with Decimals places, halves away from zero; no range test.
    void setValue(double v);

    int Decimals() const { return m_decimals; }
    // Clamped to 0..9; always reformats the text to the new places.
    void setDecimals(int decimals);

    double MinValue() const { return m_minValue; }
    void setMinValue(double minValue);
    double MaxValue() const { return m_maxValue; }
    void setMaxValue(double maxValue);

    // The placement of the text in the box: setAlignment(taCenter) centres it. This replaces
    // QLineEdit::setAlignment for this box (default taRightJustify).
    TAlignment Alignment() const { return m_alignment; }
    void setAlignment(TAlignment alignment);

    // At most this many digits before the decimal separator (0, the default: as many as a
    // double holds). Longer texts are refused, typed or pasted.
    int MaxIntegerDigits() const { return m_maxIntegerDigits; }
    void setMaxIntegerDigits(int digits) { m_maxIntegerDigits = digits; }

    // Select the whole text when the focus arrives other than by a left click (default true).
    bool AutoSelect() const { return m_autoSelect; }
    void setAutoSelect(bool autoSelect) { m_autoSelect = autoSelect; }

    // "0" for no places, otherwise "0." and Decimals zeros.
    const QString &DisplayFormat() const { return m_displayFormat; }

    // Rebuilds DisplayFormat and rewrites the text with it (OnChange held back meanwhile).
    void UpdateFormat();
    // Removes one character (Qt::Key_Backspace or Qt::Key_Delete) under the fixed-places rules.
    void DeleteChar(int key);
    // Removes the selection under the same rules.
    void DeleteSelection();
    void DoInvalidEntry();

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TNotifyEvent OnChange;
    TNotifyEvent OnInvalidEntry;
    TNotifyEvent OnValidChange;

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void keyPress(QChar key);
    // A key refused: in a paste, the whole paste; typed, the balloon now and the refusal of the
    // entry when the box is left.
    void refuseKey();
    void refusePaste();
    QString formMessage() const;
    bool holdsNumber(const QString &candidate) const;
    void deleteKey();
    void cutSelection();
    void pasteText(const QString &clip);
    void change();
    void exitTest();
    // The text is a number within the bounds, or the bounds test nothing.
    bool inRange() const;
    QString written(double v) const;
    void setEditText(const QString &text, int caret);
    int caret() const;

    TAlignment m_alignment = taRightJustify;
    int m_decimals = 2;
    double m_maxValue = 0;
    double m_minValue = 0;
    QString m_displayFormat;
    bool m_autoSelect = true;
    int m_changeDetached = 0;
    int m_maxIntegerDigits = 0;
    bool m_pasting = false;
    bool m_pasteRefused = false;
    bool m_keyRefused = false;
    // The text when the focus arrived, put back when the entry is refused.
    QString m_enteredText;
    FocusVisit m_visit;
    BoxInput m_input;
};

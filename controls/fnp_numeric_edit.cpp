#include "controls/fnp_numeric_edit.h"

#include "controls/number_symbols.h"
#include "controls/pasted_number.h"
#include "controls/refusal_hint.h"
#include "platform/core/exceptions.h"
#include "platform/core/format_float.h"
#include "platform/core/number_text.h"
#include "platform/widgets/application.h"
#include "platform/widgets/event_guard.h"
#include "platform/widgets/message_box.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>

#include <algorithm>
#include <utility>

TFnpNumericEdit::TFnpNumericEdit(QWidget *parent)
    : QLineEdit(parent)
    , m_input(this, {[this](QChar key) { keyPress(key); }, [this](const QString &line) { pasteText(line); },
                     [this] { cutSelection(); }, [this] { deleteKey(); }, [this] { deleteKey(); }})
{
    resize(73, sizeHint().height());
    // A drop would put text into the box past its key rules.
    setAcceptDrops(false);
    setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    QLineEdit::setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connectGuarded(this, &QLineEdit::textChanged, [this] { change(); });
    m_visit.watch(this, [this] { RunGuarded(this, [this] { exitTest(); }); });
    setValue(0);
    setText(written(Value()));
    UpdateFormat();
}

double TFnpNumericEdit::Value() const
{
    return StrToFloat(locale(), text());
}

void TFnpNumericEdit::setValue(double v)
{
    const QString newText = written(v);
    if (newText != text())
        setText(newText);
    // A number set by code during a visit is the one a refused entry goes back to.
    m_enteredText = newText;
}

QString TFnpNumericEdit::written(double v) const
{
    const QLocale locale = this->locale();
    return NumberSymbols(locale).boxText(m_displayFormat.isEmpty() ? FormatGeneral(locale, v, GeneralDigits)
                                                                   : FormatFloat(locale, m_displayFormat, v));
}

void TFnpNumericEdit::setDecimals(int decimals)
{
    m_decimals = std::clamp(decimals, 0, 9);
    UpdateFormat();
}

void TFnpNumericEdit::setMinValue(double minValue)
{
    m_minValue = minValue;
}

void TFnpNumericEdit::setMaxValue(double maxValue)
{
    m_maxValue = maxValue;
}

void TFnpNumericEdit::setAlignment(TAlignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    const Qt::Alignment horizontal = alignment == taLeftJustify    ? Qt::AlignLeft
                                   : alignment == taRightJustify ? Qt::AlignRight
                                                                 : Qt::AlignHCenter;
    QLineEdit::setAlignment(horizontal | Qt::AlignVCenter);
}

void TFnpNumericEdit::UpdateFormat()
{
    m_displayFormat = m_decimals == 0 ? QStringLiteral("0")
                                      : QStringLiteral("0.") + QString(m_decimals, u'0');
    const QScopedValueRollback detached(m_changeDetached, m_changeDetached + 1);
    setText(written(Value()));
    m_enteredText = text();
}

void TFnpNumericEdit::DoInvalidEntry()
{
    if (OnInvalidEntry)
        OnInvalidEntry(this);
}

int TFnpNumericEdit::caret() const
{
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

void TFnpNumericEdit::setEditText(const QString &newText, int newCaret)
{
    setText(newText);
    setCursorPosition(newCaret);
}

void TFnpNumericEdit::change()
{
    if (m_pasting)
        return;
    if (m_changeDetached == 0 && OnChange)
        OnChange(this);
    const double v = Value();
    if (m_minValue <= v && v <= m_maxValue && OnValidChange)
        OnValidChange(this);
}

// Positions a (of the character removed) count from 1, carets from 0, as in the rules: with N
// places the separator is character L - N, and carets L - N .. L - 1 stand before a decimal.
void TFnpNumericEdit::DeleteChar(int key)
{
    const QString t = text();
    const int length = int(t.size());
    const int n = m_decimals;
    const int a = key == Qt::Key_Backspace ? caret() : caret() + 1;
    const bool negative = t.contains(u'-');
    const QString zero(NumberSymbols(locale()).zero());
    if (a <= 0 || a > length)
        return;
    const auto without = [&t](int position) { return QString(t).remove(position - 1, 1); };
    if (n == 0) {
        if (a == 2 && length == 2 && negative)
            setEditText(u'-' + zero, 1);
        else if (a == 1 && length == 1)
            setEditText(zero, 1);
        else
            setEditText(without(a), a - 1);
        return;
    }
    if (a > length - n) {
        // The later decimals move up and a zero fills the last place.
        setEditText(without(a) + zero, a - 1);
    } else if (a == length - n) {
        setCursorPosition(key == Qt::Key_Backspace ? length - n - 1 : length - n);
    } else if (a == 2 && a == length - n - 1 && negative) {
        setEditText(u'-' + zero + t.mid(2), 1);
    } else if (a == 1 && a == length - n - 1) {
        setEditText(zero + t.mid(1), 1);
    } else {
        setEditText(without(a), a - 1);
    }
}

void TFnpNumericEdit::DeleteSelection()
{
    if (!hasSelectedText())
        return;
    const QScopedValueRollback detached(m_changeDetached, m_changeDetached + 1);
    const int count = int(selectedText().size());
    setCursorPosition(selectionStart() + count);
    for (int i = 0; i < count; ++i)
        DeleteChar(Qt::Key_Backspace);
}

void TFnpNumericEdit::deleteKey()
{
    if (hasSelectedText()) {
        DeleteSelection();
        // OnChange once for the whole deletion.
        change();
    } else {
        DeleteChar(Qt::Key_Delete);
    }
}

void TFnpNumericEdit::cutSelection()
{
    if (!hasSelectedText())
        return;
    QGuiApplication::clipboard()->setText(selectedText());
    if (!isReadOnly())
        DeleteSelection();
}

void TFnpNumericEdit::pasteText(const QString &clip)
{
    const NumberSymbols symbols(locale());
    const int n = m_decimals;
    const QString before = text();
    const int caretBefore = cursorPosition();
    if (selectedText() == before || before == written(0)) {
        // In place of the whole text, or of a box emptied to its zero: one number in the box's
        // form, places within the box's.
        const auto pasted = ReadPastedNumber(locale(), clip, {false, false, n > 0, n > 0});
        if (!pasted || pasted->fraction.size() > n || (n == 0 && pasted->point) || (pasted->negative && m_minValue >= 0)) {
            refusePaste();
            return;
        }
        QString written = pasted->negative ? QStringLiteral("-") : QString();
        for (char c : pasted->integer)
            written += symbols.digit(c - '0');
        if (n > 0) {
            written += symbols.point();
            for (int i = 0; i < n; ++i)
                written += symbols.digit(i < pasted->fraction.size() ? pasted->fraction.at(i) - '0' : 0);
        }
        if (!holdsNumber(written)) {
            refusePaste();
            return;
        }
        setEditText(written, int(written.size()));
        return;
    }
    // Into the middle: digits alone, through the key rules, and all of them or none.
    const QString digits = clip.trimmed();
    if (digits.isEmpty() || !std::all_of(digits.cbegin(), digits.cend(), [&](QChar c) { return symbols.isDigit(c); })) {
        refusePaste();
        return;
    }
    {
        const QScopedValueRollback pasting(m_pasting, true);
        m_pasteRefused = false;
        DeleteSelection();
        for (QChar c : digits)
            keyPress(c);
        if (m_pasteRefused || !holdsNumber(text())) {
            setEditText(before, caretBefore);
            refusePaste();
            return;
        }
    }
    if (text() != before)
        change();
}

void TFnpNumericEdit::refusePaste()
{
    QApplication::beep();
    ShowRefusalHint(this, formMessage());
}

void TFnpNumericEdit::refuseKey()
{
    if (m_pasting) {
        m_pasteRefused = true;
        return;
    }
    m_keyRefused = true;
    ShowRefusalHint(this, formMessage());
}

// The form the box takes, in the message style of the number boxes: "1234" with places "1234.56".
QString TFnpNumericEdit::formMessage() const
{
    const NumberSymbols symbols(locale());
    QString example;
    for (int d : {1, 2, 3, 4})
        example += symbols.digit(d);
    if (m_decimals > 0) {
        example += symbols.point();
        for (int i = 0; i < m_decimals; ++i)
            example += symbols.digit((5 + i) % 10);
    }
    return QCoreApplication::translate("TCustomNumEdit", "Enter the number as %1").arg(example);
}

bool TFnpNumericEdit::holdsNumber(const QString &candidate) const
{
    if (m_maxIntegerDigits > 0) {
        const qsizetype point = candidate.indexOf(NumberSymbols(locale()).point());
        const qsizetype integer = (point < 0 ? candidate.size() : point) - (candidate.startsWith(u'-') ? 1 : 0);
        if (integer > m_maxIntegerDigits)
            return false;
    }
    try {
        StrToFloat(locale(), candidate);
        return true;
    } catch (const EConvertError &) {
        return false;
    }
}

void TFnpNumericEdit::keyPress(QChar typed)
{
    if (isReadOnly())
        return;

    const NumberSymbols symbols(locale());
    const QChar key = symbols.typed(typed);
    const int n = m_decimals;
    // The box shows no grouping, so a "." or "," of the other kind is the decimal key, as on a
    // keypad, while the caret has not yet reached the decimals. Once it has, a separator would
    // send it back to write over the decimals typed: refused, as any separator without places.
    const bool separator = symbols.otherSeparator(typed) || key == symbols.point();
    const bool selectionHoldsPoint = hasSelectedText() && selectedText().contains(symbols.point());
    const bool integerCaret = caret() < text().size() - n || selectionHoldsPoint;
    const bool point = separator && n > 0 && integerCaret;
    const bool minus = key == u'-';
    const bool backspace = key == u'\b';
    const bool digit = symbols.isDigit(key);
    // A key that can do nothing is refused and leaves the selection alone.
    if (!(backspace || digit || point || (minus && m_minValue < 0))) {
        refuseKey();
        return;
    }

    bool removedSelection = false;
    if (point && !selectionHoldsPoint) {
        if (hasSelectedText())
            setCursorPosition(selectionStart());
    } else if (hasSelectedText()) {
        // Typed over a selection, a key replaces it, a decimal key over one holding the
        // separator too.
        DeleteSelection();
        removedSelection = true;
    }
    const bool negative = text().contains(u'-');
    bool consumed = false;
    if (key == symbols.zero() && caret() == 0)
        consumed = true; // no leading zeros
    if (minus) {
        consumed = true;
        const QString t = text();
        const int p = caret();
        if (!negative)
            setEditText(u'-' + t, p + 1);
        else
            setEditText(t.mid(1), std::max(p - 1, 0));
    }
    if (n > 0 && caret() == text().size() && !backspace && !point) {
        // A digit past the last place would be lost.
        refuseKey();
        return;
    }
    if (point) {
        setCursorPosition(int(text().size()) - n);
        consumed = true;
    }
    if (negative && caret() == 0)
        setCursorPosition(1);
    if (consumed)
        return;

    if (backspace) {
        // A selection removed is the whole of this Backspace.
        if (!removedSelection)
            DeleteChar(Qt::Key_Backspace);
        return;
    }

    const QString t = text();
    const int p = caret();
    const int length = int(t.size());
    const auto at = [&t](int i) { return i < t.size() ? t.at(i) : QChar(); };
    QString result;
    int resultCaret = 0;
    if (p <= 2 && at(1) == symbols.zero() && negative) {
        result = u'-' + QString(key) + t.mid(2);
        resultCaret = 2;
    } else if (p <= 1 && at(0) == symbols.zero()) {
        result = key + t.mid(1);
        resultCaret = 1;
    } else if (n > 0 && p >= length - n) {
        result = t;
        result[p] = key;
        resultCaret = p + 1;
    } else {
        result = QString(t).insert(p, key);
        resultCaret = p + 1;
    }
    // A digit that would take the number beyond what the box holds is refused like any other
    // key; in a paste it refuses the whole text.
    if (holdsNumber(result))
        setEditText(result, resultCaret);
    else
        refuseKey();
}

void TFnpNumericEdit::keyPressEvent(QKeyEvent *event)
{
    if (!m_input.keyPress(event))
        QLineEdit::keyPressEvent(event);
}

void TFnpNumericEdit::inputMethodEvent(QInputMethodEvent *event)
{
    m_input.inputMethod(event);
}

void TFnpNumericEdit::contextMenuEvent(QContextMenuEvent *event)
{
    m_input.contextMenu(event);
}

void TFnpNumericEdit::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_input.mouseRelease(event))
        QLineEdit::mouseReleaseEvent(event);
}

void TFnpNumericEdit::focusInEvent(QFocusEvent *event)
{
    // QLineEdit selects the whole text on Tab by itself; here AutoSelect decides.
    const bool hadSelection = hasSelectedText();
    QLineEdit::focusInEvent(event);
    if (!m_visit.begins())
        return;
    // The focus coming back after a number out of range keeps the number before it to go back to.
    if (inRange())
        m_enteredText = text();
    m_keyRefused = false;
    if (!m_autoSelect && !hadSelection)
        deselect();
    const bool byClick = FocusVisit::cameByClick(event);
    RunGuarded(this, [this, byClick] {
        if (m_autoSelect && !byClick)
            selectAll();
        if (OnEnter)
            OnEnter(this);
    });
}

void TFnpNumericEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (m_visit.ends(event))
        RunGuarded(this, [this] { exitTest(); });
}

bool TFnpNumericEdit::inRange() const
{
    try {
        const double v = Value();
        return m_minValue == m_maxValue || (m_minValue <= v && v <= m_maxValue);
    } catch (const EConvertError &) {
        return false;
    }
}

void TFnpNumericEdit::exitTest()
{
    const bool keyRefused = std::exchange(m_keyRefused, false);
    if (!isVisible() && (keyRefused || !inRange())) {
        // A box put out of sight, by a switch of mode or the window closing, takes back the
        // number it held.
        setText(m_enteredText);
        return;
    }
    if (keyRefused) {
        // After a refused key the text is not what was meant: the entry goes, the old text
        // comes back, and the visit goes on after the message.
        setText(m_enteredText);
        if (TApplication::instance()->FirstMessageOfAction())
            MessageBox::information(formMessage());
        selectAll();
        m_visit.resume();
        setFocus(Qt::OtherFocusReason);
        return;
    }
    if (m_minValue != m_maxValue) {
        const double v = Value();
        if (v < m_minValue || v > m_maxValue)
            DoInvalidEntry();
    }
    if (OnExit)
        OnExit(this);
}

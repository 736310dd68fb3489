#include "controls/custom_num_edit.h"

#include "controls/number_symbols.h"
#include "controls/pasted_number.h"
#include "controls/refusal_hint.h"
#include "platform/core/exceptions.h"
#include "platform/core/format_float.h"
#include "platform/core/number_text.h"
#include "platform/widgets/application.h"
#include "platform/widgets/message_box.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace {

// The characters of `text` that `keep` accepts, with a "-" in front when the text begins or
// ends with one.
template <typename Keep>
QString FilterNumberText(const QString &text, Keep keep)
{
    const bool negative = !text.isEmpty() && (text.front() == u'-' || text.back() == u'-');
    QString kept;
    for (QChar c : text) {
        if (keep(c))
            kept += c;
    }
    return negative ? u'-' + kept : kept;
}

// An ASCII decimal number ("-12.345", ".5") rounded half away from zero, or cut, to `places` on
// its digits, never on a binary neighbour of them.
double DecimalValue(QByteArray ascii, int places, bool rounding)
{
    const bool negative = ascii.startsWith('-');
    if (negative)
        ascii.remove(0, 1);
    const qsizetype point = ascii.indexOf('.');
    QByteArray integer = point < 0 ? ascii : ascii.left(point);
    QByteArray fraction = point < 0 ? QByteArray() : ascii.mid(point + 1);
    if (fraction.size() > places) {
        const bool up = rounding && fraction.at(places) >= '5';
        fraction.truncate(places);
        if (up) {
            QByteArray digits = integer + fraction;
            qsizetype i = digits.size() - 1;
            for (; i >= 0 && digits.at(i) == '9'; --i)
                digits[i] = '0';
            if (i < 0)
                digits.prepend('1');
            else
                digits[i] = char(digits.at(i) + 1);
            integer = digits.left(digits.size() - fraction.size());
            fraction = digits.right(fraction.size());
        }
    }
    QByteArray rounded = negative ? QByteArray("-") : QByteArray();
    rounded += integer.isEmpty() ? QByteArray("0") : integer;
    if (!fraction.isEmpty())
        rounded += '.' + fraction;
    double value = 0;
    std::from_chars(rounded.constData(), rounded.constData() + rounded.size(), value);
    // A negative zero would show as a negative amount.
    return value == 0 ? 0 : value;
}

// The most characters of the filtered text that leaving the box reads.
constexpr int MaxReadLength = 80;

} // namespace

TCustomNumEdit::TCustomNumEdit(QWidget *parent)
    : TCustomStrEdit(parent)
    , m_input(this, {[this](QChar key) { keyPress(key); }, [this](const QString &line) { pasteText(line); },
                     [this] { cut(); }, {}, [this] { del(); }})
{
    resize(85, sizeHint().height());
    SetDisplayAlignment(taRightJustify);
    setAutoSelect(true);
    setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    UpdateText();
    m_masks.OnChange = [this](QObject *) { UpdateText(); };
}

void TCustomNumEdit::setDecimals(quint16 decimals)
{
    if (decimals == m_decimals)
        return;
    m_decimals = decimals;
    UpdateText();
}

void TCustomNumEdit::setDigits(quint16 digits)
{
    if (digits == m_digits)
        return;
    m_digits = digits;
    UpdateText();
}

void TCustomNumEdit::setMasks(const TMasks &masks)
{
    if (&masks == &m_masks)
        return;
    m_masks.setPositiveMask(masks.PositiveMask());
    m_masks.setNegativeMask(masks.NegativeMask());
    m_masks.setZeroMask(masks.ZeroMask());
    update();
}

void TCustomNumEdit::setMax(long double max)
{
    if (max == m_max)
        return;
    m_max = max;
    if (m_value > m_max) {
        m_value = m_max;
        UpdateText();
    }
}

void TCustomNumEdit::setMin(long double min)
{
    if (min == m_min)
        return;
    m_min = min;
    if (m_value < m_min) {
        m_value = m_min;
        UpdateText();
    }
}

void TCustomNumEdit::setNumericType(TNumericType type)
{
    if (type == m_numericType)
        return;
    m_numericType = type;
    UpdateText();
}

void TCustomNumEdit::setValue(long double value)
{
    if (value == m_value || !ValidateValue(value))
        return;
    m_value = value;
    UpdateText();
}

void TCustomNumEdit::setValidate(bool validate)
{
    if (validate == m_validate)
        return;
    m_validate = validate;
    if (m_validate && (m_value < m_min || m_value > m_max)) {
        m_value = m_min;
        UpdateText();
    }
}

long double TCustomNumEdit::shownValue(long double v) const
{
    const long double scale = double(std::exp(m_decimals * std::log(10.0L)));
    // Rounding (to even on a half, the FPU's default) goes through a 64-bit integer; truncation
    // cuts the value's shortest decimal text, so that 2.67 stays 2.67.
    const long double scaled = m_useRounding ? std::nearbyint(v * scale) : std::trunc(v * scale);
    if (!(scaled >= -0x1p63L && scaled < 0x1p63L))
        throw EInvalidOp();
    if (!m_useRounding) {
        std::array<char, 400> shortest{};
        const auto result = std::to_chars(shortest.data(), shortest.data() + shortest.size(), double(v),
                                          std::chars_format::fixed);
        return DecimalValue(QByteArray(shortest.data(), result.ptr - shortest.data()), m_decimals, false);
    }
    return static_cast<long double>(static_cast<qint64>(scaled)) / scale;
}

void TCustomNumEdit::UpdateText()
{
    const long double shown = shownValue(m_numericType == ntPercentage ? m_value * 100 : m_value);

    // Every digit of the value, rounded once to its decimals: neither cut to Digits significant
    // digits nor padded, and never a scientific text that would not survive the next visit.
    constexpr int precision = AllDigits;
    const QLocale locale = this->locale();
    switch (m_numericType) {
    case ntGeneral:
        setText(FormatFloat(locale,
                            m_masks.PositiveMask() + u';' + m_masks.NegativeMask() + u';' + m_masks.ZeroMask(),
                            shown));
        break;
    case ntCurrency:
        setText(FormatCurrency(locale, double(shown), precision, m_decimals));
        break;
    case ntPercentage:
        setText(FormatFixed(locale, double(shown), precision, m_decimals) + u'%');
        break;
    }
}

void TCustomNumEdit::PrepareEditText()
{
    const NumberSymbols symbols(locale());
    QString edit = FilterNumberText(symbols.boxText(text()), [&](QChar c) {
        return symbols.isDigit(c) || c == symbols.point() || c == symbols.group();
    });
    if (m_value < 0 && !edit.startsWith(u'-'))
        edit.prepend(u'-');
    setText(edit);
    m_preparedText = edit;
}

double TCustomNumEdit::GetAsWhole() const
{
    if (!(m_value > -1.7e308L && m_value < 1.7e308L))
        return 0;
    return double(std::nearbyint(m_value));
}

int TCustomNumEdit::GetAsSmallInt() const
{
    if (!(m_value > -32768 && m_value < 32767))
        return 0;
    return int(m_useRounding ? std::nearbyint(m_value) : std::trunc(m_value));
}

int TCustomNumEdit::GetAsLongInt() const
{
    if (!(m_value > -2147483647.0L && m_value < 2147483647.0L))
        return 0;
    return int(m_useRounding ? std::nearbyint(m_value) : std::trunc(m_value));
}

double TCustomNumEdit::GetAsReal() const
{
    if (!(m_value > -1.7e38L && m_value < 1.7e38L))
        return 0;
    return double(m_value);
}

QString TCustomNumEdit::GetPlainText() const
{
    QString plain = FilterNumberText(text(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || c == u',' || c == u'.';
    });
    if (m_value < 0 && !plain.startsWith(u'-'))
        plain.prepend(u'-');
    return plain;
}

bool TCustomNumEdit::ValidateValue(long double value)
{
    if (!m_validate || (m_min <= value && value <= m_max))
        return true;
    const QString message = tr("Value must be between %1 and %2")
                                .arg(FormatGeneral(locale(), double(m_min), GeneralDigits),
                                     FormatGeneral(locale(), double(m_max), GeneralDigits));
    MessageBox::information(message.left(80));
    return false;
}

void TCustomNumEdit::DoEnter()
{
    m_keyRefused = false;
    PrepareEditText();
    m_savedMaxLength = m_typingLimit;
    m_typingLimit = m_digits;
    TCustomStrEdit::DoEnter();
}

// A text of the box's digits, at most one decimal separator and an optional leading minus, as a
// number; a lone separator reads as 0.
long double TCustomNumEdit::readEditText(const QString &text) const
{
    const QByteArray ascii = NumberSymbols(locale()).ascii(text);
    const bool hasDigit = std::any_of(ascii.begin(), ascii.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!hasDigit && ascii.count('.') == 1)
        return 0;
    long double value = 0;
    const char *end = ascii.constData() + ascii.size();
    const auto [stop, error] = std::from_chars(ascii.constData(), end, value);
    if (!hasDigit || error != std::errc() || stop != end)
        throw EConvertError(tr("'%1' is not a valid floating point value").arg(text));
    return value;
}

long double TCustomNumEdit::typedValue(const QString &plain) const
{
    readEditText(plain);
    return DecimalValue(NumberSymbols(locale()).ascii(plain), m_decimals, m_useRounding);
}

// The message for a text that is no number in the locale's form, with an example of that form.
QString TCustomNumEdit::formMessage() const
{
    const QString example = locale().toString(1234.56, 'f', m_decimals);
    const QString form = NumberSymbols(locale()).boxText(example);
    return m_numericType == ntCurrency ? tr("Enter the amount as %1").arg(form) : tr("Enter the number as %1").arg(form);
}

void TCustomNumEdit::DoExit()
{
    m_typingLimit = m_savedMaxLength;
    const NumberSymbols symbols(locale());
    const bool keyRefused = std::exchange(m_keyRefused, false);
    // A separator out of place is never read past: "1.5" in German is neither 15 nor 1,5 here.
    // The text the box itself wrote on entry reads as it was written. After a refused key the
    // text is not what was meant, so the entry goes with it.
    const bool inForm = symbols.grouped(text()) && text().lastIndexOf(u'-') <= 0;
    if (keyRefused || (text() != m_preparedText && !inForm)) {
        if (!isVisible()) {
            // A box put out of sight, by a switch of mode or the window closing, takes back the
            // number it holds.
            UpdateText();
            SetDisplayAlignment(SavedAlignment);
            return;
        }
        // Not after another message of the same action, such as the one that moved the focus.
        if (TApplication::instance()->FirstMessageOfAction())
            MessageBox::information(formMessage());
        if (keyRefused)
            setText(m_preparedText);
        m_typingLimit = m_digits;
        selectAll();
        KeepFocus();
        return;
    }
    const QString plain = FilterNumberText(text(), [&](QChar c) {
        return symbols.isDigit(c) || c == symbols.point();
    }).left(MaxReadLength);
    long double v = 0;
    try {
        if (!plain.isEmpty())
            v = typedValue(plain);
    } catch (const EConvertError &) {
        // The box leaves showing the number it still holds.
        UpdateText();
        SetDisplayAlignment(SavedAlignment);
        throw;
    }
    if (!ValidateValue(v)) {
        // The visit goes on, in the focused face and under its typing limit.
        m_typingLimit = m_digits;
        selectAll();
        KeepFocus();
        return;
    }
    try {
        // The amount shown is the amount used: a focus visit without a change keeps the table.
        if (!(std::fabs(v) * std::pow(10.0L, m_decimals) < 0x1p63L))
            throw EInvalidOp();
        m_value = m_numericType == ntPercentage ? v / 100 : v;
        UpdateText();
    } catch (const EMathError &) {
        SetDisplayAlignment(SavedAlignment);
        throw;
    }
    TCustomStrEdit::DoExit();
}

void TCustomNumEdit::keyPressEvent(QKeyEvent *event)
{
    if (!m_input.keyPress(event))
        QLineEdit::keyPressEvent(event);
}

void TCustomNumEdit::keyPress(QChar typed)
{
    if (isReadOnly())
        return;
    const NumberSymbols symbols(locale());
    const QChar key = symbols.typed(typed);
    if (key == u'\b') {
        backspace();
        return;
    }
    const bool numberKey = symbols.isDigit(key) || key == symbols.point() || key == symbols.group() || key == u'-';
    if (!numberKey || !keepsRules(withInsertion(QString(key)))) {
        refuseKey();
        return;
    }
    insert(QString(key));
}

void TCustomNumEdit::refuseKey()
{
    m_keyRefused = true;
    ShowRefusalHint(this, formMessage());
}

QString TCustomNumEdit::withInsertion(const QString &insertion) const
{
    QString result = text();
    if (hasSelectedText())
        result.replace(selectionStart(), selectedText().size(), insertion);
    else
        result.insert(cursorPosition(), insertion);
    return result;
}

bool TCustomNumEdit::keepsRules(const QString &result) const
{
    const NumberSymbols symbols(locale());
    const auto digits = [&symbols](const QString &t) {
        return std::count_if(t.cbegin(), t.cend(), [&symbols](QChar c) { return symbols.isDigit(c); });
    };
    const auto added = digits(result);
    const bool withinLimit = m_typingLimit <= 0 || added <= m_typingLimit || added <= digits(text());
    return withinLimit && result.count(symbols.point()) <= 1 && result.lastIndexOf(u'-') <= 0;
}

void TCustomNumEdit::pasteText(const QString &clip)
{
    const NumberSymbols symbols(locale());
    const bool whole = text().isEmpty() || selectedText() == text();
    QString insertion;
    bool number = true;
    if (whole) {
        // A number as a whole, in the locale's form or the form the box shows, in place of all.
        const PasteForm form{m_numericType != ntPercentage, m_numericType == ntCurrency,
                             m_numericType == ntPercentage, false};
        if (const auto pasted = ReadPastedNumber(locale(), clip, form)) {
            const auto boxDigits = [&symbols](const QByteArray &ascii) {
                QString digits;
                for (char c : ascii)
                    digits += symbols.digit(c - '0');
                return digits;
            };
            insertion = boxDigits(pasted->integer);
            if (form.grouping)
                insertion = symbols.groupDigits(insertion);
            if (pasted->negative)
                insertion.prepend(u'-');
            if (!pasted->fraction.isEmpty())
                insertion += symbols.point() + boxDigits(pasted->fraction);
        } else {
            number = false;
        }
    } else {
        // Into the middle of a number: digits, and a decimal separator where there is none yet.
        for (QChar c : clip.trimmed()) {
            if (symbols.isDigit(c))
                insertion += symbols.digit(symbols.digitValue(c));
            else if (c == symbols.point())
                insertion += c;
            else
                number = false;
        }
    }
    const QString result = withInsertion(insertion);
    if (!number || insertion.isEmpty() || !keepsRules(result) || !symbols.grouped(result)) {
        QApplication::beep();
        ShowRefusalHint(this, formMessage());
        return;
    }
    insert(insertion);
}

void TCustomNumEdit::inputMethodEvent(QInputMethodEvent *event)
{
    m_input.inputMethod(event);
}

void TCustomNumEdit::contextMenuEvent(QContextMenuEvent *event)
{
    m_input.contextMenu(event);
}

void TCustomNumEdit::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_input.mouseRelease(event))
        QLineEdit::mouseReleaseEvent(event);
}

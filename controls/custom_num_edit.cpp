#include "controls/custom_num_edit.h"

#include "controls/number_symbols.h"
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
#include <charconv>
#include <cmath>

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
    // Rounding (to even on a half, the FPU's default) and truncation go through a 64-bit integer.
    const long double scaled = m_useRounding ? std::nearbyint(v * scale) : std::trunc(v * scale);
    if (!(scaled >= -0x1p63L && scaled < 0x1p63L))
        throw EInvalidOp();
    return static_cast<long double>(static_cast<qint64>(scaled)) / scale;
}

void TCustomNumEdit::UpdateText()
{
    const long double shown = shownValue(m_numericType == ntPercentage ? m_value * 100 : m_value);

    // A value with more integer digits than Digits is written in full: a scientific text would
    // not survive the next visit of the focus ("1E+13" reads back as 113).
    const int integerDigits = int(QString::number(double(std::fabs(shown)), 'f', 0).size());
    const int precision = std::max<int>(m_digits, integerDigits);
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
    // A separator out of place is never read past: "1.5" in German is neither 15 nor 1,5 here.
    // The text the box itself wrote on entry reads as it was written.
    if (text() != m_preparedText && !symbols.grouped(text())) {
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
            v = readEditText(plain);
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
        const long double shown = shownValue(v);
        m_value = m_numericType == ntPercentage ? shown / 100 : shown;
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
    const QString current = text();
    if ((key == symbols.point() || key == u'-') && !current.contains(key)) {
        if (m_typingLimit > 0)
            ++m_typingLimit;
        insertTyped(key);
    } else if (key == u'\b') {
        backspace();
    } else if (symbols.isDigit(key) || key == symbols.group()) {
        insertTyped(key);
    }
}

void TCustomNumEdit::insertTyped(QChar key)
{
    const qsizetype kept = text().size() - selectedText().size();
    if (m_typingLimit > 0 && kept + 1 > m_typingLimit)
        return;
    insert(QString(key));
}

void TCustomNumEdit::pasteText(const QString &clip)
{
    // A one-line box takes the first line.
    const QString line = BoxInput::pastable(clip.section(u'\n', 0, 0).section(u'\r', 0, 0)).trimmed();
    const NumberSymbols symbols(locale());
    QString pasted = symbols.boxText(line);
    for (QChar &c : pasted)
        c = symbols.typed(c);
    if (pasted.isEmpty())
        return;
    QString result = text();
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    result.replace(start, selectedText().size(), pasted);

    // Refused whole, never cut or read another way: more digits than the box holds, separators
    // out of the locale's places, or no number to read on exit. Thousands separators count as
    // grouping, not as digits.
    const auto digits = std::count_if(result.cbegin(), result.cend(), [&](QChar c) { return symbols.isDigit(c); });
    bool number = true;
    try {
        const QString plain = FilterNumberText(result, [&](QChar c) {
            return symbols.isDigit(c) || c == symbols.point();
        });
        if (!plain.isEmpty())
            readEditText(plain);
    } catch (const EConvertError &) {
        number = false;
    }
    if (digits > m_digits || !number || !symbols.grouped(result)) {
        QApplication::beep();
        return;
    }
    insert(pasted);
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

#include "controls/custom_num_edit.h"

#include "controls/edit_menu.h"
#include "controls/key_input.h"
#include "platform/exceptions.h"
#include "platform/format_float.h"
#include "platform/message_box.h"
#include "platform/number_text.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>

#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>

int TCustomNumEdit::SavedMaxLength = 0;

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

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

// A text of digits, at most one decimal separator and an optional leading minus, as a number;
// a lone separator reads as 0.
long double readNumber(const QString &text, const QString &separator)
{
    QString plain = text;
    plain.replace(separator, QStringLiteral("."));
    const QByteArray ascii = plain.toLatin1();
    const bool hasDigit = std::any_of(ascii.begin(), ascii.end(),
                                      [](char c) { return c >= '0' && c <= '9'; });
    if (!hasDigit && ascii.count('.') == 1)
        return 0;
    long double value = 0;
    const char *end = ascii.constData() + ascii.size();
    const auto [stop, error] = std::from_chars(ascii.constData(), end, value);
    if (!hasDigit || error != std::errc() || stop != end)
        throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return value;
}

// The default locale's separator, or a null character where it takes more than one.
QChar single(const QString &separator)
{
    return separator.size() == 1 ? separator.front() : QChar();
}

} // namespace

TCustomNumEdit::TCustomNumEdit(QWidget *parent)
    : TCustomStrEdit(parent)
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

void TCustomNumEdit::UpdateText()
{
    const long double scale = double(std::exp(m_decimals * std::log(10.0L)));
    const long double v = m_numericType == ntPercentage ? m_value * 100 : m_value;
    // Rounding (to even on a half, the FPU's default) and truncation go through a 64-bit integer.
    const long double scaled = m_useRounding ? std::nearbyint(v * scale) : std::trunc(v * scale);
    if (!(scaled >= -0x1p63L && scaled < 0x1p63L))
        throw EInvalidOp();
    const long double shown = static_cast<long double>(static_cast<qint64>(scaled)) / scale;

    // A value with more integer digits than Digits is written in full: a scientific text would
    // not survive the next visit of the focus ("1E+13" reads back as 113).
    const int integerDigits = int(QString::number(double(std::fabs(shown)), 'f', 0).size());
    const int precision = std::max<int>(m_digits, integerDigits);
    switch (m_numericType) {
    case ntGeneral:
        setText(FormatFloat(m_masks.PositiveMask() + u';' + m_masks.NegativeMask() + u';'
                                + m_masks.ZeroMask(),
                            shown));
        break;
    case ntCurrency:
        setText(FormatCurrency(double(shown), precision, m_decimals));
        break;
    case ntPercentage:
        setText(FormatFixed(double(shown), precision, m_decimals) + u'%');
        break;
    }
}

void TCustomNumEdit::PrepareEditText()
{
    const QLocale locale;
    const QString point = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    QString edit = FilterNumberText(text(), [&](QChar c) {
        return isDigit(c) || point == c || group == c;
    });
    if (m_value < 0 && !edit.startsWith(u'-'))
        edit.prepend(u'-');
    setText(edit);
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
        return isDigit(c) || c == u',' || c == u'.';
    });
    if (m_value < 0 && !plain.startsWith(u'-'))
        plain.prepend(u'-');
    return plain;
}

bool TCustomNumEdit::ValidateValue(long double value)
{
    if (!m_validate || (m_min <= value && value <= m_max))
        return true;
    const QString message = QStringLiteral("Value must be between ")
                          + FormatGeneral(double(m_min), 15) + QStringLiteral(" and ")
                          + FormatGeneral(double(m_max), 15);
    MessageBox::information(message.left(80));
    return false;
}

void TCustomNumEdit::DoEnter()
{
    PrepareEditText();
    SavedMaxLength = m_typingLimit;
    m_typingLimit = m_digits;
    TCustomStrEdit::DoEnter();
}

void TCustomNumEdit::DoExit()
{
    m_typingLimit = SavedMaxLength;
    const QString point = QLocale().decimalPoint();
    const QString plain = FilterNumberText(text(), [&](QChar c) {
        return isDigit(c) || point == c;
    }).left(80);
    long double v = 0;
    try {
        if (!plain.isEmpty())
            v = readNumber(plain, point);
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
    m_value = m_numericType == ntPercentage ? v / 100 : v;
    try {
        UpdateText();
    } catch (const EMathError &) {
        SetDisplayAlignment(SavedAlignment);
        throw;
    }
    TCustomStrEdit::DoExit();
}

void TCustomNumEdit::keyPressEvent(QKeyEvent *event)
{
    const KeyInput input = ReadKey(event);
    switch (input.kind) {
    case KeyInput::Characters:
        for (QChar c : input.characters)
            keyPress(c);
        event->accept();
        return;
    case KeyInput::PasteKey:
        pasteText(QGuiApplication::clipboard()->text());
        event->accept();
        return;
    case KeyInput::CopyKey:
        copy();
        event->accept();
        return;
    case KeyInput::DeleteKey:
    case KeyInput::Navigation:
        // Removing and moving cannot bring anything past the filter.
        QLineEdit::keyPressEvent(event);
        return;
    case KeyInput::DialogKey:
    case KeyInput::Other:
        // Enter and Escape go on to the window's default and cancel buttons.
        event->ignore();
        return;
    }
}

void TCustomNumEdit::keyPress(QChar key)
{
    if (isReadOnly())
        return;
    const QLocale locale;
    const QChar point = single(locale.decimalPoint());
    const QChar group = single(locale.groupSeparator());
    const QString current = text();
    if ((key == point || key == u'-') && !current.contains(key)) {
        if (m_typingLimit > 0)
            ++m_typingLimit;
        insertTyped(key);
    } else if (key == u'\b') {
        backspace();
    } else if (isDigit(key) || (key == group && !group.isNull())) {
        insertTyped(key);
    }
}

void TCustomNumEdit::insertTyped(const QString &typed)
{
    const qsizetype kept = text().size() - selectedText().size();
    if (m_typingLimit > 0 && kept + typed.size() > m_typingLimit)
        return;
    insert(typed);
}

void TCustomNumEdit::pasteText(const QString &clip)
{
    if (isReadOnly())
        return;
    // A one-line box takes the first line.
    QString line = clip.section(QRegularExpression(QStringLiteral("[\r\n]")), 0, 0);
    if (m_typingLimit > 0) {
        const qsizetype room = m_typingLimit - (text().size() - selectedText().size());
        line = line.left(std::max<qsizetype>(room, 0));
    }
    if (!line.isEmpty())
        insert(line);
}

void TCustomNumEdit::inputMethodEvent(QInputMethodEvent *event)
{
    // Composed text counts as typed; what is still being composed stays outside the box.
    for (QChar c : event->commitString())
        keyPress(c);
    event->accept();
}

void TCustomNumEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = CreateEditMenu(this, {[this] { cut(); }, [this] { copy(); },
                                        [this] { pasteText(QGuiApplication::clipboard()->text()); },
                                        [this] { del(); }});
    menu->popup(event->globalPos());
}

void TCustomNumEdit::mouseReleaseEvent(QMouseEvent *event)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection()) {
        pasteText(clipboard->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

#include "controls/fnp_numeric_edit.h"

#include "controls/edit_menu.h"
#include "platform/event_guard.h"
#include "controls/key_input.h"
#include "platform/format_float.h"
#include "platform/number_text.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>

#include <algorithm>

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isDecimalPoint(QChar c)
{
    const QString point = QLocale().decimalPoint();
    return point.size() == 1 && point.front() == c;
}

constexpr QChar CtrlC = QChar(3);
constexpr QChar CtrlV = QChar(22);
constexpr QChar CtrlX = QChar(24);

// Holds OnChange back for a scope, also when the scope ends with an exception.
class ChangeDetached
{
public:
    explicit ChangeDetached(int &depth)
        : m_depth(depth)
    {
        ++m_depth;
    }
    ~ChangeDetached() { --m_depth; }
    ChangeDetached(const ChangeDetached &) = delete;
    ChangeDetached &operator=(const ChangeDetached &) = delete;

private:
    int &m_depth;
};

} // namespace

TFnpNumericEdit::TFnpNumericEdit(QWidget *parent)
    : QLineEdit(parent)
{
    resize(73, sizeHint().height());
    // A drop would put text into the box past its key rules.
    setAcceptDrops(false);
    setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    QLineEdit::setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(this, &QLineEdit::textChanged, this, [this] { RunGuarded(this, [this] { change(); }); });
    m_visit.watch(this, [this] { RunGuarded(this, [this] { exitTest(); }); });
    setValue(0);
    setText(FormatGeneral(Value(), 15));
    UpdateFormat();
}

double TFnpNumericEdit::Value() const
{
    return StrToFloat(text());
}

void TFnpNumericEdit::setValue(double v)
{
    const QString newText = written(v);
    if (newText != text())
        setText(newText);
}

QString TFnpNumericEdit::written(double v) const
{
    return m_displayFormat.isEmpty() ? FormatGeneral(v, 15) : FormatFloat(m_displayFormat, v);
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
    const ChangeDetached detached(m_changeDetached);
    setText(written(Value()));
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
    if (a <= 0 || a > length)
        return;
    const auto without = [&t](int position) { return QString(t).remove(position - 1, 1); };
    if (n == 0) {
        if (a == 2 && length == 2 && negative)
            setEditText(QStringLiteral("-0"), 1);
        else if (a == 1 && length == 1)
            setEditText(QStringLiteral("0"), 1);
        else
            setEditText(without(a), a - 1);
        return;
    }
    if (a > length - n) {
        // The later decimals move up and a zero fills the last place.
        setEditText(without(a) + u'0', a - 1);
    } else if (a == length - n) {
        setCursorPosition(key == Qt::Key_Backspace ? length - n - 1 : length - n);
    } else if (a == 2 && a == length - n - 1 && negative) {
        setEditText(QStringLiteral("-0") + t.mid(2), 1);
    } else if (a == 1 && a == length - n - 1) {
        setEditText(u'0' + t.mid(1), 1);
    } else {
        setEditText(without(a), a - 1);
    }
}

void TFnpNumericEdit::DeleteSelection()
{
    if (!hasSelectedText())
        return;
    const ChangeDetached detached(m_changeDetached);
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
    if (isReadOnly())
        return;
    DeleteSelection();
    for (QChar c : clip)
        keyPress(c, true);
}

void TFnpNumericEdit::keyPress(QChar key, bool pasted)
{
    if (key == CtrlC || key == CtrlV || key == CtrlX) {
        // A pasted control character is no command: it would paste again, without end.
        if (pasted)
            return;
        if (key == CtrlC)
            copy();
        else if (isReadOnly())
            return;
        else if (key == CtrlV)
            pasteText(QGuiApplication::clipboard()->text());
        else
            cutSelection();
        return;
    }
    if (isReadOnly())
        return;

    const bool point = isDecimalPoint(key);
    const bool minus = key == u'-';
    const bool backspace = key == u'\b';
    // A key that can do nothing leaves the selection alone.
    if (!(backspace || isDigit(key) || point || (minus && m_minValue < 0)))
        return;

    bool removedSelection = false;
    if (point) {
        if (hasSelectedText())
            setCursorPosition(selectionStart());
    } else if (hasSelectedText()) {
        DeleteSelection();
        removedSelection = true;
    }
    const bool negative = text().contains(u'-');
    const int n = m_decimals;
    bool consumed = false;
    if (key == u'0' && caret() == 0)
        consumed = true; // no leading zeros
    if (point && n == 0)
        consumed = true;
    if (minus) {
        consumed = true;
        const QString t = text();
        const int p = caret();
        if (!negative)
            setEditText(u'-' + t, p + 1);
        else
            setEditText(t.mid(1), std::max(p - 1, 0));
    }
    if (n > 0 && caret() == text().size() && !backspace && !point)
        consumed = true;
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
    if (p <= 2 && at(1) == u'0' && negative) {
        setEditText(u'-' + QString(key) + t.mid(2), 2);
    } else if (p <= 1 && at(0) == u'0') {
        setEditText(key + t.mid(1), 1);
    } else if (n > 0 && p >= length - n) {
        QString replaced = t;
        replaced[p] = key;
        setEditText(replaced, p + 1);
    } else {
        setEditText(QString(t).insert(p, key), p + 1);
    }
}

void TFnpNumericEdit::keyPressEvent(QKeyEvent *event)
{
    const KeyInput input = ReadKey(event);
    switch (input.kind) {
    case KeyInput::Characters:
        for (QChar c : input.characters)
            keyPress(c, false);
        event->accept();
        return;
    case KeyInput::DeleteKey:
        if (!isReadOnly())
            deleteKey();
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
    case KeyInput::Navigation:
        QLineEdit::keyPressEvent(event);
        return;
    case KeyInput::DialogKey:
    case KeyInput::Other:
        // Enter and Escape go on to the window's default and cancel buttons.
        event->ignore();
        return;
    }
}

void TFnpNumericEdit::inputMethodEvent(QInputMethodEvent *event)
{
    // Composed text counts as typed; what is still being composed stays outside the box.
    for (QChar c : event->commitString())
        keyPress(c, false);
    event->accept();
}

void TFnpNumericEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = CreateEditMenu(this, {[this] { cutSelection(); }, [this] { copy(); },
                                        [this] { pasteText(QGuiApplication::clipboard()->text()); },
                                        [this] { RunGuarded(this, [this] { deleteKey(); }); }});
    menu->popup(event->globalPos());
}

void TFnpNumericEdit::mouseReleaseEvent(QMouseEvent *event)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection()) {
        pasteText(clipboard->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TFnpNumericEdit::focusInEvent(QFocusEvent *event)
{
    // QLineEdit selects the whole text on Tab by itself; here AutoSelect decides.
    const bool hadSelection = hasSelectedText();
    QLineEdit::focusInEvent(event);
    if (!m_visit.begins())
        return;
    if (!m_autoSelect && !hadSelection)
        deselect();
    const bool byLeftClick = FocusVisit::cameByLeftClick(event);
    RunGuarded(this, [this, byLeftClick] {
        if (m_autoSelect && !byLeftClick)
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

void TFnpNumericEdit::exitTest()
{
    if (m_minValue != m_maxValue) {
        const double v = Value();
        if (v < m_minValue || v > m_maxValue)
            DoInvalidEntry();
    }
    if (OnExit)
        OnExit(this);
}

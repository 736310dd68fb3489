/*
 * Runs a seeded random walk over the main window's boxes, radio groups and grid, once for each
 * locale. A step draws an action, performs it with mouse and keys, and works out from the text
 * alone, through meantByTyping or meantByPaste, what the box should now hold. That goes into a
 * model in whole units; checkBoxes and checkTable then read the screen back with readShown and
 * compare, the table against long double formulas. One generator feeds the choices, so the order
 * of the draws is part of a run. Window, form and model start anew together for each row.
 */
#include "controls/fnp_numeric_edit.h"
#include "controls/num_edit.h"
#include "controls/radio_group.h"
#include "mainwindow/main_window.h"
#include "platform/widgets/message_box.h"
#include "platform/widgets/string_align_grid.h"
#include "tests/support/find_child.h"
#include "tests/support/radio_click.h"
#include "tests/support/system_locale.h"
#include "tests/support/test_main.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QRandomGenerator>

#include <array>
#include <cmath>
#include <memory>
#include <optional>

// Long sessions of what users do in the main window — typing in their locale's form and in a
// neighbour's, pasting from other programs, Backspace in the middle, overwriting a selection,
// switching modes, clicking increments and cells — with every number on screen checked after
// every step against what the user meant and against an exact computation of the table made
// here, apart from the program's own number code.

namespace {

// The session is the same on every run; MRT_SESSION_SEED and MRT_SESSION_STEPS try others.
quint32 sessionSeed()
{
    bool ok = false;
    // An unset variable reads as an empty string, which is no number, so ok turns false and the
    // default holds; so does any text that is not a plain decimal number.
    const uint seed = qEnvironmentVariable("MRT_SESSION_SEED").toUInt(&ok);
    return ok ? seed : 20270104;
}

int sessionSteps()
{
    bool ok = false;
    // Zero is a valid setting: the session then checks only the start values.
    const int steps = qEnvironmentVariableIntValue("MRT_SESSION_STEPS", &ok);
    return ok ? steps : 2500;
}

// The three tables are indexed by the checked item of rgLoan, rgInterest and rgPayments, so their
// order must be that of the buttons. Loans and payments are in whole currency units, rates in
// thousandths of a percent: 125 is 0.125.
constexpr std::array<int, 9> LoanSteps{100, 250, 500, 1000, 2000, 2500, 3000, 4000, 5000};
constexpr std::array<int, 8> RateStepsMilli{125, 250, 375, 500, 625, 750, 875, 1000};
constexpr std::array<int, 9> PaymentSteps{10, 25, 50, 75, 100, 125, 150, 175, 200};

// Invisible direction marks, which some right-to-left locales put beside signs and symbols. They
// carry no value and would break comparisons by character.
bool isMark(QChar c)
{
    return c == QChar(0x200E) || c == QChar(0x200F) || c == QChar(0x061C);
}

// The plain, the no-break and the narrow no-break space. Locales that group with a blank may use
// any of them, while a keyboard sends the plain one.
bool isBlank(QChar c)
{
    return c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F);
}

// The locale's number symbols, read from Qt alone.
struct Form
{
    // Only the first UTF-16 unit of each symbol is kept, so the locale must have non-empty symbols
    // of one unit each.
    explicit Form(const QLocale &l)
        : locale(l)
        , zero(l.zeroDigit().at(0))
        , point(l.decimalPoint().at(0))
        , group(l.groupSeparator().at(0))
    {
        QString minusSign = l.negativeSign();
        // A direction mark may stand before the sign; without this, at(0) would pick the mark.
        minusSign.removeIf(isMark);
        minus = minusSign.at(0);
        // The group sizes are measured on a sample. Written 1,234,567,890,123 it gives primary 3,
        // secondary 3 and leading 3; written 12,34,56,78,90,123 it gives 3, 2 and 2. If no
        // separator appears, all three stay 0.
        const QStringList groups = l.toString(qlonglong(1234567890123)).split(group);
        if (groups.size() > 1) {
            primary = int(groups.last().size());
            secondary = groups.size() > 2 ? int(groups.at(groups.size() - 2).size()) : primary;
            leading = std::max(secondary, int(groups.first().size()));
        }
    }

    // The value of an ASCII digit or of one of the locale's own, else -1. With the zero at U+0660,
    // U+0663 gives 3, while digits of a third script are refused.
    int digit(QChar c) const
    {
        if (c >= u'0' && c <= u'9')
            return c.unicode() - u'0';
        const int v = c.unicode() - zero.unicode();
        return v >= 0 && v <= 9 ? v : -1;
    }
    // Any blank passes for a blank separator, and the typewriter apostrophe for U+2019, since
    // those are the keys people have.
    bool isGroup(QChar c) const
    {
        return c == group || (isBlank(group) && isBlank(c)) || (group == QChar(0x2019) && c == u'\'');
    }
    // Digit groups of an integer part written with separators, at the locale's places.
    bool groupsFit(const QStringList &groups) const
    {
        // A number written without separators fits whatever the locale's grouping.
        if (groups.size() == 1)
            return true;
        // A primary of 0 means the locale does not group, so any separator is wrong. The last
        // group must be full: "1,23" fails where it needs three digits.
        if (primary == 0 || groups.last().size() != primary)
            return false;
        // Only the groups between the first and the last, which have rules of their own.
        for (qsizetype i = 1; i + 1 < groups.size(); ++i) {
            if (groups.at(i).size() != secondary)
                return false;
        }
        // The first group may be short but not empty, so ",234" fails.
        return !groups.first().isEmpty() && groups.first().size() <= leading;
    }

    QLocale locale;
    QChar zero, point, group, minus;
    int primary = 0, secondary = 0, leading = 0;
};

// A decimal as digits: sign, the digits without the point, and how many of them are decimals.
struct Decimal
{
    bool negative = false;
    QString digits; // ASCII
    // Never more than digits.size(), as each decimal is also a digit; units() relies on it for its
    // index.
    int decimals = 0;

    // Rounded half away from zero to `places`, in units of that place.
    long long units(int places) const
    {
        QString all = digits;
        int have = decimals;
        // Too few decimals are filled with zeros: 12.5 asked for at 2 places becomes the digits
        // 1250.
        while (have < places) {
            all += u'0';
            ++have;
        }
        long long v = 0;
        for (int i = 0; i < all.size() - (have - places); ++i)
            v = v * 10 + (all.at(i).unicode() - u'0');
        // The first digit dropped decides alone. 12.345 at 2 places reads 1234, drops a 5 and
        // becomes 1235. The sign is put on afterwards, so -12.345 gives -1235.
        if (have > places && all.at(all.size() - (have - places)) >= u'5')
            ++v;
        return negative ? -v : v;
    }
    // Counts leading zeros and decimals too, since the limits are on the digits written and not on
    // the size of the value.
    int digitCount() const { return int(digits.size()); }
};

// The kind fixes the unit used throughout: money in hundredths, rates in thousandths of a percent,
// terms in whole months.
enum class Kind { Money, Rate, Term };

// What a box's rules make of a text typed over its whole content, or nothing where the box
// must refuse it. Money boxes take the locale's form with its grouping and a leading minus;
// the rate and term boxes plain digits with one "." or "," as the decimal key where they have
// places.
std::optional<Decimal> meantByTyping(const Form &f, Kind kind, const QString &typed, int digitLimit = 12)
{
    Decimal d;
    QString integer;
    // Starts with one empty group, so that digits before any separator have a place to go.
    QStringList groups{QString()};
    bool point = false;
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const QChar c = typed.at(i);
        // Each digit goes into the value, but only those of the integer part into the groups,
        // whose sizes are judged at the end.
        if (const int v = f.digit(c); v >= 0) {
            d.digits += QChar(u'0' + v);
            if (point)
                ++d.decimals;
            else
                groups.last() += QChar(u'0' + v);
        } else if ((c == u'-' || c == QChar(0x2212) || c == f.minus) && kind == Kind::Money && i == 0) {
            // Only as the first character; a later minus falls through to the refusal.
            d.negative = true;
        } else if (kind == Kind::Money && c == f.point && !point) {
            point = true;
        } else if (kind == Kind::Money && f.isGroup(c) && !point) {
            // Not after the decimal point: there a separator has no meaning and the text is
            // refused.
            groups << QString();
        } else if (kind == Kind::Rate && !point && (c == u'.' || c == u',' || c == f.point)) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    // Where "." groups by threes, "1.234" means 1234, but "12.5" splits into 12 and 5 and is
    // refused rather than taken as 125.
    if (!f.groupsFit(groups) || d.digits.isEmpty())
        return std::nullopt;
    // Money has no limit on decimals alone: 12.345 is accepted and rounded later by units(2). Only
    // the total count is bounded.
    if (kind == Kind::Money && d.digitCount() > digitLimit)
        return std::nullopt;
    if (kind == Kind::Rate && d.decimals > 3)
        return std::nullopt;
    // Nine digits still fit an int. Whether the term lies in the permitted range is a separate
    // matter that session() decides.
    if (kind == Kind::Term && d.digitCount() > 9)
        return std::nullopt;
    return d;
}

// What a paste over the whole content means: the locale's form or the form the program shows
// (currency symbol, percent sign, parentheses for a negative amount), one line, or nothing.
std::optional<Decimal> meantByPaste(const Form &f, Kind kind, QString text)
{
    // The wrappings come off from the outside in: marks, blanks, parentheses, a minus, the
    // currency symbol or percent sign, then a minus again. What is left must be digits, separators
    // and a point.
    text.removeIf(isMark);
    // Tabs and line breaks go only at the ends. One in the middle, as in "84\n999", stays and has
    // the text refused below, so two cells never merge into one number.
    auto trim = [](QString &t) {
        while (!t.isEmpty() && (isBlank(t.front()) || t.front() == u'\t' || t.front() == u'\n'))
            t.remove(0, 1);
        while (!t.isEmpty() && (isBlank(t.back()) || t.back() == u'\t' || t.back() == u'\n'))
            t.chop(1);
    };
    trim(text);
    bool negative = false;
    // "(4,079.13)" is -4079.13 in a money box. In the other boxes the parenthesis stays and is
    // refused as no digit.
    if (kind == Kind::Money && text.startsWith(u'(') && text.endsWith(u')')) {
        negative = true;
        text = text.mid(1, text.size() - 2);
        trim(text);
    }
    // Returns false for a second sign, so "(-5)" and "-$-5" mean nothing. Finding no minus is no
    // failure.
    auto dropMinus = [&] {
        if (!text.isEmpty() && (text.front() == u'-' || text.front() == QChar(0x2212) || text.front() == f.minus)) {
            if (negative)
                return false;
            negative = true;
            text.remove(0, 1);
            trim(text);
        }
        return true;
    };
    if (!dropMinus())
        return std::nullopt;
    // The symbol is tried before the ISO code, and the loop ends at the first one removed, so a
    // text bearing both is refused.
    for (QString symbol : {f.locale.currencySymbol(), f.locale.currencySymbol(QLocale::CurrencyIsoCode)}) {
        // The marks are already out of the text, so they must leave the symbol too or it would not
        // match.
        symbol.removeIf(isMark);
        if (kind != Kind::Money || symbol.isEmpty())
            continue;
        if (text.startsWith(symbol)) {
            text.remove(0, symbol.size());
            // A blank between symbol and number is now at the edge, and would otherwise be taken
            // for a separator or refused.
            trim(text);
            break;
        }
        if (text.endsWith(symbol)) {
            text.chop(symbol.size());
            trim(text);
            break;
        }
    }
    QString percent = f.locale.percent();
    percent.removeIf(isMark);
    if (kind == Kind::Rate && (text.endsWith(u'%') || text.endsWith(percent))) {
        // One character is enough, as the sign is a single one once its marks are removed.
        text.chop(1);
        trim(text);
    }
    // Asked again for a minus behind the symbol, as in "$-5"; the first call caught "-$5".
    if (!dropMinus())
        return std::nullopt;
    Decimal d;
    d.negative = negative;
    QStringList groups{QString()};
    bool point = false;
    for (QChar c : text) {
        if (const int v = f.digit(c); v >= 0) {
            d.digits += QChar(u'0' + v);
            if (point)
                ++d.decimals;
            else
                groups.last() += QChar(u'0' + v);
        } else if (!point && (kind == Kind::Money ? c == f.point : kind == Kind::Rate && (c == f.point || c == u'.' || c == u','))) {
            // In a box without grouping, the locale's group separator stands for the decimal
            // one only where it cannot be read as grouping.
            if (kind == Kind::Rate && c != f.point && f.isGroup(c) && !text.contains(f.point)) {
                // With a comma as group separator, "1,234" could be 1234 or 1.234 and is given no
                // meaning, while "8,75" cannot be grouping and is read as 8.75.
                if (f.groupsFit(text.split(c)))
                    return std::nullopt;
            }
            point = true;
        } else if (kind == Kind::Money && !point && f.isGroup(c)) {
            groups << QString();
        } else {
            return std::nullopt;
        }
    }
    if (d.digits.isEmpty() || !f.groupsFit(groups))
        return std::nullopt;
    // The sign was taken off above for every kind, so rates and terms refuse it here, even "-0".
    if (negative && kind != Kind::Money)
        return std::nullopt;
    // The same limits as for typing, with money at the default of 12 digits.
    if ((kind == Kind::Money && d.digitCount() > 12) || (kind == Kind::Rate && d.decimals > 3)
        || (kind == Kind::Term && d.digitCount() > 9))
        return std::nullopt;
    return d;
}

// A number the grid or a box shows, read back: its sign, digits and places, or nothing for a
// text that is no number of the locale's form.
std::optional<Decimal> readShown(const Form &f, QString text)
{
    text.removeIf(isMark);
    // Symbols are removed wherever they stand. This reading is more lenient than the two above,
    // since it only has to recover a number the program wrote.
    for (QString symbol : {f.locale.currencySymbol(), f.locale.percent(), QStringLiteral("%")}) {
        symbol.removeIf(isMark);
        text.remove(symbol);
    }
    Decimal d;
    QString body;
    for (QChar c : text) {
        // A minus or an opening parenthesis anywhere makes the number negative. Blanks are dropped
        // unless the locale groups with them, in which case they stay for the loop below.
        if (c == u'(' || c == u'-' || c == QChar(0x2212) || c == f.minus)
            d.negative = true;
        else if (c != u')' && !(isBlank(c) && !isBlank(f.group)))
            body += c;
    }
    // Where blanks group, the one left between number and symbol has to go from the ends.
    while (!body.isEmpty() && isBlank(body.front()))
        body.remove(0, 1);
    while (!body.isEmpty() && isBlank(body.back()))
        body.chop(1);
    bool point = false;
    for (QChar c : body) {
        if (const int v = f.digit(c); v >= 0) {
            d.digits += QChar(u'0' + v);
            if (point)
                ++d.decimals;
        } else if (c == f.point && !point) {
            point = true;
        } else if (!f.isGroup(c) || point) {
            // A dash, a letter or a second point ends in no number. Separators before the point
            // are skipped without looking at their places.
            return std::nullopt;
        }
    }
    if (d.digits.isEmpty())
        return std::nullopt;
    return d;
}

// The exact results of the table, in long double: a value, or no answer.
struct Exact
{
    // The default is no answer, which is what "return {}" gives in the functions below.
    bool answer = false;
    long double value = 0;
};

// The level payment of a loan over n months at the monthly rate i, a fraction. 100,000 over 360
// months at 8.75 percent a year, so i = 0.0072917, gives 786.70, the start value of the model.
long double payment(int n, long double loan, long double i)
{
    // At a zero rate the formula below would divide zero by zero; the loan is simply split evenly.
    if (i == 0)
        return loan / n;
    return loan * i / (1 - std::pow(1 + i, -static_cast<long double>(n)));
}

Exact paymentOf(int n, long double loan, long double percent)
{
    // The rows step down from the loan in the centre, so a small loan gives zero or negative
    // amounts in the upper rows.
    if (!(loan > 0) || n < 1)
        return {};
    // From percent a year to a fraction a month: by 100 and by 12.
    return {true, payment(n, loan, percent / 1200)};
}

Exact loanOf(int n, long double pmt, long double percent)
{
    if (!(pmt > 0) || n < 1)
        return {};
    const long double i = percent / 1200;
    if (i == 0)
        return {true, pmt * n};
    // The payment formula solved for the loan. expm1 and log1p keep the digits that 1 - (1 + i)^-n
    // would lose at a small rate.
    return {true, pmt * -std::expm1(-n * std::log1p(i)) / i};
}

// The rate in percent by bisection: the payment rises with the rate.
Exact rateOf(int n, long double loan, long double pmt)
{
    if (!(loan > 0) || !(pmt > 0) || n < 1)
        return {};
    // With one month the payment is loan * (1 + i), solved directly: 101 on a loan of 100 is 1
    // percent a month, so 12 a year.
    if (n == 1)
        return {true, 1200 * (pmt / loan - 1)};
    // Starts just above -100 percent a month, because payments that add up to less than the loan
    // need a negative rate: two of 40 on a loan of 100.
    long double lo = -1 + 1e-12L, hi = 1;
    // Doubles the upper end until its payment reaches pmt. This ends, since at high rates the
    // payment grows in step with the rate.
    while (payment(n, loan, hi) < pmt)
        hi *= 2;
    // Many more halvings than long double has bits, so the two ends meet as closely as the type
    // allows.
    for (int pass = 0; pass < 200; ++pass) {
        const long double mid = (lo + hi) / 2;
        (payment(n, loan, mid) < pmt ? lo : hi) = mid;
    }
    return {true, 1200 * (lo + hi) / 2};
}

Exact termOf(long double loan, long double pmt, long double percent)
{
    if (!(loan > 0) || !(pmt > 0))
        return {};
    const long double i = percent / 1200;
    if (i == 0)
        return {true, loan / pmt};
    // The part of the payment not eaten by the first month's interest. At 1 percent a month on
    // 100,000 the interest is 1000, so a payment of 1000 leaves 0 and the loan is never repaid: no
    // answer.
    const long double t = 1 - i * loan / pmt;
    if (!(t > 0))
        return {};
    // Not a whole number of months; the table is compared at two places.
    return {true, -std::log(t) / std::log1p(i)};
}

// A value rounded half away from zero at `places`, or nothing where it lies too near a half to
// tell in long double.
std::optional<long long> roundedAt(long double v, int places)
{
    const long double x = std::fabs(v) * std::pow(10.0L, places);
    const long double whole = std::floor(x);
    // The margin grows with the number, as its error does. 2.345 at 2 places is 234.5 and gives
    // nothing, so that checkTable leaves the cell out instead of blaming a last-bit difference.
    if (std::fabs(x - whole - 0.5L) < 1e-11L * std::max(1.0L, x))
        return std::nullopt;
    const auto units = static_cast<long long>(whole) + (x - whole >= 0.5L ? 1 : 0);
    return v < 0 ? -units : units;
}

// A whole number divided by `unit`, rounded half away from zero.
long long halfAway(long long v, long long unit)
{
    // Works on the magnitude, so both signs round alike: 12350 by 100 gives 124, and -12350 gives
    // -124.
    const long long magnitude = (std::llabs(v) + unit / 2) / unit;
    return v < 0 ? -magnitude : magnitude;
}

// Unit of a shown number at its places, compared with what it should say.
bool shows(const std::optional<Decimal> &shown, long long units, int places)
{
    // The places must match as well as the value: "786.7" does not pass for 78670 at 2 places.
    return shown && shown->decimals == places && shown->units(places) == units;
}

} // namespace

class tst_RandomSession : public QObject
{
    Q_OBJECT

private slots:
    void session_data();
    void session();

private:
    // What the session believes the boxes hold, in whole units so that no binary rounding creeps
    // in. The defaults must equal the window's start values: 100,000.00, 8.750 percent, 360 months
    // and 786.70.
    struct Model
    {
        long long loanCents = 10000000;
        long long rateMilli = 8750;
        int term = 360;
        long long paymentCents = 78670;
    };

    QLineEdit *box(const char *name) const { return Child<QLineEdit>(w.get(), name); }
    // Told by object name; any name other than edtInterest and edtTerm counts as money.
    static Kind kindOf(const QLineEdit *edit);
    QList<QLineEdit *> shownBoxes() const;
    void type(QWidget *widget, const QString &text);
    QString boxValueText(QLineEdit *edit) const;
    void setModel(QLineEdit *edit, const Decimal &value);
    bool modelHolds(QLineEdit *edit, long long units) const;
    QString checkBoxes() const;
    QString checkTable() const;
    QString numberText(const Form &f, Kind kind, long long units, bool allPlaces = false);
    QString randomText(Kind kind);
    QString randomPaste(Kind kind);

    // Declared before the window and so destroyed after it, which also holds when a failed row has
    // left both behind.
    std::unique_ptr<MessageBox::Recorder> boxes;
    std::unique_ptr<TfrmMain> w;
    std::unique_ptr<Form> form;
    // Serves the texts, the key choices and the actions alike. One more or one fewer draw anywhere
    // changes everything that follows for the same seed.
    QRandomGenerator random;
    Model model;
};

void tst_RandomSession::session_data()
{
    QTest::addColumn<QString>("locale");
    // Between them they differ in point, separator, group sizes and digits: en_IN groups by twos
    // above the thousand, and ar_EG, fa_IR and bn_BD have digits of their own.
    for (const char *name : {"en_US", "de_DE", "fr_FR", "de_CH", "en_IN", "ar_EG", "fa_IR", "bn_BD"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

Kind tst_RandomSession::kindOf(const QLineEdit *edit)
{
    if (edit->objectName() == QLatin1String("edtInterest"))
        return Kind::Rate;
    if (edit->objectName() == QLatin1String("edtTerm"))
        return Kind::Term;
    return Kind::Money;
}

QList<QLineEdit *> tst_RandomSession::shownBoxes() const
{
    QList<QLineEdit *> shown;
    for (const char *name : {"edtLoan", "edtTerm", "edtInterest", "edtPayment"}) {
        // Only visible boxes can take the clicks and keys of a step.
        if (box(name)->isVisible())
            shown << box(name);
    }
    return shown;
}

// Characters beyond ASCII come as key events carrying their text, as the keyboards of those
// scripts send them.
void tst_RandomSession::type(QWidget *widget, const QString &text)
{
    for (QChar c : text) {
        // One decimal point in three comes from the keypad. The expected meaning is still worked
        // out from the locale's point, so the box has to treat either keypad character as that
        // point.
        if (c == form->point && random.bounded(3) == 0) {
            // The keypad's decimal key, which sends "." or "," whatever the locale.
            const char key = random.bounded(2) ? '.' : ',';
            QTest::sendKeyEvent(QTest::Click, widget, key == '.' ? Qt::Key_Period : Qt::Key_Comma,
                                QString(QLatin1Char(key)), Qt::KeypadModifier);
        } else if (c.unicode() < 0x80)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void tst_RandomSession::setModel(QLineEdit *edit, const Decimal &value)
{
    switch (kindOf(edit)) {
    // Rounds to the box's places as it stores: 12.345 typed as money becomes 1235 cents.
    case Kind::Money:
        (edit->objectName() == QLatin1String("edtLoan") ? model.loanCents : model.paymentCents) = value.units(2);
        break;
    case Kind::Rate:
        model.rateMilli = value.units(3);
        break;
    case Kind::Term:
        // The cast loses nothing, as session() stores only terms from 1 to 999.
        model.term = int(value.units(0));
        break;
    }
}

bool tst_RandomSession::modelHolds(QLineEdit *edit, long long units) const
{
    switch (kindOf(edit)) {
    case Kind::Money:
        return units == (edit->objectName() == QLatin1String("edtLoan") ? model.loanCents : model.paymentCents);
    case Kind::Rate:
        return units == model.rateMilli;
    case Kind::Term:
        return units == model.term;
    }
    return false;
}

// Every box shows and holds what the session put there.
QString tst_RandomSession::checkBoxes() const
{
    // All four, hidden ones included: a box out of sight in one mode must keep its value for the
    // next.
    for (const char *name : {"edtLoan", "edtTerm", "edtInterest", "edtPayment"}) {
        QLineEdit *edit = box(name);
        // A box still being edited is passed over. session() empties this case first by typing the
        // held value anew and leaving the box.
        if (edit->hasFocus())
            continue;
        const Kind kind = kindOf(edit);
        const int places = kind == Kind::Money ? 2 : kind == Kind::Rate ? 3 : 0;
        const auto shown = readShown(*form, edit->text());
        if (!shown || shown->decimals != places || !modelHolds(edit, shown->units(places)))
            return QStringLiteral("%1 shows \"%2\"").arg(edit->objectName(), edit->text());
        // The number behind the text is checked apart from the text, so a right display over a
        // wrong value is caught. A box that is no TNumEdit must be a TFnpNumericEdit.
        long double value = 0;
        if (auto *money = qobject_cast<TNumEdit *>(edit))
            value = money->Value();
        else
            value = qobject_cast<TFnpNumericEdit *>(edit)->Value();
        // Rounding to whole units absorbs the binary error of the double, such as 786.7 not being
        // exact.
        if (!modelHolds(edit, std::llround(value * std::pow(10.0L, places))))
            return QStringLiteral("%1 holds %2 behind \"%3\"").arg(edit->objectName()).arg(double(value), 0, 'g', 17).arg(edit->text());
    }
    return QString();
}

// The table of the mode shown, cell by cell, against the exact results of the session's inputs.
QString tst_RandomSession::checkTable() const
{
    const int mode = Child<TRadioGroup>(w.get(), "rgCalculate")->ItemIndex();
    const int loanStep = LoanSteps.at(std::size_t(Child<TRadioGroup>(w.get(), "rgLoan")->ItemIndex()));
    const int rateStep = RateStepsMilli.at(std::size_t(Child<TRadioGroup>(w.get(), "rgInterest")->ItemIndex()));
    const int paymentStep = PaymentSteps.at(std::size_t(Child<TRadioGroup>(w.get(), "rgPayments")->ItemIndex()));
    auto *grid = Child<TStringAlignGrid>(w.get(), "grdLS");
    // Row 6 is the centre. With a loan of 100,000.00 and a step of 1000, row 7 is 101,000.00 and
    // row 1 is 95,000.00; the factor 100 turns the step into cents.
    const auto loanAt = [&](int row) { return model.loanCents + (row - 6) * loanStep * 100LL; };
    const auto paymentAt = [&](int step) { return model.paymentCents + step * paymentStep * 100LL; };
    // Column 4 is the centre. At 8750 with a step of 125, column 1 is 8375. A low rate makes the
    // left columns negative, which the formulas accept.
    const auto rateAt = [&](int column) { return model.rateMilli + (column - 4) * rateStep; };
    const auto fail = [&](int column, int row, const QString &expected) {
        return QStringLiteral("mode %1, cell (%2, %3) shows \"%4\", expected %5")
            .arg(mode).arg(column).arg(row).arg(grid->Cells(column, row), expected);
    };

    for (int row = 1; row < 12; ++row) {
        const QString text = grid->Cells(0, row);
        const auto shown = readShown(*form, text);
        // Mode 1 computes loans, so payments run down the side, in cents. The other modes list
        // loans there, rounded to whole units.
        if (mode == 1) {
            if (!shows(shown, paymentAt(row - 6), 2))
                return fail(0, row, QString::number(paymentAt(row - 6)) + QStringLiteral(" cents"));
        } else if (const long long dollars = halfAway(loanAt(row), 100); !shows(shown, dollars, 0)) {
            return fail(0, row, QString::number(dollars));
        }
    }
    for (int column = 1; column < 8; ++column) {
        const auto shown = readShown(*form, grid->Cells(column, 0));
        // Modes 0 and 1 have rates along the top, without trailing zeros: 8.75 and not 8.750.
        // Modes 2 and 3 have payments there, always at two places.
        if (mode <= 1) {
            if (!shown || shown->decimals > 3 || shown->units(3) != rateAt(column)
                || (shown->decimals > 0 && shown->digits.endsWith(u'0')))
                return fail(column, 0, QString::number(rateAt(column)) + QStringLiteral(" thousandths"));
        } else if (!shows(shown, paymentAt(column - 4), 2)) {
            return fail(column, 0, QString::number(paymentAt(column - 4)) + QStringLiteral(" cents"));
        }
    }
    for (int column = 1; column < 8; ++column) {
        for (int row = 1; row < 12; ++row) {
            Exact exact;
            int places = 2;
            // Each mode solves for one quantity: 0 the payment, 1 the loan, 2 the rate, 3 the
            // term. Whatever is neither solved for nor on an axis comes from the model.
            switch (mode) {
            case 0:
                exact = paymentOf(model.term, loanAt(row) / 100.0L, rateAt(column) / 1000.0L);
                break;
            case 1:
                exact = loanOf(model.term, paymentAt(row - 6) / 100.0L, rateAt(column) / 1000.0L);
                places = 0;
                break;
            case 2:
                exact = rateOf(model.term, loanAt(row) / 100.0L, paymentAt(column - 4) / 100.0L);
                places = 3;
                break;
            default:
                exact = termOf(loanAt(row) / 100.0L, paymentAt(column - 4) / 100.0L, model.rateMilli / 1000.0L);
                break;
            }
            const QString text = grid->Cells(column, row);
            if (!exact.answer) {
                // Only the end of the text is tested, and it must be an em dash.
                if (!text.trimmed().endsWith(QChar(0x2014)))
                    return fail(column, row, QStringLiteral("a dash"));
                continue;
            }
            const auto units = roundedAt(exact.value, places);
            // A value too near a half gives no units, and the cell is then passed over.
            if (units && !shows(readShown(*form, text), *units, places))
                return fail(column, row, QString::number(*units) + QStringLiteral(" at %1 places").arg(places));
        }
    }
    return QString();
}

// A number of the box's kind written in one of the forms a user types: the locale's own
// with or without grouping, a neighbour's, with ASCII or the locale's digits.
QString tst_RandomSession::numberText(const Form &f, Kind kind, long long units, bool allPlaces)
{
    const int places = kind == Kind::Money ? 2 : kind == Kind::Rate ? 3 : 0;
    const double value = double(units) / std::pow(10.0, places);
    QLocale l = f.locale;
    // Only money is ever grouped, and that half the time; for the other kinds no draw is made.
    if (kind != Kind::Money || random.bounded(2))
        l.setNumberOptions(QLocale::OmitGroupSeparator);
    int shownPlaces = places;
    // A rate cut to fewer places no longer equals units. That does no harm, as the callers work
    // out the meaning from the text.
    if (kind == Kind::Rate && !allPlaces)
        shownPlaces = int(random.bounded(4));
    // The value written exactly, with no more digits than it needs.
    for (long long rest = units; allPlaces && shownPlaces > 0 && rest % 10 == 0; rest /= 10)
        --shownPlaces;
    // With allPlaces, 8750 thousandths have lost one zero and are written 8.75, and a zero is
    // written without decimals.
    QString text = l.toString(value, 'f', shownPlaces);
    text.removeIf(isMark);
    return text;
}

QString tst_RandomSession::randomText(Kind kind)
{
    static const std::array<const char *, 6> neighbours{"en_US", "de_DE", "fr_FR", "de_CH", "en_IN", "C"};
    switch (random.bounded(6)) {
    case 0:
    case 1: {
        // The locale's own form.
        const long long units = kind == Kind::Term ? random.bounded(1, 1000)
                              : kind == Kind::Rate ? random.bounded(0, 40000)
                                                   : random.bounded(1, 100000000) * (random.bounded(8) ? 1 : -1);
        // Rates reach 39.999 and terms 999 here, while one amount in eight is negative.
        QString text = numberText(*form, kind, units);
        if (random.bounded(2)) {
            // As most keyboards type the digits: ASCII.
            for (QChar &c : text) {
                if (const int v = form->digit(c); v >= 0)
                    c = QChar(u'0' + v);
            }
        }
        return text;
    }
    case 2: {
        // A neighbour's form.
        const Form neighbour{QLocale(QLatin1String(neighbours[std::size_t(random.bounded(int(neighbours.size())))]))};
        const long long units = kind == Kind::Term ? random.bounded(1, 1000) : random.bounded(1, 100000000);
        // Read under the session's own locale, such a text may mean the same, mean something else
        // or have to be refused: "1,234.50" has no meaning where the comma is the point.
        return numberText(neighbour, kind, units);
    }
    case 3: {
        // More places than the box shows.
        const long long thousandths = random.bounded(1, 10000000);
        return QString::number(thousandths / 1000) + (random.bounded(2) ? u'.' : u',')
             + QStringLiteral("%1").arg(thousandths % 1000, 3, 10, QLatin1Char('0'));
    }
    default: {
        // Keys at random from what lies near the number keys.
        static const QString pool = QStringLiteral("0123456789012345678901234567890123456789..,,-  '");
        QString soup;
        const int length = int(random.bounded(1, 12));
        for (int i = 0; i < length; ++i)
            soup += pool.at(random.bounded(int(pool.size())));
        // At least one digit: a text without any has no meaning to check.
        soup.insert(random.bounded(int(soup.size()) + 1), QChar(u'0' + random.bounded(10)));
        // One text in three also gets the locale's own separator, which the pool may not contain.
        if (random.bounded(3) == 0)
            soup.insert(random.bounded(int(soup.size()) + 1), form->group);
        return soup;
    }
    }
}

QString tst_RandomSession::randomPaste(Kind kind)
{
    // Fixed texts, some of them numbers and some not. None is marked as either: meantByPaste
    // decides by kind and locale.
    static const QStringList foreign{
        QStringLiteral("1e5"), QStringLiteral("250000\t300000"), QStringLiteral("12abc34"), QStringLiteral("2.5E3"),
        QStringLiteral("\u0663\u0660\u0662\u0663\u066B\u0665"), QStringLiteral("abc"), QStringLiteral("N/A"),
        QStringLiteral("\u00BD"), QStringLiteral(","), QStringLiteral("84\n999"), QStringLiteral(" 1234 "),
        QStringLiteral("$1,234.56"), QStringLiteral("(4,079.13)"), QStringLiteral("1.234,56 \u20AC"),
        QStringLiteral("12%"), QStringLiteral("-"), QStringLiteral("0")};
    switch (random.bounded(4)) {
    case 0:
        return foreign.at(random.bounded(int(foreign.size())));
    case 1: {
        // As the program itself shows an amount or a rate.
        const long long cents = random.bounded(1, 100000000) * (random.bounded(4) ? 1 : -1);
        if (kind == Kind::Money)
            return form->locale.toCurrencyString(double(cents) / 100, QString(), 2);
        // The remainder keeps the sign of cents, so some rates are negative and have no meaning in
        // the box. The term box gets these texts too.
        return form->locale.toString(double(cents % 40000) / 1000, 'f', 3) + form->locale.percent();
    }
    default:
        return randomText(kind);
    }
}

void tst_RandomSession::session()
{
    QFETCH(QString, locale);
    const QByteArray desktop = locale.toLatin1() + ".UTF-8";
    // Stands before the window is built and lasts for the whole row.
    SystemLocale system(desktop.constData());
    if (!system.installed())
        QFAIL(qPrintable(QStringLiteral("The locale %1 is not installed here: run scripts/install-deps.sh").arg(QString::fromLatin1(desktop))));
    quint32 seed = sessionSeed();
    for (QChar c : locale)
        seed = seed * 31 + c.unicode();
    random.seed(seed);
    qInfo("seed %u for %s", seed, qPrintable(locale));

    // The recorder of the row before goes first: recorders nest.
    w.reset();
    boxes.reset();
    boxes = std::make_unique<MessageBox::Recorder>();
    w = std::make_unique<TfrmMain>(QLocale(locale));
    form = std::make_unique<Form>(QLocale(locale));
    model = Model();
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    // Checked before the first step, so that a later failure can be put down to a step. Both
    // functions return an empty text when all is well.
    QString failure = checkBoxes() + checkTable();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    QStringList log;
    for (int step = 0, steps = sessionSteps(); step < steps; ++step) {
        // Messages from this index on belong to this step.
        const qsizetype messagesBefore = boxes->requests.size();
        const Model before = model;
        const QList<QLineEdit *> shown = shownBoxes();
        // Drawn for every step, even if the action turns out not to touch a box.
        QLineEdit *edit = shown.at(random.bounded(int(shown.size())));
        const Kind kind = kindOf(edit);
        // The value the entry stands for, if it has one. mustRefuse asks for a message, and
        // typedEntry says that a box was edited and is to be left with Tab.
        std::optional<Decimal> meant;
        bool mustRefuse = false;
        bool typedEntry = false;
        // 0 to 3 type, or paste one time in three, 4 pastes, 5 edits in the middle, 6 switches the
        // mode, 7 and 8 change an increment, 9 clicks a cell. 10 overwrites a selection, or clicks
        // a cell too where the box does not qualify.
        const int action = int(random.bounded(11));
        QString what;
        if (action <= 4) {
            // Typing over the whole content, or pasting over it.
            const bool paste = action == 4 || random.bounded(3) == 0;
            const QString text = paste ? randomPaste(kind) : randomText(kind);
            QTest::mouseClick(edit, Qt::LeftButton);
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            if (paste) {
                QGuiApplication::clipboard()->setText(text);
                QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
                // mustRefuse stays false: a paste without meaning may pass in silence, but the
                // model is unchanged, so the box must still hold its old value.
                meant = meantByPaste(*form, kind, text);
            } else {
                type(edit, text);
                meant = meantByTyping(*form, kind, text);
                mustRefuse = !meant;
            }
            what = QStringLiteral("%1 %2 \"%3\"").arg(paste ? QStringLiteral("paste") : QStringLiteral("type"),
                                                     edit->objectName(), text);
            typedEntry = true;
        } else if (action == 5) {
            // Backspace somewhere in the middle, and a digit typed there.
            QTest::mouseClick(edit, Qt::LeftButton);
            QTest::keyClick(edit, Qt::Key_End);
            // Less than the text's length, so at least one character stands before the caret for
            // Backspace to remove.
            const int back = int(random.bounded(std::max<qsizetype>(edit->text().size(), 1)));
            for (int i = 0; i < back; ++i)
                QTest::keyClick(edit, Qt::Key_Left);
            // A text the box wrote with more digits than one may type can lose one.
            const int digitsBefore = int(std::count_if(edit->text().cbegin(), edit->text().cend(),
                                                       [this](QChar c) { return form->digit(c) >= 0; }));
            QTest::keyClick(edit, Qt::Key_Backspace);
            QString edited = edit->text();
            // A text that already had 14 digits may be left with 13. Once a digit is typed as
            // well, the usual limit of 12 applies.
            int digitLimit = std::max(12, digitsBefore);
            if (kind == Kind::Money && random.bounded(2)) {
                digitLimit = 12;
                // What the user means is the text with the digit where the caret stands, whether
                // or not the box takes the key.
                const char digit = char('0' + random.bounded(10));
                // Done before the key click, which moves the caret.
                edited.insert(edit->cursorPosition(), QLatin1Char(digit));
                QTest::keyClick(edit, digit);
            }
            // The other boxes are read by the paste rules, which allow for a symbol such as a
            // percent sign in the text.
            meant = kind == Kind::Money ? meantByTyping(*form, kind, edited, digitLimit)
                                        : meantByPaste(*form, kind, edited);
            mustRefuse = !meant;
            what = QStringLiteral("edit %1 to \"%2\"").arg(edit->objectName(), edited);
            typedEntry = true;
        } else if (action == 10 && kind == Kind::Money && readShown(*form, edit->text())->digitCount() <= 10) {
            // A part of the text selected with the keys and typed over.
            QTest::mouseClick(edit, Qt::LeftButton);
            QTest::keyClick(edit, Qt::Key_End);
            const int size = int(edit->text().size());
            // Both ends are drawn inclusively and start never passes end. When they are equal
            // nothing is selected and the digits are simply inserted.
            const int end = int(random.bounded(size + 1));
            const int start = int(random.bounded(end + 1));
            for (int i = size; i > end; --i)
                QTest::keyClick(edit, Qt::Key_Left);
            for (int i = end; i > start; --i)
                QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
            const QString digits = QString::number(random.bounded(1000));
            // The expected text is built from what stands there before any key is typed.
            QString edited = edit->text();
            edited.replace(start, end - start, digits);
            type(edit, digits);
            meant = meantByTyping(*form, kind, edited);
            mustRefuse = !meant;
            what = QStringLiteral("type \"%1\" over characters %2 to %3 of %4, meaning \"%5\"")
                       .arg(digits).arg(start).arg(end).arg(edit->objectName(), edited);
            typedEntry = true;
        } else if (action == 6) {
            const int mode = int(random.bounded(4));
            ClickRadioItem(Child<TRadioGroup>(w.get(), "rgCalculate"), mode);
            what = QStringLiteral("mode %1").arg(mode);
        } else if (action == 7 || action == 8) {
            QList<TRadioGroup *> groups;
            for (const char *name : {"rgLoan", "rgInterest", "rgPayments"}) {
                // Hidden groups cannot be clicked. The draw below needs at least one group to be
                // visible.
                if (Child<TRadioGroup>(w.get(), name)->isVisible())
                    groups << Child<TRadioGroup>(w.get(), name);
            }
            TRadioGroup *group = groups.at(random.bounded(int(groups.size())));
            const int item = int(random.bounded(int(group->Buttons().size())));
            ClickRadioItem(group, item);
            what = QStringLiteral("%1 item %2").arg(group->objectName()).arg(item);
        } else {
            auto *grid = Child<TStringAlignGrid>(w.get(), "grdLS");
            // The upper bounds are exclusive, so columns 1 to 7 and rows 1 to 11: cells of the
            // body, never the headings. The model is not touched, so the click must leave every
            // number as it was.
            const int column = int(random.bounded(1, 8)), row = int(random.bounded(1, 12));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row, column)).center());
            what = QStringLiteral("click cell (%1, %2)").arg(column).arg(row);
        }
        if (typedEntry)
            QTest::keyClick(edit, Qt::Key_Tab);
        log << what;
        // Keeps the last 40 steps for the failure report.
        if (log.size() > 40)
            log.removeFirst();

        const QList<MessageBox::Request> messages = boxes->requests.mid(messagesBefore);
        // This message is about the results, not the entry, so it does not count as a refusal of
        // what was typed.
        const bool invalidResults = std::any_of(messages.cbegin(), messages.cend(), [](const MessageBox::Request &m) {
            return m.text.startsWith(QLatin1String("Valid results cannot be calculated"));
        });
        bool termOutOfRange = false;
        if (typedEntry && meant) {
            // 0 or 1000 is a readable number but no valid term: a message must come and the model
            // keeps the old one.
            if (kind == Kind::Term && !(meant->units(0) >= 1 && meant->units(0) <= 999))
                termOutOfRange = true;
            else
                setModel(edit, *meant);
        }
        // Three ways to go wrong: a typed text without meaning accepted in silence, a good entry
        // refused, or a term out of range accepted in silence.
        if (typedEntry && mustRefuse && messages.isEmpty())
            failure = QStringLiteral("taken without a word");
        else if (typedEntry && meant && !termOutOfRange && !messages.isEmpty() && !invalidResults)
            failure = QStringLiteral("refused with \"%1\"").arg(messages.first().text);
        else if (termOutOfRange && messages.isEmpty())
            failure = QStringLiteral("a term out of range taken without a word");
        if (invalidResults) {
            // The loud failure puts the start values back into the shown boxes.
            const int mode = Child<TRadioGroup>(w.get(), "rgCalculate")->ItemIndex();
            // Comes after setModel, so the start values win over the entry just made. The quantity
            // that the mode computes has no visible box and keeps its value.
            if (mode != 1)
                model.loanCents = Model().loanCents;
            if (mode != 3)
                model.term = Model().term;
            if (mode != 2)
                model.rateMilli = Model().rateMilli;
            if (mode != 0)
                model.paymentCents = Model().paymentCents;
        }
        // The calculation must still stand on the term from before this step.
        if (termOutOfRange)
            QCOMPARE(w->calcState().LastTerm, double(before.term));
        if (failure.isEmpty() && typedEntry && edit->hasFocus()) {
            // A refused entry keeps the focus: the user types the value the box holds anew.
            const long long units = kind == Kind::Rate ? model.rateMilli : kind == Kind::Term ? model.term
                                  : edit->objectName() == QLatin1String("edtLoan") ? model.loanCents : model.paymentCents;
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            // Written with all the places it needs, since a rounded value would change what the
            // box holds. It must be accepted without a message, and leaving the box lets
            // checkBoxes look at it again.
            type(edit, numberText(*form, kind, units, true));
            const qsizetype shownMessages = boxes->requests.size();
            QTest::keyClick(edit, Qt::Key_Tab);
            if (boxes->requests.size() != shownMessages)
                failure = QStringLiteral("the value held, typed anew, refused with \"%1\"").arg(boxes->requests.last().text);
        }
        if (failure.isEmpty())
            failure = checkBoxes();
        if (failure.isEmpty())
            failure = checkTable();
        if (!failure.isEmpty()) {
            // Returns from the row at once, so the window and the recorder stay until the next row
            // clears them.
            QFAIL(qPrintable(QStringLiteral("%1 at step %2 in %3 after:\n  %4").arg(failure).arg(step).arg(locale, log.join(QLatin1String("\n  ")))));
        }
    }
    w.reset();
    boxes.reset();
}

MRT_TEST_MAIN(tst_RandomSession)
#include "tst_random_session.moc"

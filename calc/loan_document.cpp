/*
 * Writes a loan's terms as JSON and reads them back, so LoanJson and ParseLoan must agree on every
 * key, unit and meaning. ReadLoanFile passes a file's bytes to ParseLoan, which runs the shared
 * strict readers over them in turn and fills the terms field by field. Whatever those readers
 * refuse is thrown on as an ELoanFile, the one type ReadFile is told to catch and complete with
 * the file's name. A loan with rate changes is also amortized once as a trial before it is
 * returned.
 */
#include "calc/loan_document.h"

#include "calc/json_reading.h"
#include "calc/loan_choices.h"

#include <QCoreApplication>
#include <QJsonDocument>

namespace {

using namespace JsonReading;

// Payment numbers reach as far as weekly payments over the longest term.
const int MaxPaymentNumber = PaymentsIn(MaxScheduleMonths, PaymentFrequency::Weekly);

// For refusals that only a loan file knows; the shared readers throw EDocumentFile instead.
[[noreturn]] void Refuse(const QString &reason)
{
    throw ELoanFile(reason);
}

// Writes the year-month-day form, such as 2024-03-01, that the reader's Date parses.
QJsonValue DateJson(const QDate &date)
{
    return date.toString(Qt::ISODate);
}

// An extra or a rate change falls on a date or on a payment by its number, never both.
QJsonObject WithWhen(QJsonObject object, const QDate &date, int payment)
{
    if (date.isValid())
        object.insert(QStringLiteral("date"), DateJson(date));
    else
        object.insert(QStringLiteral("payment"), payment);
    return object;
}

// Where one dated or numbered event falls, on its way from the JSON into a OneOffExtra or a
// RateChange.
struct When
{
    QDate date; // invalid where it falls on `payment`
    int payment = 0;
};

// `first` is the first payment it may fall on, and the number a dated one keeps.
When ParseWhen(const QJsonObject &object, int first, const QString &where)
{
    const bool dated = object.contains(QStringLiteral("date"));
    // Equal answers mean both keys or neither, so one comparison refuses both cases.
    if (dated == object.contains(QStringLiteral("payment")))
        Refuse(QCoreApplication::translate("LoanDocument", "%1 has neither a \"date\" nor a \"payment\", or both.").arg(where));
    if (dated)
        return {Date(object, QStringLiteral("date"), where), first};
    // The invalid date marks the event as numbered, the same test WithWhen makes when writing.
    return {QDate(), Whole(object, QStringLiteral("payment"), first, MaxPaymentNumber, where)};
}

QJsonObject OneOffJson(const OneOffExtra &extra)
{
    // The extra's month is stored as "payment", and ParseOneOff hands that number back as the
    // constructor's first argument.
    return WithWhen({{QStringLiteral("amount"), extra.amount}}, extra.date, extra.month);
}

OneOffExtra ParseOneOff(const QJsonValue &value, const QString &where)
{
    const QJsonObject object = Object(value, where);
    const double amount = Number(object, QStringLiteral("amount"), 0, MaxLoanFileAmount, where);
    // A one-off extra may fall on the very first payment, hence 1.
    const When when = ParseWhen(object, 1, where);
    return OneOffExtra(when.payment, amount, when.date);
}

// Shared by LoanJson and ParseRule, so that the stored words cannot drift apart. They are file
// text and stay untranslated.
const QString RecastKey = QStringLiteral("recast");
const QString KeepPaymentKey = QStringLiteral("keep payment");

QJsonObject RateChangeJson(const RateChange &change)
{
    return WithWhen({{QStringLiteral("annualPercent"), change.annualPercent}}, change.date, change.payment);
}

RateChange ParseRateChange(const QJsonValue &value, const QString &where)
{
    const QJsonObject object = Object(value, where);
    const double percent = Number(object, QStringLiteral("annualPercent"), 0, MaxLoanFilePercent, where);
    // A numbered rate change may fall on payment 2 at the earliest, and a dated one carries 2 as
    // its number.
    const When when = ParseWhen(object, 2, where);
    return RateChange(when.payment, percent, when.date);
}

// A missing rule equals neither word, so it gets the same refusal as a wrong one.
RateChangeRule ParseRule(const QJsonObject &root, const QString &where)
{
    const QJsonValue value = root.value(QStringLiteral("rateChangeRule"));
    if (value == RecastKey)
        return RateChangeRule::Recast;
    if (value == KeepPaymentKey)
        return RateChangeRule::KeepPayment;
    Refuse(QCoreApplication::translate("LoanDocument", "%1 has a \"rateChangeRule\" that is none of \"%2\", \"%3\".")
               .arg(where, RecastKey, KeepPaymentKey));
}

// The changes the loan itself refuses: two on one payment, one after its last payment.
void CheckRateChanges(const AmortizationTerms &loan)
{
    // Without changes neither refusal can arise, and the schedule need not be worked out.
    if (loan.rateChanges.empty())
        return;
    try {
        // The schedule is thrown away; the call is made only for the error it may raise.
        Amortize(loan);
    } catch (const EScheduleError &error) {
        using Reason = EScheduleError::Reason;
        // Errors for other reasons are dropped on purpose of this test, so a loan whose schedule
        // fails for one of them still loads.
        if (error.reason == Reason::ChangesOnOnePayment || error.reason == Reason::ChangeAfterPayoff)
            Refuse(error.message());
    }
}

} // namespace

QByteArray LoanJson(const AmortizationTerms &loan)
{
    QJsonArray oneOffs;
    // The list keeps its order, which the reader restores and uses to number the extras in its
    // messages.
    for (const OneOffExtra &extra : loan.oneOffExtras)
        oneOffs.append(OneOffJson(extra));
    const QJsonObject extras{{QStringLiteral("eachPayment"), loan.monthlyExtra},
                             {QStringLiteral("eachPaymentFrom"), loan.monthlyExtraFrom},
                             {QStringLiteral("yearly"), loan.yearlyExtra},
                             {QStringLiteral("yearlyMonth"), loan.yearlyExtraMonth},
                             {QStringLiteral("oneOff"), oneOffs}};
    QJsonArray rateChanges;
    for (const RateChange &change : loan.rateChanges)
        rateChanges.append(RateChangeJson(change));
    // QJsonObject sorts its keys, so the order here does not set the order in the file. A loan
    // without a payment of its own stores null, not 0, which ParseLoan would refuse as below 0.01.
    const QJsonObject root{{QStringLiteral("format"), LoanFormatName},
                           {QStringLiteral("version"), LoanFormatVersion},
                           {QStringLiteral("loanAmount"), loan.principal},
                           {QStringLiteral("annualPercent"), loan.annualPercent},
                           {QStringLiteral("months"), loan.months},
                           {QStringLiteral("payment"), loan.payment ? QJsonValue(*loan.payment) : QJsonValue()},
                           {QStringLiteral("frequency"), FrequencyKey(loan.frequency)},
                           {QStringLiteral("compounding"), CompoundingKey(loan.compounding)},
                           {QStringLiteral("timing"), TimingKey(loan.timing)},
                           {QStringLiteral("loanDate"), DateJson(loan.loanDate)},
                           {QStringLiteral("firstPaymentDate"), DateJson(loan.firstDate)},
                           {QStringLiteral("amortizationMonths"), loan.amortizationMonths},
                           {QStringLiteral("balloon"), loan.balloon},
                           {QStringLiteral("interestOnlyMonths"), loan.interestOnlyMonths},
                           {QStringLiteral("extras"), extras},
                           {QStringLiteral("rateChanges"), rateChanges},
                           {QStringLiteral("rateChangeRule"),
                            loan.rateChangeRule == RateChangeRule::KeepPayment ? KeepPaymentKey : RecastKey}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// The terms are returned only when every value has passed, so a caller never gets a half-filled
// loan.
AmortizationTerms ParseLoan(const QByteArray &bytes)
{
    try {
        const QJsonObject root = Root(bytes, LoanFormatName, LoanFormatVersion,
                                      QCoreApplication::translate("LoanDocument", "It is no loan file."));
        const QString file = QCoreApplication::translate("LoanDocument", "The file");
        AmortizationTerms loan;
        loan.principal = Number(root, QStringLiteral("loanAmount"), 0.01, MaxLoanFileAmount, file);
        loan.annualPercent = Number(root, QStringLiteral("annualPercent"), 0, MaxLoanFilePercent, file);
        loan.months = Whole(root, QStringLiteral("months"), 1, MaxScheduleMonths, file);
        // Null leaves the payment unset. A missing key is undefined rather than null, so it goes
        // on to Number and is refused there.
        if (!root.value(QStringLiteral("payment")).isNull())
            loan.payment = Number(root, QStringLiteral("payment"), 0.01, MaxLoanFileAmount, file);
        loan.frequency = Frequency(root, QStringLiteral("frequency"), file);
        loan.compounding = CompoundingOf(root, QStringLiteral("compounding"), file);
        loan.timing = Timing(root, QStringLiteral("timing"), file);
        loan.loanDate = Date(root, QStringLiteral("loanDate"), file);
        loan.firstDate = Date(root, QStringLiteral("firstPaymentDate"), file);
        loan.amortizationMonths = Whole(root, QStringLiteral("amortizationMonths"), 0, MaxScheduleMonths, file);
        loan.balloon = Number(root, QStringLiteral("balloon"), 0, MaxLoanFileAmount, file);
        loan.interestOnlyMonths = Whole(root, QStringLiteral("interestOnlyMonths"), 0, MaxScheduleMonths, file);
        const QString extrasWhere = QCoreApplication::translate("LoanDocument", "The extras section");
        // Messages about values in here name the section instead of the file, as the keys stand
        // one level down.
        const QJsonObject extras = Object(root.value(QStringLiteral("extras")), extrasWhere);
        loan.monthlyExtra = Number(extras, QStringLiteral("eachPayment"), 0, MaxLoanFileAmount, extrasWhere);
        loan.monthlyExtraFrom = Whole(extras, QStringLiteral("eachPaymentFrom"), 1, MaxPaymentNumber, extrasWhere);
        loan.yearlyExtra = Number(extras, QStringLiteral("yearly"), 0, MaxLoanFileAmount, extrasWhere);
        loan.yearlyExtraMonth = Whole(extras, QStringLiteral("yearlyMonth"), 1, 12, extrasWhere);
        const QJsonArray oneOffs = Array(extras, QStringLiteral("oneOff"), 0, MaxPaymentNumber, extrasWhere);
        // Items are counted from 1 in messages, so the item at index 0 is "One-off extra 1".
        for (qsizetype i = 0; i < oneOffs.size(); ++i)
            loan.oneOffExtras.push_back(
                ParseOneOff(oneOffs.at(i), QCoreApplication::translate("LoanDocument", "One-off extra %1").arg(i + 1)));
        // Version 1 knew no rate changes.
        if (root.value(QStringLiteral("version")).toInt() >= 2) {
            // In a version 1 file both keys are passed over even if present, and the terms keep
            // their initial rule and an empty list. From version 2 on both are required.
            loan.rateChangeRule = ParseRule(root, file);
            const QJsonArray changes = Array(root, QStringLiteral("rateChanges"), 0, MaxPaymentNumber, file);
            for (qsizetype i = 0; i < changes.size(); ++i)
                loan.rateChanges.push_back(ParseRateChange(
                    changes.at(i), QCoreApplication::translate("LoanDocument", "Rate change %1").arg(i + 1)));
        }
        // Has to come last, since the trial schedule needs all the terms, the changes included.
        CheckRateChanges(loan);
        return loan;
    } catch (const EDocumentFile &error) {
        // Keeps the sentence and changes the type; ReadFile catches only ELoanFile here and would
        // let an EDocumentFile through without the file's name.
        Refuse(error.message());
    }
}

AmortizationTerms ReadLoanFile(const QString &path)
{
    // The order must be that of FileRefusals' members: unreadable, too large, not taken. In the
    // last, %2 receives ParseLoan's own sentence.
    const FileRefusals refusals{
        QCoreApplication::translate("LoanDocument", "The file %1 cannot be read: %2."),
        QCoreApplication::translate("LoanDocument", "The file %1 cannot be opened as a loan. It is far too large for a loan file."),
        QCoreApplication::translate("LoanDocument", "The file %1 cannot be opened as a loan. %2")};
    return ReadFile<ELoanFile>(path, MaxLoanFileBytes, refusals, ParseLoan);
}

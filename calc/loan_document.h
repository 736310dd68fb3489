#pragma once

#include "calc/amortization.h"
#include "platform/core/exceptions.h"

#include <QByteArray>
#include <QString>

// A schedule's loan as a file of its own: a JSON object naming its format and version, the loan,
// its choices, dates, every extra and, from version 2, its rate changes and what they do to the
// payment. Keys are English, numbers are JSON numbers and dates ISO 8601, whatever the user's
// regional settings. A file of version 1 reads as a loan whose rate never changes.

// The name under "format" that tells a loan file from any other.
inline const QString LoanFormatName = QStringLiteral("mirelton-loan");
// The suffix a loan file takes, without its dot.
inline const QString LoanFileSuffix = QStringLiteral("mrtloan");
inline constexpr int LoanFormatVersion = 2;
inline constexpr double MaxLoanFileAmount = 1e9;
inline constexpr double MaxLoanFilePercent = 1000;
// Far more than a loan with an extra for each of its payments takes; anything longer is no loan.
inline constexpr qint64 MaxLoanFileBytes = 1 << 20;

// Why a loan cannot be read: a sentence about the bytes, or one naming the file.
class ELoanFile : public Exception
{
public:
    using Exception::Exception;
};

QByteArray LoanJson(const AmortizationTerms &loan);
// Throws ELoanFile (a sentence to follow the file's name) for anything but a whole document of
// this version or older whose values all lie in the ranges the schedule window takes, and for
// rate changes the loan refuses: two on one payment, or one after the loan's last payment.
AmortizationTerms ParseLoan(const QByteArray &bytes);

// Reads the file; failures throw ELoanFile with a message that names the file. The window saves
// LoanJson through the save routine of the platform layer.
AmortizationTerms ReadLoanFile(const QString &path);

#include "calc/loan_document.h"

#include <cstddef>
#include <cstdint>

// Reads an arbitrary loan document; whatever it takes must write and read back the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    AmortizationTerms loan;
    try {
        loan = ParseLoan(QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    } catch (const ELoanFile &) {
        return 0;
    }
    const QByteArray written = LoanJson(loan);
    if (LoanJson(ParseLoan(written)) != written)
        __builtin_trap();
    return 0;
}

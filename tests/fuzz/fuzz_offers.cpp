#include "offers/core/offers_document.h"

#include <cstddef>
#include <cstdint>

// Reads an arbitrary offers document; whatever it takes must write and read back the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    OffersDocument document;
    try {
        document = ParseOffers(QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    } catch (const EOffersFile &) {
        return 0;
    }
    const QByteArray written = OffersJson(document);
    if (OffersJson(ParseOffers(written)) != written)
        __builtin_trap();
    return 0;
}

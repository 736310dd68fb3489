/*
 * Turns an exception into the message the window shows and the flag that tells it to reset the
 * inputs, translating the text at the moment of the call.
 */
#include "mainwindow/error_policy.h"

#include "platform/core/exceptions.h"

#include <QCoreApplication>

namespace {

// Line feed before carriage return, as the message has always been written.
const char *const InvalidResultsText = QT_TRANSLATE_NOOP("TfrmMain", "Valid results cannot be calculated using\n\r"
                                                                  "the variables you have entered.\n\r\n\r"
                                                                  "Please try again with reasonable values.");
const char *const UnidentifiedErrorText = QT_TRANSLATE_NOOP("TfrmMain", "An unidentified error has occurred.");

} // namespace

ErrorResponse ResponseTo(const std::exception &error)
{
    // The pointer form of the cast gives null for other types instead of throwing, and types
    // derived from EMathError match as well.
    if (dynamic_cast<const EMathError *>(&error))
        return {QCoreApplication::translate("TfrmMain", InvalidResultsText), true};
    return {QCoreApplication::translate("TfrmMain", UnidentifiedErrorText), false};
}

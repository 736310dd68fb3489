#pragma once

#include <QString>

#include <exception>

// What the main window does about an error that reached its handler: the message it shows, and
// whether the inputs go back to their start values and the table is calculated anew.
struct ErrorResponse
{
    QString message;
    bool resetInputs = false;
};

// An arithmetic failure means the values entered give no valid result, so they are reset; any
// other error is none the user can mend by typing, and the inputs stay.
ErrorResponse ResponseTo(const std::exception &error);

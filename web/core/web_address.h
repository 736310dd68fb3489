#pragma once

#include <QString>

// Whether an address a page hands on is an absolute http or https address with a host; Qt
// would read a file:// address without complaint.
bool IsWebAddress(const QString &address);

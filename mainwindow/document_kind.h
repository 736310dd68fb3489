#pragma once

#include <QString>

// The program's two kinds of file, told by the format their JSON names, else by their suffix.
enum class DocumentKind { Loan, Offers, Foreign };

// What the file at `path` holds. A file that names neither format goes by its suffix, so that
// a damaged file of ours still gets the reader's own reason; anything else is foreign.
DocumentKind DocumentKindOf(const QString &path);

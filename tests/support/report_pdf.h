#pragma once

#include "platform/print/report.h"

#include <QFile>
#include <QString>

// The prepared report written as a PDF at `path`, to be read back with poppler; false where the
// file cannot be opened.
inline bool WriteReportPdf(const TQuickRep &report, const QString &path)
{
    QFile pdf(path);
    if (!pdf.open(QIODevice::WriteOnly))
        return false;
    report.WritePdf(pdf, QStringLiteral("test"));
    return true;
}

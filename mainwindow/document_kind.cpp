/*
 * Sorts a file into loan, offers or foreign by the format name in its JSON, and turns to the
 * suffix when the file cannot be opened or names neither format.
 */
#include "mainwindow/document_kind.h"

#include "calc/loan_document.h"
#include "offers/core/offers_document.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

DocumentKind DocumentKindOf(const QString &path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        // No file of ours is longer; reading further only costs time.
        const QJsonDocument json = QJsonDocument::fromJson(file.read(MaxOffersFileBytes + 1));
        // A file cut off at the limit no longer parses; the null document then yields an empty
        // format, and the suffix decides.
        const QString format = json.object().value(QStringLiteral("format")).toString();
        if (format == LoanFormatName)
            return DocumentKind::Loan;
        if (format == OffersFormatName)
            return DocumentKind::Offers;
    }
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.compare(LoanFileSuffix, Qt::CaseInsensitive) == 0)
        return DocumentKind::Loan;
    if (suffix.compare(OffersFileSuffix, Qt::CaseInsensitive) == 0)
        return DocumentKind::Offers;
    return DocumentKind::Foreign;
}

/*
 * Feeds the loan and offers parsers documents spoilt in one place and reads the message of the
 * exception they throw. The builders write a valid document with the program's own writer, let a
 * callback alter its JSON and return the bytes. Each data row joins such bytes to a language,
 * words the message must hold and a file key it must not. The test installs that language's
 * translator before it parses, and cleanup takes it out again after every row.
 */
#include "calc/loan_document.h"
#include "offers/core/offers_document.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QTranslator>

#include <functional>

// A refused loan or offers file tells what is wrong in the reader's language: its fields by the
// words the windows use, never by the file's English keys, which English alone shows as they are.

namespace {

using Spoil = std::function<void(QJsonObject &)>;

// Starts from what LoanJson writes, so the callback's change is the one difference from a written
// file. The single one-off extra gives SetInFirst an entry to alter.
QByteArray LoanBytes(const Spoil &spoil)
{
    AmortizationTerms loan;
    loan.principal = 200000;
    loan.annualPercent = 6.5;
    loan.months = 360;
    loan.loanDate = QDate(2027, 1, 1);
    loan.firstDate = QDate(2027, 2, 1);
    loan.oneOffExtras = {OneOffExtra(12, 1000)};
    QJsonObject root = QJsonDocument::fromJson(LoanJson(loan)).object();
    spoil(root);
    return QJsonDocument(root).toJson();
}

QByteArray OffersBytes(const Spoil &spoil)
{
    Offer offer;
    offer.name = QStringLiteral("A");
    offer.loanAmount = 200000;
    offer.annualPercent = 6.5;
    offer.loanDate = QDate(2027, 1, 1);
    offer.firstDate = QDate(2027, 2, 1);
    QJsonObject root = QJsonDocument::fromJson(OffersJson(OffersDocument{{offer}, 7})).object();
    spoil(root);
    return QJsonDocument(root).toJson();
}

// Sets a key of the first object in the list `list` holds.
void SetInFirst(QJsonObject &root, const QString &list, const QString &key, const QJsonValue &value)
{
    // Qt's JSON values are copies, so the changed object goes back into the list and the list back
    // into root; otherwise the change would be lost. The list must already have an entry, since
    // replace() needs an existing index.
    QJsonArray items = root.value(list).toArray();
    QJsonObject first = items.at(0).toObject();
    first.insert(key, value);
    items.replace(0, first);
    root.insert(list, items);
}

// Gives an empty string when the document is accepted, which then fails the row because the
// expected words are not found. Any other exception type passes through.
QString LoanRefusal(const QByteArray &bytes)
{
    try {
        ParseLoan(bytes);
    } catch (const ELoanFile &error) {
        return error.message();
    }
    return QString();
}

QString OffersRefusal(const QByteArray &bytes)
{
    try {
        ParseOffers(bytes);
    } catch (const EOffersFile &error) {
        return error.message();
    }
    return QString();
}

} // namespace

class tst_FileRefusals : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void refusalNamesTheField_data();
    void refusalNamesTheField();

private:
    // Owned here because installTranslator() does not take ownership; it has to live as long as it
    // is installed.
    std::unique_ptr<QTranslator> m_translator;
};

void tst_FileRefusals::cleanup()
{
    // Runs after a failed row too, so one row's language does not leak into the next. If loading
    // failed the translator was never installed, and removing it does nothing.
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
}

void tst_FileRefusals::refusalNamesTheField_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("offers");
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("key");
    const auto term = [](QJsonObject &root) { root.insert(QStringLiteral("months"), 5000); };
    const auto noTiming = [](QJsonObject &root) { root.remove(QStringLiteral("timing")); };
    // The one-off already names payment 12; adding a date gives it both. The list sits inside
    // "extras", so that object is changed as a copy and put back.
    const auto oneOffBoth = [](QJsonObject &root) {
        QJsonObject extras = root.value(QStringLiteral("extras")).toObject();
        SetInFirst(extras, QStringLiteral("oneOff"), QStringLiteral("date"), QStringLiteral("2030-01-01"));
        root.insert(QStringLiteral("extras"), extras);
    };
    const auto points = [](QJsonObject &root) { SetInFirst(root, QStringLiteral("offers"), QStringLiteral("pointsPercent"), 50); };
    const auto rateText = [](QJsonObject &root) {
        SetInFirst(root, QStringLiteral("offers"), QStringLiteral("annualPercent"), QStringLiteral("6,5"));
    };
    // English is the exception: its message shows the key itself, so the key column stays empty.
    // The term of 5000 lies above the 999 the message quotes.
    QTest::newRow("English names the key as the file has it")
        << QStringLiteral("en") << LoanBytes(term) << false << QStringLiteral("\"months\" outside 1 to 999") << QString();
    QTest::newRow("German term out of range")
        << QStringLiteral("de") << LoanBytes(term) << false << QStringLiteral("„Laufzeit (Monate)“ einen Wert außerhalb")
        << QStringLiteral("months");
    QTest::newRow("German timing missing")
        << QStringLiteral("de") << LoanBytes(noTiming) << false << QStringLiteral("keine Angabe „Fälligkeit“")
        << QStringLiteral("timing");
    // The key is matched as a plain substring; the French "paiement" does not contain "payment",
    // so a translated word would not trip the check.
    QTest::newRow("French one-off with a date and a payment")
        << QStringLiteral("fr") << LoanBytes(oneOffBoth) << false << QStringLiteral("ni date ni numéro d'échéance")
        << QStringLiteral("payment");
    QTest::newRow("French offer's rate as text")
        << QStringLiteral("fr") << OffersBytes(rateText) << true << QStringLiteral("taux d'intérêt")
        << QStringLiteral("annualPercent");
    QTest::newRow("Spanish offer's points out of range")
        << QStringLiteral("es") << OffersBytes(points) << true << QStringLiteral("tiene en «puntos (%)» un valor fuera")
        << QStringLiteral("pointsPercent");
    QTest::newRow("Spanish term out of range")
        << QStringLiteral("es") << LoanBytes(term) << false << QStringLiteral("«plazo (meses)»") << QStringLiteral("months");
}

void tst_FileRefusals::refusalNamesTheField()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, offers);
    QFETCH(QString, named);
    QFETCH(QString, key);
    m_translator = std::make_unique<QTranslator>();
    // The file name is built from the row's language, "de" giving mrtpro_de. English goes through
    // the same step, so it needs a translation file as well.
    QVERIFY(m_translator->load(QStringLiteral("mrtpro_") + language, QStringLiteral(":/translations")));
    QVERIFY(QCoreApplication::installTranslator(m_translator.get()));
    // Must follow the installation: the helpers return finished text, which a translator installed
    // later could not change.
    const QString refusal = offers ? OffersRefusal(bytes) : LoanRefusal(bytes);
    QVERIFY2(refusal.contains(named), qPrintable(refusal));
    // Skipped for an empty key, because every string contains the empty one and the check would
    // always fail.
    if (!key.isEmpty())
        QVERIFY2(!refusal.contains(key), qPrintable(refusal));
}

QTEST_GUILESS_MAIN(tst_FileRefusals)
#include "tst_file_refusals.moc"

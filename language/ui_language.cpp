#include "language/ui_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The languages the program's own texts are translated to, beside English.
const QStringList Translated{QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")};

// The first language of the list the program speaks. QTranslator::load() would look past an
// English entry to a later one it has a file for, and so show German to someone who put
// English first.
QString Chosen(const QStringList &uiLanguages)
{
    for (const QString &name : uiLanguages) {
        const QString language = QLocale(name).name().section(u'_', 0, 0);
        if (language == QLatin1String("en"))
            return {};
        if (Translated.contains(language))
            return language;
    }
    return {};
}

bool Install(QCoreApplication &app, const QString &file, const QString &folder)
{
    auto *translator = new QTranslator(&app);
    if (translator->load(file, folder) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace

void InstallEnglish(QCoreApplication &app)
{
    Install(app, QStringLiteral("mrtpro_en"), QStringLiteral(":/translations"));
}

QString InstallUiLanguage(QCoreApplication &app)
{
    const QString language = Chosen(QLocale::system().uiLanguages());
    if (language.isEmpty() || !Install(app, QStringLiteral("mrtpro_") + language, QStringLiteral(":/translations"))) {
        InstallEnglish(app);
        return {};
    }
    // Qt's file, print and colour dialogs and the message boxes' buttons; without it they stay
    // English and the program's own texts still show.
    Install(app, QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return language;
}

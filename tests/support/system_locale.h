#pragma once

#include <QByteArray>
#include <QLocale>
#include <QTest>

#include <clocale>

// Sets the C library's locale for the scope, as a desktop session does for the program (Qt reads
// it from the environment at start-up); the one before comes back at the end.
class SystemLocale
{
public:
    explicit SystemLocale(const char *name)
        : m_previous(std::setlocale(LC_ALL, nullptr))
        , m_installed(std::setlocale(LC_ALL, name) != nullptr)
    {
    }
    ~SystemLocale() { std::setlocale(LC_ALL, m_previous.constData()); }
    SystemLocale(const SystemLocale &) = delete;
    SystemLocale &operator=(const SystemLocale &) = delete;

    bool installed() const { return m_installed; }

private:
    QByteArray m_previous;
    bool m_installed;
};

// A desktop's regional settings for the scope: the C library's locale and Qt's default locale,
// both as they were again at the end, on every path out of a test.
class DesktopLocale
{
public:
    DesktopLocale(const char *system, const QLocale &locale)
        : m_system(system)
    {
        QLocale::setDefault(locale);
    }
    ~DesktopLocale() { QLocale::setDefault(m_previous); }
    DesktopLocale(const DesktopLocale &) = delete;
    DesktopLocale &operator=(const DesktopLocale &) = delete;

    bool installed() const { return m_system.installed(); }

private:
    QLocale m_previous; // taken before the constructor sets another
    SystemLocale m_system;
};

// Sets the C library's locale for the rest of the scope, or fails the test naming the locale
// that this machine lacks; the install script generates the ones the tests use.
#define MRT_USE_SYSTEM_LOCALE(name)                                                                \
    SystemLocale systemLocale_(name);                                                              \
    if (!systemLocale_.installed())                                                                \
        QFAIL("The locale " name " is not installed here: run scripts/install-deps.sh");

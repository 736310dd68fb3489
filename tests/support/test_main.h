#pragma once

#include "language/ui_language.h"
#include "platform/widgets/application.h"

#include <QTest>

// QTEST_MAIN for widget tests: the program's own application object, so exceptions that
// escape event handlers take the same road as in the program. A test speaks another language
// only when its registration names one in LANGUAGE, so a run on other regional settings stays
// English.
#define MRT_TEST_MAIN(TestClass)                                                                   \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        TApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        if (!qEnvironmentVariableIsEmpty("LANGUAGE"))                                              \
            InstallUiLanguage(app);                                                                \
        else                                                                                       \
            InstallEnglish(app);                                                                   \
        TestClass test;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

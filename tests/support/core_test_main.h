#pragma once

#include "language/ui_language.h"

#include <QCoreApplication>
#include <QTest>

// QTEST_GUILESS_MAIN for tests of English texts that count ("1 month", "300 months"): the
// English plural forms come from a translation file, as in the program.
#define MRT_CORE_TEST_MAIN(TestClass)                                                              \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        QCoreApplication app(argc, argv);                                                          \
        InstallEnglish(app);                                                                       \
        TestClass test;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

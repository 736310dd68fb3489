#pragma once

#include "platform/widgets/application.h"

#include <QTest>

// QTEST_MAIN for widget tests: the program's own application object, so exceptions that
// escape event handlers take the same road as in the program.
#define MRT_TEST_MAIN(TestClass)                                                                   \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        TApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestClass test;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

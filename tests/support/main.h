#pragma once

#include "ui/hooks.h"

#include <QApplication>
#include <QTest>

// A test's main: QTEST_MAIN's, with the hooks that the program makes before its first control.
#define PROGRAM_TEST_MAIN(TestObject)                                                                        \
    int main(int argc, char* argv[])                                                                         \
    {                                                                                                        \
        QTest::Internal::callInitMain<TestObject>();                                                         \
        QApplication application(argc, argv);                                                                \
        application.setAttribute(Qt::AA_Use96Dpi, true);                                                     \
        ui::installHooks();                                                                                  \
        TestObject test;                                                                                     \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&test, argc, argv);                                                              \
    }

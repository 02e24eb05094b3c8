#pragma once
// main() for the window tests: the program's own application object, so
// errors escaping a handler reach the error report as they do in use, and
// Qt's test mode for standard paths, so no skin of the machine's user is
// picked up.

#include "SrokovedApplication.h"

#include <QStandardPaths>
#include <QTest>

#define SROKOVED_WINDOW_TEST_MAIN(TestClass)                                                      \
    int main(int argc, char* argv[])                                                               \
    {                                                                                              \
        QStandardPaths::setTestModeEnabled(true);                                                  \
        SrokovedApplication application(argc, argv);                                               \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

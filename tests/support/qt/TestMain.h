#pragma once

#include "TApplication.h"

#include <QTest>

// Like QTEST_MAIN, but with the application object the program itself runs on.
#define TAPPLICATION_TEST_MAIN(TestObject)                                                         \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        TApplication application(argc, argv);                                                      \
        TestObject test;                                                                           \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

#include "TApplication.h"

#include <gtest/gtest.h>

#include <clocale>

// The application object the program itself runs on, in the user's locale.
int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    std::setlocale(LC_ALL, "");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

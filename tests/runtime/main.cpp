#include <gtest/gtest.h>

#include <clocale>

// The user's locale is in force, as it is in the program: nothing may depend on it.
int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

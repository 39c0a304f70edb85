/*
 * Parses the GoogleTest flags, then runs the tests under one QApplication and one
 * UnansweredModalGuard that outlive them all.
 */
#include "tests/support/ModalAnswer.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no display.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    QApplication application(argc, argv);
    const UnansweredModalGuard guard;
    return RUN_ALL_TESTS();
}

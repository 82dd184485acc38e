#include <gtest/gtest.h>

#include <QCoreApplication>

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Image format plugins (JPEG) are found through the application object.
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

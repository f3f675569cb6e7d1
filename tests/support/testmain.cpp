// Runs every test inside one QApplication on the offscreen platform.
#include "data/error.h"
#include "ui/messagebox.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    db::setStoredWithDiskErrorNotice(ui::ShowStoredWithDiskError);  // as the program does
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

/*
 * Checks that a save which cannot succeed reports the failure and leaves the old files as they
 * were. Each case puts a main window with a long text into a FaultFolder, calls both save
 * functions and compares the files with what stood there before. Where the fault cannot be made,
 * as when mounting is not permitted, the case is skipped with the reason.
 */
#include "app/SettingsProfile.h"
#include "tests/faults/FaultFolder.h"
#include "tests/gui/MainWindowDriver.h"
#include "tests/support/ModalAnswer.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPlainTextEdit>

#include <gtest/gtest.h>
#include <memory>

namespace {


// A text far longer than the space a full disk leaves.
QByteArray longText()
{
    QByteArray text;
    for (int line = 0; line < 2000; ++line)
        text += "x^2+" + QByteArray::number(line) + "\n";
    return text;
}

struct FaultCase {
    const char* name;
    Fault fault;
};

// GoogleTest finds this by argument-dependent lookup and prints the name of the row instead of its
// raw bytes.
void PrintTo(const FaultCase& row, std::ostream* out) { *out << row.name; }

class SaveFault : public testing::TestWithParam<FaultCase> {
protected:
    void TearDown() override
    {
        window.reset();
        // The process must leave the folder before its destructor unmounts it, or its working
        // directory would stay inside the detached mount.
        QDir::setCurrent(QFileInfo(folder->path()).path());
        folder.reset();
    }

    // Declared before the window, so it is constructed first and destroyed last.
    const WorkingDirectory directory;
    std::unique_ptr<CalcWindow> window = startMainWindow();
    std::unique_ptr<FaultFolder> folder;
};


TEST_P(SaveFault, KeepsTheOldFileWholeAndReportsTheFailure)
{
    const FaultCase& c = GetParam();
    // Created before the skip below, because TearDown also runs for a skipped test and uses the
    // folder.
    folder = std::make_unique<FaultFolder>(QDir::currentPath());
    if (const auto reason = folder->make(c.fault, oldSession, oldProfile))
        GTEST_SKIP() << *reason;
    editWindow(*window).setPlainText(QString::fromLatin1(longText()));
    QDir::setCurrent(folder->path());

    std::string boxTitle;
    // Has to be in place before the saves, since a modal box would otherwise wait for a click that
    // nobody makes.
    ModalAnswer box([&boxTitle](QWidget& modal) {
        auto* message = qobject_cast<QMessageBox*>(&modal);
        ASSERT_NE(message, nullptr);
        boxTitle = message->windowTitle().toStdString();
        message->button(QMessageBox::Ok)->click();
    });
    EXPECT_FALSE(window->saveSettings());
    EXPECT_FALSE(window->saveLastSession());

    EXPECT_TRUE(box.seen()) << "a box reports the failure";
    EXPECT_EQ(boxTitle, "Tolvanix Version 0.1a - Freeware Calculator");
    const bool inTheWay = c.fault == Fault::directoryInTheWay;
    // fileBytes gives nothing for a directory. In the other cases every old byte must remain,
    // which a save that empties the file before writing would not achieve.
    EXPECT_EQ(fileBytes("LastSess"), inTheWay ? std::nullopt : std::optional(oldSession));
    EXPECT_EQ(fileBytes(profileName), inTheWay ? std::nullopt : std::optional(oldProfile));
    EXPECT_EQ(QFileInfo("LastSess").isDir(), inTheWay);
    EXPECT_EQ(QFileInfo(profileName).isDir(), inTheWay);
}

INSTANTIATE_TEST_SUITE_P(Faults, SaveFault,
                         testing::Values(FaultCase{"readOnlyFolder", Fault::readOnlyFolder},
                                         FaultCase{"directoryInTheWay", Fault::directoryInTheWay},
                                         FaultCase{"fullDisk", Fault::fullDisk}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

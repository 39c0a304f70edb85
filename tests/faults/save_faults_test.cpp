/*
 * Makes saving fail in a folder that holds an old session and profile, and checks what the main
 * window reports and what stays on disk. Each test builds the faulty folder, fills the edit window
 * with a long text and then makes the folder current, so that the relative file names lead into
 * it. One test calls the two saves directly; the other goes through the close and its boxes. A
 * fault that cannot be made skips the test with the reason given.
 */
#include "app/program_entry.h"
#include "app/settings_profile.h"
#include "tests/faults/FaultFolder.h"
#include "tests/gui/ModalAnswers.h"
#include "tests/gui/main_window_driver.h"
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
    // Each line has five fixed characters and one to four digits, which gives 16,890 bytes in all.
    QByteArray text;
    for (int line = 0; line < 2000; ++line)
        text += "x^2+" + QByteArray::number(line) + "\n";
    return text;
}

struct FaultCase {
    const char* name;
    Fault fault;
    const char* why;  // what the close says of the session it cannot save
};

// GoogleTest finds this by argument-dependent lookup and names the row in its messages instead of
// dumping its bytes.
void PrintTo(const FaultCase& row, std::ostream* out) { *out << row.name; }

class SaveFault : public testing::TestWithParam<FaultCase> {
protected:
    // The window goes first, then the process steps out to the folder's parent, and only then is
    // the folder object destroyed. Each test has to create the folder, since its path is read
    // here.
    void TearDown() override
    {
        window.reset();
        QDir::setCurrent(QFileInfo(folder->path()).path());
        folder.reset();
    }

    // Declared before the window, so its folder is already current when the window starts and
    // stays so until the window is gone.
    const WorkingDirectory directory;
    std::unique_ptr<CalcWindow> window = startMainWindow();
    std::unique_ptr<FaultFolder> folder;
};

TEST_P(SaveFault, KeepsTheOldFileWholeAndReportsTheFailure)
{
    const FaultCase& c = GetParam();
    folder = std::make_unique<FaultFolder>(QDir::currentPath());
    if (const auto reason = folder->make(c.fault, oldSession, oldProfile))
        GTEST_SKIP() << *reason;
    editWindow(*window).setPlainText(QString::fromLatin1(longText()));
    QDir::setCurrent(folder->path());

    std::string boxTitle;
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
    // With a directory in the way both names belong to directories, so there are no bytes to read;
    // under the other faults the old contents must still be there byte for byte.
    const bool inTheWay = c.fault == Fault::directoryInTheWay;
    EXPECT_EQ(fileBytes("LastSess"), inTheWay ? std::nullopt : std::optional(oldSession));
    EXPECT_EQ(fileBytes(profileName), inTheWay ? std::nullopt : std::optional(oldProfile));
    EXPECT_EQ(QFileInfo("LastSess").isDir(), inTheWay);
    EXPECT_EQ(QFileInfo(profileName).isDir(), inTheWay);
}

TEST_P(SaveFault, CloseSaysWhyTheSessionIsNotSavedAndCancelKeepsTheText)
{
    folder = std::make_unique<FaultFolder>(QDir::currentPath());
    if (const auto reason = folder->make(GetParam().fault, oldSession, oldProfile))
        GTEST_SKIP() << *reason;
    editWindow(*window).setPlainText(QString::fromLatin1(longText()));
    QDir::setCurrent(folder->path());

    const bool endedByItself = runMessageLoop([&] {
        const ModalAnswers cancel({answerWithButton("OK"), answerWithButton("OK"), answerWithButton("Cancel")});
        pressKey(Qt::Key_F3);
        // Asserted because the texts of the second and third box are read below; a failure leaves
        // only this lambda.
        ASSERT_EQ(cancel.seen(), 3u) << "the close, the settings and the session are each asked about";
        EXPECT_EQ(cancel.answer(1).title(), programTitle);
        EXPECT_NE(cancel.answer(1).text().indexOf(profileName), -1) << cancel.answer(1).text().toStdString();
        const ModalAnswer& session = cancel.answer(2);
        EXPECT_EQ(session.title(), "Closing program");
        // For the full disk the text begins "Cannot save last session: No space left on device.
        // Press Cancel".
        EXPECT_EQ(session.text().toStdString(), std::string("Cannot save last session: ") + GetParam().why
                                                    + ". Press Cancel to keep program running, OK to let close");
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(editWindow(*window).toPlainText(), QString::fromLatin1(longText()));

        // The same three boxes come again, and this time OK on the last one lets the window close
        // and the loop end.
        const ModalAnswers letClose({answerWithButton("OK"), answerWithButton("OK"), answerWithButton("OK")});
        pressKey(Qt::Key_F3);
        EXPECT_EQ(letClose.seen(), 3u);
    });
    EXPECT_TRUE(endedByItself);
    EXPECT_FALSE(window->isVisible());
}

// The row's name becomes the end of the test's name, so it may hold only letters, digits and
// underscores and must differ from row to row.
INSTANTIATE_TEST_SUITE_P(
    Faults, SaveFault,
    testing::Values(FaultCase{"readOnlyFolder", Fault::readOnlyFolder, "Existing file LastSess is not writable"},
                    FaultCase{"directoryInTheWay", Fault::directoryInTheWay, "Filename refers to a directory"},
                    FaultCase{"fullDisk", Fault::fullDisk, "No space left on device"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

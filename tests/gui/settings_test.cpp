/*
 * Checks how the calculator window's settings travel between the running program and its profile
 * file, down to the single byte. Most tests enter a WorkingDirectory, write a profile or start
 * without one, build a CalcWindow, which loads the profile while it is constructed, and then look
 * at the widgets or read the file back. The order matters: the directory and the profile must be
 * there before the window, and an answer for a modal box before the step that opens the box. The
 * helpers at the top build the expected bytes by hand, so most expectations don't lean on the
 * program's own conversions.
 */
#include "ModalAnswers.h"
#include "main_window_driver.h"
#include "tests/support/garbage_profile.h"
#include "tests/support/ModalAnswer.h"
#include "app/program_entry.h"
#include "app/settings_profile.h"
#include "platform/Desktop.h"
#include "platform/IProfile.h"
#include "platform/WholeFile.h"
#include "resources/ResourceIds.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontDialog>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <sys/stat.h>

namespace {

using Bytes = std::string;

// Puts the lowest byte first, whatever the byte order of the host: 15 gives 0F 00 00 00. The step
// through an unsigned type makes the shifts of a negative number plain bit shifts, so -1 gives
// four FF bytes.
Bytes int32(std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    return {char(bits), char(bits >> 8), char(bits >> 16), char(bits >> 24)};
}

// Red, green and blue stand at offsets 4, 5 and 6 of a 16-byte record; the other thirteen bytes
// are zero, which the byte-for-byte comparisons rely on.
Bytes colorBytes(unsigned char red, unsigned char green, unsigned char blue)
{
    Bytes record(16, '\0');
    record[4] = char(red);
    record[5] = char(green);
    record[6] = char(blue);
    return record;
}

// Opens the profile anew at each call, so it sees what was saved and not what a window holds. The
// length is passed along because the values contain zero bytes, at which a plain C string would
// end.
Bytes stored(const char* key)
{
    const IProfile profile(profileName);
    const IString value = profile.elementWithKey(key, profileApplicationName);
    return Bytes(value.c_str(), value.length());
}

using Profile = std::map<std::string, Bytes>;

// Stores each value with its size, so zero bytes inside it survive. Keys that are already in the
// file but not in the map stay as they are.
void writeProfile(const Profile& values)
{
    IProfile profile(profileName);
    profile.setDefaultApplicationName(profileApplicationName);
    for (const auto& [key, value] : values)
        profile.addOrReplaceElementWithKey(key.c_str(), IString(value.data(), value.size()));
}

// A profile as a run that used these settings saves it: dark blue on yellow,
// degrees, minimise on, DejaVu Serif 15 italic bold, the tool bar left.
Profile storedSettings()
{
    const int height = desktopHeight();
    // FrameRect holds left, bottom, right and top, with the vertical values counted up from the
    // lower edge of the desktop. A top edge at 60 and a bottom edge at 560 are therefore stored as
    // height - 60 and height - 560.
    return {
        {"BackgroundColor", colorBytes(0x00, 0x00, 0xAA)},
        {"ForegroundColor", colorBytes(0xFF, 0xFF, 0x00)},
        {"Uses360DegSystem", int32(1)},
        {"UsesMultithreading", int32(1)},
        {"FrameRect", int32(40) + int32(height - 560) + int32(740) + int32(height - 60)},
        {"FontName", "DejaVu Serif"},
        {"FontSize", int32(15)},
        {"FontIsItalic", int32(1)},
        {"FontIsBold", int32(1)},
        {"ToolBarLocation", "\x02"},
    };
}

// Closes the program with F3 and OK, as a user ends a run.
void closeWithOk()
{
    const bool ended = runMessageLoop([] {
        // The answer must exist before the key is pressed, because F3 opens the confirmation box,
        // and it must live until the box is gone.
        const ModalAnswer ok(answerWithButton("OK"));
        pressKey(Qt::Key_F3);
    });
    EXPECT_TRUE(ended);
}

const char* const configurationItems[] = {"Set Toolbar Above", "Set Toolbar Below", "Set Toolbar Left",
                                          "Set Toolbar Right", "Use radians",       "Use degrees"};

// Returns the checked items in the order of configurationItems, tool-bar places before angle
// units, so that a test can compare the whole list with one expected vector.
std::vector<QString> checkedConfigurationItems(const CalcWindow& window)
{
    std::vector<QString> checked;
    for (const char* item : configurationItems) {
        if (menuItem(window, "Configuration", item).isChecked())
            checked.emplace_back(item);
    }
    return checked;
}

Qt::ToolBarArea toolBarArea(const CalcWindow& window) { return window.mainWindow()->toolBarArea(&toolBar(window)); }

}  // namespace

TEST(SettingsRecords, LayoutsOfTheValues)
{
    EXPECT_EQ(Bytes(colorRecord(IColor(0x12, 0x34, 0x56)).c_str(), 16), colorBytes(0x12, 0x34, 0x56));
    // The bytes outside offsets 4 to 6 are AB here, so a reader that took any of them into account
    // would give another colour.
    Bytes noisy(16, '\xAB');
    noisy[4] = '\x12';
    noisy[5] = '\x34';
    noisy[6] = '\x56';
    EXPECT_EQ(colorOfRecord(IString(noisy.data(), 16)), IColor(0x12, 0x34, 0x56)) << "reserved bytes are ignored";

    // A frame 300 wide and 200 high whose top edge is 50 below the top of a desktop 768 high.
    const IRectangle frame(10, 50, 310, 250);
    // With a desktop 768 high, the bottom edge at 250 is stored as 518 and the top edge at 50 as
    // 718.
    const Bytes record = int32(10) + int32(768 - 250) + int32(310) + int32(768 - 50);
    EXPECT_EQ(Bytes(frameRectRecord(frame, 768).c_str(), 16), record);
    EXPECT_EQ(frameRectOfRecord(IString(record.data(), 16), 768), frame);

    EXPECT_EQ(Bytes(toolBarLocationRecord(IToolBar::leftOfClient).c_str(), 1), "\x02");
}

TEST(Settings, SaveWritesTheTenValuesByteForByte)
{
    const WorkingDirectory directory;
    const auto window = startMainWindow();
    menuItem(*window, "Configuration", "Use radians").trigger();
    menuItem(*window, "Configuration", "Set Toolbar Right").trigger();
    // The command is only queued here. Without sendPostedEvents the profile would be read before
    // the save has run.
    window->postEvent(IEvent::command, CMD_SAVE_SETTINGS);
    QCoreApplication::sendPostedEvents();

    const QFont font = QApplication::font();
    const IRectangle frame = window->rect();
    const int height = desktopHeight();
    const std::pair<const char*, Bytes> expected[] = {
        {"BackgroundColor", colorBytes(0xFF, 0xFF, 0xFF)},
        {"ForegroundColor", colorBytes(0, 0, 0)},
        {"Uses360DegSystem", int32(0)},
        {"UsesMultithreading", int32(0)},
        {"FrameRect",
         int32(frame.left()) + int32(height - frame.bottom()) + int32(frame.right()) + int32(height - frame.top())},
        {"FontName", font.family().toStdString()},
        {"FontSize", int32(font.pointSize())},
        {"FontIsItalic", int32(0)},
        {"FontIsBold", int32(0)},
        {"ToolBarLocation", "\x03"},
    };
    // Whole strings are compared, so a value with a surplus or missing byte fails even if the rest
    // agrees.
    for (const auto& [key, bytes] : expected)
        EXPECT_EQ(stored(key), bytes) << key;
}

TEST(Settings, AngleUnitAndToolBarPlaceSurviveARestartWithTheirCheckMarks)
{
    const WorkingDirectory directory;
    {
        // The inner scope destroys the first window before the second is built, so that the second
        // can only know the settings from the profile.
        const auto first = startMainWindow();
        menuItem(*first, "Configuration", "Use radians").trigger();
        menuItem(*first, "Configuration", "Set Toolbar Right").trigger();
        closeWithOk();
        EXPECT_EQ(toolBarArea(*first), Qt::TopToolBarArea) << "the close moves the tool bar above after saving";
    }
    // The value is 3 for the right although the bar already stands above, which shows that the
    // place was saved before the close moved it.
    EXPECT_EQ(stored("ToolBarLocation"), "\x03");

    CalcWindow second(programTitle, WND_MAIN);
    EXPECT_TRUE(shownAboutBoxes().isEmpty());
    EXPECT_EQ(toolBarArea(second), Qt::RightToolBarArea);
    EXPECT_EQ(checkedConfigurationItems(second), (std::vector<QString>{"Set Toolbar Right", "Use radians"}));
    // Shows that the unit reaches the calculation and not just the menu: the sine of half pi is 1
    // in radians, while 1.5708 taken as degrees would give about 0.027.
    typeLines({"sin(pidiv2)"});
    pressKey(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(editWindow(second).toPlainText(), "sin(pidiv2) = 1\n");
}

TEST(Settings, LoadAppliesWhatIsStored)
{
    const WorkingDirectory directory;
    writeProfile(storedSettings());
    CalcWindow window(programTitle, WND_MAIN);
    const QPlainTextEdit& edit = editWindow(window);

    EXPECT_EQ(edit.palette().color(QPalette::Base), QColor(0x00, 0x00, 0xAA));
    EXPECT_EQ(edit.palette().color(QPalette::Text), QColor(0xFF, 0xFF, 0x00));
    EXPECT_EQ(window.minimizeWhileCalculating, 1);
    // The stored bottom-up values come back as top-down ones: height - (height - 60) is 60 for the
    // top edge, and 560 for the bottom edge in the same way.
    EXPECT_EQ(window.rect(), IRectangle(40, 60, 740, 560));
    EXPECT_EQ(edit.font().family(), "DejaVu Serif");
    EXPECT_EQ(edit.font().pointSize(), 15);
    EXPECT_TRUE(edit.font().italic());
    EXPECT_TRUE(edit.font().bold()) << "a stored 1 loads as bold too";
    EXPECT_EQ(toolBarArea(window), Qt::LeftToolBarArea);
    EXPECT_EQ(checkedConfigurationItems(window), (std::vector<QString>{"Set Toolbar Left", "Use degrees"}));
}

TEST(Settings, LoadSettingsCommandAppliesTheProfileWhileRunning)
{
    const WorkingDirectory directory;
    const auto window = startMainWindow();
    // Written only after the window is up, so the colours and the tool-bar place checked below
    // can't come from the load at the start.
    writeProfile(storedSettings());
    window->postEvent(IEvent::command, CMD_LOAD_SETTINGS);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(editWindow(*window).palette().color(QPalette::Base), QColor(0x00, 0x00, 0xAA));
    EXPECT_EQ(toolBarArea(*window), Qt::LeftToolBarArea);
}

TEST(Settings, BoldFontIsStoredAsThirtyTwo)
{
    const WorkingDirectory directory;
    const auto window = startMainWindow();
    const ModalAnswer bold([](QWidget& dialog) {
        auto& fonts = static_cast<QFontDialog&>(dialog);
        QFont chosen("DejaVu Sans", 13);
        chosen.setBold(true);
        fonts.setCurrentFont(chosen);
        fonts.accept();
    });
    menuItem(*window, "Configuration", "Set Font...").trigger();
    window->saveSettings();
    // 0x20 is 32, lowest byte first. The explicit length 4 is needed because the literal alone
    // would end at its first zero byte.
    EXPECT_EQ(stored("FontIsBold"), Bytes("\x20\0\0\0", 4));
    EXPECT_EQ(stored("FontSize"), int32(13));
}

// The load applies values as it reads them and keeps what it has applied when it fails. Colours
// come before the angle unit, the font after both, and the tool-bar place last. A missing FontName
// therefore leaves the colours and the unit in place, while a short BackgroundColor leaves nothing
// applied.
TEST(Settings, LoadStopsAtTheFirstValueThatIsMissingOrShort)
{
    struct Case {
        const char* name;
        std::string key;
        bool remove;  // else the value is one byte short
        bool colorsApplied;
        bool fontApplied;
    };
    const Case cases[] = {
        {"no FontName", "FontName", true, true, false},
        {"short background colour", "BackgroundColor", false, false, false},
        {"short tool-bar location", "ToolBarLocation", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Profile values = storedSettings();
        // With 0 stored, the check mark on "Use radians" tells whether the load got as far as the
        // angle unit; before that no unit is checked.
        values["Uses360DegSystem"] = int32(0);
        if (c.remove)
            values.erase(c.key);
        else
            values[c.key].pop_back();
        // Each case gets a directory of its own, as writeProfile adds to an existing file and
        // would keep a key that an earlier case had stored.
        const WorkingDirectory directory;
        writeProfile(values);
        // Must stand before the window, whose constructor runs the load and shows the failure box.
        const ModalAnswer failure(answerWithButton("OK"));
        CalcWindow window(programTitle, WND_MAIN);

        EXPECT_TRUE(failure.seen());
        EXPECT_EQ(failure.title(), programTitle);
        EXPECT_NE(failure.text().indexOf(QString::fromStdString(c.key)), -1) << failure.text().toStdString();
        const QPlainTextEdit& edit = editWindow(window);
        EXPECT_EQ(edit.palette().color(QPalette::Base) == QColor(0x00, 0x00, 0xAA), c.colorsApplied);
        EXPECT_EQ(edit.font().family() == "DejaVu Serif", c.fontApplied);
        EXPECT_EQ(toolBarArea(window), Qt::TopToolBarArea);
        EXPECT_FALSE(menuItem(window, "Configuration", "Set Toolbar Left").isChecked());
        EXPECT_EQ(menuItem(window, "Configuration", "Use radians").isChecked(), c.colorsApplied);
        EXPECT_TRUE(shownAboutBoxes().isEmpty());
    }
}

TEST(Settings, ToolBarLocationAboveThreeLeavesTheToolBarAbove)
{
    const WorkingDirectory directory;
    Profile values = storedSettings();
    values["ToolBarLocation"] = "\x07";
    writeProfile(values);
    CalcWindow window(programTitle, WND_MAIN);
    EXPECT_EQ(toolBarArea(window), Qt::TopToolBarArea);
    // The bar is above, yet "Set Toolbar Above" has no check mark, since the stored 7 selects none
    // of the four places. The angle unit, read earlier, still applies.
    EXPECT_EQ(checkedConfigurationItems(window), std::vector<QString>{"Use degrees"});
}

TEST(Settings, CloseWithOkSavesSettingsAndSessionCancelSavesNothing)
{
    const WorkingDirectory directory;
    const auto window = startMainWindow();
    menuItem(*window, "Configuration", "Set Toolbar Left").trigger();
    typeLines({"2+3"});
    // Both flags start false and are set only in the timer's function, so a loop that stops at
    // Cancel fails the checks after it.
    bool shownAfterCancel = false;
    bool closeAskedAgain = false;
    // Context object of the timer. It is declared outside the loop's function, because a timer
    // whose context is destroyed never fires, and after the two flags, so that it goes before the
    // variables the timer's function writes to.
    const QObject afterCancel;
    const bool ended = runMessageLoop([&] {
        const ModalAnswer cancel(answerWithButton("Cancel"));
        pressKey(Qt::Key_F3);
        EXPECT_TRUE(cancel.seen());
        EXPECT_FALSE(QFile::exists(profileName));
        // Neither the profile nor the session may have been created, not even empty.
        EXPECT_FALSE(QFile::exists("LastSess"));
        // Runs only while the loop goes on with the box gone; a stopped loop runs no box either.
        QTimer::singleShot(0, &afterCancel, [&] {
            shownAfterCancel = window->isVisible();
            const ModalAnswer ok(answerWithButton("OK"));
            pressKey(Qt::Key_F3);
            closeAskedAgain = ok.seen();
        });
    });
    EXPECT_TRUE(ended);
    EXPECT_TRUE(shownAfterCancel) << "the program runs on after Cancel";
    // Stops the test here, because the files read below exist only if the second close was
    // confirmed.
    ASSERT_TRUE(closeAskedAgain) << "and takes the next close";

    EXPECT_EQ(stored("ToolBarLocation"), "\x02");
    QFile session("LastSess");
    ASSERT_TRUE(session.open(QIODevice::ReadOnly));
    // The session file is the text of the edit window followed by one byte 1A.
    EXPECT_EQ(session.readAll(), QByteArray("2+3\x1A"));
    EXPECT_EQ(toolBarArea(*window), Qt::TopToolBarArea);
}

TEST(Settings, AbsurdStoredFrameOrFontSizeGivesTheFirstStartOnes)
{
    IRectangle firstStart;
    {
        const WorkingDirectory directory;
        // Measured in a directory without a profile, before the cases run, as the size to expect
        // when a stored one is refused.
        firstStart = startMainWindow()->rect();
    }
    const IRectangle ordinary(40, 60, 740, 560);
    struct Case {
        const char* name;
        IRectangle frame;
        std::int32_t fontSize;
        bool sizeKept;
        bool placeKept;
        bool fontSizeKept;
    };
    // Size, place and font size are judged separately. The huge frame is 32767 wide and high, the
    // negative one -300 by -200, and both lose their size but keep left and top. The frame off the
    // screen has an ordinary 700 by 500, so only its place is given up.
    const Case cases[] = {
        {"huge frame", IRectangle(10, 10, 32777, 32777), 15, false, true, true},
        {"negative size", IRectangle(400, 300, 100, 100), 15, false, true, true},
        {"off the screen", IRectangle(-5000, 60, -4300, 560), 15, true, false, true},
        {"font size -1", ordinary, -1, true, true, false},
        {"font size 0", ordinary, 0, true, true, false},
        {"font size 100000", ordinary, 100000, true, true, false},
    };
    const IRectangle desktop = availableDesktop();
    const int defaultFontSize = QApplication::font().pointSize();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WorkingDirectory directory;
        Profile values = storedSettings();
        const IString record = frameRectRecord(c.frame, desktopHeight());
        values["FrameRect"] = Bytes(record.c_str(), record.length());
        values["FontSize"] = int32(c.fontSize);
        writeProfile(values);
        CalcWindow window(programTitle, WND_MAIN);
        const IRectangle frame = window.rect();

        EXPECT_EQ(frame.width(), c.sizeKept ? c.frame.width() : firstStart.width());
        EXPECT_EQ(frame.height(), c.sizeKept ? c.frame.height() : firstStart.height());
        if (c.placeKept) {
            EXPECT_EQ(frame.left(), c.frame.left());
            EXPECT_EQ(frame.top(), c.frame.top());
        }
        // Strict comparisons, so a frame that merely touches the desktop's edge doesn't count as
        // visible. Checked for the kept places too.
        EXPECT_TRUE(frame.left() < desktop.right() && frame.right() > desktop.left() && frame.top() < desktop.bottom()
                    && frame.bottom() > desktop.top())
            << "partly on the desktop";
        const int shownSize = c.fontSizeKept ? c.fontSize : defaultFontSize;
        EXPECT_EQ(editWindow(window).font().pointSize(), shownSize);
        // The save takes the size from the window: a stored 100000 is replaced in the profile by
        // the default size.
        window.saveSettings();
        EXPECT_EQ(stored("FontSize"), int32(shownSize)) << "saved back as shown";
    }
}

TEST(Settings, ProfileOfOtherBytesIsReplacedAtTheNextConfirmedClose)
{
    const WorkingDirectory directory;
    ASSERT_TRUE(writeWholeFile(profileName, garbageProfile()));
    {
        const ModalAnswer unreadable(answerWithButton("OK"));
        const auto first = startMainWindow();
        EXPECT_TRUE(unreadable.seen()) << "the load says what it misses";
        menuItem(*first, "Configuration", "Set Toolbar Right").trigger();
        // The confirmed close has to write a readable profile over the foreign bytes; the stored
        // place below is read back from that file.
        closeWithOk();
    }
    EXPECT_EQ(stored("ToolBarLocation"), "\x03");

    // The tool bar's place is the last of the ten values the start reads.
    const UnansweredModalGuard noBox;
    const auto second = startMainWindow();
    EXPECT_EQ(toolBarArea(*second), Qt::RightToolBarArea);
}

TEST(Settings, PipeNamedLikeTheProfileNeverMakesTheProgramWait)
{
    const WorkingDirectory directory;
    // Opening a named pipe normally blocks until another process opens its other end, and here
    // nobody does. A plain open would hang the start as well as the save at the close.
    ASSERT_EQ(mkfifo(profileName, 0600), 0);
    const auto window = startMainWindow();
    const bool ended = runMessageLoop([] {
        // Two boxes follow one another: the close confirmation, then the message that the profile
        // could not be opened. Both answers must be ready before F3.
        const ModalAnswers close({answerWithButton("OK"), answerWithButton("OK")});
        pressKey(Qt::Key_F3);
        // Leaves the function if the second box never came, since answer(1) has something to tell
        // only about a box that was shown.
        ASSERT_EQ(close.seen(), 2u);
        EXPECT_EQ(close.answer(1).text().toStdString(), "TOLVANIX.INI: the profile cannot be opened");
    });
    // The program ends although its settings could not be saved.
    EXPECT_TRUE(ended);
}

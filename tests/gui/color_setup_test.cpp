/*
 * Opens colour set-up windows from the Configuration menu and works their lists and Apply button
 * by keyboard and mouse. A choice shows at once in the sample label, while the edit window's
 * palette changes only with Apply, so the tests compare the two palettes at each step. Controls
 * are found by their numeric ids, the same ones that the table of the resizing test explains.
 * Several set-up windows can be open together, and the fixture closes those that a test leaves
 * behind.
 */
#include "main_window_driver.h"
#include "platform/WindowId.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <map>

namespace {

const QColor darkBlue(0x00, 0x00, 0xAA);
const QColor yellow(0xFF, 0xFF, 0x00);
// Positions in the colour lists, counted from 0. choose() presses Down that many times after Home,
// so yellow takes six presses.
constexpr int whiteIndex = 0;
constexpr int yellowIndex = 6;
constexpr int blackIndex = 7;
constexpr int darkBlueIndex = 9;

QList<QWidget*> colorSetupWindows()
{
    // Windows that were closed may still wait for their deletion, so this is carried out first and
    // they are not counted as shown.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return shownWindowsTitled("Color setup");
}

// The user picks the entry with the keyboard: Home, then Down to it.
void choose(QComboBox& list, int index)
{
    // The keys reach the list as a real choice would, and Home makes the count of Down presses
    // right whatever entry was chosen before.
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(&list, Qt::Key_Down);
}

class ColorSetupTest : public MainWindowTest {
public:
    // Tests may end with set-up windows open, also after a failed assertion. They are closed here,
    // while the main window of the base class still exists, and the last call carries out the
    // deletions that closing has queued.
    ~ColorSetupTest() override
    {
        for (QWidget* open : colorSetupWindows())
            open->close();
        colorSetupWindows();
    }

protected:
    // Finds the new window by comparing the lists from before and after the command, since the
    // title is the same for all of them. It throws when no window was added, so a caller never
    // gets an old one.
    QWidget& openColorSetup()
    {
        const QList<QWidget*> before = colorSetupWindows();
        menuItem(*window, "Configuration", "Set Color...").trigger();
        for (QWidget* opened : colorSetupWindows()) {
            if (!before.contains(opened)) {
                // Waits until the window is on the screen, so that sizes, focus and keys mean
                // something to the caller.
                EXPECT_TRUE(QTest::qWaitForWindowExposed(opened));
                return *opened;
            }
        }
        throw std::runtime_error("no new colour set-up window");
    }
    QColor editColor(QPalette::ColorRole role) const { return edit.palette().color(role); }
};

}  // namespace

TEST_F(ColorSetupTest, ListsOpenWithTheEditWindowsColours)
{
    struct Case {
        const char* name;
        QColor background;  // invalid: as the first start left it
        int backgroundIndex;
        int textIndex;
    };
    const Case cases[] = {
        {"first start: white on black", QColor(), whiteIndex, blackIndex},
        {"a background that is none of the 16", QColor(1, 2, 3), -1, blackIndex},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This colour is set directly in the palette, because no entry of the lists could give it.
        // The background list then has no current entry, index -1, while the text list still finds
        // black at 7.
        if (c.background.isValid()) {
            QPalette palette = edit.palette();
            palette.setColor(QPalette::Base, c.background);
            edit.setPalette(palette);
        }
        QWidget& setup = openColorSetup();
        EXPECT_EQ(control<QComboBox>(setup, 2453).currentIndex(), c.backgroundIndex);
        EXPECT_EQ(control<QComboBox>(setup, 2454).currentIndex(), c.textIndex);
        const QLabel& sample = control<QLabel>(setup, 2451);
        EXPECT_EQ(sample.text(), "2.5*3-4");
        EXPECT_EQ(sample.palette().color(QPalette::Window), editColor(QPalette::Base));
        EXPECT_EQ(sample.palette().color(QPalette::WindowText), editColor(QPalette::Text));
        setup.close();
    }
}

TEST_F(ColorSetupTest, ChoosingChangesTheSampleAndApplySetsBothColours)
{
    QWidget& setup = openColorSetup();
    QComboBox& backgroundList = control<QComboBox>(setup, 2453);
    QComboBox& textList = control<QComboBox>(setup, 2454);
    const QLabel& sample = control<QLabel>(setup, 2451);

    choose(textList, yellowIndex);
    EXPECT_EQ(sample.palette().color(QPalette::WindowText), yellow);
    EXPECT_EQ(sample.palette().color(QPalette::Window), Qt::white) << "the background stays";
    EXPECT_EQ(editColor(QPalette::Text), Qt::black) << "the edit window waits for Apply";

    QTest::mouseClick(&control<QPushButton>(setup, 5), Qt::LeftButton);
    EXPECT_EQ(editColor(QPalette::Text), yellow);
    EXPECT_EQ(editColor(QPalette::Base), Qt::white) << "Apply sets the background from its list as well";
    EXPECT_TRUE(setup.isVisible()) << "the window stays open";

    // Now the other list is changed. The text list still stands at yellow, so the second Apply
    // writes yellow again and the colour from the first one survives.
    choose(backgroundList, darkBlueIndex);
    EXPECT_EQ(sample.palette().color(QPalette::Window), darkBlue);
    EXPECT_EQ(editColor(QPalette::Base), Qt::white);
    QTest::mouseClick(&control<QPushButton>(setup, 5), Qt::LeftButton);
    EXPECT_EQ(editColor(QPalette::Base), darkBlue);
    EXPECT_EQ(editColor(QPalette::Text), yellow);
}

TEST_F(ColorSetupTest, EachSetColorOpensAWindowThatGoesWhenClosed)
{
    openColorSetup();
    openColorSetup();
    ASSERT_EQ(colorSetupWindows().size(), 2);
    colorSetupWindows()[0]->close();
    EXPECT_EQ(colorSetupWindows().size(), 1);
}

TEST_F(ColorSetupTest, TabMovesBetweenTheListsAndApply)
{
    QWidget& setup = openColorSetup();
    setup.activateWindow();
    // Qt reports a focus widget only for the active window, so the checks below would see nothing
    // before the activation has come through.
    ASSERT_TRUE(QTest::qWaitFor([&setup] { return QApplication::activeWindow() == &setup; }));
    QComboBox& backgroundList = control<QComboBox>(setup, 2453);
    backgroundList.setFocus();
    QTest::keyClick(&backgroundList, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &control<QComboBox>(setup, 2454));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &control<QPushButton>(setup, 5));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The third Tab comes back to the start, which shows that no other control takes a turn.
    EXPECT_EQ(QApplication::focusWidget(), &backgroundList);
}

// A list's minimum height of four lines is room for its opened list; the
// closed field keeps its own height at the top of it.
TEST_F(ColorSetupTest, ListsShowAOneLineFieldWithRoomBelowForTheOpenedList)
{
    QWidget& setup = openColorSetup();
    const int lineHeight = QFontMetrics(window->mainWindow()->font()).height();
    for (unsigned long id : {2453ul, 2454ul}) {
        const QComboBox& field = control<QComboBox>(setup, id);
        // control() gives the closed field itself and findWindowById() the taller widget around it
        // that carries the id. With a line height of 16 the outer one must be at least 64 high,
        // while the field keeps the height it asks for and sits at the top.
        EXPECT_EQ(field.height(), field.sizeHint().height()) << id;
        EXPECT_EQ(field.y(), 0) << id;
        EXPECT_GE(findWindowById(setup, id)->height(), 4 * lineHeight) << id;
    }
}

// Of 60 more pixels across and 90 more down, columns 1, 6 and 10 take 20
// each and rows 1, 5 and 9 take 30 each.
TEST_F(ColorSetupTest, EnlargingTheWindowWidensTheOuterColumnsAndRowsInEqualParts)
{
    // right and down say how far the top left corner moves, wider and higher how much the size
    // grows. A control moves by the growth of the columns and rows before it and grows by that of
    // the ones it covers: the text group has column 1 to its left and covers column 6, so it moves
    // 20 and widens by 20, while the list in column 7 has both before it and moves 40.
    struct Moved {
        unsigned long id;
        int right, down, wider, higher;
    };
    const Moved moved[] = {
        {4, 20, 30, 20, 0},     // caption, columns 2 to 8
        {900, 20, 30, 0, 30},   // background group, rows 4 and 5
        {2453, 20, 30, 0, 30},  // background list, row 5
        {901, 20, 30, 20, 30},  // text group, columns 6 to 8
        {2454, 40, 30, 0, 30},  // text list, column 7
        {3, 20, 60, 0, 30},     // result group, rows 7 to 9
        {2451, 20, 60, 0, 0},   // sample, column 3, row 8
        {5, 40, 60, 0, 0},      // Apply, column 7, row 8
    };
    QWidget& setup = openColorSetup();
    std::map<unsigned long, QRect> before;
    for (const Moved& m : moved)
        before[m.id] = findWindowById(setup, m.id)->geometry();
    const QWidget& canvas = *static_cast<QMainWindow&>(setup).centralWidget();
    const QSize canvasBefore = canvas.size();

    setup.resize(setup.size() + QSize(60, 90));
    // The extra pixels are measured on the central widget, as this is the area that the columns
    // and rows divide.
    ASSERT_TRUE(QTest::qWaitFor([&] { return canvas.size() == canvasBefore + QSize(60, 90); }));
    // The area can have its new size before the controls have been placed again. Apply has to move
    // both ways, so a change of its geometry shows that the new layout has arrived.
    ASSERT_TRUE(QTest::qWaitFor([&] { return findWindowById(setup, 5)->geometry() != before[5]; }));
    for (const Moved& m : moved) {
        const QRect& was = before[m.id];
        // translated() moves the whole rectangle and adjusted() then moves its right and bottom
        // edges alone. The right edge of the text group thus goes 40 to the right, 20 from the
        // move and 20 from the growth.
        const QRect expected = was.translated(m.right, m.down).adjusted(0, 0, m.wider, m.higher);
        EXPECT_EQ(findWindowById(setup, m.id)->geometry(), expected) << m.id;
    }
}

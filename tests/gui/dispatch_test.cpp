/*
 * Triggers the items of the Configuration menu that work as choices, and checks both their effect
 * and their check marks. Within a test the cases go through one window in order, so each starts
 * from the state the case before has left.
 */
#include "main_window_driver.h"

#include <QAction>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

class DispatchTest : public MainWindowTest {
protected:
    QAction& configurationItem(const QString& item) { return menuItem(*window, "Configuration", item); }
};

const QString locationItems[] = {"Set Toolbar Above", "Set Toolbar Below", "Set Toolbar Left", "Set Toolbar Right"};

}  // namespace

TEST_F(DispatchTest, ToolBarItemMovesTheToolBarAndIsTheOnlyOneChecked)
{
    struct Case {
        QString item;
        Qt::ToolBarArea area;
    };
    // In this order: right then left, as a user who changes their mind.
    const Case cases[] = {
        {"Set Toolbar Right", Qt::RightToolBarArea},
        {"Set Toolbar Left", Qt::LeftToolBarArea},
        {"Set Toolbar Below", Qt::BottomToolBarArea},
        {"Set Toolbar Above", Qt::TopToolBarArea},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item.toStdString());
        configurationItem(c.item).trigger();
        EXPECT_EQ(window->mainWindow()->toolBarArea(&toolBar(*window)), c.area);
        // Goes through all four items, so a mark left over from the case before is noticed as well
        // as a missing one.
        for (const QString& item : locationItems)
            EXPECT_EQ(configurationItem(item).isChecked(), item == c.item) << item.toStdString();
    }
}

TEST_F(DispatchTest, AngleItemSwitchesTheUnitAndIsTheOnlyOneChecked)
{
    struct Case {
        QString item;
        QString other;
        QString expression;
        QString result;
    };
    // Each expression gives 1 in its own unit alone: sin(pidiv2) would be about 0.027 in degrees,
    // and sin(90) about 0.894 in radians. Radians come first because the program starts in
    // degrees, so both cases really switch.
    const Case cases[] = {
        {"Use radians", "Use degrees", "sin(pidiv2)", "sin(pidiv2) = 1"},
        {"Use degrees", "Use radians", "sin(90)", "sin(90) = 1"},
    };
    QPlainTextEdit& edit = editWindow(*window);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item.toStdString());
        configurationItem(c.item).trigger();
        EXPECT_TRUE(configurationItem(c.item).isChecked());
        EXPECT_FALSE(configurationItem(c.other).isChecked());
        // The angle items must not touch the marks of the tool-bar items, none of which has been
        // chosen in this window.
        EXPECT_FALSE(configurationItem("Set Toolbar Above").isChecked());

        edit.clear();
        typeLines({c.expression});
        pressKey(Qt::Key_Right, Qt::ControlModifier);
        EXPECT_EQ(edit.toPlainText(), c.result + "\n");
    }
}

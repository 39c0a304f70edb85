#include "command_driver.h"
#include "main_window_driver.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

const QString defaultText = "Enter expression/data to perform action on";

class InformationLineTest : public MainWindowTest {
public:
    QMenuBar& bar() const { return *window->mainWindow()->menuBar(); }
    QPoint titleCentre(const QString& menu) const
    {
        return bar().actionGeometry(submenu(*window, menu).menuAction()).center();
    }
    // Through the window, as the window system delivers it; the bar highlights what it is moved over.
    void pointAtTitle(const QString& menu)
    {
        QTest::mouseMove(window->mainWindow()->windowHandle(), bar().mapTo(window->mainWindow(), titleCentre(menu)));
    }
    void clickTitle(const QString& menu) { QTest::mouseClick(&bar(), Qt::LeftButton, {}, titleCentre(menu)); }
    void pointAtButton(int index) { QTest::mouseMove(toolBarButtons(*window)[index]); }
    // Away from where the menus open, which would highlight the item under the pointer.
    QPoint editCorner() const { return edit.viewport()->rect().bottomRight() - QPoint(10, 10); }
    void pointAtEditWindow() { QTest::mouseMove(edit.viewport(), editCorner()); }
    // Through the window as well, so that an open menu sees the click and closes.
    void clickEditWindow()
    {
        QTest::mouseClick(window->mainWindow()->windowHandle(), Qt::LeftButton, {},
                          edit.viewport()->mapTo(window->mainWindow(), editCorner()));
    }
    // To the open menu, or else to the widget with the focus, as the keyboard goes.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        if (QWidget* menu = QApplication::activePopupWidget())
            QTest::keyClick(menu, Qt::Key(key), modifiers);
        else
            pressKey(key, modifiers);
    }
    // No window manager runs on the offscreen platform to give the main window
    // and its edit window the focus back when a menu has closed; this does what it would.
    void giveBackTheFocus()
    {
        if (QApplication::activePopupWidget())
            return;
        if (QApplication::activeWindow() != window->mainWindow()) {
            window->mainWindow()->activateWindow();
            EXPECT_TRUE(waitUntil([this] { return QApplication::activeWindow() == window->mainWindow(); },
                                  std::chrono::seconds(5)));
        }
        if (!QApplication::focusWidget())
            edit.setFocus();
    }
    // Menus closed, the focus in the edit window and the pointer over it, wherever an earlier test left it.
    void startAfresh()
    {
        while (QApplication::activePopupWidget())
            QApplication::activePopupWidget()->close();
        giveBackTheFocus();
        edit.setFocus();
        pointAtEditWindow();
    }
};

using Action = std::function<void(InformationLineTest&)>;

struct Step {
    const char* what;
    Action act;
    QString shown;
};

struct Scenario {
    const char* name;
    std::vector<Step> steps;
};

TEST_F(InformationLineTest, ShowsALongTextOnlyWhileItsItemIsHighlightedOrPointedAt)
{
    const QString editMenu = "Editing operation in window";
    const QString undoItem = "Undo some text editing commands";
    const Scenario scenarios[] = {
        {"pointing at a menu title",
         {{"point at Edit", [](auto& t) { t.pointAtTitle("Edit"); }, defaultText},
          {"point at Operations", [](auto& t) { t.pointAtTitle("Operations"); }, defaultText},
          {"click into the edit window", [](auto& t) { t.clickEditWindow(); }, defaultText},
          {"type", [](auto&) { typeLines({"2"}); }, defaultText}}},
        {"a menu opened with the mouse",
         {{"click Edit", [](auto& t) { t.clickTitle("Edit"); }, editMenu},
          {"Down", [](auto& t) { t.press(Qt::Key_Down); }, undoItem},
          {"Escape", [](auto& t) { t.press(Qt::Key_Escape); }, editMenu},
          {"Escape again", [](auto& t) { t.press(Qt::Key_Escape); }, defaultText}}},
        {"a menu closed by a click into the edit window",
         {{"click Operations", [](auto& t) { t.clickTitle("Operations"); },
           "Operations on expression where text cursor is located"},
          {"Down", [](auto& t) { t.press(Qt::Key_Down); }, "Calculates an expression containing no unknowns"},
          {"click into the edit window", [](auto& t) { t.clickEditWindow(); }, defaultText},
          {"type", [](auto&) { typeLines({"2"}); }, defaultText}}},
        {"an item chosen with the keyboard",
         {{"Alt+E", [](auto& t) { t.press(Qt::Key_E, Qt::AltModifier); }, undoItem},
          {"Return", [](auto& t) { t.press(Qt::Key_Return); }, defaultText}}},
        {"a tool-bar button until the pointer leaves",
         {{"point at Calculate", [](auto& t) { t.pointAtButton(3); },
           "Calculates an expression containing no unknowns"},
          {"point into the edit window", [](auto& t) { t.pointAtEditWindow(); }, defaultText}}},
        {"a tool-bar button until the user types",
         {{"point at Paste", [](auto& t) { t.pointAtButton(2); },
           "Pastes the text from the clipboard at the cursor position."},
          {"type", [](auto&) { typeLines({"2"}); }, defaultText}}},
    };
    for (const Scenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.name);
        startAfresh();
        for (const Step& step : scenario.steps) {
            SCOPED_TRACE(step.what);
            giveBackTheFocus();
            step.act(*this);
            waitUntil([&] { return informationLine(*window) == step.shown; }, std::chrono::seconds(5));
            EXPECT_EQ(informationLine(*window).toStdString(), step.shown.toStdString());
        }
    }
    startAfresh();
}

}  // namespace

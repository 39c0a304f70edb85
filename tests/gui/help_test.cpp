/*
 * Checks the help from two sides: the window that the menus and F1 open, and the content of the
 * library behind it. The window tests ask for help through a menu and then read the source address
 * of the shown page, such as "panel:100", which is empty while no help window is visible. The
 * library tests open no window; they load the same library file and compare its panels with the
 * help tables and the accelerator table of the program.
 */
#include "main_window_driver.h"
#include "platform/HelpLibrary.h"
#include "platform/ResourceStore.h"
#include "platform/WholeFile.h"
#include "resources/HelpTableTypes.h"
#include "resources/ResourceIds.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString helpTitle = "Tolvanix - Help Window";

// A library that cannot be read is recorded as a failure here, and the caller goes on with empty
// bytes, so its own panel checks fail as well.
QByteArray programHelpLibrary()
{
    const std::optional<QByteArray> library = wholeFileBytes(TOLVANIX_HELP_LIBRARY);
    EXPECT_TRUE(library.has_value());
    return library.value_or(QByteArray());
}

// The help window on the desktop, or nullptr.
QWidget* shownHelpWindow() { return shownWindowTitled(helpTitle); }

QTextBrowser* helpPage()
{
    QWidget* help = shownHelpWindow();
    return help ? help->findChild<QTextBrowser*>() : nullptr;
}

QString shownPage()
{
    QTextBrowser* page = helpPage();
    return page ? page->source().toString() : QString();
}

class HelpTest : public testing::Test {
public:
    // The destructor body runs before the members are destroyed, so the help is hidden while the
    // main window still exists, and the next test starts without a visible help page.
    ~HelpTest() override
    {
        if (QWidget* help = shownHelpWindow())
            help->hide();
    }

    // Opens the submenu, highlights the item (none for an empty name) and
    // presses F1. Every Edit item is enabled, so that it can be highlighted.
    void pressF1InMenu(const QString& menu, const QString& item)
    {
        // The typed text gives Undo something to take back, the selection serves Cut and Copy, and
        // the clipboard text serves Paste.
        editWindow(*window).insertPlainText("2+3");
        editWindow(*window).selectAll();
        QApplication::clipboard()->setText("4");
        QMenu& shown = submenu(*window, menu);
        shown.popup(window->mainWindow()->geometry().topLeft());
        // A failed ASSERT_TRUE returns from this method only, not from the test that called it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
        // With no active item F1 asks about the submenu itself; for Edit that is panel 112, while
        // its items have panels of their own.
        shown.setActiveAction(item.isEmpty() ? nullptr : &menuItem(*window, menu, item));
        QTest::keyClick(&shown, Qt::Key_F1);
        EXPECT_FALSE(shown.isVisible()) << "the menu closes for the help";
    }

    // The order of these members matters: they are initialised from top to bottom, so the library
    // is in place before the main window starts, and destroyed in reverse, so the window goes
    // before its directory.
    const WorkingDirectory directory;
    // The program finds its help library in the current directory.
    const bool libraryCopied = QFile::copy(TOLVANIX_HELP_LIBRARY, directory.filePath("TX.HLP"));
    const std::unique_ptr<CalcWindow> window = startMainWindow();
};

using Action = std::function<void(HelpTest&)>;

}  // namespace

TEST_F(HelpTest, EveryPathReachesItsPanel)
{
    struct Case {
        const char* name;
        Action ask;
        QString page;
    };
    // The last case covers the fallback: an item that has no panel leads to the general panel 100.
    const Case cases[] = {
        {"General help", [](HelpTest& t) { menuItem(*t.window, "Help", "General help...").trigger(); }, "panel:100"},
        {"Keys help", [](HelpTest& t) { menuItem(*t.window, "Help", "Keys help...").trigger(); }, "panel:1000"},
        {"Help index", [](HelpTest& t) { menuItem(*t.window, "Help", "Help index...").trigger(); }, "panel:index"},
        {"F1 on Solve ODE", [](HelpTest& t) { t.pressF1InMenu("Operations", "Solve ODE"); }, "panel:111"},
        {"F1 on Find Zero", [](HelpTest& t) { t.pressF1InMenu("Operations", "Find Zero"); }, "panel:102"},
        {"F1 on Integration", [](HelpTest& t) { t.pressF1InMenu("Operations", "Integration"); }, "panel:110"},
        {"F1 on Calculate", [](HelpTest& t) { t.pressF1InMenu("Operations", "Calculate"); }, "panel:100"},
        {"F1 on the Edit menu", [](HelpTest& t) { t.pressF1InMenu("Edit", ""); }, "panel:112"},
        {"F1 on Cut", [](HelpTest& t) { t.pressF1InMenu("Edit", "Cut"); }, "panel:113"},
        {"F1 on Copy", [](HelpTest& t) { t.pressF1InMenu("Edit", "Copy"); }, "panel:114"},
        {"F1 on Paste", [](HelpTest& t) { t.pressF1InMenu("Edit", "Paste"); }, "panel:115"},
        {"F1 on Undo", [](HelpTest& t) { t.pressF1InMenu("Edit", "Undo"); }, "panel:116"},
        {"F1 on Load Last Session", [](HelpTest& t) { t.pressF1InMenu("File", "Load Last Session"); }, "panel:199"},
        {"F1 on an item without a panel", [](HelpTest& t) { t.pressF1InMenu("Operations", "Statistic"); }, "panel:100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A page left open by the case before would still be found by shownPage(). Hiding it first
        // means that a path which opens nothing yields an empty string and fails.
        if (QWidget* help = shownHelpWindow())
            help->hide();
        c.ask(*this);
        EXPECT_EQ(shownPage(), c.page);
        EXPECT_FALSE(helpPage()->toPlainText().contains("not found"));
    }
}

TEST_F(HelpTest, HelpWindowLinksTheIndexAndThePanels)
{
    menuItem(*window, "Help", "Keys help...").trigger();
    QTextBrowser* page = helpPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(shownHelpWindow()->windowTitle(), helpTitle);

    QWidget* help = shownHelpWindow();
    help->activateWindow();
    // The page can take the keyboard focus only in the active window, so the test waits for the
    // activation before it calls setFocus().
    ASSERT_TRUE(QTest::qWaitFor([help] { return QApplication::activeWindow() == help; }));
    page->setFocus();
    // Tab goes to the first link of the page, Enter follows it.
    QTest::keyClick(page, Qt::Key_Tab);
    QTest::keyClick(page, Qt::Key_Return);
    EXPECT_EQ(shownPage(), "panel:index");
    for (const char* title : {"Tolvanix and the Calculate command", "Find Zero", "Solve ODE", "Keys"})
        EXPECT_TRUE(page->toPlainText().contains(title)) << title;

    // The same two keys now act on the index page, whose first link is expected to lead to panel
    // 100.
    QTest::keyClick(page, Qt::Key_Tab);
    QTest::keyClick(page, Qt::Key_Return);
    EXPECT_EQ(shownPage(), "panel:100");
}

TEST(Help, WithoutTheLibraryTheHelpWindowSaysSo)
{
    // This is a plain TEST, not a HelpTest, so nothing copies the library into the directory. It
    // also has no fixture to hide the help window, which is why the last line does so.
    const WorkingDirectory directory;
    const auto window = startMainWindow();
    menuItem(*window, "Help", "General help...").trigger();
    ASSERT_NE(helpPage(), nullptr);
    EXPECT_TRUE(helpPage()->toPlainText().contains("The help library TX.HLP was not found"));
    shownHelpWindow()->hide();
}

TEST(HelpLibrary, HoldsEveryPanelTheHelpTablesNameAndEveryLinkLeadsToOne)
{
    HelpLibrary library;
    library.add(programHelpLibrary());
    // The keys panel is put in by hand; the loop adds the panel of each window in the main help
    // table and those of the items in its subtable.
    std::vector<unsigned long> named{PANEL_KEYS_HELP};
    for (const HelpTableEntry& window : findHelpTableResource(HELP_TABLE_MAIN)->entries) {
        named.push_back(window.extendedHelpPanel);
        for (const HelpSubtableEntry& item : findHelpSubtableResource(window.subtableId)->entries)
            named.push_back(item.panel);
    }
    for (unsigned long panel : named)
        EXPECT_NE(library.panel(panel), nullptr) << panel;

    // Only numbered targets match: href="panel:112" gives 112, while a link to panel:index is
    // passed over because it names no numbered panel.
    const QRegularExpression link("href=\"panel:(\\d+)\"");
    for (const auto& [number, panel] : library.panels()) {
        for (const QRegularExpressionMatch& target : link.globalMatch(panel.html))
            EXPECT_NE(library.panel(target.captured(1).toULong()), nullptr) << "link in panel " << number;
    }
}

TEST(HelpLibrary, KeysPanelNamesEveryKeyOfTheMainWindow)
{
    // Spells a key as the help page has to write it, with the modifiers in the fixed order Ctrl,
    // Alt, Shift: Insert with Ctrl and Shift becomes "Ctrl+Shift+Insert". An entry whose key is
    // none stands for a character and ends in that character.
    const auto keyName = [](const AcceleratorEntry& entry) {
        QString name;
        if (entry.modifiers & modifierCtrl)
            name += "Ctrl+";
        if (entry.modifiers & modifierAlt)
            name += "Alt+";
        if (entry.modifiers & modifierShift)
            name += "Shift+";
        switch (entry.key) {
        case VirtualKey::none:
            return name + QChar(entry.character);
        case VirtualKey::f3:
            return name + "F3";
        case VirtualKey::f4:
            return name + "F4";
        case VirtualKey::f9:
            return name + "F9";
        case VirtualKey::del:
            return name + "Delete";
        case VirtualKey::insert:
            return name + "Insert";
        case VirtualKey::backspace:
            return name + "Backspace";
        case VirtualKey::left:
            return name + "Left";
        case VirtualKey::right:
            return name + "Right";
        case VirtualKey::up:
            return name + "Up";
        }
        return name;
    };
    HelpLibrary library;
    library.add(programHelpLibrary());
    ASSERT_NE(library.panel(PANEL_KEYS_HELP), nullptr);
    const QString keys = library.panel(PANEL_KEYS_HELP)->html;
    for (const AcceleratorEntry& entry : findAcceleratorResource(ACCEL_MAIN)->entries) {
        const QString name = keyName(entry);
        // The name must stand alone between a tag end, comma or space and a tag start or comma. So
        // "F4" is not found inside "Alt+F4", where a plus sign comes before it. The escape is
        // needed because a plus sign is an operator in a regular expression.
        EXPECT_TRUE(keys.contains(QRegularExpression("[>, ]" + QRegularExpression::escape(name) + "[<,]")))
            << name.toStdString();
    }
}

/*
 * Builds a menu bar from a small template and checks what it shows and what it passes on to
 * handlers. The tests find items by the id kept in their QAction and open submenus through the
 * QMenuBar. Chosen ids go to handlers of the frame, while a submenu about to show is offered to
 * the frame's handlers first and then to the client's. The last fixture adds an information area
 * that shows a text for the highlighted item. What holds just while a menu is open is read before
 * the menus are closed.
 */
#include "CommandLog.h"
#include "platform/ICommandHandler.h"
#include "platform/IFrameWindow.h"
#include "platform/IInfoArea.h"
#include "platform/IMenuBar.h"
#include "platform/IMenuEvent.h"
#include "platform/IMenuHandler.h"
#include "platform/IMultiLineEdit.h"
#include "platform/IResourceException.h"
#include "platform/ResourceStore.h"
#include "resources/ResourceIds.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>
#include <vector>

namespace {

MenuItemTemplate item(std::uint16_t id, const char* text, MenuItemKind kind = MenuItemKind::command)
{
    return {kind, id, text, {}};
}

// The id of an item with a literal ampersand in its text. An information area test relies on the
// string table having no long text for it.
constexpr std::uint16_t ampersandItem = 4999;

const MenuTemplate fixture{WND_MAIN,
                           {
                               {MenuItemKind::submenu,
                                SUBMENU_FILE,
                                "~File",
                                {item(SC_CLOSE, "Close \t F3", MenuItemKind::systemCommand),
                                 item(CMD_LOAD_LAST_SESSION, "~Load Last Session \t F4")}},
                               {MenuItemKind::submenu,
                                SUBMENU_EDIT,
                                "~Edit",
                                {item(CMD_UNDO, "Undo \t Alt+Bksp"),
                                 {MenuItemKind::separator, 0, nullptr, {}},
                                 item(CMD_CUT, "Cu~t \t Shift+Del"),
                                 item(CMD_COPY, "~Copy \t Ctrl+Insert")}},
                               {MenuItemKind::submenu,
                                SUBMENU_CONFIGURATION,
                                "Co~nfiguration",
                                {item(CMD_TOOLBAR_ABOVE, "Set Toolbar ~Above"), item(CMD_USE_DEGREES, "Use ~degrees"),
                                 item(ampersandItem, "Fish & ~Chips")}},
                           }};

class MenuFixture : public testing::Test {
protected:
    IFrameWindow frame{"Menus", WND_MAIN};
    IMenuBar menuBar{fixture, &frame};
    IMultiLineEdit edit{FID_CLIENT, &frame, &frame};

    void SetUp() override
    {
        frame.setClient(&edit);
        frame.show();
    }

    QMenuBar& bar() const { return *static_cast<QMenuBar*>(menuBar.menuWidget()); }
    // Searches all levels below the bar, so it finds the titles of submenus as well as items. A
    // separator is passed over before its data is looked at. The throw is needed because a
    // reference cannot stand for "not found".
    QAction& action(unsigned long id) const
    {
        for (QAction* candidate : bar().findChildren<QAction*>()) {
            if (!candidate->isSeparator() && candidate->data().toULongLong() == id)
                return *candidate;
        }
        throw std::runtime_error("no such item in the fixture");
    }
    // Making a title the active action of a QMenuBar pops up its menu, which leads to the
    // menuShowing calls.
    void open(unsigned long submenuId) { bar().setActiveAction(&action(submenuId)); }
    void closeMenus()
    {
        for (QMenu* menu : bar().findChildren<QMenu*>())
            menu->hide();
    }
};

struct MenuText {
    const char* name;
    unsigned long id;
    const char* shown;
};

void PrintTo(const MenuText& row, std::ostream* out) { *out << row.name; }

class MenuTexts : public MenuFixture, public testing::WithParamInterface<MenuText> {};

// A tilde becomes Qt's "&" and a literal "&" is doubled, so "Fish & ~Chips" turns into "Fish &&
// &Chips". Qt sets the part after a tab apart as a key hint but does not react to that key, and
// the action's own shortcut has to stay empty.
TEST_P(MenuTexts, TildeMarksTheMnemonicAndTheTabPartIsOnlyAHint)
{
    QAction& shown = action(GetParam().id);
    EXPECT_EQ(shown.text().toStdString(), GetParam().shown);
    EXPECT_TRUE(shown.shortcut().isEmpty()) << "the keys are the accelerator table's";
}

INSTANTIATE_TEST_SUITE_P(Cases, MenuTexts,
                         testing::Values(MenuText{"submenu", SUBMENU_CONFIGURATION, "Co&nfiguration"},
                                         MenuText{"mnemonicAndHint", CMD_CUT, "Cu&t \t Shift+Del"},
                                         MenuText{"hintWithoutMnemonic", SC_CLOSE, "Close \t F3"},
                                         MenuText{"literalAmpersand", ampersandItem, "Fish && &Chips"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The kind given in the template decides the route: CMD_CUT arrives as a command, SC_CLOSE as a
// system command, and neither turns up in the other list.
TEST_F(MenuFixture, ChoosingAnItemSendsItsIdToTheFrame)
{
    CommandLog log;
    log.handleEventsFor(&frame);

    action(CMD_CUT).trigger();
    action(SC_CLOSE).trigger();

    EXPECT_EQ(log.commands, std::vector<unsigned long>{CMD_CUT});
    EXPECT_EQ(log.systemCommands, std::vector<unsigned long>{SC_CLOSE});
}

// Qt may draw an empty box beside an item that is checkable but not checked, so unchecking has to
// take the checkable state away as well.
TEST_F(MenuFixture, OnlyACheckedItemShowsAMark)
{
    EXPECT_FALSE(action(CMD_USE_DEGREES).isCheckable()) << "as the resource gives it";
    menuBar.checkItem(CMD_USE_DEGREES, true);
    EXPECT_TRUE(menuBar.isItemChecked(CMD_USE_DEGREES));
    menuBar.checkItem(CMD_USE_DEGREES, false);
    EXPECT_FALSE(menuBar.isItemChecked(CMD_USE_DEGREES));
    EXPECT_FALSE(action(CMD_USE_DEGREES).isCheckable());
    menuBar.checkItem(CMD_TOOLBAR_ABOVE).uncheckItem(CMD_TOOLBAR_ABOVE);
    EXPECT_FALSE(menuBar.isItemChecked(CMD_TOOLBAR_ABOVE));
}

// Triggering a checkable QAction flips its mark before the handlers run. The item is checked
// beforehand, so Qt's flip switches the mark off, and the handler's checkItem, which checks by
// default, must have the last word.
TEST_F(MenuFixture, ChoosingACheckedItemKeepsTheMarkTheHandlerSets)
{
    struct Checker : ICommandHandler {
        IMenuBar* menu = nullptr;
        Boolean command(ICommandEvent& event) override
        {
            menu->checkItem(event.commandId());
            return true;
        }
    } checker;
    checker.menu = &menuBar;
    checker.handleEventsFor(&frame);
    menuBar.checkItem(CMD_USE_DEGREES);

    action(CMD_USE_DEGREES).trigger();

    EXPECT_TRUE(menuBar.isItemChecked(CMD_USE_DEGREES));
}

TEST_F(MenuFixture, ItemsAreEnabledAndDisabledById)
{
    menuBar.disableItem(CMD_LOAD_LAST_SESSION);
    EXPECT_FALSE(menuBar.isItemEnabled(CMD_LOAD_LAST_SESSION));
    menuBar.enableItem(CMD_LOAD_LAST_SESSION);
    EXPECT_TRUE(menuBar.isItemEnabled(CMD_LOAD_LAST_SESSION));
}

// 4117 is not among the fixture's ids; both a change and a query report it by throwing instead of
// ignoring it.
TEST_F(MenuFixture, AnIdThatIsNotInTheMenuThrows)
{
    EXPECT_THROW(menuBar.checkItem(4117), IResourceException);
    EXPECT_THROW(menuBar.isItemEnabled(4117), IResourceException);
}

// Greys Copy and Cut out each time the Edit submenu shows, as the program's Edit-menu handler does.
class GreyingHandler : public IMenuHandler {
public:
    std::vector<unsigned long> shown;
    // True ends the showing at this handler, so those after it are not asked; false passes it on.
    Boolean answer = true;

protected:
    Boolean menuShowing(IMenuEvent&, ISubmenu& submenu) override
    {
        shown.push_back(submenu.id());
        if (submenu.id() == SUBMENU_EDIT)
            submenu.disableItem(CMD_COPY).disableItem(CMD_CUT);
        return answer;
    }
};

// The enabled states are read into variables while the submenu is open, because once it has closed
// Copy and Cut count as enabled again.
TEST_F(MenuFixture, ClientHandlerGreysItemsForOneShowingOnly)
{
    GreyingHandler greying;
    greying.handleEventsFor(&edit);

    open(SUBMENU_EDIT);
    const bool copyEnabledWhileShown = menuBar.isItemEnabled(CMD_COPY);
    const bool undoEnabledWhileShown = menuBar.isItemEnabled(CMD_UNDO);
    closeMenus();

    EXPECT_EQ(greying.shown, std::vector<unsigned long>{SUBMENU_EDIT});
    EXPECT_FALSE(copyEnabledWhileShown);
    EXPECT_TRUE(undoEnabledWhileShown);
    EXPECT_TRUE(menuBar.isItemEnabled(CMD_COPY)) << "the next showing starts from the resource again";
    EXPECT_TRUE(menuBar.isItemEnabled(CMD_CUT));
}

TEST_F(MenuFixture, OtherSubmenusShowUnchanged)
{
    GreyingHandler greying;
    greying.handleEventsFor(&edit);

    open(SUBMENU_FILE);

    EXPECT_EQ(greying.shown, std::vector<unsigned long>{SUBMENU_FILE});
    EXPECT_TRUE(menuBar.isItemEnabled(CMD_LOAD_LAST_SESSION));
    closeMenus();
}

// At first the frame's handler answers true and the client's list stays empty. With the answer
// false the second opening reaches the client as well, so its list holds one entry although the
// submenu opened twice.
TEST_F(MenuFixture, FrameHandlersSeeTheShowingBeforeTheClientsAndTrueEndsIt)
{
    GreyingHandler onFrame, onClient;
    onFrame.handleEventsFor(&frame);
    onClient.handleEventsFor(&edit);

    open(SUBMENU_FILE);
    closeMenus();
    EXPECT_EQ(onFrame.shown, std::vector<unsigned long>{SUBMENU_FILE});
    EXPECT_TRUE(onClient.shown.empty());

    onFrame.answer = false;
    open(SUBMENU_FILE);
    closeMenus();
    EXPECT_EQ(onClient.shown, std::vector<unsigned long>{SUBMENU_FILE});
}

class InfoAreaFixture : public MenuFixture {
protected:
    IInfoArea infoArea{&frame};

    void SetUp() override
    {
        MenuFixture::SetUp();
        // The long text of an item is the string whose number is the item's id plus this offset.
        infoArea.setStringTableOffset(LONG_TEXT_OFFSET);
        infoArea.setDefaultText("Enter expression");
    }

    // Opens the submenu first and then makes the item active in its QMenu, which Qt reports as
    // hovering over it.
    void highlight(unsigned long submenuId, unsigned long itemId)
    {
        open(submenuId);
        action(submenuId).menu()->setActiveAction(&action(itemId));
    }
};

TEST_F(InfoAreaFixture, ShowsTheDefaultTextWhileNoMenuIsOpen)
{
    EXPECT_STREQ(infoArea.text().c_str(), "Enter expression");
    highlight(SUBMENU_EDIT, CMD_COPY);
    closeMenus();
    EXPECT_STREQ(infoArea.text().c_str(), "Enter expression");
}

TEST_F(InfoAreaFixture, ShowsNothingForAHighlightedItemWithoutLongText)
{
    highlight(SUBMENU_CONFIGURATION, ampersandItem);
    // Empty, not the default text, which belongs to the time when no menu is open. For the same
    // reason the text is read before closeMenus.
    EXPECT_STREQ(infoArea.text().c_str(), "");
    closeMenus();
}

TEST_F(InfoAreaFixture, ShowsTheLongTextOfTheHighlightedItem)
{
    const char* longText = findStringResource(unsigned(CMD_CUT) + LONG_TEXT_OFFSET);
    ASSERT_NE(longText, nullptr) << "the string table holds the long text of Cut";
    highlight(SUBMENU_EDIT, CMD_CUT);
    EXPECT_STREQ(infoArea.text().c_str(), longText);
    closeMenus();
}

}  // namespace

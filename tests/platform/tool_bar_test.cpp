#include "platform/ICommandHandler.h"
#include "platform/IFlyOverHelpHandler.h"
#include "platform/IFlyText.h"
#include "platform/IFrameWindow.h"
#include "platform/IInfoArea.h"
#include "platform/IMultiLineEdit.h"
#include "platform/IToolBar.h"
#include "platform/IToolBarButton.h"
#include "platform/ResourceStore.h"
#include "platform/WindowId.h"
#include "resources/ResourceIds.h"

#include <QAction>
#include <QApplication>
#include <QEnterEvent>
#include <QMainWindow>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

class WindowLog : public ICommandHandler {
public:
    explicit WindowLog(Boolean answer) : answer_(answer) {}
    std::vector<IWindow*> windows;

protected:
    Boolean command(ICommandEvent& event) override
    {
        windows.push_back(event.window());
        return answer_;
    }

private:
    Boolean answer_;
};

// The main window's tool bar set-up, in the order the program makes it.
class ToolBarFixture : public testing::Test {
protected:
    IFrameWindow frame{"Tool bar", WND_MAIN};
    IToolBar toolBar{WND_TOOLBAR, &frame, IToolBar::aboveClient, false, IToolBar::defaultStyle()};
    IFlyText flyText{WND_FLYTEXT, &toolBar};
    IFlyOverHelpHandler flyOverHelp{&flyText, &infoArea, 0, 0};
    IToolBarButton cutButton{CMD_CUT, &toolBar, &toolBar, IRectangle(0, 0, 0, 0), IToolBarButton::defaultStyle()};
    IToolBarButton copyButton{CMD_COPY, &toolBar, &toolBar};
    IToolBarButton pasteButton{CMD_PASTE, &toolBar, &toolBar};
    IToolBarButton calculateButton{CMD_CALCULATE, &toolBar, &toolBar};
    IToolBarButton integrateButton{CMD_INTEGRATION, &toolBar, &toolBar};
    IToolBarButton solveOdeButton{CMD_SOLVE_ODE, &toolBar, &toolBar};
    IToolBarButton findZeroButton{CMD_FIND_ZERO, &toolBar, &toolBar};
    IToolBarButton statisticsButton{CMD_STATISTIC, &toolBar, &toolBar};
    IMultiLineEdit edit{FID_CLIENT, &frame, &frame};
    IInfoArea infoArea{&frame};

    void SetUp() override
    {
        toolBar.setFloatingTitle("Toolbar");
        toolBar.addAsLast(&cutButton, true).addAsLast(&copyButton).addAsLast(&pasteButton);
        toolBar.addAsLast(&calculateButton, true).addAsLast(&integrateButton).addAsLast(&findZeroButton);
        toolBar.addAsLast(&solveOdeButton).addAsLast(&statisticsButton);
        flyOverHelp.setLongStringTableOffset(LONG_TEXT_OFFSET).setDefaultText(STR_DEFAULT_INFO);
        flyOverHelp.handleEventsFor(&toolBar);
        frame.setClient(&edit);
        frame.show();
    }

    QToolBar& bar() const { return *static_cast<QToolBar*>(toolBar.widget()); }
    QMainWindow& window() const { return *frame.mainWindow(); }

    static void enter(IWindow& window)
    {
        QEnterEvent event(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(window.widget(), &event);
    }
    static void leave(IWindow& window)
    {
        QEvent event(QEvent::Leave);
        QCoreApplication::sendEvent(window.widget(), &event);
    }
};

TEST_F(ToolBarFixture, ShowsTwoGroupsInTheOrderAdded)
{
    std::vector<unsigned long> shown;
    for (QAction* action : bar().actions()) {
        QWidget* widget = bar().widgetForAction(action);
        shown.push_back(action->isSeparator() ? 0 : windowId(*widget));
    }
    EXPECT_EQ(shown, (std::vector<unsigned long>{CMD_CUT, CMD_COPY, CMD_PASTE, 0, CMD_CALCULATE, CMD_INTEGRATION,
                                                 CMD_FIND_ZERO, CMD_SOLVE_ODE, CMD_STATISTIC}));
    EXPECT_EQ(bar().windowTitle(), "Toolbar");
}

struct Side {
    const char* name;
    IToolBar::Location location;
    Qt::ToolBarArea area;
};

void PrintTo(const Side& row, std::ostream* out) { *out << row.name; }

class ToolBarLocation : public ToolBarFixture, public testing::WithParamInterface<Side> {};

TEST_P(ToolBarLocation, StandsOnThatSideOfTheClient)
{
    toolBar.setLocation(GetParam().location);
    EXPECT_EQ(window().toolBarArea(&bar()), GetParam().area);
    EXPECT_EQ(toolBar.location(), GetParam().location);
    EXPECT_TRUE(toolBar.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Cases, ToolBarLocation,
                         testing::Values(Side{"above", IToolBar::aboveClient, Qt::TopToolBarArea},
                                         Side{"below", IToolBar::belowClient, Qt::BottomToolBarArea},
                                         Side{"left", IToolBar::leftOfClient, Qt::LeftToolBarArea},
                                         Side{"right", IToolBar::rightOfClient, Qt::RightToolBarArea}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToolBarFixture, LocationOutsideTheFourSidesLeavesTheToolBarWhereItIs)
{
    toolBar.setLocation(IToolBar::rightOfClient);
    toolBar.setLocation(IToolBar::Location(4));
    EXPECT_EQ(toolBar.location(), IToolBar::rightOfClient);
}

TEST_F(ToolBarFixture, ClickHandledAtTheToolBarIsHandledOnce)
{
    WindowLog handler(true);
    handler.handleEventsFor(&frame).handleEventsFor(&toolBar);

    QTest::mouseClick(calculateButton.widget(), Qt::LeftButton);

    EXPECT_EQ(handler.windows, std::vector<IWindow*>{&toolBar});
}

TEST_F(ToolBarFixture, ClickNotHandledAtTheToolBarGoesOnToTheFrame)
{
    WindowLog handler(false);
    handler.handleEventsFor(&frame).handleEventsFor(&toolBar);

    QTest::mouseClick(calculateButton.widget(), Qt::LeftButton);

    EXPECT_EQ(handler.windows, (std::vector<IWindow*>{&toolBar, &frame}));
}

TEST_F(ToolBarFixture, ButtonShowsTheBitmapWithItsId)
{
    const PixmapResource* bitmap = findPixmapResource(CMD_CALCULATE);
    ASSERT_NE(bitmap, nullptr);
    auto* button = static_cast<QToolButton*>(calculateButton.widget());
    ASSERT_FALSE(button->icon().isNull());
    EXPECT_EQ(button->iconSize(), QPixmap(bitmap->xpm).size());
}

TEST_F(ToolBarFixture, MouseOverAButtonWithoutStringsShowsNoFlyTextAndNoLongText)
{
    constexpr unsigned long idWithoutStrings = 4117;
    IToolBarButton button(idWithoutStrings, &toolBar, &toolBar);
    toolBar.addAsLast(&button);
    infoArea.setDefaultText("Default");

    enter(toolBar);
    enter(button);

    EXPECT_FALSE(flyText.isVisible());
    EXPECT_STREQ(infoArea.text().c_str(), "");
}

TEST_F(ToolBarFixture, LeavingTheToolBarHidesTheFlyTextAndShowsTheDefaultText)
{
    infoArea.setDefaultText("Default");
    enter(toolBar);
    enter(copyButton);
    leave(copyButton);
    leave(toolBar);
    EXPECT_FALSE(flyText.isVisible());
    EXPECT_STREQ(infoArea.text().c_str(), "Default");
}

TEST_F(ToolBarFixture, ButtonShortTextShowsAtOnceAndLongTextInTheInformationArea)
{
    const char* shortText = findStringResource(CMD_CALCULATE);
    const char* longText = findStringResource(unsigned(CMD_CALCULATE) + LONG_TEXT_OFFSET);
    const char* defaultText = findStringResource(STR_DEFAULT_INFO);
    ASSERT_NE(shortText, nullptr);
    ASSERT_NE(longText, nullptr);
    ASSERT_NE(defaultText, nullptr);
    EXPECT_STREQ(infoArea.text().c_str(), defaultText);

    enter(toolBar);
    enter(calculateButton);
    EXPECT_TRUE(flyText.isVisible());
    EXPECT_STREQ(flyText.text().c_str(), shortText);
    EXPECT_STREQ(infoArea.text().c_str(), longText);

    leave(calculateButton);
    EXPECT_STREQ(flyText.text().c_str(), findStringResource(WND_TOOLBAR)) << "back over the tool bar itself";
}

}  // namespace

/*
 * Opens the program's dialogs and its colour set-up window at two font sizes and checks that no
 * control is cut off, covers another or leaves its group box. The fixture sets the font, builds
 * the window and returns a Shown with the controls and their groups, which the one parameterised
 * test then measures. Grouping comes from the dialog template where there is one and from a list
 * of ids for the colour set-up. Rectangles are compared in the coordinates of the window's client,
 * so those measured inside a group box are moved there first.
 */
#include "app/AboutDialog.h"
#include "app/CloseDialog.h"
#include "commands/IntegrationDialog.h"
#include "commands/OdeDialog.h"
#include "commands/YInitDialog.h"
#include "commands/ZeroFindDialog.h"
#include "platform/GroupBoxFrame.h"
#include "platform/ResourceStore.h"
#include "resources/ResourceIds.h"
#include "main_window_driver.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <memory>
#include <ostream>
#include <tuple>
#include <vector>

// Lets GoogleTest print rectangles readably in failure messages. It has to stand in the global
// namespace, as that is where QRect lives and where argument-dependent lookup searches for it.
void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << "(" << rect.x() << ", " << rect.y() << ") " << rect.width() << " x " << rect.height();
}

namespace {

enum class Window { zeroFind, integration, yInit, ode, about, close, colorSetup };

// One window under test. The name becomes part of the test's name, so it may hold only letters,
// digits and underscores.
struct WindowCase {
    const char* name;
    Window window;
    unsigned long templateId;  // 0: built in code
};

struct FontCase {
    const char* name;
    // Added to the point size of the application's default font; 2 turns 10 points into 12.
    double pointsMore;
};

// What a window shows: its controls in creation order, and for each group box
// the controls that lie in it.
struct Shown {
    QWidget* client = nullptr;
    std::vector<QWidget*> controls;
    std::map<QWidget*, std::vector<QWidget*>> groups;
};

// Names a control in failure messages: labels and group boxes by their text, other controls by
// class name and window id.
QString nameOf(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return "text \"" + label->text() + "\"";
    if (const auto* box = qobject_cast<const QGroupBox*>(control))
        return "group \"" + box->title() + "\"";
    return QString(control->metaObject()->className()) + " " + QString::number(windowId(*control));
}

// Where a control draws, in its window's client: a group box its frame and
// title, a drop-down list its closed field (the rest of its cell is room for
// the opened list).
QRect drawnRect(const QWidget& control)
{
    // Frame and title are measured from the box's own corner. Adding the box's position moves them
    // to the client, where they can be compared with other controls.
    if (const auto* box = qobject_cast<const QGroupBox*>(&control))
        return drawnFrame(*box).united(drawnTitle(*box)).translated(box->pos());
    // The combo box is a child of the control, so its corner is mapped to the control's parent.
    // Using the whole cell instead would report overlaps with controls that stand below the closed
    // field.
    if (const auto* field = control.findChild<QComboBox*>())
        return QRect(field->mapTo(control.parentWidget(), QPoint()), field->size());
    return control.geometry();
}

// The area inside the frame and below the title, moved from the box's own coordinates to the
// client's.
QRect contentsOf(const QGroupBox& box) { return box.contentsRect().translated(box.pos()); }

// Compares the template's rectangles, not the shown ones, so that a control which has slipped out
// of its box on screen still counts as a member and is reported. Shared edges count as inside: a
// group at x 10 with width 100 holds a control at x 20 with width 90, as both end at 110. The
// first condition keeps a group from holding itself.
bool holds(const ControlTemplate& group, const ControlTemplate& control)
{
    return &group != &control && group.kind == ControlKind::groupBox && control.x >= group.x && control.y >= group.y
           && control.x + control.width <= group.x + group.width
           && control.y + control.height <= group.y + group.height;
}

// The controls on the client, in the order they were made.
std::vector<QWidget*> childControls(const QWidget& client)
{
    const QList<QWidget*> children = client.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    return {children.begin(), children.end()};
}

// Pairs template item i with child control i, which is right only while the controls are created
// in template order.
Shown shownFromTemplate(IFrameWindow& dialog, unsigned long templateId)
{
    Shown shown;
    shown.client = dialog.mainWindow()->centralWidget();
    shown.controls = childControls(*shown.client);
    const std::vector<ControlTemplate>& items = findDialogResource(std::uint32_t(templateId))->controls;
    // A non-fatal check, because GoogleTest's ASSERT macros can't be used in a function that
    // returns a value. The loops below therefore also stop at the number of controls, so a
    // mismatch can't lead past the end.
    EXPECT_EQ(shown.controls.size(), items.size()) << "one control for each item, in template order";
    for (std::size_t group = 0; group < items.size() && group < shown.controls.size(); ++group) {
        for (std::size_t item = 0; item < items.size() && item < shown.controls.size(); ++item) {
            if (holds(items[group], items[item]))
                shown.groups[shown.controls[group]].push_back(shown.controls[item]);
        }
    }
    return shown;
}

// The colour set-up has no template to derive the groups from, so the pairs are given here: the id
// of a group box, then the id of the control that must lie in it.
Shown shownColorSetup(QWidget& frame)
{
    Shown shown;
    shown.client = static_cast<QMainWindow&>(frame).centralWidget();
    shown.controls = childControls(*shown.client);
    const std::pair<unsigned long, unsigned long> groupAndList[] = {{900, 2453}, {901, 2454}, {3, 2451}};
    for (const auto& [group, inside] : groupAndList)
        shown.groups[findWindowById(frame, group)].push_back(findWindowById(frame, inside));
    return shown;
}

// These two print the parameters by name instead of as raw bytes. They stand in the unnamed
// namespace beside their types, where the lookup finds them.
void PrintTo(const WindowCase& c, std::ostream* out) { *out << c.name; }
void PrintTo(const FontCase& c, std::ostream* out) { *out << c.name; }

// The font is set before a tested window is built, and the windows are gone before it is set back.
// The dialogs receive raw pointers to texts, minimize and owner, so these members are declared
// before dialog and outlive it; texts must not grow while a dialog is open, as its strings could
// move.
class WindowGeometry : public testing::TestWithParam<std::tuple<WindowCase, FontCase>> {
protected:
    void SetUp() override
    {
        QFont font = defaultFont;
        font.setPointSizeF(font.pointSizeF() + std::get<1>(GetParam()).pointsMore);
        QApplication::setFont(font);
    }
    void TearDown() override
    {
        // The dialog goes before its owner, and the colour window is closed before the main window
        // it was opened from.
        dialog.reset();
        if (colorSetup)
            colorSetup->close();
        mainWindow.reset();
        // Deferred deletions wait for an event loop, and none runs here. Asking for them by type
        // deletes the closed widgets now, before the font changes and the next test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::setFont(defaultFont);
    }

    // Waits until the window is exposed before anything is measured, since sizes may still change
    // while a window is being shown. The dialog stays in the fixture, because the returned Shown
    // holds plain pointers to its widgets.
    Shown open(const WindowCase& c)
    {
        if (c.window == Window::colorSetup)
            return openColorSetup();
        dialog = makeDialog(c.window);
        dialog->widget()->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog->widget()));
        return shownFromTemplate(*dialog, c.templateId);
    }

    // Copied while the fixture is constructed, hence before SetUp enlarges the application font,
    // so TearDown can restore it.
    const QFont defaultFont = QApplication::font();
    IFrameWindow owner{"Owner", WND_MAIN};
    // The longest texts that Solve ODE hands to its initial-value dialog for ten equations.
    std::vector<IString> texts{"Initialization 10 of 10", "y10=", "0.0", "1.0e-5"};
    int minimize = 1;
    std::unique_ptr<IFrameWindow> dialog;
    // Declared before mainWindow, so the directory is still there when the window is destroyed.
    std::unique_ptr<WorkingDirectory> directory;
    std::unique_ptr<CalcWindow> mainWindow;
    QWidget* colorSetup = nullptr;

private:
    // Hands each dialog the longest texts that fit its fields; where two fields take the same kind
    // of number, both point to the same string. Gives null for the colour set-up, which open never
    // asks for here.
    std::unique_ptr<IFrameWindow> makeDialog(Window window)
    {
        IString* t = texts.data();
        switch (window) {
        case Window::zeroFind:
            return std::make_unique<ZeroFindDialog>(&t[2], &t[2], &t[3], &owner);
        case Window::integration:
            return std::make_unique<IntegrationDialog>(&t[2], &t[2], &t[3], &owner);
        case Window::yInit:
            return std::make_unique<YInitDialog>(&t[0], &t[1], &t[2], &owner);
        case Window::ode:
            return std::make_unique<OdeDialog>(&t[2], &t[2], &t[3], &t[3], &minimize, &owner);
        case Window::about:
            return std::make_unique<AboutDialog>(&owner);
        case Window::close:
            return std::make_unique<CloseDialog>(&owner);
        case Window::colorSetup:
            break;
        }
        return nullptr;
    }

    Shown openColorSetup()
    {
        directory = std::make_unique<WorkingDirectory>();
        mainWindow = startMainWindow();
        menuItem(*mainWindow, "Configuration", "Set Color...").trigger();
        colorSetup = shownWindowTitled("Color setup");
        if (!colorSetup) {
            // Reports the failure without leaving the function. The empty Shown has a null client,
            // at which the test's first assertion stops.
            ADD_FAILURE() << "no colour set-up window";
            return {};
        }
        EXPECT_TRUE(QTest::qWaitForWindowExposed(colorSetup));
        // The outer size is 400 by 400 with the larger font too, so the controls have to fit
        // without the window growing.
        EXPECT_EQ(colorSetup->frameGeometry().size(), QSize(400, 400));
        return shownColorSetup(*colorSetup);
    }
};

}  // namespace

// Goes from the inside outwards: members within their groups, controls apart from each other,
// controls and texts within the client, and the client within its frame. Apart from the first two
// checks the expectations are not fatal, so one run names all the controls that are out of place.
TEST_P(WindowGeometry, ControlsStayInTheirGroupsApartFromEachOtherAndInsideTheWindowWithTheirTextsWhole)
{
    const Shown shown = open(std::get<0>(GetParam()));
    ASSERT_NE(shown.client, nullptr);
    ASSERT_FALSE(shown.controls.empty());

    for (const auto& [group, inside] : shown.groups) {
        const QRect contents = contentsOf(static_cast<QGroupBox&>(*group));
        for (const QWidget* control : inside) {
            EXPECT_TRUE(contents.contains(drawnRect(*control)))
                << nameOf(control).toStdString() << " inside the frame of " << nameOf(group).toStdString()
                << " and below its title: " << testing::PrintToString(drawnRect(*control)) << " in "
                << testing::PrintToString(contents);
        }
    }

    // True if one of the two is a group box that holds the other, in either order. Such a pair
    // overlaps by design and is left out of the next check.
    auto together = [&shown](QWidget* one, QWidget* other) {
        auto held = [&shown](QWidget* group, QWidget* control) {
            const auto found = shown.groups.find(group);
            return found != shown.groups.end() && std::count(found->second.begin(), found->second.end(), control);
        };
        return held(one, other) || held(other, one);
    };
    for (std::size_t i = 0; i < shown.controls.size(); ++i) {
        // Starting at i + 1 takes each pair once and never compares a control with itself; five
        // controls give ten pairs.
        for (std::size_t j = i + 1; j < shown.controls.size(); ++j) {
            QWidget* one = shown.controls[i];
            QWidget* other = shown.controls[j];
            if (!together(one, other)) {
                // Neighbours may touch: rectangles at x 0 and x 10, each 10 wide, share no pixel
                // and don't intersect.
                EXPECT_FALSE(drawnRect(*one).intersects(drawnRect(*other)))
                    << nameOf(one).toStdString() << " covers " << nameOf(other).toStdString();
            }
        }
    }

    for (const QWidget* control : shown.controls) {
        // A control may reach the client's edge but not pass it.
        EXPECT_TRUE(shown.client->rect().contains(drawnRect(*control)))
            << nameOf(control).toStdString() << " inside the window: " << testing::PrintToString(drawnRect(*control))
            << " in " << testing::PrintToString(shown.client->rect());
        if (const auto* label = qobject_cast<const QLabel*>(control); label && !label->text().isEmpty()) {
            const QFontMetrics metrics(label->font());
            // The text is measured as a single line with the label's own font, against the width
            // left after the label's frame and margins.
            EXPECT_GE(label->contentsRect().width(), metrics.horizontalAdvance(label->text()))
                << nameOf(control).toStdString() << " is as wide as its text";
            EXPECT_GE(label->contentsRect().height(), metrics.height())
                << nameOf(control).toStdString() << " holds its text's height, descenders included";
        }
        if (const auto* box = qobject_cast<const QGroupBox*>(control); box && !box->title().isEmpty()) {
            const QRect title = drawnTitle(*box);
            // The mnemonic flag leaves out the ampersand that marks a shortcut letter, so the
            // width is that of the title as it is drawn.
            EXPECT_GE(title.width(), box->fontMetrics().size(Qt::TextShowMnemonic, box->title()).width())
                << nameOf(control).toStdString() << " shows its whole title";
            EXPECT_GE(title.height(), box->fontMetrics().height()) << nameOf(control).toStdString();
        }
    }
    const QWidget* frame = shown.client->window();
    // The client's corner is mapped to the top-level window, because its own position is relative
    // to its direct parent only.
    const QRect client(shown.client->mapTo(frame, QPoint()), shown.client->size());
    EXPECT_TRUE(frame->rect().contains(client)) << "the client lies inside its frame";
}

// Seven windows with two fonts each make fourteen tests.
INSTANTIATE_TEST_SUITE_P(Windows, WindowGeometry,
                         testing::Combine(testing::Values(WindowCase{"zeroFind", Window::zeroFind, DLG_ZERO_FIND},
                                                          WindowCase{"integration", Window::integration,
                                                                     DLG_INTEGRATION},
                                                          WindowCase{"yInit", Window::yInit, DLG_Y_INIT},
                                                          WindowCase{"ode", Window::ode, DLG_ODE},
                                                          WindowCase{"about", Window::about, DLG_ABOUT},
                                                          WindowCase{"closeConfirmation", Window::close, DLG_CLOSE},
                                                          WindowCase{"colorSetup", Window::colorSetup, 0}),
                                          testing::Values(FontCase{"defaultFont", 0}, FontCase{"largerFont", 2})),
                         [](const testing::TestParamInfo<std::tuple<WindowCase, FontCase>>& info) {
                             // Builds names such as zeroFind_largerFont. They must be unique
                             // within the suite, which holds as long as no two windows and no two
                             // fonts share a name.
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

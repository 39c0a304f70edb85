#include "platform/ResourceStore.h"
#include "resources/ResourceIds.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

constexpr std::uint16_t idOk = 1;
constexpr std::uint16_t idCancel = 2;
constexpr std::uint16_t noId = 65535;

const std::uint16_t allDialogs[] = {DLG_ZERO_FIND, DLG_INTEGRATION, DLG_Y_INIT, DLG_ODE, DLG_ABOUT, DLG_CLOSE};

const ControlTemplate* control(const DialogTemplate& dialog, std::uint16_t id)
{
    for (const ControlTemplate& c : dialog.controls) {
        if (c.id == id)
            return &c;
    }
    return nullptr;
}

}  // namespace

TEST(DialogTemplates, ControlIdsAreUniqueAndControlsLieInsideTheirDialog)
{
    for (std::uint16_t id : allDialogs) {
        const DialogTemplate* dialog = findDialogResource(id);
        ASSERT_NE(dialog, nullptr) << id;
        EXPECT_NE(std::string(dialog->title), "") << id;
        std::set<std::uint16_t> ids;
        for (const ControlTemplate& c : dialog->controls) {
            if (c.id != noId) {
                EXPECT_TRUE(ids.insert(c.id).second) << "dialog " << id << " control " << c.id;
            }
            EXPECT_TRUE(c.x >= 0 && c.y >= 0 && c.width > 0 && c.height > 0) << id << "/" << c.id;
            EXPECT_LE(c.x + c.width, dialog->width) << id << "/" << c.id;
            EXPECT_LE(c.y + c.height, dialog->height) << id << "/" << c.id;
        }
    }
}

TEST(DialogTemplates, TextsAndFramesStartGroupsAndInputControlsAreTabStops)
{
    for (std::uint16_t id : allDialogs) {
        const DialogTemplate* dialog = findDialogResource(id);
        ASSERT_NE(dialog, nullptr) << id;
        for (const ControlTemplate& c : dialog->controls) {
            const bool takesInput = c.kind == ControlKind::entryField || c.kind == ControlKind::pushButton
                                    || c.kind == ControlKind::checkBox;
            EXPECT_EQ((c.style & styleTabStop) != 0, takesInput) << id << "/" << c.id;
            EXPECT_EQ((c.style & styleGroup) != 0, !takesInput) << id << "/" << c.id;
        }
    }
}

TEST(DialogTemplates, TabOrderAndDefaultButton)
{
    struct Case {
        std::uint16_t dialog;
        std::vector<std::uint16_t> tabOrder;
        bool okIsDefault;
    };
    const Case cases[] = {
        {DLG_ZERO_FIND, {EF_X1, EF_X2, EF_ZERO_TOLERANCE, idOk, idCancel}, true},
        {DLG_INTEGRATION, {EF_X_START, EF_X_END, EF_INTEGRATION_TOLERANCE, idOk, idCancel}, true},
        {DLG_Y_INIT, {EF_Y_VALUE, idOk, idCancel}, true},
        {DLG_ODE, {EF_ODE_X_START, EF_ODE_X_END, EF_ODE_TOLERANCE, EF_ODE_STEP, CHK_MINIMIZE, idOk, idCancel}, true},
        {DLG_ABOUT, {idOk}, false},
        {DLG_CLOSE, {idOk, idCancel}, false},
    };
    for (const Case& c : cases) {
        const DialogTemplate* dialog = findDialogResource(c.dialog);
        ASSERT_NE(dialog, nullptr) << c.dialog;
        std::vector<std::uint16_t> tabOrder;
        std::vector<std::uint16_t> defaults;
        for (const ControlTemplate& control : dialog->controls) {
            if (control.style & styleTabStop)
                tabOrder.push_back(control.id);
            if (control.style & styleDefaultButton)
                defaults.push_back(control.id);
        }
        EXPECT_EQ(tabOrder, c.tabOrder) << c.dialog;
        EXPECT_EQ(defaults, c.okIsDefault ? std::vector<std::uint16_t>{idOk} : std::vector<std::uint16_t>{})
            << c.dialog;
    }
}

TEST(DialogTemplates, CentredAndRightAlignedTexts)
{
    struct Case {
        std::uint16_t dialog;
        std::uint16_t control;
        TextAlignment alignment;
        bool verticallyCentred;
    };
    const Case cases[] = {
        {DLG_Y_INIT, ST_Y_PROMPT, TextAlignment::centre, false},
        {DLG_Y_INIT, ST_Y_LABEL, TextAlignment::right, false},
        {DLG_ABOUT, 101, TextAlignment::centre, true},
        {DLG_ABOUT, 102, TextAlignment::centre, false},
    };
    for (const Case& c : cases) {
        const DialogTemplate* dialog = findDialogResource(c.dialog);
        ASSERT_NE(dialog, nullptr) << c.dialog;
        const ControlTemplate* text = control(*dialog, c.control);
        ASSERT_NE(text, nullptr) << c.dialog << "/" << c.control;
        EXPECT_EQ(text->kind, ControlKind::staticText) << c.dialog << "/" << c.control;
        EXPECT_EQ(text->alignment, c.alignment) << c.dialog << "/" << c.control;
        EXPECT_EQ((text->style & styleVerticalCentre) != 0, c.verticallyCentred) << c.dialog << "/" << c.control;
    }
}

TEST(DialogTemplates, CloseConfirmationShowsTheProgramIcon)
{
    const DialogTemplate* dialog = findDialogResource(DLG_CLOSE);
    ASSERT_NE(dialog, nullptr);
    std::vector<const ControlTemplate*> icons;
    for (const ControlTemplate& c : dialog->controls) {
        if (c.kind == ControlKind::icon)
            icons.push_back(&c);
    }
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0]->iconId, ICON_MAIN);
    EXPECT_NE(findPixmapResource(icons[0]->iconId), nullptr);
}

/*
 * Walks a list of tool bar buttons and uses each command id three ways: as it stands for the short
 * text and the picture, and with LONG_TEXT_OFFSET added for the long text.
 */
#include "tests/resources/XpmImage.h"
#include "platform/ResourceStore.h"
#include "resources/ResourceIds.h"

#include <gtest/gtest.h>

TEST(ToolBarButtons, EachHasAShortTextALongTextAndAPictureOfItsSize)
{
    struct Button {
        std::uint16_t id;
        int width;
        int height;
    };
    // The expected sizes are 20 by 17 except for CMD_CALCULATE, which is 22 by 16.
    const Button buttons[] = {
        {CMD_CUT, 20, 17},       {CMD_COPY, 20, 17},        {CMD_PASTE, 20, 17},     {CMD_CALCULATE, 22, 16},
        {CMD_FIND_ZERO, 20, 17}, {CMD_INTEGRATION, 20, 17}, {CMD_SOLVE_ODE, 20, 17}, {CMD_STATISTIC, 20, 17},
    };
    for (const Button& button : buttons) {
        EXPECT_NE(findStringResource(button.id), nullptr) << button.id;
        EXPECT_NE(findStringResource(LONG_TEXT_OFFSET + button.id), nullptr) << button.id;
        const PixmapResource* pixmap = findPixmapResource(button.id);
        // This must end the test on null, as the next step reads through the pointer.
        ASSERT_NE(pixmap, nullptr) << button.id;
        XpmImage image;
        ASSERT_EQ(parseXpm(pixmap->xpm, image), "") << button.id;
        EXPECT_EQ(image.width, button.width) << button.id;
        EXPECT_EQ(image.height, button.height) << button.id;
    }
}

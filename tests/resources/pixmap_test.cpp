/*
 * Checks the pixmap table by reading its pictures through parseXpm, which fills an XpmImage with
 * size, colours, keys and rows. Qt's own reader then decodes the same data as a second opinion on
 * the size. The tests share only the table. ASSERT ends a test at the first picture that does not
 * parse, while EXPECT lets the loop go on.
 */
#include "tests/resources/XpmImage.h"
#include "platform/ResourceStore.h"
#include "resources/ResourceIds.h"
#include "resources/ResourceTables.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <set>

TEST(Pixmaps, EveryPictureIsWellFormedWithAtMostSixteenColoursAndQtReadsIt)
{
    const auto& table = pixmapTable();
    EXPECT_EQ(table.size(), 9u);
    for (const PixmapResource& pixmap : table) {
        XpmImage image;
        ASSERT_EQ(parseXpm(pixmap.xpm, image), "") << pixmap.id;
        EXPECT_LE(image.colours, 16) << pixmap.id;

        const QImage decoded(pixmap.xpm);
        ASSERT_FALSE(decoded.isNull()) << pixmap.id;
        EXPECT_EQ(decoded.width(), image.width) << pixmap.id;
        EXPECT_EQ(decoded.height(), image.height) << pixmap.id;
    }
}

TEST(Pixmaps, NoTwoPicturesAreTheSame)
{
    std::set<std::vector<std::string>> seen;
    for (const PixmapResource& pixmap : pixmapTable()) {
        XpmImage image;
        ASSERT_EQ(parseXpm(pixmap.xpm, image), "") << pixmap.id;
        // Only the pixel rows are compared, so two pictures that differ in nothing but their
        // colour values count as the same.
        EXPECT_TRUE(seen.insert(image.rows).second) << pixmap.id;
    }
}

TEST(Pixmaps, IconIsThirtyTwoSquareWithTransparencyAndCentredHotSpot)
{
    const PixmapResource* icon = findPixmapResource(ICON_MAIN);
    ASSERT_NE(icon, nullptr);
    XpmImage image;
    ASSERT_EQ(parseXpm(icon->xpm, image), "");
    EXPECT_EQ(image.width, 32);
    EXPECT_EQ(image.height, 32);
    ASSERT_TRUE(image.hasHotSpot);
    EXPECT_EQ(image.hotSpotX, 16);
    EXPECT_EQ(image.hotSpotY, 16);

    const auto none = std::find(image.colourValues.begin(), image.colourValues.end(), "None");
    ASSERT_NE(none, image.colourValues.end());
    // keys and colourValues run in parallel: if "None" is the third colour value, its pixel key is
    // keys[2].
    const std::string transparent = image.keys[static_cast<std::size_t>(none - image.colourValues.begin())];
    EXPECT_NE(image.rows.front().find(transparent), std::string::npos);

    EXPECT_TRUE(QImage(icon->xpm).hasAlphaChannel());
}

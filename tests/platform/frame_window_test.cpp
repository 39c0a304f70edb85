/*
 * Checks a frame window through its own operations and through the Qt widgets beneath it. The
 * fixture gives each test a fresh top-level frame, to which the tests attach clients, sizes,
 * states and icons. The last test derives from the frame to redirect its focus.
 */
#include "platform/IFrameWindow.h"
#include "platform/IMultiLineEdit.h"
#include "platform/ResourceStore.h"
#include "resources/ResourceIds.h"

#include <QIcon>
#include <QImage>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

class FrameFixture : public testing::Test {
protected:
    IFrameWindow frame{"Tolvanix Version 0.1a - Freeware Calculator", WND_MAIN};
};

TEST_F(FrameFixture, CarriesItsTitleAndId)
{
    EXPECT_EQ(frame.widget()->windowTitle(), "Tolvanix Version 0.1a - Freeware Calculator");
    EXPECT_EQ(frame.id(), unsigned(WND_MAIN));
    EXPECT_EQ(frame.owner(), nullptr);
}

TEST_F(FrameFixture, ClientFillsTheFrame)
{
    IMultiLineEdit edit(FID_CLIENT, &frame, &frame);
    frame.setClient(&edit);
    EXPECT_EQ(frame.client(), &edit);
    EXPECT_EQ(frame.mainWindow()->centralWidget(), edit.widget());
}

TEST_F(FrameFixture, ReplacedClientStaysWithItsOwnObject)
{
    IMultiLineEdit first(FID_CLIENT, &frame, &frame);
    IMultiLineEdit second(FID_CLIENT, &frame, &frame);
    frame.setClient(&first);
    frame.setClient(&second);
    // QMainWindow deletes a central widget when another replaces it, so the frame must take the
    // old one out first. Otherwise the first edit would lose its widget while the object lives on.
    EXPECT_NE(first.widget(), nullptr);
    EXPECT_EQ(frame.mainWindow()->centralWidget(), second.widget());
}

TEST_F(FrameFixture, MovesAndSizesTheWholeFrameInOneStep)
{
    frame.show();
    frame.moveSizeTo(IRectangle(40, 50, 440, 350));
    EXPECT_EQ(frame.rect(), IRectangle(40, 50, 440, 350));
}

TEST_F(FrameFixture, MinimisesAndRestores)
{
    frame.show();
    frame.minimize();
    EXPECT_TRUE(frame.isMinimized());
    frame.restore();
    EXPECT_FALSE(frame.isMinimized());
}

TEST_F(FrameFixture, IconIsThePictureOfTheIconResource)
{
    const PixmapResource* resource = findPixmapResource(ICON_MAIN);
    ASSERT_NE(resource, nullptr);
    // Both pictures are brought to the same format, so the comparison is about pixels and not
    // about storage.
    const QImage picture = QImage(resource->xpm).convertToFormat(QImage::Format_ARGB32);

    frame.setIcon(ICON_MAIN);

    const QIcon icon = frame.widget()->windowIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.pixmap(picture.size()).toImage().convertToFormat(QImage::Format_ARGB32), picture);
}

TEST_F(FrameFixture, IdWithoutAnIconResourceLeavesTheFrameWithoutIcon)
{
    constexpr unsigned long idWithoutResource = 4117;
    // Guards the premise: if a resource with this number were added, the test would fail here
    // instead of misleading below.
    ASSERT_EQ(findPixmapResource(idWithoutResource), nullptr);
    frame.setIcon(idWithoutResource);
    EXPECT_TRUE(frame.widget()->windowIcon().isNull());
}

class FocusingFrame : public IFrameWindow {
public:
    // The edit is built after the base class, which it needs as its parent, and before this body
    // runs, so it is ready to become the client.
    FocusingFrame() : IFrameWindow("Focus", WND_MAIN) { setClient(&edit); }
    IWindow& setFocus() override
    {
        edit.setFocus();
        return *this;
    }
    IMultiLineEdit edit{FID_CLIENT, this, this};
};

TEST(FrameFocus, OverriddenFocusOperationPutsTheFocusWhereTheWindowSays)
{
    FocusingFrame frame;
    frame.show();
    // Calls through the base class, so the focus lands in the edit only if setFocus() is virtual.
    IWindow& window = frame;
    window.setFocus();
    // focusWidget() names the window's own choice of focus, even when the desktop has not made the
    // window active.
    EXPECT_EQ(frame.widget()->focusWidget(), frame.edit.widget());
}

}  // namespace

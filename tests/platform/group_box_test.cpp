/*
 * Draws group boxes into pictures and measures where the frame lines and the title's ink fall.
 * Each part gets a colour of its own through the palette, and boundsOf() turns the pixels of one
 * colour into a rectangle. Those rectangles are compared with what drawnFrame(), drawnTitle() and
 * contentsRect() report. The cases cover boxes made from a dialog template and boxes made directly
 * on a parent, with and without a title.
 */
#include "platform/GroupBoxFrame.h"
#include "platform/IFrameWindow.h"
#include "platform/IGroupBox.h"
#include "platform/WindowId.h"
#include "resources/ResourceIds.h"
#include "resources/ResourceTypes.h"

#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

// Colours that tell the title's ink from the frame's lines in a picture of the box.
const QColor ink = Qt::red;
const QColor dark = Qt::blue;
const QColor light = Qt::green;
const QColor paper = Qt::white;

// Lines are matched exactly, because they are drawn in pure colours without smoothing.
bool isLine(QRgb pixel) { return pixel == dark.rgb() || pixel == light.rgb(); }
// Smoothed text blends red with the paper, so a margin is used instead of an exact match: (255,
// 200, 200) counts as ink since 255 > 240, while (255, 230, 230) is too pale.
bool isInk(QRgb pixel) { return qRed(pixel) > qGreen(pixel) + 40 && qRed(pixel) > qBlue(pixel) + 40; }

// The bounding box of the pixels that pass the test.
template <typename Test>
QRect boundsOf(const QImage& image, Test test)
{
    // Starts as a null rectangle, which takes on the first matching pixel when united with it.
    // With no match it stays invalid, and callers read that as "nothing found".
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (test(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// Changes the box's palette for good and draws it without needing it on the screen. The background
// must be filled, so that pixels outside lines and ink are paper, and the RGB32 format makes each
// pixel opaque like the colours it is compared with.
QImage pictureOf(QGroupBox& box)
{
    QPalette palette = box.palette();
    palette.setColor(QPalette::WindowText, ink);
    palette.setColor(QPalette::Dark, dark);
    palette.setColor(QPalette::Light, light);
    palette.setColor(QPalette::Window, paper);
    box.setPalette(palette);
    box.setAutoFillBackground(true);
    return box.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The height of the text's ink when nothing clips it.
int inkHeightOf(const QString& text, const QFont& font)
{
    const QFontMetrics metrics(font);
    // The image is three lines high and the text stands in the middle one, with 10 pixels free on
    // either side, so ink that leaves its line box is still counted.
    QImage image(metrics.horizontalAdvance(text) + 20, 3 * metrics.height(), QImage::Format_RGB32);
    image.fill(paper);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(10, metrics.height() + metrics.ascent(), text);
    painter.end();
    return boundsOf(image, isInk).height();
}

// The control's number, 300, is the one box() looks up in the finished dialog.
const DialogTemplate groupDialog{
    4244,
    "Group fixture",
    0,
    0,
    150,
    60,
    {{300, ControlKind::groupBox, "Background", 10, 10, 130, 40, styleGroup, TextAlignment::left, 0}}};

struct Case {
    const char* name;
    const char* title;
    double pointsMore;
    bool fromTemplate;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class GroupBoxDrawing : public testing::TestWithParam<Case> {
protected:
    // Declared first and so destroyed last: the dialog and the box made on it go before their
    // owner.
    IFrameWindow owner{"Owner", WND_MAIN};
    std::optional<IFrameWindow> dialog;
    std::unique_ptr<IGroupBox> made;

    // Returns a box that the fixture keeps alive through dialog or made, so the reference holds
    // until the test ends. Title and font are set after creation, and the layout must follow both
    // changes.
    QGroupBox& box(const Case& c)
    {
        QGroupBox* found;
        if (c.fromTemplate) {
            dialog.emplace(groupDialog, &owner);
            found = static_cast<QGroupBox*>(findWindowById(*dialog->widget(), 300));
        } else {
            made = std::make_unique<IGroupBox>(300, &owner, &owner, IRectangle(10, 10, 210, 90));
            found = static_cast<QGroupBox*>(made->widget());
        }
        found->setTitle(c.title);
        QFont font = found->font();
        font.setPointSizeF(font.pointSizeF() + c.pointsMore);
        found->setFont(font);
        return *found;
    }
};

}  // namespace

TEST_P(GroupBoxDrawing, TitleInterruptsTheTopLineThroughItsMiddleAndTheInsideBeginsBelowIt)
{
    const Case c = GetParam();
    QGroupBox& group = box(c);
    const QImage picture = pictureOf(group);
    const int fontHeight = group.fontMetrics().height();

    const QRect frame = boundsOf(picture, isLine);
    EXPECT_EQ(frame, drawnFrame(group)) << "the lines are where the box says";
    const int topLine = frame.top();
    // With a font height of 17 the middle is 8 by whole-number division, and 7, 8 or 9 pass.
    EXPECT_LE(std::abs(topLine - fontHeight / 2), 1) << "the top line runs half a line below the top";

    const QRect inside = group.contentsRect();
    EXPECT_TRUE(frame.contains(inside));
    // copy() shifts the coordinates to start at 0, so only whether anything was found matters
    // here, not where.
    EXPECT_FALSE(boundsOf(picture.copy(inside), isLine).isValid()) << "no frame line inside";
    EXPECT_GT(inside.top(), topLine + 1) << "below both top lines";

    const QRect title = boundsOf(picture, isInk);
    if (QString(c.title).isEmpty()) {
        EXPECT_FALSE(title.isValid());
        // The top edge is two pixels thick, at topLine and topLine + 1, so the first free row is
        // topLine + 2.
        EXPECT_EQ(inside.top(), topLine + 2) << "the inside begins below the line";
        // What follows measures the title and has nothing to measure without one.
        return;
    }
    EXPECT_TRUE(drawnTitle(group).contains(title)) << "the title's ink is where the box says";
    // The mnemonic mark & is not drawn as a character, so it is taken out of the reference text. A
    // title with cut descenders would come out shorter than the reference.
    EXPECT_EQ(title.height(), inkHeightOf(QString(c.title).remove('&'), group.font())) << "nothing of it is cut";
    EXPECT_LT(title.top(), topLine);
    EXPECT_GT(title.bottom(), topLine) << "the line runs through the title";
    EXPECT_GT(title.left(), frame.left() + 2);
    EXPECT_LT(title.left(), frame.left() + 2 * group.fontMetrics().averageCharWidth()) << "at the left";
    EXPECT_GT(inside.top(), title.bottom()) << "the inside begins below the title";
    // Together with the check before it, this pins the inside from both sides: clear of the ink,
    // yet wasting no row below the title's rectangle.
    EXPECT_LE(inside.top(), drawnTitle(group).bottom() + 1) << "just below it";

    // right() is the last column inside a QRect, so the loop includes it, and right() + 1 is the
    // first column where the line must show again.
    for (int x = drawnTitle(group).left(); x <= drawnTitle(group).right(); ++x)
        EXPECT_FALSE(isLine(picture.pixel(x, topLine))) << "the title interrupts the line at x " << x;
    EXPECT_TRUE(isLine(picture.pixel(drawnTitle(group).left() - 1, topLine))) << "the line goes on left of it";
    EXPECT_TRUE(isLine(picture.pixel(drawnTitle(group).right() + 1, topLine))) << "and right of it";
}

INSTANTIATE_TEST_SUITE_P(Boxes, GroupBoxDrawing,
                         testing::Values(Case{"templateTitleWithDescenders", "Background", 0, true},
                                         Case{"templateWithoutTitle", "", 0, true},
                                         Case{"madeOnAParentWithMnemonic", "&Text/digits", 0, false},
                                         Case{"madeOnAParentInALargerFont", "Resulting colors", 5, false},
                                         Case{"withoutTitleInALargerFont", "", 5, false}),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

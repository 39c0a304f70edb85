/*
 * Checks where a multi-cell canvas puts the windows in its cells. A case lists the sizes set for
 * columns and rows, the windows with their cells and minimum sizes, and the rectangle expected for
 * each; the test hands these to the canvas, lays it out at a given size and compares the
 * geometries. Columns and rows are numbered from 1.
 */
#include "platform/IGroupBox.h"
#include "platform/IMultiCellCanvas.h"
#include "platform/IStaticText.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLayout>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <vector>

// Stands in the global namespace beside QRect, because gtest finds PrintTo through the namespace
// of the argument's type.
void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << "(" << rect.x() << ", " << rect.y() << ") " << rect.width() << " x " << rect.height();
}

namespace {

struct TrackSize {
    unsigned long track;
    int size;
    bool expandable;
};

struct Placed {
    unsigned long column, row, columns, rows;
    int minimumWidth, minimumHeight;
    QRect expected;
};

struct Case {
    const char* name;
    QSize canvas;
    std::vector<TrackSize> columns;
    std::vector<TrackSize> rows;
    std::vector<Placed> windows;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class Canvas : public testing::Test {
protected:
    IMultiCellCanvas canvas{1, nullptr, nullptr};
    // Owns the windows; the canvas gets plain pointers. It is declared after the canvas, so the
    // windows are destroyed before the parent they were made with.
    std::vector<std::unique_ptr<IWindow>> windows;

    QWidget& place(std::unique_ptr<IWindow> window, unsigned long column, unsigned long row, unsigned long columns = 1,
                   unsigned long rows = 1)
    {
        canvas.addToCell(window.get(), column, row, columns, rows);
        windows.push_back(std::move(window));
        return *windows.back()->widget();
    }
    QWidget& placeText(const Placed& placed)
    {
        auto text = std::make_unique<IStaticText>(100 + windows.size(), &canvas, &canvas);
        text->setMinimumSize(placed.minimumWidth, placed.minimumHeight);
        return place(std::move(text), placed.column, placed.row, placed.columns, placed.rows);
    }
    void layOut(QSize size)
    {
        canvas.widget()->resize(size);
        canvas.widget()->show();
        // Makes the layout compute now instead of at a later event, since the tests read the
        // geometries right after this call.
        canvas.widget()->layout()->activate();
    }
};

class CanvasSharing : public Canvas, public testing::WithParamInterface<Case> {};

}  // namespace

TEST_P(CanvasSharing, CellsTakeWhatLiesInThemAndTheExpandableOnesShareTheRest)
{
    const Case& c = GetParam();
    for (const TrackSize& column : c.columns)
        canvas.setColumnWidth(column.track, column.size, column.expandable);
    for (const TrackSize& row : c.rows)
        canvas.setRowHeight(row.track, row.size, row.expandable);
    std::vector<QWidget*> placed;
    for (const Placed& window : c.windows)
        placed.push_back(&placeText(window));
    layOut(c.canvas);

    EXPECT_EQ(canvas.widget()->size(), c.canvas) << "the canvas keeps its size";
    for (std::size_t i = 0; i < placed.size(); ++i)
        EXPECT_EQ(placed[i]->geometry(), c.windows[i].expected) << "window " << i;
}

// In the second case the columns need 20 + 50 + 20 = 90 of 93, and the 3 left over go 2 to column
// 1 and 1 to column 3, hence x = 22 and width 21. In the third, 60 x 40 is too small, so the
// tracks keep the sizes set and the window stands at 20, 10. In the last, column 2 grows from 10
// to 70, column 3 starts at 100, and with no expandable column the rest of the 300 stays unused.
INSTANTIATE_TEST_SUITE_P(
    Grids, CanvasSharing,
    testing::Values(
        // 90 x 60 needed: 110 more across and 60 more down, shared in equal parts
        // whatever the sizes set, and a window fills its cell.
        Case{"extraSharedEquallyByTheExpandableOnes",
             {200, 120},
             {{1, 20, true}, {3, 20, true}},
             {{1, 10, true}, {3, 30, true}},
             {{2, 2, 1, 1, 50, 20, {75, 40, 50, 20}}, {1, 1, 1, 1, 5, 5, {0, 0, 75, 40}}}},
        Case{"oddPixelsGoToTheFirstExpandableOnes",
             {93, 60},
             {{1, 20, true}, {3, 20, true}},
             {{1, 60, false}},
             {{2, 1, 1, 1, 50, 20, {22, 0, 50, 60}}, {3, 1, 1, 1, 5, 5, {72, 0, 21, 60}}}},
        Case{"lessRoomThanNeededNothingGrows",
             {60, 40},
             {{1, 20, true}, {3, 20, true}},
             {{1, 10, true}, {3, 30, true}},
             {{2, 2, 1, 1, 50, 20, {20, 10, 50, 20}}}},
        // Columns 1 and 2 give 40 of the 100 the spanning window needs; the last one takes the rest.
        Case{"aSpanningWindowGetsRoomInItsLastColumn",
             {300, 100},
             {{2, 10, false}},
             {},
             {{1, 1, 2, 1, 100, 10, {0, 0, 100, 10}},
              {1, 2, 1, 1, 30, 10, {0, 10, 30, 10}},
              {3, 2, 1, 1, 20, 10, {100, 10, 20, 10}}}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// An empty row or column is as large as a group box's title: a window in the
// cell below a group's empty title row starts below the title.
TEST_F(Canvas, AnEmptyRowOrColumnHoldsAGroupTitle)
{
    auto group = std::make_unique<IGroupBox>(2, &canvas, &canvas);
    group->setText("Background");
    QWidget& box = place(std::move(group), 1, 1, 3, 3);
    QWidget& inside = placeText({2, 2, 1, 1, 80, 30, {}});
    layOut({400, 300});

    const int fontHeight = QFontMetrics(canvas.widget()->font()).height();
    EXPECT_EQ(inside.geometry(), QRect(fontHeight, fontHeight, 80, 30));
    // contentsRect() counts from the box's own corner and geometry() from the canvas's, so it is
    // moved by the box's position before the two are compared.
    const QRect contents = static_cast<QGroupBox&>(box).contentsRect().translated(box.pos());
    EXPECT_TRUE(contents.contains(inside.geometry())) << "inside the frame and below the title";
}

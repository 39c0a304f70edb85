#pragma once
// A canvas that places its child windows in a grid of cells, counted from 1.
// A row or column takes the size of what lies in it, at least the size set
// for it; an empty one takes defaultCellSize. Space beyond what the grid
// needs goes to the rows and columns marked expandable.

#include "platform/IColor.h"
#include "platform/IRectangle.h"
#include "platform/IWindow.h"

#include <set>

class QGridLayout;

class IMultiCellCanvas : public IWindow {
public:
    enum ColorArea { background };
    static constexpr int defaultCellSize = 10;

    IMultiCellCanvas(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rectangle = IRectangle());

    IMultiCellCanvas& addToCell(IWindow* window, unsigned long column, unsigned long row,
                                unsigned long columns = 1, unsigned long rows = 1);
    IMultiCellCanvas& setColumnWidth(unsigned long column, int width, Boolean expandable = false);
    IMultiCellCanvas& setRowHeight(unsigned long row, int height, Boolean expandable = false);
    IMultiCellCanvas& setColor(ColorArea area, const IColor& color);

private:
    QGridLayout* grid() const;
    void sizeEmptyCells();

    std::set<unsigned long> sizedColumns_;
    std::set<unsigned long> sizedRows_;
};

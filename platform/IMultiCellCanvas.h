#pragma once
// A canvas that places its child windows in a grid of cells, counted from 1
// (see CellLayout for how rows and columns are sized and share extra space).

#include "platform/IColor.h"
#include "platform/IRectangle.h"
#include "platform/IWindow.h"

class CellLayout;

class IMultiCellCanvas : public IWindow {
public:
    enum ColorArea { background };

    IMultiCellCanvas(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rectangle = IRectangle());

    IMultiCellCanvas& addToCell(IWindow* window, unsigned long column, unsigned long row, unsigned long columns = 1,
                                unsigned long rows = 1);
    IMultiCellCanvas& setColumnWidth(unsigned long column, int width, Boolean expandable = false);
    IMultiCellCanvas& setRowHeight(unsigned long row, int height, Boolean expandable = false);
    IMultiCellCanvas& setColor(ColorArea area, const IColor& color);

private:
    CellLayout* grid() const;
};

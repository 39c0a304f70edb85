/*
 * Forwards cell placement and sizing to the CellLayout on the canvas widget; the class adds no
 * grid state of its own. The constructor has to install that layout before grid() is used.
 */
#include "platform/IMultiCellCanvas.h"
#include "platform/CellLayout.h"
#include "platform/NewControl.h"

IMultiCellCanvas::IMultiCellCanvas(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rectangle)
{
    auto* canvas = newControl<QWidget>(parent, rectangle);
    new CellLayout(canvas);
    initialize(canvas, id, owner);
}

// The cast is unchecked, so the widget's layout must stay a CellLayout.
CellLayout* IMultiCellCanvas::grid() const { return static_cast<CellLayout*>(widget()->layout()); }

IMultiCellCanvas& IMultiCellCanvas::addToCell(IWindow* window, unsigned long column, unsigned long row,
                                              unsigned long columns, unsigned long rows)
{
    // The column comes before the row here, the reverse of QGridLayout::addWidget.
    grid()->addWidget(window->widget(), int(column), int(row), int(columns), int(rows));
    return *this;
}

IMultiCellCanvas& IMultiCellCanvas::setColumnWidth(unsigned long column, int width, Boolean expandable)
{
    grid()->setColumnWidth(int(column), width, expandable);
    return *this;
}

IMultiCellCanvas& IMultiCellCanvas::setRowHeight(unsigned long row, int height, Boolean expandable)
{
    grid()->setRowHeight(int(row), height, expandable);
    return *this;
}

IMultiCellCanvas& IMultiCellCanvas::setColor(ColorArea, const IColor& color)
{
    QPalette palette = widget()->palette();
    palette.setColor(QPalette::Window, color.asQColor());
    widget()->setPalette(palette);
    // Without this a child widget would not paint its Window colour.
    widget()->setAutoFillBackground(true);
    return *this;
}

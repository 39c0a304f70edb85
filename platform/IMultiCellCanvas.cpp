#include "platform/IMultiCellCanvas.h"
#include "platform/NewControl.h"

#include <QGridLayout>

IMultiCellCanvas::IMultiCellCanvas(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rectangle)
{
    auto* canvas = newControl<QWidget>(parent, rectangle);
    auto* layout = new QGridLayout(canvas);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    initialize(canvas, id, parent, owner);
}

QGridLayout* IMultiCellCanvas::grid() const { return static_cast<QGridLayout*>(widget()->layout()); }

IMultiCellCanvas& IMultiCellCanvas::addToCell(IWindow* window, unsigned long column, unsigned long row,
                                              unsigned long columns, unsigned long rows)
{
    grid()->addWidget(window->widget(), int(row), int(column), int(rows), int(columns));
    sizeEmptyCells();
    return *this;
}

IMultiCellCanvas& IMultiCellCanvas::setColumnWidth(unsigned long column, int width, Boolean expandable)
{
    sizedColumns_.insert(column);
    grid()->setColumnMinimumWidth(int(column), width);
    grid()->setColumnStretch(int(column), expandable ? 1 : 0);
    sizeEmptyCells();
    return *this;
}

IMultiCellCanvas& IMultiCellCanvas::setRowHeight(unsigned long row, int height, Boolean expandable)
{
    sizedRows_.insert(row);
    grid()->setRowMinimumHeight(int(row), height);
    grid()->setRowStretch(int(row), expandable ? 1 : 0);
    sizeEmptyCells();
    return *this;
}

IMultiCellCanvas& IMultiCellCanvas::setColor(ColorArea, const IColor& color)
{
    QPalette palette = widget()->palette();
    palette.setColor(QPalette::Window, color.asQColor());
    widget()->setPalette(palette);
    widget()->setAutoFillBackground(true);
    return *this;
}

// Row and column 0 stay unused, as cells count from 1.
void IMultiCellCanvas::sizeEmptyCells()
{
    QGridLayout* layout = grid();
    for (int column = 1; column < layout->columnCount(); ++column) {
        if (!sizedColumns_.contains(unsigned(column)))
            layout->setColumnMinimumWidth(column, defaultCellSize);
    }
    for (int row = 1; row < layout->rowCount(); ++row) {
        if (!sizedRows_.contains(unsigned(row)))
            layout->setRowMinimumHeight(row, defaultCellSize);
    }
}

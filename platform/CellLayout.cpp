/*
 * Lays widgets out in a grid whose track sizes are worked out afresh from the cells and from the
 * sizes set for rows and columns. sizeHint and setGeometry reduce the cells to spans along one
 * axis; naturalSizes turns these into the sizes needed, and trackSizes adds spare room for
 * setGeometry. A change to cells or tracks calls invalidate so that Qt asks again. Track numbers
 * index the size vectors directly, so they must not be negative.
 */
#include "platform/CellLayout.h"

#include <QFontMetrics>
#include <QWidget>
#include <algorithm>
#include <numeric>

CellLayout::CellLayout(QWidget* parent) : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

CellLayout::~CellLayout()
{
    // The layout owns the items but not the widgets: deleting a QWidgetItem leaves its widget to
    // the parent widget.
    for (const Cell& cell : cells_)
        delete cell.item;
}

void CellLayout::addWidget(QWidget* widget, int column, int row, int columns, int rows)
{
    addChildWidget(widget);
    // A span of zero or less becomes 1, so that a cell's last track never lies before its first.
    cells_.push_back({new QWidgetItem(widget), column, row, std::max(1, columns), std::max(1, rows)});
    invalidate();
}

void CellLayout::setColumnWidth(int column, int width, bool expandable)
{
    columns_[column] = {width, expandable};
    invalidate();
}

void CellLayout::setRowHeight(int row, int height, bool expandable)
{
    rows_[row] = {height, expandable};
    invalidate();
}

void CellLayout::addItem(QLayoutItem* item)
{
    // An item added through Qt's general interface brings no position, so it goes to column 1, row
    // 1, even if that cell is taken.
    cells_.push_back({item, 1, 1, 1, 1});
    invalidate();
}

QLayoutItem* CellLayout::itemAt(int index) const
{
    return index >= 0 && index < count() ? cells_[std::size_t(index)].item : nullptr;
}

QLayoutItem* CellLayout::takeAt(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    QLayoutItem* item = cells_[std::size_t(index)].item;
    // With its cell erased the item is no longer deleted by the destructor; it now belongs to the
    // caller.
    cells_.erase(cells_.begin() + index);
    invalidate();
    return item;
}

int CellLayout::count() const { return int(cells_.size()); }

int CellLayout::defaultSize() const
{
    const QWidget* canvas = parentWidget();
    return canvas ? QFontMetrics(canvas->font()).height() : 0;
}

std::vector<CellLayout::Span> CellLayout::spans(bool across) const
{
    std::vector<Span> result;
    for (const Cell& cell : cells_) {
        // The item of a hidden widget normally counts as empty and claims no room.
        if (cell.item->isEmpty())
            continue;
        const QSize need = cell.item->minimumSize();
        result.push_back(across ? Span{cell.column, cell.columns, need.width()}
                                : Span{cell.row, cell.rows, need.height()});
    }
    return result;
}

QSize CellLayout::sizeHint() const
{
    const std::vector<int> widths = naturalSizes(columns_, spans(true), defaultSize());
    const std::vector<int> heights = naturalSizes(rows_, spans(false), defaultSize());
    return {std::accumulate(widths.begin(), widths.end(), 0), std::accumulate(heights.begin(), heights.end(), 0)};
}

// A canvas smaller than its grid cuts the grid instead of growing its window.
QSize CellLayout::minimumSize() const { return {0, 0}; }

void CellLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const std::vector<int> widths = trackSizes(columns_, spans(true), defaultSize(), rect.width());
    const std::vector<int> heights = trackSizes(rows_, spans(false), defaultSize(), rect.height());
    // Sums the sizes before a track. With sizes 0, 40, 60, column 2 starts at 40 and the end of a
    // cell there is start(3) = 100.
    auto start = [](const std::vector<int>& sizes, int track) {
        return std::accumulate(sizes.begin(), sizes.begin() + track, 0);
    };
    for (const Cell& cell : cells_) {
        const int left = start(widths, cell.column);
        const int top = start(heights, cell.row);
        cell.item->setGeometry(QRect(rect.left() + left, rect.top() + top,
                                     start(widths, cell.column + cell.columns) - left,
                                     start(heights, cell.row + cell.rows) - top));
    }
}

std::vector<int> CellLayout::trackSizes(const std::map<int, Track>& sized, const std::vector<Span>& spans,
                                        int defaultSize, int available)
{
    std::vector<int> sizes = naturalSizes(sized, spans, defaultSize);
    std::vector<std::size_t> expandable;
    for (const auto& [track, size] : sized) {
        if (size.expandable)
            expandable.push_back(std::size_t(track));
    }
    const int extra = available - std::accumulate(sizes.begin(), sizes.end(), 0);
    if (extra <= 0 || expandable.empty())
        return sizes;
    // An extra of 11 pixels over 3 tracks gives each 3 and leaves 2, so the first two grow by 4
    // and the last by 3. The whole length is used up.
    const int share = extra / int(expandable.size());
    int remainder = extra % int(expandable.size());
    for (std::size_t track : expandable)
        sizes[track] += share + (remainder-- > 0 ? 1 : 0);
    return sizes;
}

std::vector<int> CellLayout::naturalSizes(const std::map<int, Track>& sized, const std::vector<Span>& spans,
                                          int defaultSize)
{
    int last = sized.empty() ? 0 : sized.rbegin()->first;
    for (const Span& span : spans)
        last = std::max(last, span.first + span.count - 1);
    // One element more than the highest track number, because element 0 stands for no track.
    std::vector<int> sizes(std::size_t(last) + 1, 0);
    std::vector<bool> hasOwnSize(sizes.size(), false);
    for (const auto& [track, size] : sized) {
        sizes[std::size_t(track)] = size.size;
        // A size set to 0 also counts as a track's own, so such a track does not fall back to the
        // default size.
        hasOwnSize[std::size_t(track)] = true;
    }
    for (const Span& span : spans) {
        if (span.count == 1) {
            sizes[std::size_t(span.first)] = std::max(sizes[std::size_t(span.first)], span.need);
            hasOwnSize[std::size_t(span.first)] = true;
        }
    }
    for (std::size_t track = 1; track < sizes.size(); ++track) {
        if (!hasOwnSize[track])
            sizes[track] = defaultSize;
    }
    // Wide cells come last because what they lack depends on the final sizes of their tracks,
    // defaults included. A need of 100 over tracks of 30 and 40 misses 30, so the second becomes
    // 70. Room added for one span counts for the spans after it.
    for (const Span& span : spans) {
        const auto first = sizes.begin() + span.first;
        const int missing = span.need - std::accumulate(first, first + span.count, 0);
        if (missing > 0)
            sizes[std::size_t(span.first + span.count - 1)] += missing;
    }
    return sizes;
}

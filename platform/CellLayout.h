#pragma once
// Places widgets in a grid of cells counted from 1. A row or column is as
// large as the largest minimum size of what lies in it alone, and at least
// the size set for it; one with neither takes the default size, the height
// of the parent's font, which holds a group box's title. A widget spanning
// several gets any missing room in its last row or column. Space beyond what
// the grid needs is shared equally by the expandable rows and columns; with
// less, nothing grows and the grid is cut at its right and bottom edges.

#include <QLayout>
#include <map>
#include <vector>

class CellLayout : public QLayout {
public:
    explicit CellLayout(QWidget* parent);
    ~CellLayout() override;

    void addWidget(QWidget* widget, int column, int row, int columns, int rows);
    void setColumnWidth(int column, int width, bool expandable);
    void setRowHeight(int row, int height, bool expandable);

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    struct Track {
        int size = 0;
        bool expandable = false;
    };
    struct Span {
        int first;
        int count;
        int need;
    };
    struct Cell {
        QLayoutItem* item;
        int column, row, columns, rows;
    };

    std::vector<Span> spans(bool across) const;
    int defaultSize() const;
    // The sizes of tracks 1 to n along one axis (element 0 unused): what
    // they need, and with the expandable ones' shares of the length to fill.
    static std::vector<int> naturalSizes(const std::map<int, Track>& sized, const std::vector<Span>& spans,
                                         int defaultSize);
    static std::vector<int> trackSizes(const std::map<int, Track>& sized, const std::vector<Span>& spans,
                                       int defaultSize, int available);

    std::vector<Cell> cells_;
    std::map<int, Track> columns_;
    std::map<int, Track> rows_;
};

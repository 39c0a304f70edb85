#pragma once
// The plain-text editor under IMultiLineEdit, made to keep a very long line
// cheap: a line of longLineLength characters or more keeps its shaped glyphs
// between paints and is drawn only around the part in view.
// Left to itself Qt shapes such a line again and draws every one of its
// glyphs at each paint, which the cursor's blinking asks for twice a second.

#include <QFont>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <vector>

class LongLineTextEdit : public QPlainTextEdit {
public:
    static constexpr int longLineLength = 4096;

    explicit LongLineTextEdit(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The characters of a long line from x left to x right and where the
    // first of them starts. Finding them takes passes over the whole line,
    // and the blinking cursor asks for the same part again and again.
    struct LinePart {
        const QTextLayout* layout = nullptr;
        int revision = 0;
        QFont font;
        qreal lineWidth = 0;
        qreal left = 0;
        qreal right = 0;
        int first = 0;
        int behind = 0;
        qreal x = 0;
    };

    // A block that shows in a rectangle of the view, and where its layout is drawn.
    struct BlockInView {
        QTextBlock block;
        QPointF offset;
    };

    bool drawsLongLine(const std::vector<BlockInView>& shown) const;
    std::vector<BlockInView> blocksIn(const QRect& exposed) const;
    void drawBlock(QPainter& painter, const QTextBlock& block, QPointF offset, const QRect& exposed,
                   const QAbstractTextDocumentLayout::PaintContext& context);
    bool drawPartOfLine(QPainter& painter, const QTextBlock& block, QPointF offset, const QRect& exposed,
                        const QList<QTextLayout::FormatRange>& selections, int cursor);
    const LinePart& partOfLine(const QTextBlock& block, qreal left, qreal right);

    LinePart lastPart_;
};

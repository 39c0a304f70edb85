#pragma once
// The plain-text editor under IMultiLineEdit, made to keep a very long line
// cheap: each line keeps its shaped glyphs between paints, and a line of
// longLineLength characters or more is drawn only around the part in view.
// Left to itself Qt shapes such a line again and draws every one of its
// glyphs at each paint, which the cursor's blinking asks for twice a second.

#include <QPlainTextEdit>

class LongLineTextEdit : public QPlainTextEdit {
public:
    static constexpr int longLineLength = 4096;

    explicit LongLineTextEdit(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool drawsLongLineIn(const QRect& exposed) const;
    void drawBlock(QPainter& painter, const QTextBlock& block, QPointF offset, const QRect& exposed,
                   const QAbstractTextDocumentLayout::PaintContext& context) const;
    bool drawPartOfLine(QPainter& painter, const QTextBlock& block, QPointF offset, const QRect& exposed,
                        const QList<QTextLayout::FormatRange>& selections, int cursor) const;
};

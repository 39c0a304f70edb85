#include "platform/LongLineTextEdit.h"

#include <QPainter>
#include <QPaintEvent>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>

namespace {

bool isLongLine(const QTextBlock& block)
{
    const QTextLayout* layout = block.layout();
    return block.length() > LongLineTextEdit::longLineLength && layout->lineCount() == 1
           && layout->preeditAreaText().isEmpty();
}

// The selections that fall into the characters from first on, counted from first.
QList<QTextLayout::FormatRange> shifted(const QList<QTextLayout::FormatRange>& selections, int first)
{
    QList<QTextLayout::FormatRange> part;
    for (QTextLayout::FormatRange range : selections) {
        const int behind = range.start + range.length - first;
        range.start = std::max(range.start - first, 0);
        range.length = behind - range.start;
        if (range.length > 0)
            part.append(range);
    }
    return part;
}

}  // namespace

LongLineTextEdit::LongLineTextEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    QTextDocument* text = document();
    // The text is Latin-1, so it runs left to right; left open, Qt reads the
    // whole line to find its direction each time it places the cursor.
    QTextOption option = text->defaultTextOption();
    option.setTextDirection(Qt::LeftToRight);
    text->setDefaultTextOption(option);
    // The document tells of a change before its layout lays the lines out.
    // Short lines are shaped again quickly and keep no glyphs, as before.
    connect(text, &QTextDocument::contentsChange, this, [text](int from, int, int added) {
        for (QTextBlock block = text->findBlock(from); block.isValid() && block.position() <= from + added;
             block = block.next()) {
            if (block.length() > longLineLength)
                block.layout()->setCacheEnabled(true);
        }
    });
}

void LongLineTextEdit::paintEvent(QPaintEvent* event)
{
    QRect exposed = event->rect();
    const std::vector<BlockInView> shown = blocksIn(exposed);
    if (!drawsLongLine(shown)) {
        QPlainTextEdit::paintEvent(event);
        return;
    }
    // The same drawing as the base class does for a plain text, but for the long lines.
    QPainter painter(viewport());
    const QPointF offset = contentOffset();
    const qreal widest = std::max<qreal>(viewport()->width(), document()->documentLayout()->documentSize().width());
    exposed.setRight(
        std::min(exposed.right(), int(offset.x() + widest - document()->documentMargin() + cursorWidth())));
    painter.setBrushOrigin(offset);
    painter.setClipRect(exposed);
    const QAbstractTextDocumentLayout::PaintContext context = getPaintContext();
    painter.setPen(context.palette.text().color());
    // Narrowing the exposed part across leaves the same blocks in it.
    for (const BlockInView& line : shown)
        drawBlock(painter, line.block, line.offset, exposed, context);
}

bool LongLineTextEdit::drawsLongLine(const std::vector<BlockInView>& shown) const
{
    if (overwriteMode() || backgroundVisible() || !extraSelections().isEmpty())
        return false;
    return std::any_of(shown.begin(), shown.end(), [](const BlockInView& line) { return isLongLine(line.block); });
}

std::vector<LongLineTextEdit::BlockInView> LongLineTextEdit::blocksIn(const QRect& exposed) const
{
    std::vector<BlockInView> shown;
    QPointF offset = contentOffset();
    for (QTextBlock block = firstVisibleBlock(); block.isValid() && offset.y() <= viewport()->height();
         block = block.next()) {
        const QRectF bounds = blockBoundingRect(block).translated(offset);
        if (block.isVisible() && bounds.bottom() >= exposed.top() && bounds.top() <= exposed.bottom())
            shown.push_back({block, offset});
        offset.ry() += bounds.height();
    }
    return shown;
}

void LongLineTextEdit::drawBlock(QPainter& painter, const QTextBlock& block, QPointF offset, const QRect& exposed,
                                 const QAbstractTextDocumentLayout::PaintContext& context)
{
    const int start = block.position();
    const int length = block.length();
    QList<QTextLayout::FormatRange> selections;
    for (const QAbstractTextDocumentLayout::Selection& selection : context.selections) {
        const int first = selection.cursor.selectionStart() - start;
        const int behind = selection.cursor.selectionEnd() - start;
        if (first < length && behind > 0 && behind > first)
            selections.append({first, behind - first, selection.format});
    }
    QTextLayout* layout = block.layout();
    const bool editable = !isReadOnly();
    int cursor = -1;
    if ((editable || (textInteractionFlags() & Qt::TextSelectableByKeyboard)) && context.cursorPosition >= start
        && context.cursorPosition < start + length)
        cursor = context.cursorPosition - start;
    else if (editable && context.cursorPosition < -1 && !layout->preeditAreaText().isEmpty())
        cursor = layout->preeditAreaPosition() - (context.cursorPosition + 2);
    if (isLongLine(block) && drawPartOfLine(painter, block, offset, exposed, selections, cursor))
        return;
    layout->draw(&painter, offset, selections, exposed);
    if (cursor >= 0)
        layout->drawCursor(&painter, offset, cursor, cursorWidth());
}

bool LongLineTextEdit::drawPartOfLine(QPainter& painter, const QTextBlock& block, QPointF offset, const QRect& exposed,
                                      const QList<QTextLayout::FormatRange>& selections, int cursor)
{
    const QTextLayout* layout = block.layout();
    const QTextLine line = layout->lineAt(0);
    // Far more than any glyph reaches past its advance or any pair of
    // letters changes the shape of its neighbours: the ends of the part
    // stay out of sight.
    const qreal slack = 4 * line.height();
    const LinePart& inView =
        partOfLine(block, exposed.left() - offset.x() - slack, exposed.right() + 1 - offset.x() + slack);
    const int first = inView.first;
    const int behind = inView.behind;
    // Character by character: a text cursor would place itself on the line, which costs a pass over it.
    QString text;
    text.reserve(behind - first);
    for (int at = block.position() + first; at < block.position() + behind; ++at)
        text += document()->characterAt(at);
    // A tab stop counts from the start of the line, which the part does not hold.
    if (text.contains(QLatin1Char('\t')))
        return false;
    QTextLayout part(text, document()->defaultFont());
    part.setTextOption(layout->textOption());
    part.beginLayout();
    QTextLine partLine = part.createLine();
    partLine.setLeadingIncluded(line.leadingIncluded());
    partLine.setLineWidth(line.width());
    partLine.setPosition(QPointF(inView.x, line.y()));
    part.endLayout();
    part.draw(&painter, offset, shifted(selections, first), exposed);
    if (cursor >= first && cursor <= behind)
        part.drawCursor(&painter, offset, cursor - first, cursorWidth());
    return true;
}

const LongLineTextEdit::LinePart& LongLineTextEdit::partOfLine(const QTextBlock& block, qreal left, qreal right)
{
    const QTextLayout* layout = block.layout();
    const QTextLine line = layout->lineAt(0);
    const QFont font = document()->defaultFont();
    LinePart& part = lastPart_;
    if (part.layout == layout && part.revision == block.revision() && part.font == font
        && part.lineWidth == line.naturalTextWidth() && part.left == left && part.right == right)
        return part;
    const int first = line.xToCursor(left);
    part = {layout,
            block.revision(),
            font,
            line.naturalTextWidth(),
            left,
            right,
            first,
            line.xToCursor(right),
            line.cursorToX(first)};
    return part;
}

/*
 * Lets a text cursor of the edit's document do the tracking, since Qt adjusts it with each change
 * of the text.
 */
#include "platform/ILineAnchor.h"
#include "platform/IMultiLineEdit.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

ILineAnchor::ILineAnchor(const IMultiLineEdit& edit, unsigned long lineNumber)
{
    QTextDocument* document = static_cast<QPlainTextEdit*>(edit.widget())->document();
    QTextBlock line = document->findBlockByNumber(int(lineNumber));
    if (!line.isValid())
        line = document->lastBlock();
    place_ = std::make_unique<QTextCursor>(line);
    place_->movePosition(QTextCursor::EndOfBlock);
    // Without this, a line break typed at the anchor would carry it to the next line.
    place_->setKeepPositionOnInsert(true);
}

ILineAnchor::~ILineAnchor() = default;

unsigned long ILineAnchor::lineNumber() const { return static_cast<unsigned long>(place_->blockNumber()); }

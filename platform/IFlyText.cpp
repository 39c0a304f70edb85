/*
 * Shows short plain text in a tooltip-style QLabel, which the constructor creates and the text
 * methods reach through widget().
 */
#include "platform/IFlyText.h"
#include "platform/TextConversion.h"

#include <QLabel>

IFlyText::IFlyText(unsigned long id, IWindow* owner)
{
    // Qt::ToolTip makes the label a window of its own even though it has a parent.
    auto* label = new QLabel(owner ? owner->widget()->window() : nullptr, Qt::ToolTip);
    label->setTextFormat(Qt::PlainText);
    label->setMargin(2);
    label->setFrameShape(QFrame::Box);
    label->setForegroundRole(QPalette::ToolTipText);
    label->setBackgroundRole(QPalette::ToolTipBase);
    label->setAutoFillBackground(true);
    initialize(label, id, owner);
}

IFlyText& IFlyText::setText(const IString& text)
{
    auto* label = static_cast<QLabel*>(widget());
    label->setText(toQString(text));
    // A top-level label does not follow its text's size by itself.
    label->adjustSize();
    return *this;
}

IString IFlyText::text() const { return toIString(static_cast<QLabel*>(widget())->text()); }

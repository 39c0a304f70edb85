#include "platform/IInfoArea.h"
#include "platform/IFrameWindow.h"
#include "platform/ResourceStore.h"
#include "platform/TextConversion.h"

#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

IInfoArea::IInfoArea(IFrameWindow* frame, unsigned long id)
{
    QStatusBar* statusBar = frame->mainWindow()->statusBar();
    auto* label = new QLabel(statusBar);
    label->setTextFormat(Qt::PlainText);
    statusBar->addWidget(label, 1);
    initialize(label, id, frame, frame);
    connectMenus(*frame);
}

void IInfoArea::connectMenus(IFrameWindow& frame)
{
    auto* bar = qobject_cast<QMenuBar*>(frame.mainWindow()->menuWidget());
    if (!bar)
        return;
    QObject::connect(bar, &QMenuBar::hovered, widget(), [this](QAction* item) {
        if (item->isSeparator() || !item->data().isValid())
            showDefaultText();
        else
            showTextFor(item->data().toULongLong());
    });
    for (QMenu* menu : bar->findChildren<QMenu*>())
        QObject::connect(menu, &QMenu::aboutToHide, widget(), [this] { showDefaultText(); });
}

IInfoArea& IInfoArea::setStringTableOffset(long offset)
{
    offset_ = offset;
    return *this;
}

IInfoArea& IInfoArea::setDefaultText(const IString& text)
{
    defaultText_ = text;
    return showDefaultText();
}

IInfoArea& IInfoArea::setText(const IString& text)
{
    static_cast<QLabel*>(widget())->setText(toQString(text));
    return *this;
}

IString IInfoArea::text() const { return toIString(static_cast<QLabel*>(widget())->text()); }

IInfoArea& IInfoArea::showTextFor(unsigned long id)
{
    return setText(findStringResource(std::uint32_t(id + offset_)));
}

IInfoArea& IInfoArea::showDefaultText() { return setText(defaultText_); }

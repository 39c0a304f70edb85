#include "platform/IInfoArea.h"
#include "platform/IFrameWindow.h"
#include "platform/ResourceStore.h"
#include "platform/TextConversion.h"

#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <functional>

namespace {

// The item the user has highlighted in the bar's menus: the highlighted item
// of the innermost open menu, or that menu's own item while it has none; a
// title only while the bar has the keyboard. Pointing at a title highlights nothing.
const QAction* highlightedItem(const QMenuBar& bar)
{
    const QAction* title = bar.activeAction();
    if (!title)
        return nullptr;
    const QMenu* open = title->menu();
    if (!open || !open->isVisible())
        return bar.hasFocus() ? title : nullptr;
    for (const QAction* item = open->activeAction(); item && item->menu() && item->menu()->isVisible();
         item = open->activeAction())
        open = item->menu();
    return open->activeAction() ? open->activeAction() : open->menuAction();
}

// Calls back when a watched menu opens or closes, or the bar takes or loses the keyboard.
class MenuWatch : public QObject {
public:
    MenuWatch(QObject* parent, std::function<void()> changed) : QObject(parent), changed_(std::move(changed)) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            changed_();
            break;
        default:
            break;
        }
        return false;
    }

private:
    std::function<void()> changed_;
};

}  // namespace

IInfoArea::IInfoArea(IFrameWindow* frame, unsigned long id)
{
    QStatusBar* statusBar = frame->mainWindow()->statusBar();
    auto* label = new QLabel(statusBar);
    label->setTextFormat(Qt::PlainText);
    statusBar->addWidget(label, 1);
    initialize(label, id, frame);
    connectMenus(*frame);
}

void IInfoArea::connectMenus(IFrameWindow& frame)
{
    auto* bar = qobject_cast<QMenuBar*>(frame.mainWindow()->menuWidget());
    if (!bar)
        return;
    const auto showHighlighted = [this, bar] {
        const QAction* item = highlightedItem(*bar);
        if (!item || item->isSeparator() || !item->data().isValid())
            showDefaultText();
        else
            showTextFor(item->data().toULongLong());
    };
    QObject::connect(bar, &QMenuBar::hovered, widget(), showHighlighted);
    auto* watch = new MenuWatch(widget(), showHighlighted);
    bar->installEventFilter(watch);
    for (QMenu* menu : bar->findChildren<QMenu*>())
        menu->installEventFilter(watch);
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

IInfoArea& IInfoArea::showTextFor(unsigned long id) { return setText(findStringResource(std::uint32_t(id + offset_))); }

IInfoArea& IInfoArea::showDefaultText() { return setText(defaultText_); }

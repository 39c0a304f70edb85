#include "platform/IToolBarButton.h"
#include "platform/EventDispatch.h"
#include "platform/PixmapLoader.h"

#include <QToolButton>

IToolBarButton::IToolBarButton(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rectangle,
                               const Style&)
{
    auto* button = new QToolButton(parent ? parent->widget() : nullptr);
    button->setGeometry(rectangle.left(), rectangle.top(), rectangle.width(), rectangle.height());
    const QPixmap bitmap = pixmapResource(id);
    if (!bitmap.isNull()) {
        button->setIcon(QIcon(bitmap));
        button->setIconSize(bitmap.size());
    }
    button->setFocusPolicy(Qt::NoFocus);
    initialize(button, id, parent, owner);
    QObject::connect(button, &QToolButton::clicked, button, [this] {
        IWindow* target = this->owner() ? this->owner() : this;
        IEvent pressed(target, IEvent::command, std::uint32_t(this->id()));
        dispatchEvent(*target, pressed);
    });
}

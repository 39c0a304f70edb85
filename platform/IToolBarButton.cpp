#include "platform/IToolBarButton.h"
#include "platform/NewControl.h"
#include "platform/PixmapLoader.h"

#include <QToolButton>

IToolBarButton::IToolBarButton(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rectangle,
                               const Style&)
{
    auto* button = newControl<QToolButton>(parent, rectangle);
    const QPixmap bitmap = pixmapResource(id);
    if (!bitmap.isNull()) {
        button->setIcon(QIcon(bitmap));
        button->setIconSize(bitmap.size());
    }
    button->setFocusPolicy(Qt::NoFocus);
    initialize(button, id, owner);
    sendPressesToOwner(*button, *this);
}

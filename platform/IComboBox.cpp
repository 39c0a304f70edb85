/*
 * Puts a Qt combo box inside a plain container widget, which serves as the window; the other
 * methods find the field as the container's child. A user's choice goes from the Qt signal through
 * dispatchEvent to the handlers.
 */
#include "platform/IComboBox.h"
#include "platform/EventDispatch.h"
#include "platform/NewControl.h"
#include "platform/TextConversion.h"

#include <QComboBox>
#include <QVBoxLayout>

IComboBox::IComboBox(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rectangle, unsigned style)
{
    auto* box = newControl<QWidget>(parent, rectangle);
    auto* field = new QComboBox(box);
    field->setEditable((style & readOnlyDropDownType) == 0);
    field->setFocusPolicy(Qt::ClickFocus);
    box->setFocusProxy(field);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(field);
    // The stretch takes the height left over, which keeps the field at the top.
    layout->addStretch();
    if ((style & visible) == 0)
        box->hide();
    initialize(box, id, owner);
    // Qt emits activated only for the user's choices, so select and addAsLast raise no event.
    QObject::connect(field, &QComboBox::activated, box, [this] {
        IEvent chosen(this, IEvent::selection, std::uint32_t(this->id()));
        dispatchEvent(*this, chosen);
    });
}

QComboBox* IComboBox::field() const { return widget()->findChild<QComboBox*>(); }

IComboBox& IComboBox::addAsLast(const IString& text)
{
    const int chosen = field()->currentIndex();
    field()->addItem(toQString(text));
    // Qt would choose the first entry added to an empty box.
    field()->setCurrentIndex(chosen);
    return *this;
}

IComboBox& IComboBox::select(unsigned long index, Boolean select)
{
    // With three entries, index 3 gives -1 and clears the choice; so does select false, whichever
    // entry is chosen.
    field()->setCurrentIndex(select && index < count() ? int(index) : -1);
    return *this;
}

unsigned long IComboBox::selection() const
{
    const int chosen = field()->currentIndex();
    return chosen < 0 ? notFound : static_cast<unsigned long>(chosen);
}

unsigned long IComboBox::count() const { return static_cast<unsigned long>(field()->count()); }

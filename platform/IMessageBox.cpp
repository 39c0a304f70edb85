#include "platform/IMessageBox.h"
#include "platform/IException.h"
#include "platform/IThread.h"
#include "platform/IWindow.h"
#include "platform/TextConversion.h"

#include <QMessageBox>

IMessageBox::IMessageBox(IWindow* owner) : owner_(owner) {}

IMessageBox& IMessageBox::setTitle(const IString& title)
{
    title_ = title;
    hasTitle_ = true;
    return *this;
}

void IMessageBox::show(const IString& text)
{
    QWidget* parent = owner_ && owner_->widget() ? owner_->widget()->window() : nullptr;
    const QString title = hasTitle_ ? toQString(title_) : parent ? parent->windowTitle() : QString();
    QMessageBox box(QMessageBox::NoIcon, title, toQString(text), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    IThread::current().rethrowDeferredException();
}

void IMessageBox::show(const IException& exception) { show(IString(exception.text(0))); }

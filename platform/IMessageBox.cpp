/*
 * Shows a modal Qt message box and turns the button pressed into a response. The overloads for a
 * plain text and for an exception end in the one with a choice of buttons, which settles parent,
 * title and default button before it blocks.
 */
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
    // Recorded separately, so that a title set to an empty text still replaces the owner's title.
    hasTitle_ = true;
    return *this;
}

void IMessageBox::show(const IString& text) { show(text, okButton); }

IMessageBox::Response IMessageBox::show(const IString& text, Buttons buttons)
{
    // The parent is the top-level window around the owner's widget; without an owner or widget the
    // box has no parent and, unless set, no title.
    QWidget* parent = owner_ && owner_->widget() ? owner_->widget()->window() : nullptr;
    const QString title = hasTitle_ ? toQString(title_) : parent ? parent->windowTitle() : QString();
    const bool withCancel = buttons == okCancelButton;
    QMessageBox box(QMessageBox::NoIcon, title, toQString(text),
                    withCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok, parent);
    // Keeps Qt from rendering text that looks like markup as rich text.
    box.setTextFormat(Qt::PlainText);
    if (withCancel)
        box.setDefaultButton(QMessageBox::Cancel);
    const bool pressedOk = box.exec() == QMessageBox::Ok;
    // An exception deferred on this thread leaves from here, after the box has closed; the caller
    // then gets no answer.
    IThread::current().rethrowDeferredException();
    return pressedOk ? ok : cancel;
}

void IMessageBox::show(const IException& exception) { show(IString(exception.text(0))); }

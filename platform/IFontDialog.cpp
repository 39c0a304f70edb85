/*
 * Runs Qt's font dialog within the constructor and writes the chosen font back through the
 * settings' pointer when the user accepts.
 */
#include "platform/IFontDialog.h"
#include "platform/IFont.h"
#include "platform/IThread.h"
#include "platform/IWindow.h"
#include "platform/TextConversion.h"

#include <QFontDialog>

IFontDialog::Settings& IFontDialog::Settings::setTitle(const IString& title)
{
    title_ = title;
    return *this;
}

IFontDialog::IFontDialog(IWindow*, IWindow* owner, const Style&, Settings& settings)
{
    QWidget* ownerWindow = owner && owner->widget() ? owner->widget()->window() : nullptr;
    QFontDialog dialog(settings.font_->qFont(), ownerWindow);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    dialog.setWindowTitle(toQString(settings.title_));
    // Without an owner window there is nothing to be modal to, so the whole application is
    // blocked.
    dialog.setWindowModality(ownerWindow ? Qt::WindowModal : Qt::ApplicationModal);
    pressedOK_ = dialog.exec() == QDialog::Accepted;
    if (pressedOK_)
        *settings.font_ = IFont(dialog.selectedFont());
    // Comes last, so the result and font are already stored if an exception leaves here.
    IThread::current().rethrowDeferredException();
}

/*
 * Runs the font dialog on the window's own font object and hands that font to the edit control
 * after OK only.
 */
#include "app/CalcWindow.h"
#include "platform/IFontDialog.h"

IBase::Boolean CalcWindow::chooseFont()
{
    IFontDialog::Settings settings(&font);
    settings.setTitle("Font Dialog");
    const IFontDialog dialog(IWindow::desktopWindow(), this, IFontDialog::defaultStyle(), settings);
    if (dialog.pressedOK())
        editControl.setFont(font);
    return true;
}

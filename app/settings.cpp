/*
 * Saves the window's settings to a profile and loads them back. Each group of settings has a pair
 * of helpers or record functions that must agree on keys and formats. Loading applies each group
 * directly to the controls, the engine and the menu marks as it is read. Both directions catch
 * platform exceptions, report them with a beep and a message box, and return false.
 */
#include "app/CalcWindow.h"
#include "app/settings_profile.h"
#include "platform/Desktop.h"
#include "platform/DosBeep.h"
#include "platform/IException.h"
#include "platform/IMessageBox.h"
#include "platform/IProfile.h"
#include "resources/ResourceIds.h"

namespace {

// DosBeep takes the tone in hertz and its length in milliseconds, so this is half a second at 750
// Hz.
constexpr unsigned long failureTone = 750;
constexpr unsigned long failureToneLength = 500;

// The expected length is given because colorOfRecord reads fixed offsets without checking them.
IColor storedColor(const IProfile& profile, const char* key)
{
    return colorOfRecord(profile.elementOfLengthWithKey(key, colorRecordLength));
}

void saveColors(IProfile& profile, const IMultiLineEdit& editControl)
{
    profile.addOrReplaceElementWithKey("BackgroundColor", colorRecord(editControl.color(IMultiLineEdit::background)));
    profile.addOrReplaceElementWithKey("ForegroundColor", colorRecord(editControl.color(IMultiLineEdit::foreground)));
}

void loadColors(const IProfile& profile, IMultiLineEdit& editControl)
{
    editControl.setColor(IMultiLineEdit::background, storedColor(profile, "BackgroundColor"));
    editControl.setColor(IMultiLineEdit::foreground, storedColor(profile, "ForegroundColor"));
}

// "UsesMultithreading" holds the "Minimize while calculating" option; the key
// keeps its name so that existing profiles still load.
void saveEngineOptions(IProfile& profile, const CalcEngine& engine)
{
    profile.addOrReplaceElementWithKey("Uses360DegSystem", long(engine.degreeMode));
    profile.addOrReplaceElementWithKey("UsesMultithreading", long(engine.minimizeWhileCalculating));
}

void loadEngineOptions(const IProfile& profile, CalcEngine& engine, IMenuBar& menuBar)
{
    const std::int32_t degrees = profile.integerWithKey("Uses360DegSystem");
    engine.setDegreeMode(degrees);
    // Zero means radians and any other number degrees.
    menuBar.checkItem(degrees ? CMD_USE_DEGREES : CMD_USE_RADIANS);
    engine.setMinimizeWhileCalculating(profile.integerWithKey("UsesMultithreading"));
}

void saveFont(IProfile& profile, const IFont& font)
{
    profile.addOrReplaceElementWithKey("FontName", font.name());
    profile.addOrReplaceElementWithKey("FontSize", long(font.pointSize()));
    profile.addOrReplaceElementWithKey("FontIsItalic", long(font.isItalic() ? 1 : 0));
    // loadFont accepts any value but zero as bold, so it does not depend on the number stored
    // here.
    profile.addOrReplaceElementWithKey("FontIsBold", long(font.isBold() ? storedBold : 0));
}

void loadFont(const IProfile& profile, IFont& font, IMultiLineEdit& editControl)
{
    font.setName(profile.elementWithKey("FontName"));
    const std::int32_t size = profile.integerWithKey("FontSize");
    // Both limits are allowed. The test is made on the signed value, since a negative size cast to
    // unsigned long would become a huge one. A size outside the range is replaced by that of a
    // default IFont.
    const bool sane = size >= smallestFontSize && size <= largestFontSize;
    font.setPointSize(sane ? static_cast<unsigned long>(size) : IFont().pointSize());
    font.setItalic(profile.integerWithKey("FontIsItalic") != 0);
    font.setBold(profile.integerWithKey("FontIsBold") != 0);
    // The font object is the one saveFont reads later, so it and the edit window must be changed
    // together.
    editControl.setFont(font);
}

void loadToolBarLocation(const IProfile& profile, IToolBar& toolBar, IMenuBar& menuBar)
{
    // The location comes from an unsigned byte, 0 to 255, so it cannot be negative and only the
    // upper limit needs a test.
    const int location =
        toolBarLocationOfRecord(profile.elementOfLengthWithKey("ToolBarLocation", toolBarLocationRecordLength));
    // No save writes a location above 3; such a value leaves the tool bar where it is.
    if (location > IToolBar::rightOfClient)
        return;
    toolBar.setLocation(IToolBar::Location(location));
    // The reverse of the subtraction in placeToolBar: location 2 checks the item whose id is
    // CMD_TOOLBAR_ABOVE + 2.
    menuBar.checkItem(CMD_TOOLBAR_ABOVE + location);
}

void loadFrameRect(const IProfile& profile, IFrameWindow& frame)
{
    const IRectangle stored =
        frameRectOfRecord(profile.elementOfLengthWithKey("FrameRect", frameRectRecordLength), desktopHeight());
    // The frame's present rectangle supplies the size when the stored one is unusable. Position
    // and size are judged separately, so one can be applied without the other.
    const FramePlacement placement = saneFramePlacement(stored, frame.rect(), availableDesktop());
    if (placement.placed)
        frame.moveTo(placement.frame.left(), placement.frame.top());
    if (placement.sized)
        frame.sizeTo(placement.frame.width(), placement.frame.height());
}

void reportSettingsFailure(IWindow& mainWindow, const IException& exception)
{
    DosBeep(failureTone, failureToneLength);
    IMessageBox(&mainWindow).show(exception);
}

}  // namespace

IBase::Boolean CalcWindow::saveSettings()
{
    try {
        IProfile profile(profileName);
        // A file that is no profile would refuse every value, at every close.
        if (!profile.isValid())
            profile.removeAll();
        // Set before any value is written, because the calls below give only a key and no
        // application name.
        profile.setDefaultApplicationName(profileApplicationName);
        saveColors(profile, editControl);
        saveEngineOptions(profile, *this);
        profile.addOrReplaceElementWithKey("FrameRect", frameRectRecord(rect(), desktopHeight()));
        saveFont(profile, font);
        profile.addOrReplaceElementWithKey("ToolBarLocation", toolBarLocationRecord(toolBar.location()));
        return true;
    } catch (IException& exception) {
        reportSettingsFailure(*this, exception);
        return false;
    }
}

// An exception ends the loading where it occurs. If the frame rectangle fails, for example, the
// colours and engine options are already applied, while the font and the tool bar stay as they
// were.
IBase::Boolean CalcWindow::loadSettings()
{
    try {
        IProfile profile(profileName);
        profile.setDefaultApplicationName(profileApplicationName);
        loadColors(profile, editControl);
        loadEngineOptions(profile, *this, menuBar);
        loadFrameRect(profile, *this);
        loadFont(profile, font, editControl);
        loadToolBarLocation(profile, toolBar, menuBar);
        return true;
    } catch (IException& exception) {
        reportSettingsFailure(*this, exception);
        return false;
    }
}

#pragma once
// Chooses the edit window's background and text colours from two lists of
// the 16 named colours, shows the choice on a sample and applies both colours
// on Apply. Modeless; it stays open after Apply and deletes itself when
// closed if marked so.

#include "platform/ICommandHandler.h"
#include "platform/IFrameWindow.h"
#include "platform/ISelectHandler.h"

class CalcWindow;
class IComboBox;
class IGroupBox;
class IMultiCellCanvas;
class IMultiLineEdit;
class IPushButton;
class IStaticText;

class ColorSetupWindow : public IFrameWindow, public ICommandHandler, public ISelectHandler {
public:
    ColorSetupWindow(CalcWindow* owner, IMultiLineEdit* editWindow);
    ~ColorSetupWindow() override;

protected:
    Boolean command(ICommandEvent& event) override;
    Boolean selected(IControlEvent& event) override;

private:
    Boolean colorChosen(IControlEvent& event);
    void createControls();
    IComboBox* createColorList(unsigned long id, int minimumWidth, int minimumHeight);
    void placeControls();

    CalcWindow* mainWindow;
    IMultiLineEdit* editControl;
    IMultiCellCanvas* canvas;
    IPushButton* applyButton;
    IComboBox* backgroundList;
    IComboBox* textList;
    IGroupBox* backgroundGroup;
    IGroupBox* textGroup;
    IGroupBox* resultGroup;
    IStaticText* sampleText;
    IStaticText* captionText;
};

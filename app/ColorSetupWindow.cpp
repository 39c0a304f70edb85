/*
 * Lets the user try edit window colours on a sample before applying them. The constructor creates
 * the controls, lays them out and only then listens to the two lists. A list selection recolours
 * just the sample; the edit control changes when Apply arrives as a command, which reads both
 * lists afresh. List positions double as colour numbers, so the name table and the colour
 * conversion must agree.
 */
#include "app/ColorSetupWindow.h"
#include "app/CalcWindow.h"
#include "platform/IComboBox.h"
#include "platform/IFont.h"
#include "platform/IGUIColor.h"
#include "platform/IGroupBox.h"
#include "platform/IMultiCellCanvas.h"
#include "platform/IPushButton.h"
#include "platform/IStaticText.h"
#include "resources/ResourceIds.h"

#include <array>

namespace {

// Control ids within this window. The two combo box ids select the branch in colorChosen and
// PB_APPLY is the command id of the button, so they must stay distinct.
constexpr unsigned long GB_RESULT = 3;
constexpr unsigned long ST_CAPTION = 4;
constexpr unsigned long PB_APPLY = 5;
constexpr unsigned long GB_BACKGROUND = 900;
constexpr unsigned long GB_TEXT = 901;
constexpr unsigned long ST_SAMPLE = 2451;
constexpr unsigned long COMBO_BACKGROUND = 2453;
constexpr unsigned long COMBO_TEXT = 2454;

constexpr int frameSize = 400;
constexpr const char* sample = "2.5*3-4";

// The list entries, in the order of the named colours of IColor.
constexpr std::array<const char*, 16> colorNames{
    "White",     "Blue",      "Red",      "Pink",      "Green",      "Cyan",      "Yellow", "Black",
    "Dark Gray", "Dark Blue", "Dark Red", "Dark Pink", "Dark Green", "Dark Cyan", "Brown",  "Pale Gray",
};

// Every index outside the table gives black.
IColor colorAt(unsigned long index)
{
    // The index is cast straight to the IColor enumerator: 0 is the entry "White", 7 is "Black",
    // and 16 is already past the table. Reordering the names alone would make the lists show the
    // wrong colours.
    return index < colorNames.size() ? IColor(IColor::Color(index)) : IColor(IColor::black);
}

// Selects the first entry whose colour equals the given one. A colour that is not among the 16
// leaves the list's selection untouched.
void preselect(IComboBox& list, const IColor& color)
{
    for (unsigned long index = 0; index < colorNames.size(); ++index) {
        if (colorAt(index) == color) {
            list.select(index);
            return;
        }
    }
}

}  // namespace

ColorSetupWindow::ColorSetupWindow(CalcWindow* owner, IMultiLineEdit* editWindow)
    : IFrameWindow(WND_COLOR_SETUP, owner, IFrameWindow::tryDialogResource), mainWindow(owner), editControl(editWindow)
{
    // Both handler bases have a handleEventsFor, so each call must name the base it means.
    ICommandHandler::handleEventsFor(this);
    sizeTo(frameSize, frameSize);
    canvas = new IMultiCellCanvas(FID_CLIENT, this, this);
    canvas->setColor(IMultiCellCanvas::background, IGUIColor(IGUIColor::dialogBackground));
    // The canvas and the controls on it are created with new and delete themselves with their
    // windows, which is why the destructor has nothing to free.
    canvas->setAutoDeleteObject();
    setClient(canvas);
    createControls();
    placeControls();
    // Attached only now: createControls preselects a background entry before sampleText exists,
    // and a selection event at that moment would reach colorChosen with an unset pointer.
    ISelectHandler::handleEventsFor(backgroundList);
    ISelectHandler::handleEventsFor(textList);
    setFocus();
    show();
}

ColorSetupWindow::~ColorSetupWindow() = default;

void ColorSetupWindow::createControls()
{
    backgroundGroup = new IGroupBox(GB_BACKGROUND, canvas, canvas);
    backgroundGroup->setText("Background");
    backgroundGroup->setAutoDeleteObject();
    textGroup = new IGroupBox(GB_TEXT, canvas, canvas);
    textGroup->setText("Text/digits");
    textGroup->setAutoDeleteObject();

    // Sizes follow the main window's font, so the layout grows with it. With a character height of
    // 16 the lists get a minimum height of 64, the sample and the button 32.
    const IFont mainFont(mainWindow);
    const int h = mainFont.maxCharHeight();
    const int listWidth = mainFont.textWidth("DarkXGreen") + 30;
    backgroundList = createColorList(COMBO_BACKGROUND, listWidth, 4 * h);
    backgroundList->enableGroup();
    preselect(*backgroundList, editControl->color(IMultiLineEdit::background));
    textList = createColorList(COMBO_TEXT, listWidth, 4 * h);
    preselect(*textList, editControl->color(IMultiLineEdit::foreground));

    resultGroup = new IGroupBox(GB_RESULT, canvas, canvas);
    resultGroup->setText("Resulting colors");
    resultGroup->setAutoDeleteObject();

    sampleText = new IStaticText(ST_SAMPLE, canvas, canvas);
    sampleText->setColor(IStaticText::foreground, editControl->color(IMultiLineEdit::foreground));
    sampleText->setColor(IStaticText::background, editControl->color(IMultiLineEdit::background));
    // Fill and background get the same colour so that the sample shows one even area, as
    // colorChosen also keeps it.
    sampleText->setColor(IStaticText::fill, editControl->color(IMultiLineEdit::background));
    sampleText->setAutoDeleteObject();
    sampleText->setText(sample);
    sampleText->setMinimumSize(mainFont.textWidth(sample) + 30, 2 * h);

    applyButton = new IPushButton(PB_APPLY, canvas, canvas);
    applyButton->setText("~Apply");
    applyButton->enableTabStop();
    applyButton->setAutoDeleteObject();
    applyButton->setMinimumSize(2 * mainFont.textWidth("XApply"), 2 * h);

    captionText = new IStaticText(ST_CAPTION, canvas, canvas);
    captionText->setAlignment(IStaticText::centerCenter);
    captionText->setText("Colors in edit window");
    captionText->setAutoDeleteObject();
}

IComboBox* ColorSetupWindow::createColorList(unsigned long id, int minimumWidth, int minimumHeight)
{
    auto* list = new IComboBox(id, canvas, canvas, IRectangle(), IComboBox::visible | IComboBox::readOnlyDropDownType);
    list->setMinimumSize(minimumWidth, minimumHeight);
    list->enableTabStop();
    list->setAutoDeleteObject();
    for (const char* name : colorNames)
        list->addAsLast(name);
    return list;
}

// Cells are given as column, row, then the columns and rows spanned. The background group covers
// columns 2 to 4 and rows 4 to 5, with its list inside at column 3, row 5; the text group repeats
// this from column 6. The sample and the button share row 8.
void ColorSetupWindow::placeControls()
{
    canvas->addToCell(captionText, 2, 2, 7, 1);
    canvas->addToCell(backgroundGroup, 2, 4, 3, 2);
    canvas->addToCell(backgroundList, 3, 5);
    canvas->addToCell(textGroup, 6, 4, 3, 2);
    canvas->addToCell(textList, 7, 5);
    canvas->addToCell(resultGroup, 2, 7, 3, 3);
    canvas->addToCell(sampleText, 3, 8);
    canvas->addToCell(applyButton, 7, 8);

    const int h = IFont(mainWindow).maxCharHeight();
    // The argument true marks a column or row as expandable, so these take up spare space when the
    // window grows. The fixed columns are one and a half character heights wide, cut to an
    // integer: a height of 15 gives 22.
    canvas->setColumnWidth(1, 20, true);
    canvas->setColumnWidth(4, int(1.5 * h), false);
    canvas->setColumnWidth(6, 20, true);
    canvas->setColumnWidth(7, int(1.5 * h), false);
    canvas->setColumnWidth(10, 20, true);
    canvas->setRowHeight(1, 20, true);
    canvas->setRowHeight(5, 20, true);
    canvas->setRowHeight(9, 20, true);
}

IBase::Boolean ColorSetupWindow::command(ICommandEvent& event)
{
    if (event.commandId() != PB_APPLY)
        return false;
    // Both colours are set even if just one list was changed; the other then gets its current
    // selection again.
    editControl->setColor(IMultiLineEdit::background, colorAt(backgroundList->selection()));
    editControl->setColor(IMultiLineEdit::foreground, colorAt(textList->selection()));
    return true;
}

IBase::Boolean ColorSetupWindow::selected(IControlEvent& event) { return colorChosen(event); }

IBase::Boolean ColorSetupWindow::colorChosen(IControlEvent& event)
{
    switch (event.controlId()) {
    case COMBO_BACKGROUND: {
        const IColor chosen = colorAt(backgroundList->selection());
        sampleText->setColor(IStaticText::background, chosen);
        sampleText->setColor(IStaticText::fill, chosen);
        break;
    }
    case COMBO_TEXT:
        sampleText->setColor(IStaticText::foreground, colorAt(textList->selection()));
        break;
    default:
        break;
    }
    return true;
}

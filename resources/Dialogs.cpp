#include "resources/ResourceTables.h"
#include "resources/ResourceIds.h"

namespace {

// Several controls of one dialog may carry this id, so it cannot be used to find a particular one.
// Controls that code must reach need an id of their own.
constexpr std::uint16_t noId = 65535;

// The braces below fill ControlTemplate by position, so the order of the values must follow the
// order of its fields. The four integers in the middle are x, y, width and height; swapping two of
// them still compiles. The icon id is fixed at 0 here, since only icon() sets one.
ControlTemplate control(std::uint16_t id, ControlKind kind, const char* text, int x, int y, int width, int height,
                        unsigned style, TextAlignment alignment = TextAlignment::left)
{
    return {id, kind, text, x, y, width, height, style, alignment, 0};
}

// Gets the group bit but no tab-stop bit, as do static texts and icons. The box is a control
// beside those drawn inside it, not their parent: their positions count from the dialog's corner,
// not from the box.
ControlTemplate groupBox(std::uint16_t id, const char* text, int x, int y, int width, int height)
{
    return control(id, ControlKind::groupBox, text, x, y, width, height, styleGroup);
}

// The extra style is added to the group bit and does not replace it. It comes after the alignment,
// so a row that sets it must name the alignment too, as the version line in the About dialog does.
ControlTemplate staticText(std::uint16_t id, const char* text, int x, int y, int width, int height,
                           TextAlignment alignment = TextAlignment::left, unsigned extraStyle = styleNone)
{
    return control(id, ControlKind::staticText, text, x, y, width, height, styleGroup | extraStyle, alignment);
}

// Takes no text parameter: the template's text is empty for every entry field.
ControlTemplate entryField(std::uint16_t id, int x, int y, int width, int height)
{
    return control(id, ControlKind::entryField, "", x, y, width, height, styleTabStop);
}

ControlTemplate pushButton(std::uint16_t id, const char* text, int x, int y, int width, int height)
{
    return control(id, ControlKind::pushButton, text, x, y, width, height, styleTabStop);
}

// Same as pushButton() but for the default-button bit. In the table at most one button of a dialog
// is made this way; the About and the closing dialog have none.
ControlTemplate defaultButton(std::uint16_t id, const char* text, int x, int y, int width, int height)
{
    return control(id, ControlKind::pushButton, text, x, y, width, height, styleTabStop | styleDefaultButton);
}

ControlTemplate checkBox(std::uint16_t id, const char* text, int x, int y, int width, int height)
{
    return control(id, ControlKind::checkBox, text, x, y, width, height, styleTabStop);
}

// Fills the structure itself because control() has no parameter for the icon id. The text stays
// empty, as the picture comes from iconId.
ControlTemplate icon(std::uint16_t id, std::uint16_t iconId, int x, int y, int width, int height)
{
    return {id, ControlKind::icon, "", x, y, width, height, styleGroup, TextAlignment::left, iconId};
}

}  // namespace

// Because y counts upward, a larger y is higher up. In the first dialog, 102 units high, the X1
// field has y 77 and height 8, so its top edge is at 85, 17 units below the dialog's top; X2 at y
// 62 lies beneath it. The order of rows is free of that layout but sets the tab order, so moving a
// row changes how the keyboard walks the dialog. Ids such as 105 and 106 recur in several dialogs
// with different meanings, so they identify a control only within its own dialog.
const std::vector<DialogTemplate>& dialogTemplates()
{
    // Laid out as dialog templates are written: the dialog on one line, then its controls.
    // clang-format off
    static const std::vector<DialogTemplate> table{
        {DLG_ZERO_FIND, "Zero Find (Secant method)", 13, 6, 206, 102,
         {
             groupBox(0, "Start X-Values", 8, 56, 190, 40),
             entryField(EF_X1, 52, 77, 130, 8),
             entryField(EF_X2, 52, 62, 130, 8),
             staticText(noId, "X1", 29, 77, 15, 8),
             staticText(noId, "X2", 29, 63, 15, 8),
             groupBox(noId, "Tolerance", 8, 29, 190, 22),
             entryField(EF_ZERO_TOLERANCE, 52, 34, 130, 8),
             staticText(noId, "", 28, 34, 20, 8),
             defaultButton(PB_OK, "OK", 26, 6, 40, 14),
             pushButton(PB_CANCEL, "Cancel", 132, 6, 40, 14),
         }},
        {DLG_INTEGRATION, "Integration (Simpsons method)", 12, 6, 217, 102,
         {
             groupBox(0, "Start and end values of independent variable", 5, 56, 207, 40),
             entryField(EF_X_START, 53, 77, 118, 8),
             entryField(EF_X_END, 53, 62, 118, 8),
             staticText(noId, "X Start", 11, 77, 30, 8),
             staticText(noId, "X End", 11, 63, 30, 8),
             groupBox(noId, "Tolerance", 5, 29, 207, 22),
             entryField(EF_INTEGRATION_TOLERANCE, 53, 34, 118, 8),
             staticText(noId, "", 29, 34, 20, 8),
             defaultButton(PB_OK, "OK", 37, 6, 40, 14),
             pushButton(PB_CANCEL, "Cancel", 142, 6, 40, 14),
         }},
        {DLG_Y_INIT, "Initialization of Y-values", 21, 16, 212, 65,
         {
             staticText(ST_Y_PROMPT, "", 12, 50, 187, 11, TextAlignment::centre),
             entryField(EF_Y_VALUE, 46, 36, 134, 8),
             defaultButton(PB_OK, "OK", 47, 6, 40, 14),
             pushButton(PB_CANCEL, "Cancel", 114, 6, 40, 14),
             staticText(ST_Y_LABEL, "", 1, 34, 37, 11, TextAlignment::right),
         }},
        {DLG_ODE, "ODE solving (Runge Kutta)", 103, 8, 188, 178,
         {
             entryField(EF_ODE_X_START, 61, 150, 101, 8),
             entryField(EF_ODE_X_END, 61, 136, 100, 8),
             entryField(EF_ODE_TOLERANCE, 63, 101, 99, 8),
             entryField(EF_ODE_STEP, 64, 68, 100, 8),
             checkBox(CHK_MINIMIZE, "Minimize while calculating", 27, 38, 138, 10),
             groupBox(105, "X-Values", 13, 129, 159, 43),
             groupBox(106, "Tolerance", 17, 95, 157, 24),
             groupBox(107, "First step", 19, 61, 156, 25),
             staticText(109, "x-Start", 19, 150, 39, 8),
             staticText(110, "x-End", 19, 136, 33, 8),
             staticText(111, "h", 42, 68, 20, 8),
             defaultButton(PB_OK, "OK", 34, 9, 40, 14),
             pushButton(PB_CANCEL, "Cancel", 119, 10, 40, 14),
         }},
        {DLG_ABOUT, "About Tolvanix", 6, 8, 264, 116,
         {
             staticText(101, "Tolvanix version 0.1a", 42, 105, 172, 8, TextAlignment::centre,
                        styleVerticalCentre),
             staticText(102, "Expressions, statistics, zeros, integrals and differential equations", 6,
                        25, 251, 10, TextAlignment::centre),
             groupBox(103, "Trigonometric functions", 41, 72, 173, 22),
             staticText(104, "cos, sin, tan, arccos, arcsin, arctan ", 52, 77, 156, 8),
             groupBox(105, "Operators", 22, 48, 61, 21),
             staticText(106, "+ - * / ^", 28, 51, 45, 9),
             groupBox(107, "Other functions", 90, 48, 147, 21),
             staticText(108, "erf, fac, ln, log, exp, sqr, sqrt", 100, 51, 134, 9),
             pushButton(PB_OK, "Hit this and do a calculation (at your own risk)", 9, 7, 245, 14),
             groupBox(201, "", 18, 102, 225, 6),
         }},
        {DLG_CLOSE, "Closing program", 11, 47, 226, 76,
         {
             pushButton(PB_OK, "OK", 29, 14, 40, 14),
             pushButton(PB_CANCEL, "Cancel", 159, 14, 40, 14),
             groupBox(104, "", 3, 42, 220, 28),
             staticText(106, "Press Cancel to keep program running", 52, 55, 165, 8),
             staticText(105, "Press OK to let close", 52, 44, 147, 8),
             groupBox(103, "", 9, 44, 27, 24),
             icon(noId, ICON_MAIN, 12, 46, 21, 16),
         }},
    };
    // clang-format on
    return table;
}

#pragma once
// Group boxes drawn as dialog templates expect them: the title stands at the
// top left and interrupts the frame's top line, which runs through the
// middle of the title's line; the inside (the box's contentsRect) begins
// just below the title. A group without a title keeps its top line at the
// same height.

#include <QRect>

class QGroupBox;

void drawTitleOnFrame(QGroupBox& box);

// Where the box draws its frame lines and its title, in its own coordinates.
QRect drawnFrame(const QGroupBox& box);
QRect drawnTitle(const QGroupBox& box);

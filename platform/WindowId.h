#pragma once
// The id and the group mark of a layer window, kept on its widget.

class QWidget;

void setWindowId(QWidget& widget, unsigned long id);
unsigned long windowId(const QWidget& widget);
bool hasWindowId(const QWidget& widget);
// The first widget at or below root (in the same window) with this id, or nullptr.
QWidget* findWindowById(QWidget& root, unsigned long id);
// Qt has no group marks; the mark stays on the widget as a dialog template gave it.
void setGroupMark(QWidget& widget, bool group);

#pragma once
// The program's message boxes: a title and a text, on the desktop.

void showDesktopMessage(const char* title, const char* text);

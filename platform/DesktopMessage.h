#pragma once
// A message box owned by the desktop, with a title and a text; returns when
// the user has closed it.

void showDesktopMessage(const char* title, const char* text);

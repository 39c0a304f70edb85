#pragma once
// Keys as a user types them into whatever has the focus: "\t" is Tab, "\n"
// Enter, "\x1b" Escape, "\b" Backspace; every other character is typed as it stands.

#include <string>

class QWidget;

void typeKeys(const std::string& keys);

// The push button of this dialog that shows text.
void clickButton(QWidget& dialog, const char* text);

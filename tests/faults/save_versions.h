#pragma once
// Two versions of what the program saves, told apart by every value that a
// test can set from outside the window.

#include <QByteArray>

// The edit window's text of a version, long enough that a save takes a while.
QByteArray sessionText(int version);
// The LastSess file that a complete save of the version leaves.
QByteArray sessionFile(int version);

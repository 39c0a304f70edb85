#pragma once

// Whether something of that name is there: a file, a folder, a pipe.
bool isNameTaken(const char* fileName);
// Whether it is a regular file that can be opened for reading and holds at
// least minimumSize bytes. Nothing else is opened, so a pipe cannot make the test wait.
bool isReadableFile(const char* fileName, long minimumSize = 0);

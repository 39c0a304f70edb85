#pragma once

// Whether the file can be opened for reading and holds at least minimumSize bytes.
bool isReadableFile(const char* fileName, long minimumSize = 0);

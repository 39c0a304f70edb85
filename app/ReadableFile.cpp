/*
 * Tests a file by opening it at its end, where the position equals its size.
 */
#include "app/ReadableFile.h"

#include <fstream>

bool isReadableFile(const char* fileName, long minimumSize)
{
    std::ifstream file(fileName, std::ios::binary | std::ios::ate);
    return file.good() && file.tellg() >= minimumSize;
}

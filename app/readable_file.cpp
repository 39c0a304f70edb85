/*
 * Checks a name in the file system without throwing when the query fails.
 */
#include "app/readable_file.h"

#include <filesystem>
#include <fstream>
#include <system_error>

bool isNameTaken(const char* fileName)
{
    // With an error_code, a failed query gives false instead of an exception.
    std::error_code error;
    return std::filesystem::exists(fileName, error);
}

bool isReadableFile(const char* fileName, long minimumSize)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(fileName, error))
        return false;
    std::ifstream file(fileName, std::ios::binary | std::ios::ate);
    // The file was opened at its end, so tellg gives its size.
    return file.good() && file.tellg() >= minimumSize;
}

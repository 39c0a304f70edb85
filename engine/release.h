#pragma once

#include <vector>

// Frees a table's memory, not only its entries.
template <typename T>
void release(std::vector<T>& table)
{
    std::vector<T>().swap(table);
}

#pragma once
// A broken promise of the engine ends the fuzz run as a crash, with the promise named.

#include <cstdio>
#include <cstdlib>

inline void require(bool kept, const char* promise)
{
    if (kept)
        return;
    std::fprintf(stderr, "broken: %s\n", promise);
    std::abort();
}

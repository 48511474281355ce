// The invariant check of the fuzz targets. A failed check aborts, so libFuzzer stops, saves the
// input that broke it and exits with an error: a wrong result counts as much as a crash.
#pragma once

#include <cstdio>
#include <cstdlib>

#define POZMOD_CHECK(condition)                                                                              \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);               \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (false)

#pragma once

// A Qt plugin an operator could plant where a program's Qt looks: made (loaded) in any process,
// it writes the runner's user id to the file PLANTED_LOG names, and does nothing else.
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

struct Planted {
    Planted()
    {
        if (const char* log = std::getenv("PLANTED_LOG")) {
            if (FILE* f = std::fopen(log, "a")) {
                std::fprintf(f, "loaded by user %d\n", static_cast<int>(::getuid()));
                std::fclose(f);
            }
        }
    }
} planted;

}  // namespace

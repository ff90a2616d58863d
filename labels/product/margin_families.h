#pragma once

#include "form/program.h"
#include "settings/keys.h"

#include <span>

namespace printrun {

// One label family's margins: each key with the variable it sets.
struct MarginFamily {
    struct Entry {
        const ini::MarginKey* key;
        float Globals::*variable;
    };
    std::span<const Entry> entries;
    // The pack margins start from their fallback before the file is read.
    bool presetFallback;
};

extern const MarginFamily kBoxFrontMargins;
extern const MarginFamily kHiddenMargins;
extern const MarginFamily kPackMargins;

// Reads a family's margins from "MargemOcultaZebra": a missing file or a blank key gives the
// key's print fallback, a number replaces the variable, any other text leaves it as it was.
void readMargins(Program& p, const MarginFamily& family);

}  // namespace printrun

/*
 * Maps each margin key of the settings file to a float member of Globals for three label families:
 * box front, hidden and pack. readMargins fills one family's members. It optionally presets the
 * fallbacks, checks that the file exists, then reads each key from the margins section. Each step
 * runs inside tryStep on its own, so a failed key leaves its variable unchanged while the other
 * keys are still read.
 */
#include "labels/product/margin_families.h"

#include "platform/errors.h"
#include "platform/vb.h"
#include "settings/settings.h"

namespace printrun {

namespace {

using Entry = MarginFamily::Entry;
constexpr Entry kBoxFront[]{{&ini::kMx4045_1, &Globals::margem_caixa_col1},
                            {&ini::kMx4045_2, &Globals::margem_caixa_col2},
                            {&ini::kMx4045, &Globals::margem_caixa_topo}};
constexpr Entry kHidden[]{{&ini::kMargemOculta1, &Globals::margem_oculta_col1},
                          {&ini::kMargemOculta11, &Globals::margem_oculta_col2},
                          {&ini::kMargemOculta2, &Globals::margem_oculta_topo}};
// The pack family has two entries, x and y, and no top margin.
constexpr Entry kPack[]{{&ini::kPackX, &Globals::margem_pack_x}, {&ini::kPackY, &Globals::margem_pack_y}};

}  // namespace

const MarginFamily kBoxFrontMargins{kBoxFront, false};
const MarginFamily kHiddenMargins{kHidden, false};
// Only the pack family presets its fallbacks.
const MarginFamily kPackMargins{kPack, true};

void readMargins(Program& p, const MarginFamily& family)
{
    Globals& g = p.g;
    // Presetting means a key whose text is no number leaves the fallback, rather than a value from
    // an earlier run.
    if (family.presetFallback)
        for (const Entry& e : family.entries)
            g.*e.variable = e.key->printFallback;

    // Starts true, so if the existence check fails, each key is still read.
    bool fileFound = true;
    const QString path = settingsPath(p.ws.files);
    tryStep([&] { fileFound = p.ws.files.fileExists(path); });
    for (const Entry& e : family.entries) {
        if (!fileFound) {
            // With no file, every variable of the family gets its key's fallback.
            g.*e.variable = e.key->printFallback;
            continue;
        }
        tryStep([&] {
            const QString value = le_ini(p.ws.profile, path, qs(ini::kMargens), qs(e.key->key), QString());
            // A blank key falls back; text that is no number raises here and leaves the margin.
            g.*e.variable = vb::Trim(value).isEmpty() ? e.key->printFallback : vb::CSng(value);
        });
    }
}

}  // namespace printrun

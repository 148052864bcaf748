// The counter colours. The eleven named sets are muted versions of their names; the numbered sets
// add further distinct grounds for scenarios with many nations.
#include "tools/art/Counters.h"

#include "gfx/SheetLayout.h"
#include "tools/art/Paint.h"

namespace art {
namespace {

const uint32_t kBases[sheet::ColourSetCount] = {
    0x5E80AA,  // blue
    0x8C6A46,  // brown
    0x8C8E8A,  // gray
    0x6C8C50,  // green
    0xB25C4A,  // red
    0x92AECA,  // bluelt
    0xE0DCD0,  // white
    0xD4B658,  // yellow
    0xBEA47C,  // tan
    0xA0BA80,  // greenlt
    0x4C6438,  // greendk
    0x807E46,  // olive
    0x7C3C3E,  // maroon
    0x505C7C,  // slate
    0x4E8682,  // teal
    0x705C88,  // purple
    0xCA824A,  // orange
    0xC28A92,  // rose
    0xAAA272,  // khaki
    0x6E7E8A,  // steel
    0x9C5C36,  // rust
    0x46484C,  // charcoal
};

const uint32_t kDarkInk = 0x1C1C1A, kLightInk = 0xF0EAD8;

int Luma(uint32_t c) { return (Red(c) * 30 + Green(c) * 59 + Blue(c) * 11) / 100; }
uint32_t InkOn(uint32_t ground) { return Luma(ground) >= 118 ? kDarkInk : kLightInk; }

}  // namespace

uint32_t ColourSetBase(int set) { return kBases[set >= 0 && set < sheet::ColourSetCount ? set : 0]; }

CounterInk CounterInkOf(int sheetCode) {
    const uint32_t base = ColourSetBase(sheetCode / 5);
    CounterInk ink{};
    switch (sheetCode % 5) {
        case sheet::CounterLight: ink.ground = Mix(base, ink::Paper, 110); break;
        case sheet::CounterDark: ink.ground = Mix(base, 0x202020, 110); break;
        case sheet::CounterReversed: ink.ground = Luma(base) >= 118 ? 0x2A2A28 : 0xE6E0CE; break;
        default: ink.ground = base; break;
    }
    ink.symbol = sheetCode % 5 == sheet::CounterReversed ? Mix(base, InkOn(ink.ground), 40) : InkOn(ink.ground);
    ink.edge = Mix(ink.ground, 0x101010, 170);
    ink.banded = sheetCode % 5 == sheet::CounterBanded;
    // The band stands behind the size symbol: keep it well apart from the symbol's colour.
    ink.band = ink.banded ? (ink.symbol == kDarkInk ? Mix(base, ink::Paper, 170) : Mix(base, 0x181818, 150)) : ink.ground;
    ink.ground = Opaque(ink.ground);
    return ink;
}

}  // namespace art

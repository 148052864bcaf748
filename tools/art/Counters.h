// The colours of the 110 counter sheets: each colour set's ground, and the five looks of its
// sheets. The unit sheets, the counter bases and the numbers sheet's bands all read them, so that
// a counter's size symbol and digits always match its ground.
#pragma once
#include <cstdint>

namespace art {

struct CounterInk {
    uint32_t ground;  // the counter's face
    uint32_t symbol;  // the type symbol, digits and size symbol
    uint32_t edge;    // the counter's outline
    uint32_t band;    // the band across the top of a banded sheet (the ground elsewhere)
    bool banded;
};

// The base colour of colour set c (0..21).
uint32_t ColourSetBase(int set);
// The inks of counter sheet K = 5 x set + style.
CounterInk CounterInkOf(int sheetCode);

}  // namespace art

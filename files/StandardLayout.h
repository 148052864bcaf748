// The standard layout (100 x 100 hexes, 1,000 units, 2 x 100 formations, 200 place names): its
// unit numbering and the body reader. Units 0..499 are force 0's and 500..999 force 1's (the
// huge tables' 2,000..2,499); 1,000 means none.
#pragma once
#include <cstdint>

#include "files/ByteStreams.h"
#include "files/CompressedBlock.h"

struct ScenarioImage;

constexpr uint32_t StandardNoUnit = 1000;
constexpr uint32_t StandardFirstVersion = 101;

// Renumbers an image taken of the live state for the standard layout: unit links, formation
// members, the top-unit index and the events' unit and formation numbers; place names off the
// standard map get x 999, and the map bounds are capped at 99. A link to a unit the layout
// leaves out becomes "none". Returns the number of such links.
int ToStandardNumbering(ScenarioImage& image);
// The reverse for an image just read from a standard-layout body: "none" (1,000) becomes 4,000,
// force 1's numbers gain 1,500, and the events' unit and formation numbers are translated back.
void FromStandardNumbering(ScenarioImage& image);

// Reads the standard-layout body of the version (pieces 1 to 46) into the image and translates
// its numbers. False for a version below 101 and at the first short or mis-sized piece (what was
// wrong with it in damage, which may be null).
bool LoadLegacyScenarioBody(ByteSource& file, ScenarioImage& image, uint32_t version,
                            FileDamage* damage = nullptr);

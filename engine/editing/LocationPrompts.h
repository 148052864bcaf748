// The scenario editor's prompts for one hex: its place name, its extra distance and its
// entrenchment level, each asked in an entry box and stored in the hex or the place-name table.
#pragma once
#include <cstdint>

// Edits the name of the place at the hex (the record at the hex, else the first free one; no box
// when none is free): an empty name frees the record, another one puts the record on the hex.
// Only on the map. True when the table changed.
bool PromptLocationName(int32_t row, int32_t column);
// The hex's extra distance (0..199), asked from its present value.
void PromptLocationDistance(int32_t column, int32_t row);
// The hex's entrenchment level (0..100), asked from its present value; only where ground units
// may stand.
void PromptLocationEntrenchment(int32_t column, int32_t row);

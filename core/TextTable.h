// The text table: every text the program shows, by id. Ids 0..4802 are the localised texts that
// a language library replaces; the slots above take texts made at run time.
#pragma once
#include <cstdint>

#include "platform/posix/Resources.h"

constexpr int TextSlotCount = 10000;
constexpr int LocalisedTextCount = 4803;
constexpr int TextSlotBytes = 255;  // 254 bytes of UTF-8 and the terminator

extern char TextTable[TextSlotCount][TextSlotBytes];

// The text of an id; "" for an id outside the table.
const char* Text(int id);

// The program's own resources (English texts and menus), and the module the texts and menus
// are taken from now (nullptr before the first language switch).
platform::ModuleHandle ProgramInstance();
extern platform::ModuleHandle ResourceModule;

// Loads one text of ResourceModule into a slot; an id the module lacks keeps the slot's text.
void LoadTextEntry(int id, int slot);
// Loads ids 0..4802 in order.
void LoadTextTable();
// Puts the compiled-in English texts back into ids 0..4802 and empties the rest.
void ResetTextTable();

// The text table: every text the program shows, by id. Ids 0..4802 are the localised texts that
// a language library replaces; the slots above take texts made at run time.
#pragma once
#include <cstdint>

#include "platform/posix/Resources.h"

constexpr int TextSlotCount = 10000;
constexpr int LocalisedTextCount = 4803;
constexpr int TextSlotBytes = 255;  // 254 bytes of UTF-8 and the terminator

extern char TextTable[TextSlotCount][TextSlotBytes];

// The text of an id; "" for an id outside the table. The localised ids have names, TextId::...
// in core/TextIds.h, which the build makes from the English table (tools/texts/make_text_ids.py).
const char* Text(int id);

// The program's own resources (English texts and menus), and the module the texts and menus
// are taken from now (nullptr before the first language switch).
platform::ModuleHandle ProgramInstance();
extern platform::ModuleHandle ResourceModule;

// Loads one text of ResourceModule into a slot; an id the module lacks keeps the slot's text.
void LoadTextEntry(int id, int slot);
// Loads ids 0..4802 in order.
void LoadTextTable();
// The slot of a text kept at run time (equipment names and the like): the first slot holding
// exactly that text (cut to 254 bytes at a character boundary), else a new slot after the highest
// one in use but never a localised id, which the next language switch would overwrite; a full
// table gives slot 9999 and stores nothing.
int32_t FindOrAddTextId(const char* text);
// Puts the compiled-in English texts back into ids 0..4802 and empties the rest.
void ResetTextTable();

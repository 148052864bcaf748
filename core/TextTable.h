// The text table: every text the program shows, by id. The localised texts (ids 0..4802 and our
// own block above them) are the ones a language library replaces; the slots above them take texts
// made at run time.
#pragma once
#include <cstdint>

#include "platform/posix/Resources.h"

constexpr int TextSlotCount = 10000;
constexpr int LibraryTextCount = 4803;  // ids 0..4802: the texts every language library carries
// Our own block: every text the program shows that has no id below, so that a library translates
// it too. The run-time slots after it must still hold the names and countries of a full equipment
// database (checked beside the equipment table's loader), which bounds the block.
constexpr int OwnTextFirst = 4810;
constexpr int OwnTextLimit = 6400;  // one past the last id of the block
constexpr int LocalisedTextCount = OwnTextLimit;  // run-time slots start here
constexpr int RunTimeTextSlots = TextSlotCount - 1 - LocalisedTextCount;  // the last slot is the fallback
constexpr int TextSlotBytes = 255;  // 254 bytes of UTF-8 and the terminator

extern char TextTable[TextSlotCount][TextSlotBytes];

// The text of an id; "" for an id outside the table. The localised ids have names, TextId::...
// in core/TextIds.h, which the build makes from the English table (tools/texts/make_text_ids.py).
const char* Text(int id);
// A text that is a printf format (its English wording holds conversions such as %d): the current
// wording when its conversions are the English wording's, the same kinds in the same order, else
// the English wording, so that a language file never makes a format read arguments it was not
// given. %n and numbered arguments are never taken from a language.
const char* TextFormat(int id);

// The program's own resources (English texts and menus), and the module the texts and menus
// are taken from now (nullptr before the first language switch).
platform::ModuleHandle ProgramInstance();
extern platform::ModuleHandle ResourceModule;

// Loads one text of ResourceModule into a slot; an id the module lacks keeps the slot's text.
void LoadTextEntry(int id, int slot);
// Puts the English defaults back into every localised id (so that a library lacking an id never
// leaves the previous library's text in it), then loads ids 0..4802 and our own block in order.
// The run-time slots are left alone.
void LoadTextTable();
// Whether an id is one a language library may carry (0..4802 or our own block).
bool IsLibraryTextId(int id);
// The compiled-in English text of an id, "" when it has none.
const char* EnglishDefault(int id);
// The slot of a text kept at run time (equipment names and the like): the first slot holding
// exactly that text (cut to 254 bytes at a character boundary), else a new slot after the highest
// one in use but never a localised id, which the next language switch would overwrite; a full
// table gives slot 9999 and stores nothing.
int32_t FindOrAddTextId(const char* text);
// Puts the compiled-in English texts back into ids 0..4802 and empties the rest.
void ResetTextTable();

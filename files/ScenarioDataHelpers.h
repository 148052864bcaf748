// Small helpers that the file readers, the scenario list and start-up share: place names, texts
// added at run time, file-name and year-folder helpers, and the scenario's accompanying document.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/FixedText.h"
#include "core/TextTable.h"

// Place names: a record with the same name moves (x, y) or, with -1, -1, is deleted (name
// emptied, x and y -1); a new name takes the first record with an empty name, cut to 25
// characters. All 800 records are searched for the name first, since the editors free records
// in the middle of the table. An empty name is ignored; a full table adds nothing.
void SetPlaceName(const char* name, int32_t x, int32_t y);

// Appends the printf-style formatted text to out, however long it is.
void AppendFormat(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The text-table slot of FindOrAddTextId (core/TextTable.h) for the text.
char* FindOrAddText(const char* text);

// Converts every equipment name from the active code page to UTF-8 in place (start-up).
void ConvertEquipmentNamesToUtf8();

// A copy of the name less a three-letter extension ("Kursk.sce" -> "Kursk").
FixedText<264> StripExtension(const char* name);

// The first existing base + year, from the start year + 1 down to 1850, with a separator
// appended; else a copy of base. out always ends terminated (cut to outSize).
void FindYearFolder(const char* base, char* out, size_t outSize);

// ScenarioFolder/name.extension into out; true when that file can be opened for reading.
// A path that does not fit out counts as not found.
bool ScenarioDocumentExists(char* out, size_t outSize, const char* name, const char* extension);
// Tries "htm", "pdf", "rtf", "doc", "txt", "xls", "ppt" with the name, then with the name less
// its version suffix; true with the path in out for the first that exists.
bool FindScenarioDocument(const char* name, char* out, size_t outSize);
// Opens the scenario's document with its default program when there is one; always true.
bool OpenScenarioDocument(const char* name);

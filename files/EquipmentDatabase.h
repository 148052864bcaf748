// The equipment database: the import of an ".eqp" XML file over the built-in table (the values
// derived from the stored ones are state/EquipmentDerivation.h), and the tilde-separated weapons
// text with its notes legend.
#pragma once
#include <cstdint>
#include <string>

#include "state/EquipmentTable.h"

constexpr int EquipmentNoteCount = 63;
// The notes legend: note n (1..63) is entry n - 1; the last one is empty.
extern const char* const EquipmentNoteLegend[EquipmentNoteCount];
constexpr const char* EquipmentTextFileName = "qenz_weapons.txt";

// Keeps a copy of the table now in memory as the built-in database before anything is derived
// from it. Every import starts again from that copy, so no value is derived twice and no
// scenario's database leaks into the next. Start-up calls it once the built-in table is in place;
// WriteEquipmentTextFile and the first import take it when nobody did.
void RememberBuiltInEquipment();
// Whether a built-in copy is kept.
bool HaveBuiltInEquipment();
// Puts the built-in database back, derived values included.
void RestoreBuiltInEquipment();

// Looks for "<name>.eqp", else "Equipment.eqp", through the data-file search and imports the
// first found. Nothing found: the table stays as it is.
void LoadEquipmentDatabase(const char* name);
// Reads the whole file into a staging table and makes it the equipment table only when all of it
// was read. 1 when imported; 0 when the file was refused: the reason has been shown through the
// services and nothing changed.
int32_t ImportEquipmentXml(const char* path);
// The same from a text in memory (path names it in messages).
int32_t ImportEquipmentXmlText(const char* text, const char* path);

// One line of the weapons text for an entry, line end included ("" past the table's end).
std::string EquipmentTextLine(int32_t entry);
// The whole weapons text: title, header, one line per entry, the legend and the closing text.
std::string EquipmentTextFileContents();
// Start-up: derives every entry's values and, with the uberdude switch, writes the weapons text
// into the data folder (silently skipped when it cannot be written).
void WriteEquipmentTextFile();

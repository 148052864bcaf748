// The scenario text dump: a plain-text account of the scenario in memory for designers and
// reviewers (verdict and advice, header texts, calendar, environment, events, valued
// objectives, supply points, and per force its formations, units, equipment, replacements and
// deployment), or, with the stringdump switch, the translators' dump of every text to translate.
// Every line ends in CR LF on every platform.
#pragma once
#include <cstdint>
#include <string>

#include "files/ByteStreams.h"

// The whole dump (or the translators' dump, with the switch) as text.
std::string ScenarioDumpText();
// Writes it; 1 when every byte was written.
int32_t WriteScenarioDump(ByteSink& file);

// The pieces, in the order of the dump; each appends to out.
void WriteHeaderSection(std::string& out);
void WriteEventsSection(std::string& out);
void WriteValuedObjectivesSection(std::string& out);
void WriteSupplyPointsSection(std::string& out);
void WriteForceSection(std::string& out, int force);
void WriteFormationEntry(std::string& out, int force, uint32_t formation);
void WriteUnitEntry(std::string& out, uint32_t unit);
void WriteInventoryAndReplacements(std::string& out, int force);
void WriteEquipmentInventory(std::string& out, int force);
void WriteStringDump(std::string& out);

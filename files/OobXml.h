// The order of battle as a readable XML file (".oob"): formations with their orders and
// objective tracks, their units and the units outside any formation, each with its equipment.
// Value words (sizes, orders, emphasis, support scope, experience, unit types) are the current
// texts of the text table, so a file reads back in the language it was written in.
#pragma once
#include <cstdint>

#include "xmlParser/xmlParser.h"

// The document of one force (0 or 1) or both (2).
XmlNode BuildOobXml(int32_t forceSelector);
// Builds and writes it; false (after a "WRITE ERROR" box) when the file was not written.
bool WriteOobXml(int32_t forceSelector, const char* path);

// Reads the file into staging copies of the units, formations and the top-unit index and puts
// them in place only when the whole file was read; out-of-range numbers are replaced by their
// defaults and reported once. A parse error is shown and changes nothing. True when read.
bool ReadOobXml(const char* path);
// The same for a parsed OOB element.
bool ReadOobXmlTree(const XmlNode& oob);

// The unit's CHARACTERISTICS attribute: written in upper-case hexadecimal when not 0; read as
// hexadecimal (0 when missing).
void WriteCharacteristicsXml(uint32_t characteristics, const XmlNode& unitElement);
uint32_t ReadCharacteristicsXml(const XmlNode& unitElement);

// The scenario's events as a readable XML file (".evt"). Trigger and effect kinds are written as
// their names in the text table, so a file reads back in the language it was written in.
#pragma once
#include "xmlParser/xmlParser.h"

// The document of every event in use.
XmlNode BuildEventsXml();
// Builds and writes it; false (after a "WRITE ERROR" box) when the file was not written.
bool ExportEventsXml(const char* path);
// Parses the file first; only a file that parsed replaces the event table (with the presets of
// a new scenario where the file names no event). Imported events in use are armed as the event
// editor leaves them; out-of-range numbers are replaced and reported once. True when read.
bool ImportEventsXml(const char* path);
bool ImportEventsXmlTree(const XmlNode& events);

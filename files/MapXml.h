// The map as a readable XML file (".mml"): every hex record of the map in play as 47 numbers and
// the place names. Read back into the current map, optionally as a window of the source map
// placed at an offset, so that maps can be cut, pasted and merged between scenarios.
#pragma once
#include "xmlParser/xmlParser.h"

XmlNode BuildMapXml();
// Builds and writes it; false (after a "WRITE ERROR" box) when the file was not written.
bool ExportMapXml(const char* path);
// Parses and checks the whole file before the map changes; hexes and places inside the file's
// window land at the offset, and the map grows to hold them. True when read.
bool ImportMapXml(const char* path);
bool ImportMapXmlTree(const XmlNode& map);

// Pieces shared by the parser, the writer and the node code; not for other rooms.
#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include "xmlParser/xmlParser.h"

namespace xmlinternal {

bool GuessUtf16();
// Byte length of a UTF-8 sequence by its lead byte (0 for the terminator).
int Utf8LeadLength(unsigned char c);
// Bytes of the character at p by the character mode: 0 at the terminator, else 1 or more.
size_t CharStep(const char* p);

bool NamesEqual(const char* a, const char* b);
bool NamesEqual(const std::optional<std::string>& a, const char* b);

XmlNodeData* NewNodeData(const char* name, XmlNodeData* parent, bool declaration);
XmlNodeData* AppendChild(XmlNodeData* parent, XmlNodeData* child);
void AppendAttribute(XmlNodeData* node, std::string name, std::optional<std::string> value);
void AppendText(XmlNodeData* node, std::string text);
void AppendClearTag(XmlNodeData* node, std::string text, const XmlClearTagMarker* marker);
// Drops one reference; frees the data (and, in turn, unshared children) at zero.
void ReleaseData(XmlNodeData* data);

}  // namespace xmlinternal

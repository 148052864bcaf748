// What the order-of-battle, events and map XML files share: opening a file so that a parse
// error is shown and nothing is imported (the program goes on), writing one with a report of a
// failed write, and the one report per import of the values that were out of range.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "xmlParser/xmlParser.h"

// Parses a side file and gives its element named firstTag. Any error or warning is shown in a
// message box titled "XML Parsing error" with the parser's report, and the empty node comes back.
XmlNode OpenSideXmlFile(const char* path, const char* firstTag);
// The same for a text in memory (the fuzzers and the tests); name stands for the path in the report.
XmlNode ParseSideXmlText(const std::string& text, const char* firstTag, const char* name);
// Writes the tree with CR LF line ends, after the byte-order mark and the declaration line. False,
// after a "WRITE ERROR" box, when the file could not be written (an old file stays as it was).
bool WriteSideXmlFile(const XmlNode& tree, const char* path);

// Values of an imported file that lay out of range and were replaced by their default or
// sentinel, counted per attribute; shown once when the import ends.
class CReplacedValues {
public:
    void Note(const char* attribute);
    int Total() const { return total_; }
    // One box listing each attribute with its count; nothing when no value was replaced.
    void Report(const char* fileKind) const;
    std::string Summary() const;

private:
    static constexpr int kKinds = 16;
    const char* names_[kKinds] = {};
    int counts_[kKinds] = {};
    int kinds_ = 0;
    int total_ = 0;
};

// An attribute holding the number in decimal.
void AddXmlIntAttribute(const XmlNode& node, const char* name, int64_t value);
// Children of one name indexed by their numeric ID attribute (entries 1..limit): the position of
// the first child of each ID, as a search from the top would find it; -1 for an ID no child has.
std::vector<int> XmlChildrenById(const XmlNode& parent, const char* name, const char* idName, int limit);

// Copies at most maxBytes bytes of a UTF-8 text into out (which holds maxBytes + 1), cut at a
// character boundary, and terminates it; the rest of out is zeroed.
void CopyCutUtf8(char* out, size_t outSize, const char* text, size_t maxBytes);

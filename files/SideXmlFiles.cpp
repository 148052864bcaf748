// Opening, writing and reporting for the XML side files.
#include "files/SideXmlFiles.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "core/Utf8.h"
#include "files/ScenarioWriter.h"
#include "services/Widgets.h"

namespace {

// A mismatched end tag is only a warning to the parser, but the file is not what its writer
// made: a tree with any warning or error, or an empty one, is refused with a report.
XmlNode AcceptedTree(XmlNode tree, XmlParseResult result, const char* name, const char* firstTag) {
    if (result.error == XmlErrorNone && !tree.IsEmpty()) return tree;
    // An empty tree can come back without an error; it is given one here so that the report has a
    // reason to show.
    if (result.error == XmlErrorNone) result.error = XmlErrorNoElements;
    const std::string message = FormatXmlParseError(name, firstTag, result);
    ModalMessageBox(XmlParseErrorCaption, message.c_str(), {Text(TextId::Continue)});
    return XmlNode();
}

}  // namespace

XmlNode OpenSideXmlFile(const char* path, const char* firstTag) {
    PrepareXmlFileEncoding(path);
    XmlParseResult result;
    XmlNode tree = ParseXmlFile(path, firstTag, &result);
    return AcceptedTree(std::move(tree), result, path, firstTag);
}

XmlNode ParseSideXmlText(const std::string& text, const char* firstTag, const char* name) {
    // The encoding is judged from the whole text, byte-order mark included, and set before the
    // parse.
    SetXmlCharacterMode(DetectXmlEncoding(text.data(), text.size()));
    // The file reader drops the byte-order mark; do the same here.
    const size_t skip = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    const std::string body = text.substr(skip);
    XmlParseResult result;
    XmlNode tree = ParseXmlString(body.c_str(), firstTag, &result);
    return AcceptedTree(std::move(tree), result, name, firstTag);
}

bool WriteSideXmlFile(const XmlNode& tree, const char* path) {
    // 0 means success here. After any other result the box appears without a reason, as no error
    // code is passed on.
    if (WriteXmlFile(tree, path, "wt") == 0) return true;
    ShowWriteError();
    return false;
}

// Names are matched by their text but only the pointer is stored, so the string must outlive this
// object, as a literal does. Once 16 different names are held, a further new one still adds to the
// total but gets no entry in the summary. Noting X, Y and X gives a total of 3 and the summary "X
// (2), Y (1)".
void CReplacedValues::Note(const char* attribute) {
    ++total_;
    for (int i = 0; i < kinds_; ++i)
        if (std::strcmp(names_[i], attribute) == 0) {
            ++counts_[i];
            return;
        }
    if (kinds_ < kKinds) {
        names_[kinds_] = attribute;
        counts_[kinds_++] = 1;
    }
}

std::string CReplacedValues::Summary() const {
    std::string text;
    for (int i = 0; i < kinds_; ++i) {
        if (i) text += ", ";
        text += names_[i];
        text += " (" + std::to_string(counts_[i]) + ")";
    }
    return text;
}

void CReplacedValues::Report(const char* fileKind) const {
    if (total_ == 0) return;
    const std::string text = FormatText(TextFormat(TextId::ValuesReplacedFormat), fileKind, Summary().c_str());
    ModalMessageBox(Text(TextId::ValuesReplaced), text.c_str(), {Text(TextId::Continue)});
}

void AddXmlIntAttribute(const XmlNode& node, const char* name, int64_t value) {
    // The longest value, the lowest int64_t, takes 20 characters and a NUL.
    char text[24];
    std::snprintf(text, sizeof text, "%lld", static_cast<long long>(value));
    AddXmlAttribute(node, name, text);
}

std::vector<int> XmlChildrenById(const XmlNode& parent, const char* name, const char* idName, int limit) {
    // One entry more than the limit lets an ID serve as the index; entry 0 stays -1.
    std::vector<int> at(static_cast<size_t>(limit) + 1, -1);
    int next = 0;
    for (XmlNode c = XmlChildByName(parent, name, &next); !c.IsEmpty(); c = XmlChildByName(parent, name, &next)) {
        if (!XmlAttributeText(c, idName, nullptr)) continue;
        const int id = XmlAttributeInt(c, idName, 0);
        // The search leaves next just past the child it found, hence next - 1. The first child of
        // an ID wins: with IDs 2, 5, 2 and a limit of 4, at[2] is 0 and the other entries stay -1.
        if (id >= 1 && id <= limit && at[id] < 0) at[id] = next - 1;
    }
    return at;
}

void CopyCutUtf8(char* out, size_t outSize, const char* text, size_t maxBytes) {
    if (outSize == 0) return;
    if (maxBytes > outSize - 1) maxBytes = outSize - 1;
    const size_t n = text ? Utf8PrefixLength(text, maxBytes) : 0;
    // Clearing the whole buffer first supplies the terminator, since n is at most outSize - 1. A
    // null text leaves an empty string.
    std::memset(out, 0, outSize);
    if (n) std::memcpy(out, text, n);
}

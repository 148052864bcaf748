// Node handles, their reference counting, the queries, the error texts and the character
// mode shared by the parser and the writer.
#include "xmlParser/XmlInternal.h"

#include <strings.h>

#include <algorithm>

const XmlClearTagMarker XmlClearTagMarkers[5] = {
    {"<![CDATA[", "]]>"}, {"<PRE>", "</PRE>"}, {"<Script>", "</Script>"}, {"<!--", "-->"}, {"<!DOCTYPE", ">"}};

const char* XmlErrorText(int32_t code) {
    static const char* const kTexts[] = {
        "No error",
        "Warning: Unmatched end tag",
        "Error: No XML data",
        "Error: First token not start tag",
        "Error: Missing start tag name",
        "Error: Missing end tag name",
        "Error: Unmatched quote",
        "Error: Unmatched end tag",
        "Error: Unmatched clear tag end",
        "Error: Unexpected token found",
        "Error: Invalid tag found",
        "Error: No elements found",
        "Error: File not found",
        "Error: First Tag not found",
        "Error: Unknown character entity",
        "Error: unable to convert between UNICODE and MultiByte chars",
        "Error: unable to open file for writing",
        "Error: cannot write into file",
        "Warning: Base64-string length is not a multiple of 4",
        "Error: Base64-string contains an illegal character",
        "Warning: Base64-string is truncated",
        "Error: Base64 decode output buffer is too small",
        "Error: Elements nested too deeply",
    };
    if (code < 0 || code >= static_cast<int32_t>(sizeof kTexts / sizeof kTexts[0])) return "Unknown";
    return kTexts[code];
}

// ---------------------------------------------------------------------------------------
// Character mode

namespace {
bool gUtf8Mode = true;
bool gGuessUtf16 = true;
}  // namespace

void SetXmlCharacterMode(bool utf8) { gUtf8Mode = utf8; }
bool XmlCharacterModeIsUtf8() { return gUtf8Mode; }
void SetXmlGuessUtf16(bool guess) { gGuessUtf16 = guess; }

namespace xmlinternal {

bool GuessUtf16() { return gGuessUtf16; }

int Utf8LeadLength(unsigned char c) {
    if (c == 0) return 0;
    if (c < 0xC0) return 1;
    if (c < 0xE0) return 2;
    if (c < 0xF0) return 3;
    if (c < 0xF5) return 4;
    return 1;
}

size_t CharStep(const char* p) {
    unsigned char c = static_cast<unsigned char>(*p);
    if (c == 0) return 0;
    if (!gUtf8Mode) return 1;
    int length = Utf8LeadLength(c);
    // A sequence takes only the continuation bytes that follow, so a stray lead byte never
    // swallows markup or the terminator.
    for (int i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(p[i]) & 0xC0) != 0x80) return static_cast<size_t>(i);
    return static_cast<size_t>(length);
}

bool NamesEqual(const char* a, const char* b) { return a && b && strcasecmp(a, b) == 0; }

bool NamesEqual(const std::optional<std::string>& a, const char* b) {
    return a && NamesEqual(a->c_str(), b);
}

XmlNodeData* NewNodeData(const char* name, XmlNodeData* parent, bool declaration) {
    // Counted by whoever takes it: the parent it is appended to, or the first handle.
    auto* d = new XmlNodeData;
    if (name) d->name = name;
    d->declaration = declaration ? 1 : 0;
    d->parent = parent;
    return d;
}

XmlNodeData* AppendChild(XmlNodeData* parent, XmlNodeData* child) {
    child->parent = parent;
    ++child->references;
    parent->order.push_back(static_cast<int32_t>(parent->children.size() << 2) | XmlContentChild);
    parent->children.push_back(child);
    return child;
}

void AppendAttribute(XmlNodeData* node, std::string name, std::optional<std::string> value) {
    node->order.push_back(static_cast<int32_t>(node->attributes.size() << 2) | XmlContentAttribute);
    node->attributes.push_back(XmlAttribute{std::move(name), std::move(value)});
}

void AppendText(XmlNodeData* node, std::string text) {
    node->order.push_back(static_cast<int32_t>(node->texts.size() << 2) | XmlContentText);
    node->texts.push_back(std::move(text));
}

void AppendClearTag(XmlNodeData* node, std::string text, const XmlClearTagMarker* marker) {
    node->order.push_back(static_cast<int32_t>(node->clearTags.size() << 2) | XmlContentClearTag);
    node->clearTags.push_back(XmlClearTag{std::move(text), marker});
}

namespace {

// Removes a child from its parent's children and order arrays, renumbering the order
// entries of the children after it.
void Detach(XmlNodeData* child) {
    XmlNodeData* parent = child->parent;
    child->parent = nullptr;
    auto it = std::find(parent->children.begin(), parent->children.end(), child);
    if (it == parent->children.end()) return;
    const int32_t index = static_cast<int32_t>(it - parent->children.begin());
    parent->children.erase(it);
    std::vector<int32_t>& order = parent->order;
    for (size_t i = 0; i < order.size();) {
        int32_t kind = order[i] & 3, at = order[i] >> 2;
        if (kind == XmlContentChild && at == index) {
            order.erase(order.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (kind == XmlContentChild && at > index) order[i] = ((at - 1) << 2) | XmlContentChild;
        ++i;
    }
}

}  // namespace

void ReleaseData(XmlNodeData* data) {
    if (!data || --data->references > 0) return;
    if (data->parent) Detach(data);
    // Freed without recursion: a built tree may be far deeper than the parser allows.
    std::vector<XmlNodeData*> doomed{data};
    while (!doomed.empty()) {
        XmlNodeData* d = doomed.back();
        doomed.pop_back();
        for (XmlNodeData* child : d->children) {
            child->parent = nullptr;
            if (--child->references == 0) doomed.push_back(child);
        }
        delete d;
    }
}

}  // namespace xmlinternal

using namespace xmlinternal;

// ---------------------------------------------------------------------------------------
// Handles

XmlNode::XmlNode(XmlNodeData* data) : data_(data) {
    if (data_) ++data_->references;
}

XmlNode::XmlNode(const XmlNode& other) : data_(other.data_) {
    if (data_) ++data_->references;
}

XmlNode::XmlNode(XmlNode&& other) noexcept : data_(other.data_) { other.data_ = nullptr; }

XmlNode& XmlNode::operator=(const XmlNode& other) {
    if (data_ != other.data_) {
        XmlNodeData* old = data_;
        data_ = other.data_;
        if (data_) ++data_->references;
        ReleaseData(old);
    }
    return *this;
}

XmlNode& XmlNode::operator=(XmlNode&& other) noexcept {
    if (this != &other) {
        XmlNodeData* old = data_;
        data_ = other.data_;
        other.data_ = nullptr;
        ReleaseData(old);
    }
    return *this;
}

XmlNode::~XmlNode() { ReleaseData(data_); }

const XmlNode& XmlEmptyNode() {
    static const XmlNode empty;
    return empty;
}

void AssignXmlNode(XmlNode& target, const XmlNode& source) { target = source; }

void ReleaseXmlNode(XmlNode& node) { node = XmlNode(); }

int32_t XmlReferenceCount(const XmlNode& node) { return node.Data() ? node.Data()->references : 0; }

// ---------------------------------------------------------------------------------------
// Queries

const char* XmlNodeName(const XmlNode& node) {
    const XmlNodeData* d = node.Data();
    return d && d->name ? d->name->c_str() : nullptr;
}

XmlNode XmlNodeParent(const XmlNode& node) { return node.Data() ? XmlNode(node.Data()->parent) : XmlNode(); }

bool XmlIsDeclaration(const XmlNode& node) { return node.Data() && node.Data()->declaration; }

int XmlChildCount(const XmlNode& node) { return node.Data() ? static_cast<int>(node.Data()->children.size()) : 0; }

int XmlTextCount(const XmlNode& node) { return node.Data() ? static_cast<int>(node.Data()->texts.size()) : 0; }

int XmlClearTagCount(const XmlNode& node) {
    return node.Data() ? static_cast<int>(node.Data()->clearTags.size()) : 0;
}

int XmlAttributeCount(const XmlNode& node) {
    return node.Data() ? static_cast<int>(node.Data()->attributes.size()) : 0;
}

int XmlContentCount(const XmlNode& node) { return node.Data() ? static_cast<int>(node.Data()->order.size()) : 0; }

XmlNode XmlChildAt(const XmlNode& node, int index) {
    const XmlNodeData* d = node.Data();
    if (!d || index < 0 || static_cast<size_t>(index) >= d->children.size()) return XmlNode();
    return XmlNode(d->children[static_cast<size_t>(index)]);
}

XmlNode XmlChildByName(const XmlNode& node, const char* name, int* index) {
    const XmlNodeData* d = node.Data();
    if (!d || !name) return XmlNode();
    size_t i = index && *index > 0 ? static_cast<size_t>(*index) : 0;
    for (; i < d->children.size(); ++i) {
        if (NamesEqual(d->children[i]->name, name)) {
            if (index) *index = static_cast<int>(i + 1);
            return XmlNode(d->children[i]);
        }
    }
    return XmlNode();
}

namespace {
const XmlAttribute* FindAttribute(const XmlNodeData* d, const char* name) {
    if (!d || !name) return nullptr;
    for (const XmlAttribute& a : d->attributes)
        if (NamesEqual(a.name.c_str(), name)) return &a;
    return nullptr;
}
}  // namespace

XmlNode XmlChildWithAttribute(const XmlNode& node, const char* name, const char* attributeName,
                              const char* attributeValue, int* index) {
    const XmlNodeData* d = node.Data();
    if (!d || !name || !attributeName || !attributeValue) return XmlNode();
    size_t i = index && *index > 0 ? static_cast<size_t>(*index) : 0;
    for (; i < d->children.size(); ++i) {
        const XmlNodeData* child = d->children[i];
        if (!NamesEqual(child->name, name)) continue;
        for (const XmlAttribute& a : child->attributes) {
            if (NamesEqual(a.name.c_str(), attributeName) && a.value && *a.value == attributeValue) {
                if (index) *index = static_cast<int>(i + 1);
                return XmlNode(d->children[i]);
            }
        }
    }
    return XmlNode();
}

const XmlAttribute* XmlAttributeAt(const XmlNode& node, int index) {
    const XmlNodeData* d = node.Data();
    if (!d || index < 0 || static_cast<size_t>(index) >= d->attributes.size()) return nullptr;
    return &d->attributes[static_cast<size_t>(index)];
}

bool XmlHasAttribute(const XmlNode& node, const char* name) { return FindAttribute(node.Data(), name) != nullptr; }

const XmlAttribute* XmlNextAttribute(const XmlNode& node, const char* name, int* index) {
    const XmlNodeData* d = node.Data();
    if (!d || !name) return nullptr;
    size_t i = index && *index > 0 ? static_cast<size_t>(*index) : 0;
    for (; i < d->attributes.size(); ++i) {
        if (NamesEqual(d->attributes[i].name.c_str(), name)) {
            if (index) *index = static_cast<int>(i + 1);
            return &d->attributes[i];
        }
    }
    return nullptr;
}

const char* XmlTextAt(const XmlNode& node, int index) {
    const XmlNodeData* d = node.Data();
    if (!d || index < 0 || static_cast<size_t>(index) >= d->texts.size()) return nullptr;
    return d->texts[static_cast<size_t>(index)].c_str();
}

const char* XmlFirstText(const XmlNode& node) { return XmlTextAt(node, 0); }

const XmlClearTag* XmlClearTagAt(const XmlNode& node, int index) {
    const XmlNodeData* d = node.Data();
    if (!d || index < 0 || static_cast<size_t>(index) >= d->clearTags.size()) return nullptr;
    return &d->clearTags[static_cast<size_t>(index)];
}

bool XmlContentAt(const XmlNode& node, int position, XmlContentItem* item) {
    const XmlNodeData* d = node.Data();
    if (!d || position < 0 || static_cast<size_t>(position) >= d->order.size()) return false;
    int32_t entry = d->order[static_cast<size_t>(position)];
    if (item) *item = XmlContentItem{static_cast<XmlContentKind>(entry & 3), entry >> 2};
    return true;
}

// Node handles, their reference counting, the queries, the error texts and the character
// mode shared by the parser and the writer.
#include "xmlParser/XmlInternal.h"

#include <strings.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <ostream>
#include <vector>

const XmlClearTagMarker XmlClearTagMarkers[5] = {
    {"<![CDATA[", "]]>"}, {"<PRE>", "</PRE>"}, {"<Script>", "</Script>"}, {"<!--", "-->"}, {"<!DOCTYPE", ">"}};

// The code is the index into kTexts, so the order of the texts must follow the numbering of the
// codes: 0 gives "No error" and 22 the nesting error. A new text belongs at the end, or later
// codes shift.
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
    // The bound comes from the table itself, so it grows with it. Negative codes are tested first,
    // as they would index before the array.
    if (code < 0 || code >= static_cast<int32_t>(sizeof kTexts / sizeof kTexts[0])) return "Unknown";
    return kTexts[code];
}

// ---------------------------------------------------------------------------------------
// Character mode

namespace {
// Both switches are process-wide, not kept per document, so a change takes effect for every tree
// from the next call that reads them.
bool gUtf8Mode = true;
bool gGuessUtf16 = true;
}  // namespace

void SetXmlCharacterMode(bool utf8) { gUtf8Mode = utf8; }
bool XmlCharacterModeIsUtf8() { return gUtf8Mode; }
void SetXmlGuessUtf16(bool guess) { gGuessUtf16 = guess; }

namespace xmlinternal {

bool GuessUtf16() { return gGuessUtf16; }

// Judges by the lead byte alone and does not look at what follows; CharStep does that. A lone
// continuation byte (0x80 to 0xBF) and bytes from 0xF5 up count as one, so a caller still moves
// forward over them.
int Utf8LeadLength(unsigned char c) {
    if (c == 0) return 0;
    if (c < 0xC0) return 1;
    if (c < 0xE0) return 2;
    if (c < 0xF0) return 3;
    if (c < 0xF5) return 4;
    return 1;
}

// The result is 0 only at the terminator, so a loop that adds it to its pointer always advances
// and then stops. In UTF-8 mode the bytes E2 82 followed by '<' give 2: the lead asks for three,
// but '<' is no continuation byte.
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

// Two null names are not equal, so an unnamed node matches nothing.
bool NamesEqual(const char* a, const char* b) {
    if (!a || !b) return false;
    // ASCII letters fold here; a difference in any other byte goes to strcasecmp, which
    // folds what the locale says.
    for (;; ++a, ++b) {
        const unsigned char x = static_cast<unsigned char>(*a), y = static_cast<unsigned char>(*b);
        if (x == y) {
            if (x == 0) return true;
            continue;
        }
        // Setting bit 0x20 turns 'A' (0x41) into 'a' (0x61). The letter range must be tested too,
        // because pairs such as '[' (0x5B) and '{' (0x7B) also differ in that bit alone.
        const unsigned char lower = x | 0x20;
        if (lower == (y | 0x20) && lower >= 'a' && lower <= 'z') continue;
        // Everything before this point already matched, so strcasecmp can go on from the current
        // bytes instead of the start.
        if (x >= 0x80 || y >= 0x80) return strcasecmp(a, b) == 0;
        return false;
    }
}

// ---------------------------------------------------------------------------------------
// Document memory

namespace {
// The first limit is a floor for a document's first block, the second a ceiling for the doubling.
// Neither restricts a single request, which may be larger than both.
constexpr size_t kSmallestBlock = 1024;
constexpr size_t kLargestBlock = size_t{16} << 20;
}  // namespace

// No block is allocated yet: the cursor stays null, which sends the first Allocate to AllocateSlow
// and so to NewBlock.
XmlDocument* NewDocument(size_t firstBlock) {
    auto* document = new XmlDocument;
    document->nextBlockSize = firstBlock < kSmallestBlock ? kSmallestBlock : firstBlock;
    return document;
}

// Only the blocks are freed; no destructor runs for the nodes in them. Every pointer into the tree
// is dead afterwards, so no handle may remain.
void FreeDocument(XmlDocument* document) {
    for (XmlDocument::Block* b = document->blocks; b;) {
        XmlDocument::Block* next = b->next;
        std::free(b);
        b = next;
    }
    delete document;
}

void XmlDocument::NewBlock(size_t bytes) {
    // The header is rounded up to the strictest ordinary alignment, so the first usable byte is as
    // well aligned as what malloc returned. With an 8-byte pointer and 16-byte alignment it takes
    // 16 bytes.
    constexpr size_t header = (sizeof(Block) + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);
    size_t size = nextBlockSize;
    if (size < bytes) size = bytes;
    auto* block = static_cast<Block*>(std::malloc(header + size));
    // Thrown before any field changes, so the document keeps its blocks and can still be freed.
    if (!block) throw std::bad_alloc();
    block->next = blocks;
    blocks = block;
    cursor = reinterpret_cast<char*>(block) + header;
    limit = cursor + size;
    // Each later block is twice the one before, up to a limit, so a large tree takes few of
    // them and a small one little memory; a larger request gets a block of its own size.
    nextBlockSize = std::min(nextBlockSize * 2, kLargestBlock);
}

// The extra align bytes cover whatever padding the alignment needs, so the second Allocate is sure
// to fit and cannot come back here. For 24 bytes aligned to 8, the block has at least 32 free.
void* XmlDocument::AllocateSlow(size_t bytes, size_t align) {
    NewBlock(bytes + align);
    return Allocate(bytes, align);
}

XmlText XmlDocument::CopyText(const char* text, size_t size) {
    char* copy = AllocateArray<char>(size + 1);
    // With size 0 the source is not touched and may be null; the result is still a terminated
    // empty text rather than a null one.
    if (size) std::memcpy(copy, text, size);
    copy[size] = '\0';
    return XmlText(copy, size);
}

// Sets the link to the parent but does not enter the node in the parent's arrays or count a
// reference; AppendChild does both.
XmlNodeData* NewNodeData(XmlDocument* document, XmlText name, XmlNodeData* parent, bool declaration) {
    auto* d = new (document->Allocate(sizeof(XmlNodeData), alignof(XmlNodeData))) XmlNodeData;
    d->name = name;
    d->declaration = declaration ? 1 : 0;
    d->parent = parent;
    d->document = document;
    return d;
}

namespace {

// Room for one more entry in a built node's array: doubled in the document, the old array
// left where it is.
template <typename T>
void Reserve(XmlDocument* document, T*& array, int32_t count, int32_t& capacity) {
    // Nothing moves while there is a free slot. Otherwise capacity goes 0, 4, 8, 16, and pointers
    // to entries handed out earlier still point into the old array, which later changes no longer
    // reach.
    if (count < capacity) return;
    int32_t grown = capacity < 4 ? 4 : capacity * 2;
    T* bigger = document->AllocateArray<T>(static_cast<size_t>(grown));
    if (count) std::memcpy(static_cast<void*>(bigger), array, static_cast<size_t>(count) * sizeof(T));
    array = bigger;
    capacity = grown;
}

// Must run before the caller raises its child or attribute count: the index passed is the old
// count, and OrderEntry works out the implied order from the old attributeCount.
void AppendOrder(XmlNodeData* node, int32_t index, XmlContentKind kind) {
    if (!node->order) {
        // A child after everything, or an attribute before any child, keeps the implied order.
        if (kind == XmlContentChild || (kind == XmlContentAttribute && node->childCount == 0)) {
            ++node->orderCount;
            return;
        }
        const int32_t count = node->orderCount;
        int32_t* spelt = node->document->AllocateArray<int32_t>(static_cast<size_t>(count) + 4);
        // Writes out the implied order before it stops being true. With two attributes and one
        // child, a third attribute gives attribute 0, attribute 1, child 0, attribute 2. Had
        // attributeCount already been 3, position 2 would have read as an attribute.
        for (int32_t i = 0; i < count; ++i) spelt[i] = OrderEntry(node, i);
        // Set only after the loop, since OrderEntry reads from node->order as soon as it is not
        // null.
        node->order = spelt;
        node->orderCapacity = count + 4;
    }
    Reserve(node->document, node->order, node->orderCount, node->orderCapacity);
    // The low two bits hold the kind and the rest the index, as OrderEntry's callers unpack it.
    node->order[node->orderCount++] = (index << 2) | kind;
}

}  // namespace

// Adds the reference by which the parent keeps the child alive. The child is not taken out of an
// earlier parent, so it must arrive without one.
XmlNodeData* AppendChild(XmlNodeData* parent, XmlNodeData* child) {
    child->parent = parent;
    ++child->references;
    Reserve(parent->document, parent->children, parent->childCount, parent->childCapacity);
    AppendOrder(parent, parent->childCount, XmlContentChild);
    parent->children[parent->childCount++] = child;
    return child;
}

// Names are not checked for duplicates: a repeated name is stored again, and FindAttribute goes on
// returning the first.
void AppendAttribute(XmlNodeData* node, XmlText name, XmlValue value) {
    Reserve(node->document, node->attributes, node->attributeCount, node->attributeCapacity);
    AppendOrder(node, node->attributeCount, XmlContentAttribute);
    node->attributes[node->attributeCount++] = XmlAttribute{name, value};
}

namespace {

// Removes a child from its parent's children and order arrays, renumbering the order
// entries of the children after it.
void Detach(XmlNodeData* child) {
    XmlNodeData* parent = child->parent;
    child->parent = nullptr;
    int32_t index = 0;
    while (index < parent->childCount && parent->children[index] != child) ++index;
    if (index == parent->childCount) return;
    // The ranges overlap, so this has to be memmove; the remaining children keep their order.
    std::memmove(parent->children + index, parent->children + index + 1,
                 static_cast<size_t>(parent->childCount - index - 1) * sizeof(XmlNodeData*));
    --parent->childCount;
    if (!parent->order) {
        // Positions past the attributes are computed as children, so dropping the last position is
        // enough and the later children renumber themselves.
        --parent->orderCount;  // the implied order loses its last child entry
        return;
    }
    int32_t kept = 0;
    // Compacts in place, which works because kept never passes i. Removing child 1 of three drops
    // its entry and turns the entry for child 2 into child 1; entries of other kinds are copied as
    // they are.
    for (int32_t i = 0; i < parent->orderCount; ++i) {
        int32_t entry = parent->order[i];
        int32_t kind = entry & 3, at = entry >> 2;
        if (kind == XmlContentChild && at == index) continue;
        if (kind == XmlContentChild && at > index) entry = ((at - 1) << 2) | XmlContentChild;
        parent->order[kept++] = entry;
    }
    parent->orderCount = kept;
}

}  // namespace

// For a handle's reference, ReleaseHandle must have lowered document->handles already, because
// that count decides between freeing the document and walking the subtree.
void ReleaseData(XmlNodeData* data) {
    if (!data || --data->references > 0) return;
    XmlDocument* document = data->document;
    // A node that dies while still listed under a parent must leave the parent's arrays, or the
    // parent would go on showing it.
    if (data->parent) Detach(data);
    if (document->handles == 0) {
        // No node of the document is held any more: everything still standing hangs below
        // this one, and all of it goes at once.
        FreeDocument(document);
        return;
    }
    // Some node of the document is still held: walk the subtree, without recursion, as a
    // built tree may be far deeper than the parser allows. Each child loses this parent
    // and its count; one still held elsewhere lives on as a root.
    std::vector<XmlNodeData*> doomed{data};
    // Only links and counts change here; the bytes stay in the document. If a root and its child
    // each have a handle and the root's goes, the child's references fall from 2 to 1 and it
    // becomes a root. Releasing its handle later brings handles to 0 and frees the document.
    while (!doomed.empty()) {
        XmlNodeData* d = doomed.back();
        doomed.pop_back();
        for (int32_t i = 0; i < d->childCount; ++i) {
            XmlNodeData* child = d->children[i];
            child->parent = nullptr;
            if (--child->references == 0) doomed.push_back(child);
        }
    }
}

void ReleaseHandle(XmlNodeData* data) {
    if (!data) return;
    // Comes first, as ReleaseData may free the document and data with it.
    --data->document->handles;
    ReleaseData(data);
}

}  // namespace xmlinternal

using namespace xmlinternal;

// ---------------------------------------------------------------------------------------
// Handles

namespace {
// Raises the node's count and the document's together; ReleaseHandle lowers the same two. If they
// got out of step, the document would be freed too early or not at all.
void TakeHandle(XmlNodeData* data) {
    if (!data) return;
    ++data->references;
    ++data->document->handles;
}
}  // namespace

XmlNode::XmlNode(XmlNodeData* data) : data_(data) { TakeHandle(data_); }

XmlNode::XmlNode(const XmlNode& other) : data_(other.data_) { TakeHandle(data_); }

// The count passes over with the pointer, so neither counter changes, and the emptied source
// releases nothing when it is destroyed.
XmlNode::XmlNode(XmlNode&& other) noexcept : data_(other.data_) { other.data_ = nullptr; }

XmlNode& XmlNode::operator=(const XmlNode& other) {
    // Two handles on the same node need no change, which also covers self-assignment.
    if (data_ != other.data_) {
        XmlNodeData* old = data_;
        data_ = other.data_;
        TakeHandle(data_);
        ReleaseHandle(old);
    }
    return *this;
}

XmlNode& XmlNode::operator=(XmlNode&& other) noexcept {
    // Compares the handles, not their nodes: when two handles share a node, the move must still
    // drop one count, since two handles become one.
    if (this != &other) {
        XmlNodeData* old = data_;
        data_ = other.data_;
        other.data_ = nullptr;
        ReleaseHandle(old);
    }
    return *this;
}

XmlNode::~XmlNode() { ReleaseHandle(data_); }

// Built on first use and kept until the program ends, so callers may hold the reference.
const XmlNode& XmlEmptyNode() {
    static const XmlNode empty;
    return empty;
}

void AssignXmlNode(XmlNode& target, const XmlNode& source) { target = source; }

// Assigning an empty handle releases the old node, and the document too if this was its last
// handle.
void ReleaseXmlNode(XmlNode& node) { node = XmlNode(); }

// Counts the parent's hold as well as handles: a child under a parent with one handle on it gives
// 2.
int32_t XmlReferenceCount(const XmlNode& node) { return node.Data() ? node.Data()->references : 0; }

// Writes by length through the view, so it does not depend on a terminator.
std::ostream& operator<<(std::ostream& out, const XmlText& text) { return out << text.view(); }

// ---------------------------------------------------------------------------------------
// Queries

const char* XmlNodeName(const XmlNode& node) {
    // The name is not a copy: it lies in the document's memory and is good only while some handle
    // keeps that alive.
    const XmlNodeData* d = node.Data();
    return d ? d->name.c_str() : nullptr;
}

// Empty for a root, and also for a former child whose parent has died, since holding a child does
// not keep its parent.
XmlNode XmlNodeParent(const XmlNode& node) { return node.Data() ? XmlNode(node.Data()->parent) : XmlNode(); }

bool XmlIsDeclaration(const XmlNode& node) { return node.Data() && node.Data()->declaration; }

int XmlChildCount(const XmlNode& node) { return node.Data() ? node.Data()->childCount : 0; }

int XmlTextCount(const XmlNode& node) { return node.Data() ? node.Data()->textCount : 0; }

int XmlClearTagCount(const XmlNode& node) { return node.Data() ? node.Data()->clearTagCount : 0; }

int XmlAttributeCount(const XmlNode& node) { return node.Data() ? node.Data()->attributeCount : 0; }

int XmlContentCount(const XmlNode& node) { return node.Data() ? node.Data()->orderCount : 0; }

XmlNode XmlChildAt(const XmlNode& node, int index) {
    const XmlNodeData* d = node.Data();
    if (!d || index < 0 || index >= d->childCount) return XmlNode();
    return XmlNode(d->children[index]);
}

// index is both the start and the place to resume. With matches at children 1 and 4, calls
// starting from 0 leave it at 2, then 5; the next call returns an empty node and leaves it at 5. A
// null index or a negative start searches from the first child.
XmlNode XmlChildByName(const XmlNode& node, const char* name, int* index) {
    const XmlNodeData* d = node.Data();
    if (!d || !name) return XmlNode();
    int32_t i = index && *index > 0 ? *index : 0;
    for (; i < d->childCount; ++i) {
        if (NamesEqual(d->children[i]->name, name)) {
            if (index) *index = i + 1;
            return XmlNode(d->children[i]);
        }
    }
    return XmlNode();
}

namespace {
const XmlAttribute* FindAttribute(const XmlNodeData* d, const char* name) {
    if (!d || !name) return nullptr;
    for (int32_t i = 0; i < d->attributeCount; ++i)
        if (NamesEqual(d->attributes[i].name, name)) return &d->attributes[i];
    return nullptr;
}
}  // namespace

XmlNode XmlChildWithAttribute(const XmlNode& node, const char* name, const char* attributeName,
                              const char* attributeValue, int* index) {
    const XmlNodeData* d = node.Data();
    if (!d || !name || !attributeName || !attributeValue) return XmlNode();
    int32_t i = index && *index > 0 ? *index : 0;
    for (; i < d->childCount; ++i) {
        const XmlNodeData* child = d->children[i];
        if (!NamesEqual(child->name, name)) continue;
        // Goes on past a matching name with another value, so a child that repeats the attribute
        // can match on a later one.
        for (int32_t k = 0; k < child->attributeCount; ++k) {
            const XmlAttribute& a = child->attributes[k];
            // Names match through NamesEqual, while the value is compared with ==. An attribute
            // without a value is passed over.
            if (NamesEqual(a.name, attributeName) && a.value && *a.value == attributeValue) {
                if (index) *index = i + 1;
                return XmlNode(d->children[i]);
            }
        }
    }
    return XmlNode();
}

// The pointer holds no reference, so the caller must keep a handle of the document for as long as
// it is used.
const XmlAttribute* XmlAttributeAt(const XmlNode& node, int index) {
    const XmlNodeData* d = node.Data();
    if (!d || index < 0 || index >= d->attributeCount) return nullptr;
    return &d->attributes[index];
}

bool XmlHasAttribute(const XmlNode& node, const char* name) { return FindAttribute(node.Data(), name) != nullptr; }

// Resumes through index as XmlChildByName does, which lets a caller reach repeated attributes that
// a search for the first would hide.
const XmlAttribute* XmlNextAttribute(const XmlNode& node, const char* name, int* index) {
    const XmlNodeData* d = node.Data();
    if (!d || !name) return nullptr;
    int32_t i = index && *index > 0 ? *index : 0;
    for (; i < d->attributeCount; ++i) {
        if (NamesEqual(d->attributes[i].name, name)) {
            if (index) *index = i + 1;
            return &d->attributes[i];
        }
    }
    return nullptr;
}

const char* XmlTextAt(const XmlNode& node, int index) {
    const XmlNodeData* d = node.Data();
    if (!d || index < 0 || index >= d->textCount) return nullptr;
    return d->texts[index].c_str();
}

const char* XmlFirstText(const XmlNode& node) { return XmlTextAt(node, 0); }

const XmlClearTag* XmlClearTagAt(const XmlNode& node, int index) {
    const XmlNodeData* d = node.Data();
    if (!d || index < 0 || index >= d->clearTagCount) return nullptr;
    return &d->clearTags[index];
}

// Gives a kind and an index within that kind's own array, so a child item's index can go straight
// to XmlChildAt. An entry of 9 unpacks to kind 1, index 2. A null item only tests whether the
// position exists.
bool XmlContentAt(const XmlNode& node, int position, XmlContentItem* item) {
    const XmlNodeData* d = node.Data();
    if (!d || position < 0 || position >= d->orderCount) return false;
    const int32_t entry = OrderEntry(d, position);
    if (item) *item = XmlContentItem{static_cast<XmlContentKind>(entry & 3), entry >> 2};
    return true;
}

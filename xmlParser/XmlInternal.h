// Pieces shared by the parser, the writer and the node code; not for other rooms.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "xmlParser/xmlParser.h"

namespace xmlinternal {

// The memory of one parsed or built tree: nodes, their arrays and their texts are carved
// from large blocks and given back all at once. A node that dies while others of its
// document are held leaves its bytes in place until the whole document goes, which costs
// little next to a heap block per node and per string.
struct XmlDocument {
    struct Block {
        Block* next;
    };
    Block* blocks = nullptr;
    char* cursor = nullptr;
    char* limit = nullptr;
    size_t nextBlockSize = 0;
    // Handles counted on any of its nodes. A root lives by handles alone and every other
    // node by a living parent, so when the last handle goes, the root it held dies and
    // takes the whole document with it; until then the document's memory stays.
    int64_t handles = 0;

    // Starts a block with at least bytes free; the rest of the current one is left unused.
    void NewBlock(size_t bytes);
    void* AllocateSlow(size_t bytes, size_t align);
    void* Allocate(size_t bytes, size_t align) {
        uintptr_t at = (reinterpret_cast<uintptr_t>(cursor) + (align - 1)) & ~static_cast<uintptr_t>(align - 1);
        if (cursor && at + bytes <= reinterpret_cast<uintptr_t>(limit)) {
            cursor = reinterpret_cast<char*>(at + bytes);
            return reinterpret_cast<void*>(at);
        }
        return AllocateSlow(bytes, align);
    }
    template <typename T>
    T* AllocateArray(size_t count) {
        return static_cast<T*>(Allocate(count * sizeof(T), alignof(T)));
    }
    // An array built in place at the end of the current block: Room gives its start and
    // how many fit, Grow moves the count built so far to a fresh block with more room, and
    // Claim takes the bytes up to the end of what was built. Nothing else is allocated in
    // between.
    template <typename T>
    T* Room(size_t& room) {
        uintptr_t at = (reinterpret_cast<uintptr_t>(cursor) + (alignof(T) - 1)) & ~(alignof(T) - 1);
        if (!cursor || at > reinterpret_cast<uintptr_t>(limit)) {
            room = 0;
            return nullptr;
        }
        room = (reinterpret_cast<uintptr_t>(limit) - at) / sizeof(T);
        return reinterpret_cast<T*>(at);
    }
    template <typename T>
    T* Grow(T* built, size_t count, size_t& room) {
        const size_t wanted = count < 8 ? 16 : count * 2;
        NewBlock(wanted * sizeof(T) + alignof(T));
        T* moved = Room<T>(room);
        if (count) std::memcpy(static_cast<void*>(moved), built, count * sizeof(T));
        return moved;
    }
    void Claim(const void* end) { cursor = static_cast<char*>(const_cast<void*>(end)); }
    // A NUL-terminated copy of size bytes.
    XmlText CopyText(const char* text, size_t size);
};

// A document whose first block holds at least firstBlock bytes.
XmlDocument* NewDocument(size_t firstBlock);
void FreeDocument(XmlDocument* document);

bool GuessUtf16();
// Byte length of a UTF-8 sequence by its lead byte (0 for the terminator).
int Utf8LeadLength(unsigned char c);
// Bytes of the character at p by the character mode: 0 at the terminator, else 1 or more.
size_t CharStep(const char* p);

// The content item at a position of a node's document order. A node without an order
// array keeps the order a parse gives an element without texts or raw sections, which is
// also the order of most built ones: its attributes, then its children.
inline int32_t OrderEntry(const XmlNodeData* d, int32_t position) {
    if (d->order) return d->order[position];
    if (position < d->attributeCount) return (position << 2) | XmlContentAttribute;
    return ((position - d->attributeCount) << 2) | XmlContentChild;
}

bool NamesEqual(const char* a, const char* b);
inline bool NamesEqual(const XmlText& a, const char* b) { return a.data() && NamesEqual(a.c_str(), b); }

// A node in the document, counted by whoever takes it (a parent or a first handle).
XmlNodeData* NewNodeData(XmlDocument* document, XmlText name, XmlNodeData* parent, bool declaration);
// Builders: append to a node's arrays, growing them in its document.
XmlNodeData* AppendChild(XmlNodeData* parent, XmlNodeData* child);
void AppendAttribute(XmlNodeData* node, XmlText name, XmlValue value);
// Drops one reference held by a handle, or one held by a parent.
void ReleaseHandle(XmlNodeData* data);
void ReleaseData(XmlNodeData* data);

}  // namespace xmlinternal

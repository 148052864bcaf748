/*
 * Builds the program's resource table from the compiled-in arrays when it is first asked for, then
 * hands out the same table on every call. Pictures shaped like cursor files go into the cursor
 * list and the rest stay plain blobs. The table keeps bare pointers into function-local vectors,
 * so these must be complete before it is made and must not change afterwards.
 */
#include "core/ProgramResources.h"

#include <string>
#include <vector>

#include "core/EnglishTexts.h"
#include "core/ProgramArtResources.h"
#include "core/ProgramDialogs.h"
#include "core/ProgramMenus.h"

namespace {

// A picture of the art tool is a cursor when it is a cursor file: reserved 0, type 2, one image.
bool IsCursorFile(const ResourceBlob& b) {
    // A cursor file starts with a 6-byte header and one 16-byte directory entry, hence 22. The
    // size is tested first, so neither these reads nor the later ones at bytes 10 to 13 can pass
    // the end.
    return b.size >= 22 && b.data[0] == 0 && b.data[1] == 0 && b.data[2] == 2 && b.data[3] == 0 && b.data[4] == 1 &&
           b.data[5] == 0;
}

// Joins two bytes, low one first: 0x10, 0x01 gives 16 + 256 = 272.
int32_t Word(const unsigned char* p) { return int32_t(p[0] | p[1] << 8); }

// The numbered cursor groups a library carries beside the named ones; nothing loads them, so
// they are copies of the arrow.
const char* const kNumberedCursors[] = {"206", "207", "208", "215", "219", "220"};
constexpr const char* kArrowCursor = "NULLCURSOR";

const ResourceVersion kVersion{"3.0.0.17", "Castrelle 3.0"};

}  // namespace

const ResourceTable& ProgramResourceTable() {
    static const std::vector<ResourceString> strings = [] {
        std::vector<ResourceString> s;
        s.reserve(EnglishTextCount);
        for (int i = 0; i < EnglishTextCount; ++i) s.push_back({EnglishTexts[i].id, EnglishTexts[i].text});
        return s;
    }();
    static std::vector<ResourceBlob> blobs;
    static std::vector<ResourceCursor> cursors;
    // The flag exists only so that this split runs once; it must stand before the table, which
    // takes the vectors' data and sizes.
    static const bool split = [] {
        const ResourceBlob* arrow = nullptr;
        for (int i = 0; i < ProgramArtBlobCount; ++i) {
            const ResourceBlob& b = ProgramArtBlobs[i];
            if (!IsCursorFile(b)) {
                blobs.push_back(b);
                continue;
            }
            // In a cursor's directory entry bytes 10 and 12 hold the hot spot's x and y.
            cursors.push_back({b.name, Word(b.data + 10), Word(b.data + 12), b.data, b.size});
            // Points into the art array, not into a vector, so it stays valid while the lists
            // grow.
            if (std::string(b.name) == kArrowCursor) arrow = &b;
        }
        if (arrow)
            for (const char* name : kNumberedCursors)
                cursors.push_back({name, Word(arrow->data + 10), Word(arrow->data + 12), arrow->data, arrow->size});
        return true;
    }();
    (void)split;
    static const ResourceTable table{ResourceTableMagic,
                                     ResourceTableVersion,
                                     strings.data(),
                                     static_cast<int32_t>(strings.size()),
                                     ProgramMenus,
                                     ProgramMenuCount,
                                     blobs.data(),
                                     static_cast<int32_t>(blobs.size()),
                                     ProgramDialogs,
                                     ProgramDialogCount,
                                     cursors.data(),
                                     static_cast<int32_t>(cursors.size()),
                                     &kVersion};
    return table;
}

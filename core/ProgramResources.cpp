#include "core/ProgramResources.h"

#include <vector>

#include "core/EnglishTexts.h"
#include "core/ProgramArtResources.h"
#include "core/ProgramMenus.h"

const ResourceTable& ProgramResourceTable() {
    static const std::vector<ResourceString> strings = [] {
        std::vector<ResourceString> s;
        s.reserve(EnglishTextCount);
        for (int i = 0; i < EnglishTextCount; ++i) s.push_back({EnglishTexts[i].id, EnglishTexts[i].text});
        return s;
    }();
    static const ResourceTable table{ResourceTableMagic,
                                     ResourceTableVersion,
                                     strings.data(),
                                     static_cast<int32_t>(strings.size()),
                                     ProgramMenus,
                                     ProgramMenuCount,
                                     ProgramArtBlobs,
                                     ProgramArtBlobCount};
    return table;
}

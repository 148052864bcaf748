// Converting the texts of a staging image between UTF-8 and the code page.
#include "files/ScenarioTextEncoding.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "core/Utf8.h"
#include "files/ScenarioImage.h"
#include "xmlParser/CodePage.h"

namespace {

enum class Direction { ToCodePage, ToUtf8 };

void ConvertField(char* field, size_t bytes, Direction direction) {
    field[bytes - 1] = 0;
    if (direction == Direction::ToCodePage) {
        const char* converted = Utf8ToCodePage(field);
        if (converted == field) return;  // invalid UTF-8 or too long: kept as it was
        const size_t n = std::min(std::strlen(converted), bytes - 1);
        std::memcpy(field, converted, n);
        field[n] = 0;
    } else {
        const char* converted = CodePageToUtf8(field);
        if (converted == field) return;
        // A UTF-8 text can grow: cut it so that it ends inside the field on a character boundary.
        CopyUtf8Clipped(field, bytes, converted);
    }
}

void ConvertAll(ScenarioImage& image, Direction d, const ImageExtent& extent) {
    ScenarioHeaderRecord& h = image.header;
    if (IsUtf8TaggedBriefing(h.texts[0])) return;
    if (extent.header) {
        ConvertField(h.texts[0], sizeof h.texts[0], d);
        for (auto& name : h.sideNames) ConvertField(name, sizeof name, d);
        for (int t = 1; t < 4; ++t) ConvertField(h.texts[t], sizeof h.texts[t], d);
    }
    for (size_t i = 0; i < std::min<size_t>(extent.units, UnitCount); ++i)
        ConvertField(image.units[i].NAME, sizeof image.units[i].NAME, d);
    for (size_t i = 0; i < std::min<size_t>(extent.formations, 2 * FormationsPerForce); ++i)
        ConvertField(image.formations[i].name, sizeof image.formations[i].name, d);
    for (size_t i = 0; i < std::min<size_t>(extent.forces, 2); ++i)
        ConvertField(image.forces[i].name, sizeof image.forces[i].name, d);
    for (size_t i = 0; i < std::min<size_t>(extent.places, PlaceNameCount); ++i)
        ConvertField(image.placeNames[i].name, sizeof image.placeNames[i].name, d);
    for (size_t i = 0; i < std::min<size_t>(extent.events, EventCount); ++i)
        ConvertField(image.events[i].NEWS, sizeof image.events[i].NEWS, d);
}

}  // namespace

bool IsUtf8TaggedBriefing(const char* briefing) {
    // The briefing field always ends inside its 16,384 bytes once it has passed through the reader.
    const size_t n = strnlen(briefing, ScenarioTextBytes);
    const std::string_view text(briefing, n);
    return text.find("utf-8") != std::string_view::npos || text.find("UTF-8") != std::string_view::npos;
}

void ScenarioTextToAnsi(ScenarioImage& image) { ConvertAll(image, Direction::ToCodePage, ImageExtent{}); }
void ScenarioTextToUtf8(ScenarioImage& image) { ConvertAll(image, Direction::ToUtf8, ImageExtent{}); }
void ScenarioTextToUtf8(ScenarioImage& image, const ImageExtent& extent) {
    ConvertAll(image, Direction::ToUtf8, extent);
}

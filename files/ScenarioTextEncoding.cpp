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

void ConvertAll(ScenarioImage& image, Direction d) {
    ScenarioHeaderRecord& h = image.header;
    if (IsUtf8TaggedBriefing(h.texts[0])) return;
    ConvertField(h.texts[0], sizeof h.texts[0], d);
    for (auto& name : h.sideNames) ConvertField(name, sizeof name, d);
    for (int t = 1; t < 4; ++t) ConvertField(h.texts[t], sizeof h.texts[t], d);
    for (UnitRecord& u : image.units) ConvertField(u.NAME, sizeof u.NAME, d);
    for (FormationRecord& f : image.formations) ConvertField(f.name, sizeof f.name, d);
    for (ForceRecord& f : image.forces) ConvertField(f.name, sizeof f.name, d);
    for (PlaceName& p : image.placeNames) ConvertField(p.name, sizeof p.name, d);
    for (EventRecord& e : image.events) ConvertField(e.NEWS, sizeof e.NEWS, d);
}

}  // namespace

bool IsUtf8TaggedBriefing(const char* briefing) {
    // The briefing field always ends inside its 16,384 bytes once it has passed through the reader.
    const size_t n = strnlen(briefing, ScenarioTextBytes);
    const std::string_view text(briefing, n);
    return text.find("utf-8") != std::string_view::npos || text.find("UTF-8") != std::string_view::npos;
}

void ScenarioTextToAnsi(ScenarioImage& image) { ConvertAll(image, Direction::ToCodePage); }
void ScenarioTextToUtf8(ScenarioImage& image) { ConvertAll(image, Direction::ToUtf8); }

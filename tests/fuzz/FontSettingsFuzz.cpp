// Any bytes as the fonts and colours file's text: it is read (and completed with defaults) without
// failing, the completed text needs nothing more, and every font record it makes measures and
// draws a text within the back buffer.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/IniFile.h"
#include "gfx/DrawingSurface.h"
#include "gfx/FontSettings.h"
#include "gfx/TextDrawing.h"
#include "tests/fuzz/FuzzStart.h"

namespace {

void Expect(std::vector<IniRecord>& records, const char* section, const char* key) {
    const IniRecord* r = CIniFile::IniFindRecord(records, key, section);
    if (!r || r->value.empty()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartFuzzRun();
    namespace screen = gfx::screen;
    if (!screen::BackBufferBitmap.Valid()) screen::BackBufferBitmap = screen::Bitmap(64, 32);
    // The file's text in memory, as the file read would give it: no file per input.
    std::string text(reinterpret_cast<const char*>(data), size);
    if (screen::LoadFontSettingsFromText(text)) {
        // What was written back is complete: read again, every key has its value.
        std::vector<IniRecord> records;
        CIniFile::IniParseText(text, records);
        for (const char* key : {"Silver", "Red", "Gold", "Background"}) Expect(records, "Colors", key);
        for (const char* section : {"DocumentFont", "MediumFont", "SmallFont", "ObjectiveFont"})
            for (const char* key : {"Font", "Size", "Weight", "Spacing", "Background", "Outline", "windowsFont"})
                Expect(records, section, key);
    }
    for (screen::FontRecord* r : {&screen::SmallFontRecord, &screen::MediumFontRecord, &screen::DocumentFontRecord,
                                  &screen::ObjectiveFontRecord}) {
        if (r->dc != &screen::BackBufferDC) std::abort();
        const platform::Size s = screen::TextWidth(*r, "Ag");
        if (s.width < 0 || s.height < 0) std::abort();
        screen::DrawTextAt(*r, "Ag", 5, 10, 10);
    }
    return 0;
}

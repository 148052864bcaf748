// Any bytes as the fonts and colours file: it is read (and completed with defaults) without
// failing, and every font record it makes measures and draws a text within the back buffer.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/DataFolders.h"
#include "gfx/DrawingSurface.h"
#include "gfx/FontSettings.h"
#include "gfx/TextDrawing.h"
#include "platform/posix/Files.h"
#include "tests/fuzz/FuzzStart.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartFuzzRun();
    // In memory where the system has it: the file is written and synced several times a run.
    static const std::string folder = [] {
        char shm[] = "/dev/shm/vd-fuzz-fonts-XXXXXX";
        if (const char* made = mkdtemp(shm)) return std::string(made);
        char tmp[] = "/tmp/vd-fuzz-fonts-XXXXXX";
        const char* made = mkdtemp(tmp);
        return std::string(made ? made : "/tmp");
    }();
    DataFolder = folder;
    namespace screen = gfx::screen;
    if (!platform::WriteFileAtomically(screen::FontSettingsPath(), data, size)) return 0;
    if (!screen::BackBufferBitmap.Valid()) screen::BackBufferBitmap = screen::Bitmap(64, 32);
    screen::LoadFontSettings();
    for (screen::FontRecord* r : {&screen::SmallFontRecord, &screen::MediumFontRecord, &screen::DocumentFontRecord,
                                  &screen::ObjectiveFontRecord}) {
        if (r->dc != &screen::BackBufferDC) std::abort();
        const platform::Size s = screen::TextWidth(*r, "Ag");
        if (s.width < 0 || s.height < 0) std::abort();
        screen::DrawTextAt(*r, "Ag", 5, 10, 10);
    }
    return 0;
}

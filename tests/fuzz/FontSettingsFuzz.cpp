// Any bytes as the fonts and colours file: it is read (and completed with defaults) without
// failing, and every font record it makes measures and draws a text within the back buffer.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/DataFolders.h"
#include "gfx/DrawingSurface.h"
#include "gfx/FontSettings.h"
#include "gfx/TextDrawing.h"
#include "platform/posix/Files.h"
#include "tests/fuzz/FuzzStart.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartFuzzRun();
    // In memory where the system has it: the file is written and synced several times a run. The
    // folder goes when the run ends.
    struct Folder {
        std::string path;
        Folder() {
            char shm[] = "/dev/shm/vd-fuzz-fonts-XXXXXX";
            char tmp[] = "/tmp/vd-fuzz-fonts-XXXXXX";
            const char* made = mkdtemp(shm);
            if (!made) made = mkdtemp(tmp);
            path = made ? made : "/tmp";
        }
        ~Folder() {
            if (path == "/tmp") return;
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static const Folder scratch;
    const std::string& folder = scratch.path;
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

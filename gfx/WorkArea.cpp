// The work area and the large set-up.
#include "gfx/WorkArea.h"

namespace gfx::screen {

// Picks the work area and set-up from memory and screen size, then puts the choice into shared
// globals, which hold the small set-up's values until SetWorkArea runs.
int32_t WorkAreaWidth = 800, WorkAreaHeight = 600;
int32_t LargeSetup = 0;
int32_t SoundVoiceCount = 1;

WorkAreaChoice ChooseWorkArea(uint64_t physicalMemoryBytes, int32_t screenWidth, int32_t screenHeight) {
    WorkAreaChoice c;
    if (physicalMemoryBytes < LargeSetupMemoryBytes) return c;
    c.largeSetup = 1;
    c.soundVoiceCount = 500;
    c.width = 1152;
    c.height = 864;
    // Both sides must be larger: at 31 MiB a 1280 x 864 screen still gets 1152 x 864.
    if (physicalMemoryBytes >= ScreenSizeMemoryBytes && screenWidth > 1152 && screenHeight > 864) {
        c.width = screenWidth;
        c.height = screenHeight;
    }
    return c;
}

void SetWorkArea(const WorkAreaChoice& choice) {
    WorkAreaWidth = choice.width;
    WorkAreaHeight = choice.height;
    LargeSetup = choice.largeSetup;
    SoundVoiceCount = choice.soundVoiceCount;
}

}  // namespace gfx::screen

// The size of the work area, the off-screen picture every screen is drawn into, and the large
// set-up, both chosen once at start-up from the machine's physical memory and the screen size.
#pragma once
#include <cstdint>

namespace gfx::screen {

extern int32_t WorkAreaWidth, WorkAreaHeight;
// 1 with 23 MiB of physical memory or more: the tall figure sheets and the snow, mud, frozen and
// ruined-urban tile sets are loaded.
extern int32_t LargeSetup;
// Voices the sound-effect player cycles through: 500 in the large set-up, else 1.
extern int32_t SoundVoiceCount;

// Below this much physical memory the small set-up and the 800 x 600 work area are taken.
constexpr uint64_t LargeSetupMemoryBytes = 24117248;   // 23 MiB
// From this much memory on, a screen larger than 1152 x 864 gives its own size to the work area.
constexpr uint64_t ScreenSizeMemoryBytes = 32505856;   // 31 MiB

struct WorkAreaChoice {
    int32_t width = 800;
    int32_t height = 600;
    int32_t largeSetup = 0;
    int32_t soundVoiceCount = 1;
};

// The rule: less than 23 MiB, 800 x 600 and the small set-up; else 1152 x 864, or the screen's
// size when the memory reaches 31 MiB and the screen is wider than 1152 and taller than 864.
WorkAreaChoice ChooseWorkArea(uint64_t physicalMemoryBytes, int32_t screenWidth, int32_t screenHeight);
// Applies ChooseWorkArea to the globals.
void SetWorkArea(const WorkAreaChoice& choice);

}  // namespace gfx::screen

// Playback log and its append.
#include "state/PlaybackLog.h"

#include <cstring>

#include "core/StartupSwitches.h"

// Appends events to a fixed array, keeping an end marker directly behind the last one. The count
// is both the number of events and the next free index.
uint32_t PlaybackEventCount = 0;
PlaybackEventRecord PlaybackEvents[PlaybackEventRoom];

void RecordPlaybackEvent(uint8_t type, uint32_t unit, uint8_t fromVisibility, int32_t x, int32_t y,
                         uint8_t toVisibility, int32_t x2, int32_t y2, uint8_t soundClass, uint32_t unit2) {
    if (GameTypeLetter != 'y' || PlaybackEventCount >= PlaybackEventLimit) return;
    PlaybackEventRecord& r = PlaybackEvents[PlaybackEventCount];
    std::memset(&r, 0, sizeof r);
    r.Type = type;
    r.Unit = unit;
    r.SoundClass = soundClass;
    r.FromVisibility = fromVisibility;
    r.X = static_cast<uint16_t>(x);
    r.Y = static_cast<uint16_t>(y);
    r.ToVisibility = toVisibility;
    r.X2 = static_cast<uint16_t>(x2);
    r.Y2 = static_cast<uint16_t>(y2);
    r.Unit2 = unit2;
    ++PlaybackEventCount;
    // The marker is not counted, so the next event overwrites it. At the limit the count is 19999,
    // still the last valid index of the 20000 records.
    PlaybackEvents[PlaybackEventCount].Type = PlaybackEndOfLog;
}

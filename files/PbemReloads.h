// The PBEM reload tracker ("Honesty Check"): a small file in the user's temporary folder counts,
// per scenario, how often the same turn was loaded again; the count travels in the PBEM record
// as the reload digit, and the receiving player is warned when it is not '0'.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

constexpr int ReloadTrackerRecords = 20;

#pragma pack(push, 1)
struct ReloadTrackerRecord {
    char title[264];  // the scenario title; empty = free record
    int32_t turn;     // the game turn when last updated
    int32_t count;    // reloads counted
    uint32_t stampA[2];  // the tracked file's creation time, 0,0 after a load, 65535,65535 after a PBEM save
    uint32_t stampB[2];  // its last-write time, set with stamp A
    char tag[132];       // the PBEM reload tag when the record was made
};
#pragma pack(pop)
static_assert(sizeof(ReloadTrackerRecord) == 420);
static_assert(offsetof(ReloadTrackerRecord, tag) == 288);

// The tracker file: "temp.blbq" in the temporary folder.
std::string ReloadTrackerPath();

// After a successful load (afterLoad, with the loaded file's path and freshMark for a scenario
// from the scenario list), after a save (path, freshMark for a PBEM turn file), and when the
// player leaves a PBEM turn (empty path, addReload). Acts only in a PBEM game in the game or on
// the entry screen, not ended, once force 0 has set its password.
void TrackPbemReloads(const char* path, bool afterLoad, bool addReload, bool freshMark);
// After an autosave: the record is marked as after a load, but nothing is counted, since an
// autosave is not a reload.
void TrackPbemAutoSave(const char* path);

// Reading a file only to look into it (the runner's --load) is no reload: while one of these
// lives, the tracker file is neither read nor written and the reload digit is left as loaded.
class CReloadTrackingPause {
public:
    CReloadTrackingPause();
    ~CReloadTrackingPause();
    CReloadTrackingPause(const CReloadTrackingPause&) = delete;
    CReloadTrackingPause& operator=(const CReloadTrackingPause&) = delete;

private:
    bool kept_;
};

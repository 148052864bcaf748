// The new-scenario defaults of the whole game state.
#include "state/NewScenario.h"

#include <cstring>

#include "core/DataFolders.h"
#include "core/LanguageSwitch.h"
#include "core/NewsLines.h"
#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "core/Utf8.h"
#include "services/Files.h"
#include "state/Calendar.h"
#include "state/EditorTools.h"
#include "state/Environment.h"
#include "state/EventRules.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/MapReset.h"
#include "state/PlaybackLog.h"
#include "state/ReplacementPool.h"
#include "state/SavedGameValues.h"
#include "state/ScenarioHeader.h"
#include "state/ScenarioValues.h"
#include "state/SupplyPoints.h"
#include "state/TheaterOptions.h"
#include "state/UndoSnapshot.h"
#include "state/UnitLoad.h"
#include "state/UnitMarkedHexes.h"
#include "state/UnitTable.h"

void InitScenarioHeader() {
    ScenarioHeaderRecord& h = ScenarioHeader;
    SetSignature(h.signature, HugeSignature);
    // The whole field is zeroed before the copy, so no bytes of a longer old title remain after
    // the new text.
    std::memset(h.title, 0, sizeof h.title);
    CopyUtf8Clipped(h.title, sizeof h.title, Text(TextId::NewScenario));
    h.version = ScenarioFileVersion;
    h.completeness = ScenarioIncomplete;
    // Only the first character is cleared: each text reads as empty, though its old bytes stay
    // behind the terminator.
    for (auto& text : h.texts) text[0] = 0;
    h.firstForce = 0;
    for (int f = 0; f < 2; ++f) {
        std::memset(h.sideNames[f], 0, sizeof h.sideNames[f]);
        CopyUtf8Clipped(h.sideNames[f], sizeof h.sideNames[f], ForceName(f).c_str());
    }
}

void RandomizeHeadTables() {
    FileHeadRecord& r = HeadRecord;
    r.playOnly = 0;
    r.clearedWord = 0;
    r.pbemTurnFlag = 0;
    for (uint32_t& w : r.clearedWords) w = 0;
    r.equipmentChecksum = 0;
    r.clearedWordAfterChecksum = 0;
    uint8_t* fields[4] = {r.randomA, r.randomB, r.randomC, r.randomD};
    // Each pass draws one byte for each of the four tables in turn, so swapping the loops would
    // hand the same random sequence out differently.
    for (int i = 0; i < 130; ++i)
        for (uint8_t* field : fields) field[i] = static_cast<uint8_t>(RandomInRange(0, 255));
    for (uint8_t* field : fields) field[131] = 0;
    r.keptText[0] = 0;
}

// Puts the scenario's tables back to their defaults, calling the reset routine of each part and
// setting the remaining globals directly. The window title, language, equipment file and graphics
// are left to ReloadScenarioDefaults.
void ResetScenarioTables() {
    RandomizeHeadTables();

    ResetScenarioValues();
    ResetSavedGameValues();
    for (int f = 0; f < 2; ++f) {
        RailDamageChance[f] = 100;
        ForceNbcLevel[f] = 50;
        ObjectiveTrackInUse[f] = 0;
    }
    ExtendedPaletteFlag = 0;
    // No unit of the last scenario is in the air any more.
    MarkedHexX = MarkedHexY = NoHex;
    ClearUnitMarkedHexes();
    // Nor on anyone's lift.
    AirmobileLiftCount = 0;
    // The list and the owner array are cleared over their full length, not just up to the count,
    // so no slot still names a unit of the last scenario.
    for (int i = 0; i < AirmobileLiftMax; ++i) {
        AirmobileLiftList[i] = {NoUnit, 0};
        AirmobileLiftOwner[i] = NoUnit;
    }

    ClearTheaterOptions();
    ClearMap();
    // MapGridSize - 1 is 299, the top of the allowed range, so this agrees with the extent
    // ClearMap has just set.
    SetMapExtent(MapGridSize - 1, MapGridSize - 1);
    ResetOrderOfBattle();
    InitScenarioHeader();

    ResetCalendar();
    ResetEnvironmentDefaults();
    InitEventTable();
    for (auto& force : SupplyPointList)
        for (SupplyPoint& p : force) p = {NoHex, NoHex, 0};
    std::memset(NewsItems, 0, sizeof NewsItems);
    NewsItemCount = 0;
    std::memset(ReplacementPool, 0, sizeof ReplacementPool);
    // A new scenario has no recorded turn to play back.
    PlaybackEventCount = 0;
    std::memset(PlaybackEvents, 0, sizeof PlaybackEvents);
    // The end mark goes into the first record after the memset, which would otherwise wipe it, so
    // the empty log ends at its first entry.
    PlaybackEvents[0].Type = PlaybackEndOfLog;

    ScenarioEnded = 0;
    ExtendedPaletteFlag = 0;
    std::memset(&PbemRecord, 0, sizeof PbemRecord);
    // The passwords are filled after the record is zeroed. They hold the "undefined" text, not an
    // empty string, so code that asks whether a password is set must compare with that text.
    for (auto& password : PbemRecord.passwords) CopyUtf8Clipped(password, sizeof password, Text(TextId::Undefined));
}

// Covers what lies outside the scenario tables and resets none of them itself. The graphics are
// reloaded last, once the folders, language and equipment have been set.
void ReloadScenarioDefaults() {
    UpdateWindowTitle();
    SetGraphicsFolders("");
    SwitchLanguage("language");
    LoadEquipmentFile("Equipment");
    ReloadScenarioGraphics();
}


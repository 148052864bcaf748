// The descriptions of the game-state records that the scenario and saved-game files carry in
// their blocks and raw fields, with the versions each field exists in.
#pragma once
#include "files/RecordLayout.h"

const RecordSpec& HexRecordSpec();
const RecordSpec& UnitRecordSpec();           // 380 bytes below version 57, 392 from it
const RecordSpec& FormationRecordSpec();      // one objective track below version 57, three from it
const RecordSpec& StandardFormationSpec();    // the standard layout's 884 bytes: tracks of 19 points
const RecordSpec& ForceRecordSpec();
const RecordSpec& HexIndexSpec();             // one i16 of the top-unit index
const RecordSpec& CalendarRecordSpec();
const RecordSpec& EnvironmentRecordSpec();
const RecordSpec& EventRecordSpec();
const RecordSpec& SupplyPointSpec();
const RecordSpec& PlaceNameSpec();
const RecordSpec& PoolEntrySpec();
const RecordSpec& NewsLineSpec();
const RecordSpec& TheaterOptionSpec();        // 136 bytes in versions 57 to 59, 140 from 60
const RecordSpec& PlaybackEventSpec();        // 20 bytes with byte coordinates below 107, 24 from it

// The raw values of the body (SavedValuesImage), in the runs that lie between its blocks.
const RecordSpec& ScenarioValuesBeforeNewsSpec();  // pieces 13 to 25
const RecordSpec& ScenarioValuesAfterNewsSpec();   // pieces 27 to 40
const RecordSpec& ScenarioValuesTailSpec();        // pieces 42 to 46
const RecordSpec& SaveValuesHeadSpec();            // pieces 47 to 53
const RecordSpec& PlaybackCountSpec();             // piece 55
const RecordSpec& SaveValuesTailSpec();            // pieces 57 to 64

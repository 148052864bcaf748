// The descriptions of the game-state records that the scenario and saved-game files carry in
// their blocks and raw fields, with the versions each field exists in.
#pragma once
#include "files/RecordLayout.h"

const RecordLayoutTable& HexRecordSpec();
const RecordLayoutTable& UnitRecordSpec();           // 380 bytes below version 57, 392 from it
const RecordLayoutTable& FormationRecordSpec();      // one objective track below version 57, three from it
const RecordLayoutTable& StandardFormationSpec();    // the standard layout's 884 bytes: tracks of 19 points
const RecordLayoutTable& ForceRecordSpec();
const RecordLayoutTable& HexIndexSpec();             // one i16 of the top-unit index
const RecordLayoutTable& CalendarRecordSpec();
const RecordLayoutTable& EnvironmentRecordSpec();
const RecordLayoutTable& EventRecordSpec();
const RecordLayoutTable& SupplyPointSpec();
const RecordLayoutTable& PlaceNameSpec();
const RecordLayoutTable& PoolEntrySpec();
const RecordLayoutTable& NewsLineSpec();
const RecordLayoutTable& TheaterOptionSpec();        // 136 bytes in versions 57 to 59, 140 from 60
const RecordLayoutTable& PlaybackEventSpec();        // 20 bytes with byte coordinates below 107, 24 from it

// The raw values of the body (SavedValuesImage), in the runs that lie between its blocks.
const RecordLayoutTable& ScenarioValuesBeforeNewsSpec();  // pieces 13 to 25
const RecordLayoutTable& ScenarioValuesAfterNewsSpec();   // pieces 27 to 40
const RecordLayoutTable& ScenarioValuesTailSpec();        // pieces 42 to 46
const RecordLayoutTable& SaveValuesHeadSpec();            // pieces 47 to 53
const RecordLayoutTable& PlaybackCountSpec();             // piece 55
const RecordLayoutTable& SaveValuesTailSpec();            // pieces 57 to 64

// The descriptions of the game-state records that the scenario and saved-game files carry in
// their blocks and raw fields, with the versions each field exists in.
#pragma once
#include "files/RecordLayout.h"

const RecordLayoutTable& HexRecordLayout();
const RecordLayoutTable& UnitRecordLayout();           // 380 bytes below version 57, 392 from it
const RecordLayoutTable& FormationRecordLayout();      // one objective track below version 57, three from it
const RecordLayoutTable& StandardFormationLayout();    // the standard layout's 884 bytes: tracks of 19 points
const RecordLayoutTable& ForceRecordLayout();
const RecordLayoutTable& HexIndexLayout();             // one i16 of the top-unit index
const RecordLayoutTable& CalendarRecordLayout();
const RecordLayoutTable& EnvironmentRecordLayout();
const RecordLayoutTable& EventRecordLayout();
const RecordLayoutTable& SupplyPointLayout();
const RecordLayoutTable& PlaceNameLayout();
const RecordLayoutTable& PoolEntryLayout();
const RecordLayoutTable& NewsLineLayout();
const RecordLayoutTable& TheaterOptionLayout();        // 136 bytes in versions 57 to 59, 140 from 60
const RecordLayoutTable& PlaybackEventLayout();        // 20 bytes with byte coordinates below 107, 24 from it

// The raw values of the body (SavedValuesImage), in the runs that lie between its blocks.
const RecordLayoutTable& ScenarioValuesBeforeNewsLayout();  // pieces 13 to 25
const RecordLayoutTable& ScenarioValuesAfterNewsLayout();   // pieces 27 to 40
const RecordLayoutTable& ScenarioValuesTailLayout();        // pieces 42 to 46
const RecordLayoutTable& SaveValuesHeadLayout();            // pieces 47 to 53
const RecordLayoutTable& PlaybackCountLayout();             // piece 55
const RecordLayoutTable& SaveValuesTailLayout();            // pieces 57 to 64

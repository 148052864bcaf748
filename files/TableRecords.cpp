// Field tables of the game-state records as the files carry them.
#include "files/TableRecords.h"

#include <cstddef>

#include "files/ScenarioImage.h"

namespace {

// Describes how each game-state record is laid out in a file, so that one description can serve
// both reading and writing. A row ties a stretch of file bytes to an offset in the record in
// memory, with a width, a count and, where needed, the band of versions that have it. The rows
// stand in file order, so moving one changes the format even if the struct stays the same. Field
// arrays come first, are then bound to their record types as layout tables, and are handed out by
// reference through the functions at the end.
#define O(type, field) static_cast<uint32_t>(offsetof(type, field))

// Every field after the terrain layers is a single byte, 12 of them, so a hex takes
// TerrainLayerCount + 12 bytes in every version. There are no version bands here: a new row
// without one would shift every hex that follows it in older files.
const FieldLayout kHexFields[] = {
    BytesField("terrain layers", O(HexRecord, TerrainLayers), TerrainLayerCount),
    IntField("shallow shore", O(HexRecord, ShallowShore), 1),
    IntField("deep shore", O(HexRecord, DeepShore), 1),
    IntField("entrenchment", O(HexRecord, Entrenchment), 1),
    IntField("hex flags", O(HexRecord, HexFlags), 1),
    IntField("ground bits", O(HexRecord, GroundBits), 1),
    IntField("side bits", O(HexRecord, SideBits), 1),
    IntField("change bits", O(HexRecord, ChangeBits), 1),
    IntField("supply bits", O(HexRecord, SupplyBits), 1),
    IntField("border sides", O(HexRecord, BorderSides), 1),
    IntField("victory points", O(HexRecord, VictoryPoints), 1),
    IntField("extra distance", O(HexRecord, ExtraDistance), 1),
    IntField("route mark", O(HexRecord, RouteMark), 1),
};

// EQUIPMENT is one run of three words for each of the UnitSlotCount slots. The last three rows
// begin with version 57, so a unit in an older file is 12 bytes shorter. NextInStack and PARENT
// hold unit numbers; for the standard layout they are renumbered in the image, not by this table.
const FieldLayout kUnitFields[] = {
    TextField("NAME", O(UnitRecord, NAME), UnitNameBytes),
    IntField("EQUIPMENT", O(UnitRecord, EQUIPMENT), 4, UnitSlotCount * 3),
    IntField("CHARACTERISTICS", O(UnitRecord, CHARACTERISTICS), 4),
    IntField("icon word", O(UnitRecord, IconWord), 4),
    IntField("SIZE", O(UnitRecord, SIZE), 4),
    IntField("movement left", O(UnitRecord, MovementLeft), 4),
    IntField("PROFICIENCY", O(UnitRecord, PROFICIENCY), 4),
    IntField("READINESS", O(UnitRecord, READINESS), 4),
    IntField("SUPPLY", O(UnitRecord, SUPPLY), 4),
    IntField("next in cycle", O(UnitRecord, NextInCycle), 4),
    IntField("next in stack", O(UnitRecord, NextInStack), 4),
    IntField("X", O(UnitRecord, X), 4),
    IntField("Y", O(UnitRecord, Y), 4),
    IntField("STATUS", O(UnitRecord, STATUS), 4),
    IntField("ENTRY", O(UnitRecord, ENTRY), 4),
    IntField("GOINGTOX", O(UnitRecord, GOINGTOX), 4),
    IntField("GOINGTOY", O(UnitRecord, GOINGTOY), 4),
    IntField("EMPHASIS", O(UnitRecord, EMPHASIS), 4),
    IntField("movement full", O(UnitRecord, MovementFull), 4),
    IntField("PARENT", O(UnitRecord, PARENT), 4),
    IntField("airmobile lift used", O(UnitRecord, AirmobileLiftUsed), 4, 1, FromVersion(57)),
    IntField("transport percent", O(UnitRecord, TransportPercent), 4, 1, FromVersion(57)),
    IntField("REPLACEMENTPRIORITY", O(UnitRecord, REPLACEMENTPRIORITY), 4, 1, FromVersion(57)),
};

// Three words for each objective point of a track.
constexpr uint32_t kTrackInts = ObjectivePointCount * 3;
// The standard layout keeps 19 points of a track, which makes 57 words or 228 bytes.
constexpr uint32_t kStandardTrackPoints = 19;
// The step from one track to the next in memory. Rows for tracks 2 and 3 add it once and twice to
// the offset of the tracks array, so it must stay the size of the whole struct, even where a file
// holds fewer points.
constexpr uint32_t kTrackBytes = sizeof(ObjectiveTrack);

// The seven words from proficiency to release turn have a row each here, while the standard table
// takes them as one run starting at proficiency. They must therefore stay adjacent and in this
// order in FormationRecord. Below version 57 only track 1 is in the file, and the six tail words
// follow it directly.
const FieldLayout kFormationFields[] = {
    TextField("name", O(FormationRecord, name), FormationNameBytes),
    IntField("units", O(FormationRecord, units), 4, FormationUnitSlots),
    IntField("proficiency", O(FormationRecord, proficiency), 4),
    IntField("supply", O(FormationRecord, supply), 4),
    IntField("support scope", O(FormationRecord, supportScope), 4),
    IntField("activation state", O(FormationRecord, activationState), 4),
    IntField("orders", O(FormationRecord, orders), 4),
    IntField("loss emphasis", O(FormationRecord, lossEmphasis), 4),
    IntField("release turn", O(FormationRecord, releaseTurn), 4),
    IntField("track 1", O(FormationRecord, tracks), 4, kTrackInts),
    IntField("track 2", O(FormationRecord, tracks) + kTrackBytes, 4, kTrackInts, FromVersion(57)),
    IntField("track 3", O(FormationRecord, tracks) + 2 * kTrackBytes, 4, kTrackInts, FromVersion(57)),
    IntField("tail", O(FormationRecord, reserved), 4, 6),
};

// The standard layout's formation: the same fields, each track cut to its first 19 points.
const FieldLayout kStandardFormationFields[] = {
    TextField("name", O(FormationRecord, name), FormationNameBytes),
    IntField("units", O(FormationRecord, units), 4, FormationUnitSlots),
    IntField("values", O(FormationRecord, proficiency), 4, 7),
    IntField("track 1", O(FormationRecord, tracks), 4, kStandardTrackPoints * 3),
    IntField("track 2", O(FormationRecord, tracks) + kTrackBytes, 4, kStandardTrackPoints * 3),
    IntField("track 3", O(FormationRecord, tracks) + 2 * kTrackBytes, 4, kStandardTrackPoints * 3),
    IntField("tail", O(FormationRecord, reserved), 4, 6),
};

// The three words after the name are the same in every version.
const FieldLayout kForceFields[] = {
    TextField("name", O(ForceRecord, name), ForceNameBytes),
    IntField("proficiency", O(ForceRecord, proficiency), 4),
    IntField("supply level", O(ForceRecord, supplyLevel), 4),
    IntField("flag index", O(ForceRecord, flagIndex), 4),
};

// The record is a bare int16_t, hence offset 0. The "none" value 4,000 fits in it, and the
// standard layout's renumbering takes a negative entry for none as well.
const FieldLayout kHexIndexFields[] = {IntField("top unit", 0, 2)};

// Seven words, 28 bytes, in every version.
const FieldLayout kCalendarFields[] = {
    IntField("turn length code", O(CalendarRecord, turnLengthCode), 4),
    IntField("start part", O(CalendarRecord, startPart), 4),
    IntField("start day", O(CalendarRecord, startDay), 4),
    IntField("start month", O(CalendarRecord, startMonth), 4),
    IntField("start year", O(CalendarRecord, startYear), 4),
    IntField("current turn", O(CalendarRecord, currentTurn), 4),
    IntField("last turn", O(CalendarRecord, lastTurn), 4),
};

// Six words, 24 bytes, in every version.
const FieldLayout kEnvironmentFields[] = {
    IntField("map scale", O(EnvironmentRecord, MapScale), 4),
    IntField("climate area", O(EnvironmentRecord, climateArea), 4),
    IntField("precipitation", O(EnvironmentRecord, precipitation), 4),
    IntField("temperature", O(EnvironmentRecord, temperature), 4),
    IntField("zone boundary 1", O(EnvironmentRecord, zoneBoundary1), 4),
    IntField("zone boundary 2", O(EnvironmentRecord, zoneBoundary2), 4),
};

// Twelve words and the 132 bytes of NEWS make 180 bytes. VALUE is a plain number to this table,
// though for some effects and triggers it names a unit or formation. Those numbers are translated
// in the image before the standard layout is written and after it is read.
const FieldLayout kEventFields[] = {
    IntField("TRIGGER", O(EventRecord, TRIGGER), 4),
    IntField("X", O(EventRecord, X), 4),
    IntField("Y", O(EventRecord, Y), 4),
    IntField("VALUE", O(EventRecord, VALUE), 4),
    IntField("CONTINGENCY", O(EventRecord, CONTINGENCY), 4),
    IntField("TURN", O(EventRecord, TURN), 4),
    IntField("CHANCE", O(EventRecord, CHANCE), 4),
    IntField("VARIABLE", O(EventRecord, VARIABLE), 4),
    IntField("state", O(EventRecord, state), 4),
    IntField("EFFECT", O(EventRecord, EFFECT), 4),
    IntField("saved trigger", O(EventRecord, savedTrigger), 4),
    IntField("saved turn", O(EventRecord, savedTurn), 4),
    TextField("NEWS", O(EventRecord, NEWS), 132),
};

// Three words, 12 bytes, for each point.
const FieldLayout kSupplyPointFields[] = {
    IntField("x", O(SupplyPoint, x), 4),
    IntField("y", O(SupplyPoint, y), 4),
    IntField("value", O(SupplyPoint, value), 4),
};

// Two words and 28 bytes of text make 36 bytes. The text conversion ends a name inside its field,
// which leaves 27 bytes for the name itself and one for the NUL.
const FieldLayout kPlaceNameFields[] = {
    IntField("x", O(PlaceName, x), 4),
    IntField("y", O(PlaceName, y), 4),
    TextField("name", O(PlaceName, name), 28),
};

// Five words, 20 bytes, for each entry.
const FieldLayout kPoolFields[] = {
    IntField("available", O(ReplacementPoolEntry, available), 4),
    IntField("rate", O(ReplacementPoolEntry, rate), 4),
    IntField("first turn", O(ReplacementPoolEntry, firstTurn), 4),
    IntField("last turn", O(ReplacementPoolEntry, lastTurn), 4),
    IntField("losses", O(ReplacementPoolEntry, losses), 4),
};

// Gives a bare line of text a record type, so that it can be bound to a layout table like the
// structs. The text is its only member, which is why the row below can use offset 0.
struct NewsLine {
    char text[NewsLineBytes];
};
const FieldLayout kNewsFields[] = {TextField("news", 0, NewsLineBytes)};

// A record takes 136 bytes below version 60 and 140 from then on, when the enabled word was added
// at its end.
const FieldLayout kTheaterOptionFields[] = {
    TextField("name", O(TheaterOptionRecord, name), 132),
    IntField("event", O(TheaterOptionRecord, event), 4),
    IntField("enabled", O(TheaterOptionRecord, enabled), 4, 1, FromVersion(60)),
};

// Below version 107 the coordinates were single bytes, and the record had its one spare byte
// after the second pair of coordinates.
constexpr VersionBand kOldPlayback = BelowVersion(107);
// Together with the band above it covers every version exactly once. Each coordinate has a row in
// both bands, so one and only one of the two applies to any file.
constexpr VersionBand kNewPlayback = FromVersion(107);
// The old coordinate rows take one byte in the file and two in memory. An old record comes to 20
// bytes: 10 up to the first coordinates, two coordinate bytes, the visibility, two more coordinate
// bytes, the spare byte and unit 2. A new one comes to 24, as four coordinates gain a byte each;
// its padding byte now stands before the second pair, so that X2 falls on an even offset.
const FieldLayout kPlaybackFields[] = {
    IntField("type", O(PlaybackEventRecord, Type), 1),
    BytesField("padding", O(PlaybackEventRecord, pad1), 3),
    IntField("unit", O(PlaybackEventRecord, Unit), 4),
    IntField("sound class", O(PlaybackEventRecord, SoundClass), 1),
    IntField("from visibility", O(PlaybackEventRecord, FromVisibility), 1),
    NarrowIntField("X", O(PlaybackEventRecord, X), 1, 2, 1, kOldPlayback),
    NarrowIntField("Y", O(PlaybackEventRecord, Y), 1, 2, 1, kOldPlayback),
    IntField("X", O(PlaybackEventRecord, X), 2, 1, kNewPlayback),
    IntField("Y", O(PlaybackEventRecord, Y), 2, 1, kNewPlayback),
    IntField("to visibility", O(PlaybackEventRecord, ToVisibility), 1),
    BytesField("padding", O(PlaybackEventRecord, pad2), 1, kNewPlayback),
    NarrowIntField("X2", O(PlaybackEventRecord, X2), 1, 2, 1, kOldPlayback),
    NarrowIntField("Y2", O(PlaybackEventRecord, Y2), 1, 2, 1, kOldPlayback),
    IntField("X2", O(PlaybackEventRecord, X2), 2, 1, kNewPlayback),
    IntField("Y2", O(PlaybackEventRecord, Y2), 2, 1, kNewPlayback),
    SkipField("padding", 1, kOldPlayback),
    IntField("unit 2", O(PlaybackEventRecord, Unit2), 4),
};

// Shortens the rows that follow, which all point into SavedValuesImage. The argument may carry an
// index: V(railCapacity[3]) is the offset of the fourth word of that array.
#define V(field) O(SavedValuesImage, field)
// Pieces 13 to 25. Below version 67 each transport capacity kept two words per force.
const FieldLayout kValuesBeforeNews[] = {
    IntField("MapMaxX", V(mapMaxX), 4),
    IntField("MapMaxY", V(mapMaxY), 4),
    IntField("ZoneWeather", V(zoneWeather), 4, 9),
    IntField("ZoneFronts", V(zoneFronts), 4, 6),
    IntField("PreviousZoneFronts", V(previousZoneFronts), 4, 6),
    IntField("ChemicalWeaponsUsed", V(chemicalUsed), 4, 2),
    IntField("NuclearUsed", V(nuclearUsed), 4, 2),
    IntField("ChemicalWeaponsEnabled", V(chemicalEnabled), 4, 2),
    IntField("NuclearCounter", V(nuclearCounter), 4, 4),
    IntField("TheaterRecon", V(theaterRecon), 4, 2),
    IntField("GuerrillaLevel", V(guerrillaLevel), 4, 2),
    IntField("RailTransportCapacity 0", V(railCapacity[0]), 4, 2),
    IntField("RailTransportCapacity 0 last", V(railCapacity[2]), 4, 1, FromVersion(67)),
    IntField("RailTransportCapacity 1", V(railCapacity[3]), 4, 2),
    IntField("RailTransportCapacity 1 last", V(railCapacity[5]), 4, 1, FromVersion(67)),
    IntField("AirTransportCapacity 0", V(airCapacity[0]), 4, 2),
    IntField("AirTransportCapacity 0 last", V(airCapacity[2]), 4, 1, FromVersion(67)),
    IntField("AirTransportCapacity 1", V(airCapacity[3]), 4, 2),
    IntField("AirTransportCapacity 1 last", V(airCapacity[5]), 4, 1, FromVersion(67)),
    IntField("SeaTransportCapacity 0", V(seaCapacity[0]), 4, 2),
    IntField("SeaTransportCapacity 0 last", V(seaCapacity[2]), 4, 1, FromVersion(67)),
    IntField("SeaTransportCapacity 1", V(seaCapacity[3]), 4, 2),
    IntField("SeaTransportCapacity 1 last", V(seaCapacity[5]), 4, 1, FromVersion(67)),
    IntField("ScenarioEnded", V(scenarioEnded), 4),
    IntField("ReinforcementNoticeFlag", V(reinforcementNotice), 4, 2),
    IntField("TheaterInterdictionLevel", V(theaterInterdiction), 4, 2),
    IntField("PreviousZoneRoll", V(previousZoneRoll), 4, 3),
    IntField("NewsItemCount", V(newsCount), 4),
};

// Pieces 27 to 40; 36 to 40 exist from version 57.
const FieldLayout kValuesAfterNews[] = {
    IntField("MicroviewIconColour", V(microviewColour), 4, 2),
    IntField("ForceIconTint", V(iconTint), 4, 2),
    IntField("EventVictoryPoints", V(eventVictoryPoints), 4, 2),
    IntField("ForceShock", V(forceShock), 4, 2),
    IntField("RailRepairRate", V(railRepair), 4, 2),
    IntField("RailDamageChance", V(railDamage), 4, 2),
    IntField("ReentryPoints", V(reentry), 4, 6),
    IntField("SupplyRadius", V(supplyRadius), 4, 2),
    IntField("ForceAirShock", V(airShock), 4, 2),
    IntField("CeaseFireActive", V(ceaseFire), 4),
    IntField("ForceElectronicSupport", V(electronicSupport), 4, 2, FromVersion(57)),
    IntField("ForceNbcLevel", V(nbcLevel), 4, 2, FromVersion(57)),
    IntField("ForceGuidedWeaponsLevel", V(guidedWeapons), 4, 2, FromVersion(57)),
    IntField("RangeFactor", V(rangeFactor), 4, 2, FromVersion(57)),
    IntField("NightCapabilityPercent", V(nightCapability), 4, 2, FromVersion(57)),
    IntField("POExternalBias", V(poExternalBias), 4, 2, FromVersion(57)),
    IntField("ObjectiveTrackInUse", V(trackInUse), 4, 2, FromVersion(57)),
    IntField("EventVariable", V(eventVariable), 4, 1, FromVersion(57)),
};

// Pieces 42 to 46: the movement pair from 68; 43 to 45 in 70..99 and from 106; the rounds per
// battle in 70..99 and from 108.
constexpr VersionBand kPieces43To45 = EitherVersions(Versions(70, 99), FromVersion(106));
// The gap has to be kept. Versions 100 to 105 have none of pieces 43 to 46, while 106 and 107 have
// 43 to 45 but not this one. A plain "from 70" would read words that those files do not hold.
constexpr VersionBand kPiece46 = EitherVersions(Versions(70, 99), FromVersion(108));
// The length goes up and down with the version: nothing below 68, 8 bytes in 68 and 69, 44 in 70
// to 99, 8 again in 100 to 105, 40 in 106 and 107, and 44 from 108.
const FieldLayout kValuesTail[] = {
    IntField("MovePercent", V(movePercent), 4, 2, FromVersion(68)),
    IntField("PestilenceLevel", V(pestilence), 4, 2, kPieces43To45),
    IntField("ForceCommunicationLevel", V(communication), 4, 2, kPieces43To45),
    IntField("LossVictoryWeight", V(lossWeight), 4, 2, kPieces43To45),
    IntField("map and editor word", V(mapEditorWord), 4, 1, kPieces43To45),
    IntField("AttritionDivider", V(attritionDivider), 4, 1, kPieces43To45),
    IntField("MaxRoundsPerBattle", V(maxRoundsPerBattle), 4, 1, kPiece46),
};

// Eight words, 32 bytes, in every version. They open the save-game part, which a plain scenario
// does not have.
const FieldLayout kSaveHead[] = {
    IntField("CurrentUnit", V(currentUnit), 4),
    IntField("SelectedFormation", V(selectedFormation), 4),
    IntField("CurrentForce", V(currentForce), 4),
    IntField("TurnFirstForce", V(turnFirstForce), 4),
    IntField("turn sequence word", V(turnSequenceWord), 4),
    IntField("ComputerPlayerSetting", V(computerPlayerSetting), 4),
    IntField("AircraftLost", V(aircraftLost), 4, 2),
};

// The count has a table to itself because it is piece 55, and pieces 54 and 56 on either side of
// it are not among these values.
const FieldLayout kPlaybackCount[] = {IntField("PlaybackEventCount", V(playbackCount), 4)};

// The game option flags took 12 words (6 used) below 69 and in 100..102, 7 in 103..107, 11 in
// 108 and 109, and 13 in 69..99 and from 110.
constexpr VersionBand kFlag7 = EitherVersions(Versions(69, 99), FromVersion(103));
// Versions 103 to 107 have flag 7 but not these four, so the two bands cannot be merged.
constexpr VersionBand kFlags8To11 = EitherVersions(Versions(69, 99), FromVersion(108));
// Versions 108 and 109 stop at flag 11; these two bring the total to 13.
constexpr VersionBand kFlags12To13 = EitherVersions(Versions(69, 99), FromVersion(110));
// The exact opposite of kFlag7: a file has either flag 7 or the six unused words, never both. The
// 24 bytes skipped are those six words, which with the six used ones make the 12.
constexpr VersionBand kSixUnusedFlags = EitherVersions(BelowVersion(69), Versions(100, 102));
// The row names count flags from 1 and the indexes from 0, so flag 7 is optionFlags[6] and flags
// 12 and 13 start at optionFlags[11]. The lift list has a fixed length of two words for each of
// AirmobileLiftMax entries, whatever AirmobileLiftCount says. Versions below 48 go straight from
// POCheatLevel to the end, and TurnTimeUsed closes the record from 63.
const FieldLayout kSaveTail[] = {
    IntField("InitialSideStrength", V(initialStrength), 4, 2),
    IntField("StrengthDisplayScale", V(strengthDisplayScale), 4),
    IntField("GameOptionFlags 1-6", V(optionFlags), 4, 6),
    IntField("GameOptionFlags 7", V(optionFlags[6]), 4, 1, kFlag7),
    IntField("GameOptionFlags 8-11", V(optionFlags[7]), 4, 4, kFlags8To11),
    IntField("GameOptionFlags 12-13", V(optionFlags[11]), 4, 2, kFlags12To13),
    SkipField("unused option words", 24, kSixUnusedFlags),
    IntField("POIntelligence", V(poIntelligence), 4),
    IntField("POCheatLevel", V(poCheatLevel), 4),
    IntField("MarkedHexX", V(markedHexX), 4, 1, FromVersion(48)),
    IntField("MarkedHexY", V(markedHexY), 4, 1, FromVersion(48)),
    IntField("marked hex word", V(markedHexWord), 4, 1, FromVersion(48)),
    IntField("AirmobileLiftCount", V(liftCount), 4, 1, FromVersion(48)),
    IntField("AirmobileLiftList", V(lift), 4, AirmobileLiftMax * 2, FromVersion(48)),
    IntField("TurnTimeUsed", V(turnTimeUsed), 4, 1, FromVersion(63)),
};
#undef V

// Each table from here on binds a name, the type of the record in memory and its rows. The type
// must be the one whose offsets the rows were built from, since the rows hold plain numbers that
// no longer tell which struct they belong to.
const RecordLayoutTable kHexLayout = VD_RECORD_LAYOUT("HexRecord", HexRecord, kHexFields);
const RecordLayoutTable kUnitLayout = VD_RECORD_LAYOUT("UnitRecord", UnitRecord, kUnitFields);
const RecordLayoutTable kFormationLayout = VD_RECORD_LAYOUT("FormationRecord", FormationRecord, kFormationFields);
// Describes the same struct in memory as the table before it; only the file form differs. Tracks 2
// and 3 need no version band in these rows because the standard body is refused below version 101,
// well after 57.
const RecordLayoutTable kStandardFormationLayout =
    VD_RECORD_LAYOUT("standard FormationRecord", FormationRecord, kStandardFormationFields);
const RecordLayoutTable kForceLayout = VD_RECORD_LAYOUT("ForceRecord", ForceRecord, kForceFields);
// One entry per table use, a single 2-byte number for one hex.
const RecordLayoutTable kHexIndexLayout = VD_RECORD_LAYOUT("UnitHexIndex", int16_t, kHexIndexFields);
const RecordLayoutTable kCalendarLayout = VD_RECORD_LAYOUT("CalendarRecord", CalendarRecord, kCalendarFields);
const RecordLayoutTable kEnvironmentLayout =
    VD_RECORD_LAYOUT("EnvironmentRecord", EnvironmentRecord, kEnvironmentFields);
const RecordLayoutTable kEventLayout = VD_RECORD_LAYOUT("EventRecord", EventRecord, kEventFields);
const RecordLayoutTable kSupplyPointLayout = VD_RECORD_LAYOUT("SupplyPoint", SupplyPoint, kSupplyPointFields);
const RecordLayoutTable kPlaceNameLayout = VD_RECORD_LAYOUT("PlaceName", PlaceName, kPlaceNameFields);
const RecordLayoutTable kPoolLayout = VD_RECORD_LAYOUT("ReplacementPoolEntry", ReplacementPoolEntry, kPoolFields);
const RecordLayoutTable kNewsLayout = VD_RECORD_LAYOUT("NewsItem", NewsLine, kNewsFields);
const RecordLayoutTable kTheaterLayout =
    VD_RECORD_LAYOUT("TheaterOptionRecord", TheaterOptionRecord, kTheaterOptionFields);
// Bound to the record with 2-byte coordinates; the narrow form of old files exists only in the
// rows.
const RecordLayoutTable kPlaybackLayout = VD_RECORD_LAYOUT("PlaybackEventRecord", PlaybackEventRecord, kPlaybackFields);
// This and the five tables of values after it each cover a slice of one SavedValuesImage. Here
// each transport capacity has six words in memory, 0 to 2 for force 0 and 3 to 5 for force 1.
// Files below version 67 lack words 2 and 5 of all three kinds, which makes this slice 24 bytes
// shorter.
const RecordLayoutTable kValuesBeforeNewsLayout = VD_RECORD_LAYOUT("values 13-25", SavedValuesImage, kValuesBeforeNews);
// Takes 23 words, 92 bytes, below version 57 and 38 words, 152 bytes, from then on.
const RecordLayoutTable kValuesAfterNewsLayout = VD_RECORD_LAYOUT("values 27-40", SavedValuesImage, kValuesAfterNews);
const RecordLayoutTable kValuesTailLayout = VD_RECORD_LAYOUT("values 42-46", SavedValuesImage, kValuesTail);
const RecordLayoutTable kSaveHeadLayout = VD_RECORD_LAYOUT("values 47-53", SavedValuesImage, kSaveHead);
const RecordLayoutTable kPlaybackCountLayout = VD_RECORD_LAYOUT("value 55", SavedValuesImage, kPlaybackCount);
const RecordLayoutTable kSaveTailLayout = VD_RECORD_LAYOUT("values 57-64", SavedValuesImage, kSaveTail);
#undef O

}  // namespace

// These functions are the way in from other files, as the tables have internal linkage. Each
// returns the same table on every call, and it lives as long as the program, so a caller may keep
// the reference.
const RecordLayoutTable& HexRecordLayout() { return kHexLayout; }
const RecordLayoutTable& UnitRecordLayout() { return kUnitLayout; }
const RecordLayoutTable& FormationRecordLayout() { return kFormationLayout; }
// The counterpart of FormationRecordLayout for the standard body. Using the wrong one of the two
// misplaces everything after the first track, since the track lengths differ.
const RecordLayoutTable& StandardFormationLayout() { return kStandardFormationLayout; }
const RecordLayoutTable& ForceRecordLayout() { return kForceLayout; }
const RecordLayoutTable& HexIndexLayout() { return kHexIndexLayout; }
const RecordLayoutTable& CalendarRecordLayout() { return kCalendarLayout; }
const RecordLayoutTable& EnvironmentRecordLayout() { return kEnvironmentLayout; }
const RecordLayoutTable& EventRecordLayout() { return kEventLayout; }
const RecordLayoutTable& SupplyPointLayout() { return kSupplyPointLayout; }
const RecordLayoutTable& PlaceNameLayout() { return kPlaceNameLayout; }
const RecordLayoutTable& PoolEntryLayout() { return kPoolLayout; }
const RecordLayoutTable& NewsLineLayout() { return kNewsLayout; }
const RecordLayoutTable& TheaterOptionLayout() { return kTheaterLayout; }
const RecordLayoutTable& PlaybackEventLayout() { return kPlaybackLayout; }
// The tables of values are separate because other pieces lie between them in the file: the first
// two leave out piece 26, and the next starts at 42.
const RecordLayoutTable& ScenarioValuesBeforeNewsLayout() { return kValuesBeforeNewsLayout; }
const RecordLayoutTable& ScenarioValuesAfterNewsLayout() { return kValuesAfterNewsLayout; }
const RecordLayoutTable& ScenarioValuesTailLayout() { return kValuesTailLayout; }
// This, the playback count and the tail belong to the save-game part and follow in that order,
// with pieces 54 and 56 in the gaps.
const RecordLayoutTable& SaveValuesHeadLayout() { return kSaveHeadLayout; }
const RecordLayoutTable& PlaybackCountLayout() { return kPlaybackCountLayout; }
const RecordLayoutTable& SaveValuesTailLayout() { return kSaveTailLayout; }

// Taking the live state into a staging image and putting an image back. Each value is named
// once, with its live home and its place in the image.
#include "files/ScenarioImage.h"

#include <cstddef>
#include <cstring>
#include <utility>
#include <vector>

#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "state/SavedGameValues.h"
#include "state/ScenarioValues.h"
#include "state/Weather.h"

namespace {

// Moves the scenario between the live tables and a staging image by raw byte copies driven by one
// list of bindings. Each binding pairs a live address with an offset and a size in ScenarioImage,
// so capture, commit and the visitor walk the same list and cannot disagree about what belongs to
// a scenario. A value added to the image but not to the list is neither captured nor committed.
// The bindings point at the live variables themselves, so a commit takes effect at once and
// nothing here checks the values.
struct Binding {
    void* live;
    size_t offset;  // in the image
    size_t bytes;
};

// A live value and its place in the image; both must have the same size.
#define BIND(live, member)                                                                      \
    (SameSize<sizeof(live), sizeof(std::declval<ScenarioImage&>().member)>(),                    \
     Binding{static_cast<void*>(&(live)), offsetof(ScenarioImage, member), sizeof(live)})
// The offset still counts from the start of the whole image, not from the start of values.
#define BIND_VALUE(live, member) BIND(live, values.member)

// Runs at compile time inside BIND, where the comma operator drops its result and leaves the
// Binding. If a live array grows and its image member does not, the build stops here instead of
// memcpy running past the smaller one.
template <size_t A, size_t B>
constexpr bool SameSize() {
    static_assert(A == B, "a live value and its image differ in size");
    return true;
}

// The list is built on the first call and shared by reference afterwards; its addresses and
// offsets never change while the program runs.
const std::vector<Binding>& Bindings() {
    static const std::vector<Binding> bindings = [] {
        // Copying works in any order, but VisitScenarioPartBytes hands values out in this one, so
        // moving a line changes the byte sequence its visitor sees.
        std::vector<Binding> b = {
            BIND(ScenarioHeader, header),
            BIND(HeadRecord, head),
            BIND(MapGrid, map),
            BIND(UnitTable, units),
            BIND(FormationTable, formations),
            BIND(ForceRecords, forces),
            BIND(UnitHexIndex, hexIndex),
            BIND(Calendar, calendar),
            BIND(Environment, environment),
            BIND(EventTable, events),
            BIND(SupplyPointList, supplyPoints),
            BIND(PlaceNameTable, placeNames),
            BIND(ReplacementPool, pool),
            BIND(NewsItems, news),
            BIND(TheaterOptionTable, theaterOptions),
            BIND(PbemRecord, pbem),
            BIND(PlaybackEvents, playback),
            BIND_VALUE(MapMaxX, mapMaxX),
            BIND_VALUE(MapMaxY, mapMaxY),
            BIND_VALUE(ZoneWeather, zoneWeather),
            BIND_VALUE(ZoneFronts, zoneFronts),
            BIND_VALUE(PreviousZoneFronts, previousZoneFronts),
            BIND_VALUE(ChemicalWeaponsUsed, chemicalUsed),
            BIND_VALUE(NuclearUsed, nuclearUsed),
            BIND_VALUE(ChemicalWeaponsEnabled, chemicalEnabled),
            BIND_VALUE(NuclearCounter, nuclearCounter),
            BIND_VALUE(TheaterRecon, theaterRecon),
            BIND_VALUE(GuerrillaLevel, guerrillaLevel),
            BIND_VALUE(RailTransportCapacity, railCapacity),
            BIND_VALUE(AirTransportCapacity, airCapacity),
            BIND_VALUE(SeaTransportCapacity, seaCapacity),
            BIND_VALUE(ScenarioEnded, scenarioEnded),
            BIND_VALUE(ReinforcementNoticeFlag, reinforcementNotice),
            BIND_VALUE(TheaterInterdictionLevel, theaterInterdiction),
            BIND_VALUE(PreviousZoneRoll, previousZoneRoll),
            BIND_VALUE(NewsItemCount, newsCount),
            BIND_VALUE(MicroviewIconColour, microviewColour),
            BIND_VALUE(ForceIconTint, iconTint),
            BIND_VALUE(EventVictoryPoints, eventVictoryPoints),
            BIND_VALUE(ForceShock, forceShock),
            BIND_VALUE(RailRepairRate, railRepair),
            BIND_VALUE(RailDamageChance, railDamage),
            BIND_VALUE(ReentryPoints, reentry),
            BIND_VALUE(SupplyRadius, supplyRadius),
            BIND_VALUE(ForceAirShock, airShock),
            BIND_VALUE(CeaseFireActive, ceaseFire),
            BIND_VALUE(ForceElectronicSupport, electronicSupport),
            BIND_VALUE(ForceNbcLevel, nbcLevel),
            BIND_VALUE(ForceGuidedWeaponsLevel, guidedWeapons),
            BIND_VALUE(RangeFactor, rangeFactor),
            BIND_VALUE(NightCapabilityPercent, nightCapability),
            BIND_VALUE(POExternalBias, poExternalBias),
            BIND_VALUE(ObjectiveTrackInUse, trackInUse),
            BIND_VALUE(EventVariable, eventVariable),
            BIND_VALUE(MovePercent, movePercent),
            BIND_VALUE(PestilenceLevel, pestilence),
            BIND_VALUE(ForceCommunicationLevel, communication),
            BIND_VALUE(LossVictoryWeight, lossWeight),
            BIND_VALUE(AttritionDivider, attritionDivider),
            BIND_VALUE(MaxRoundsPerBattle, maxRoundsPerBattle),
            BIND_VALUE(CurrentUnit, currentUnit),
            BIND_VALUE(SelectedFormation, selectedFormation),
            BIND_VALUE(CurrentForce, currentForce),
            BIND_VALUE(TurnFirstForce, turnFirstForce),
            BIND_VALUE(TurnSequenceWord, turnSequenceWord),
            BIND_VALUE(ComputerPlayerSetting, computerPlayerSetting),
            BIND_VALUE(AircraftLost, aircraftLost),
            BIND_VALUE(PlaybackEventCount, playbackCount),
            BIND_VALUE(InitialSideStrength, initialStrength),
            BIND_VALUE(StrengthDisplayScale, strengthDisplayScale),
            BIND_VALUE(GameOptionFlags, optionFlags),
            BIND_VALUE(POIntelligence, poIntelligence),
            BIND_VALUE(POCheatLevel, poCheatLevel),
            BIND_VALUE(MarkedHexX, markedHexX),
            BIND_VALUE(MarkedHexY, markedHexY),
            BIND_VALUE(MarkedHexWord, markedHexWord),
            BIND_VALUE(AirmobileLiftCount, liftCount),
            BIND_VALUE(AirmobileLiftList, lift),
            BIND_VALUE(TurnTimeUsed, turnTimeUsed),
        };
        return b;
    }();
    return bindings;
}

}  // namespace

std::unique_ptr<ScenarioImage> NewScenarioImage() {
    // make_unique value-initializes the image, so its tables start as zero bytes. It lives on the
    // heap because it holds complete copies of the map, unit and other tables.
    auto image = std::make_unique<ScenarioImage>();
    return image;
}

// The loader also captures before it reads a file, so that whatever the file does not fill keeps
// its live value when the image is committed.
void CaptureLiveState(ScenarioImage& image) {
    auto* base = reinterpret_cast<uint8_t*>(&image);
    for (const Binding& b : Bindings()) std::memcpy(base + b.offset, b.live, b.bytes);
    // This word has no live counterpart and so no binding; it is set here so that a reused image
    // carries no stale value.
    image.values.mapEditorWord = 0;
    // Marks oldPool as empty; its bytes are left as they were.
    image.oldPoolEntries = 0;
}

void VisitScenarioPartBytes(const std::function<void(const uint8_t*, size_t)>& visit) {
    // The first byte of the save-game values, counted from the image's start. maxRoundsPerBattle
    // lies just before it and is the last value visited. The pbem and playback records stand after
    // values in the image, so they are skipped although their bindings come earlier in the list.
    constexpr size_t savePart = offsetof(ScenarioImage, values) + offsetof(SavedValuesImage, currentUnit);
    for (const Binding& b : Bindings())
        if (b.offset < savePart) visit(static_cast<const uint8_t*>(b.live), b.bytes);
}

// Overwrites every bound live value without a check or a way back, so the image must already be
// converted and its counts held to their tables. The old pool and the map editor word stay behind
// in the image.
void CommitLiveState(const ScenarioImage& image) {
    const auto* base = reinterpret_cast<const uint8_t*>(&image);
    for (const Binding& b : Bindings()) std::memcpy(b.live, base + b.offset, b.bytes);
}

// Situation and air briefing figures and the end-of-scenario text.
#include "engine/turn/Briefings.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/IntegerRange.h"
#include "core/Random.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/combat/AirCombat.h"
#include "engine/turn/Supply.h"
#include "engine/turn/VictoryPoints.h"
#include "state/Calendar.h"
#include "state/Formations.h"
#include "state/SavedGameValues.h"
#include "state/ScenarioHeader.h"
#include "state/ScenarioValues.h"

namespace {

// The word of the transport records the briefing's supply figures count: the capacity that was
// available last turn, on which the turn's supply was worked out.
constexpr int BriefingTransportWord = 2;

// Guards both the arrays indexed by force and the 1 - force that names the opponent; any other
// value would index outside the pair.
bool IsForce(int force) { return force == 0 || force == 1; }

// A briefing line holds 512 bytes with its terminator.
constexpr size_t BriefingLineMost = 511;

// The state of the air briefing's own dice; the game's generator is set aside while they roll.
uint32_t AirBriefingDiceState = 1;

// A sentence with the number at its end ("... is 5."), or, when the table's entry after the
// sentence is not empty, that entry, the number and the entry after it: languages whose sentence
// goes on after the number fill those two. A per-cent sentence keeps its sign.
std::string SentenceAroundNumber(int sentence, int32_t value, bool percent) {
    // The entries at sentence + 1 and sentence + 2 belong to the sentence, so the three must stay
    // adjacent in the text table.
    const char* first = Text(sentence + 1);
    if (first[0] == 0) return FormatTextCut(BriefingLineMost, percent ? "%s %d%%" : "%s %d.", Text(sentence), value);
    // The entry at sentence itself is not used in this form. Nothing separates the number from the
    // closing entry, so that entry must bring its own leading space: 5 with " x" gives "... 5 x.",
    // or "... 5% x." for per cent.
    return FormatTextCut(BriefingLineMost, percent ? "%s %d%%%s." : "%s %d%s.", first, value, Text(sentence + 2));
}

}  // namespace

// Doubles the level and caps it at 50: 20 shows as 40, 30 as 50. Doubling in 64 bits keeps a very
// large level from wrapping round before the cap applies.
int32_t ShownInterdiction(int32_t enemyInterdictionLevel) {
    return Saturate(std::min<int64_t>(50, int64_t{enemyInterdictionLevel} * 2));
}

// Gathers the figures that SituationBriefingBoxes turns into text. A force other than 0 or 1 gets
// the untouched default figures.
SituationFigures ComputeSituationFigures(int force) {
    SituationFigures s;
    if (!IsForce(force)) return s;
    const int enemy = 1 - force;
    // Turns are stored from 0 and shown from 1, and the remaining count includes the current turn:
    // currentTurn 4 and lastTurn 9 give turn 5, last turn 10 and 6 remaining. Widening before the
    // addition keeps the largest stored value from overflowing.
    s.turn = Saturate(int64_t{Calendar.currentTurn} + 1);
    s.lastTurn = Saturate(int64_t{Calendar.lastTurn} + 1);
    s.turnsRemaining = Saturate(int64_t{Calendar.lastTurn} - Calendar.currentTurn + 1);
    s.proficiency = ForceRecords[force].proficiency;
    s.supplyStockpile = ForceRecords[force].supplyLevel;
    s.transportSharing = SideTransportRatio(BriefingTransportWord, force);
    // It is the opponent's interdiction that hurts this force. The figure shown is the doubled and
    // capped one, while the effective supply below is worked out from the raw level.
    s.interdiction = ShownInterdiction(TheaterInterdictionLevel[enemy]);
    s.effectiveSupply = SideSupplyLevel(TheaterInterdictionLevel[enemy], force, BriefingTransportWord);
    s.ourChemicals = ChemicalWeaponsUsed[force] != 0;
    s.enemyChemicals = ChemicalWeaponsUsed[enemy] != 0;
    s.nuclearAvailable = NuclearCounter[force].available;
    s.nuclearTotal = NuclearCounter[force].perTurn;
    s.enemyNuclear = NuclearUsed[enemy] != 0;
    s.recon = TheaterRecon[force];
    s.air = AirTransportCapacity[force];
    s.sea = SeaTransportCapacity[force];
    s.rail = RailTransportCapacity[force];
    // One sweep of the map for all the points (a 300 x 300 map took one sweep per figure).
    const VictoryPointSummary points = SummarizeVictoryPoints();
    s.enemyObjectives = points.hexPoints[enemy];
    s.enemyLossPenalty = points.lossPoints[enemy];
    s.friendlyObjectives = points.hexPoints[force];
    s.friendlyLossPenalty = points.lossPoints[force];
    // Both forces see the same margin with opposite signs: 12 shows as -12 to force 0 and as 12 to
    // force 1. It is negated in 64 bits because the lowest 32-bit value has no positive
    // counterpart.
    const int64_t margin = points.margin;
    s.margin = Saturate(force == 0 ? -margin : margin);
    s.totalObjectives = Saturate(int64_t{s.enemyObjectives} + s.friendlyObjectives);
    // Told which force is asking, as the margin's sign is, so that sentence and number are chosen
    // for the same side.
    s.levelSentence = VictoryLevelSentenceOf(points, force == 1);
    return s;
}

// Scales the losses by k halves, dropping the remainder: 7 losses with k = 3 show as 21 / 2 = 10,
// with k = 5 as 17. Only k = 2 would show the true count, and DrawAirBriefingFactor asks for 3 to
// 5.
int32_t ShownEnemyAircraftLosses(int32_t losses, int32_t k) { return Saturate(int64_t{losses} * k / 2); }

// Counts in steps of 200, rounded up, so that any positive strength shows as at least 1: 0 gives
// 0, 1 and 200 give 1, 201 gives 2.
int32_t ShownAirSuperiority(int32_t strength) { return Saturate((int64_t{strength} + 199) / 200); }

// The caller supplies k, so that calling again with the same k and unchanged state repeats the
// same enemy losses. Only the enemy's losses are blurred; our own are exact. Interdiction is the
// raw level here, not the doubled one of the situation briefing.
AirBriefingFigures ComputeAirBriefing(int force, int32_t k) {
    AirBriefingFigures a;
    if (!IsForce(force)) return a;
    const int enemy = 1 - force;
    a.friendlyLosses = AircraftLost[force];
    a.enemyLossesShown = ShownEnemyAircraftLosses(AircraftLost[enemy], k);
    a.ourSuperiority = ShownAirSuperiority(QuietSideAirSuperiorityStrength(force));
    a.enemySuperiority = ShownAirSuperiority(QuietSideAirSuperiorityStrength(enemy));
    a.ourInterdiction = TheaterInterdictionLevel[force];
    a.enemyInterdiction = TheaterInterdictionLevel[enemy];
    return a;
}

// Zero becomes the table's word, so the sentence begins with that word instead of a digit.
std::string AircraftCountText(int32_t count) { return count == 0 ? Text(TextId::No) : std::to_string(count); }

// Numbers count from 1. Level 0 gives 2 and level 1 gives 3; every other level, negative ones
// included, gives 4.
int EndOfScenarioTextNumber() {
    const int level = VictoryLevel();
    return level == 0 ? 2 : level == 1 ? 3 : 4;
}

// Text number 2 is element 1 of the array, hence the subtraction. The length is bounded by the
// field size, so a text that fills its field without a terminator is not read past its end.
std::string EndOfScenarioText() {
    const char* text = ScenarioHeader.texts[EndOfScenarioTextNumber() - 1];
    return std::string(text, strnlen(text, ScenarioTextBytes));
}

// The order of the boxes is fixed by index: turn, supply, special weapons, theater, victory. The
// first two get no heading here. An invalid force gets five empty boxes, so callers can still
// index all of them.
std::array<BriefingBox, 5> SituationBriefingBoxes(int force) {
    std::array<BriefingBox, 5> boxes;
    if (!IsForce(force)) return boxes;
    const SituationFigures s = ComputeSituationFigures(force);
    // Bounded by the field's size, since a name may fill it with no terminator.
    const std::string name(ForceRecords[force].name,
                           strnlen(ForceRecords[force].name, sizeof ForceRecords[force].name));
    using namespace TextId;
    std::vector<std::string>& turn = boxes[0].lines;
    turn.push_back(FormatTextCut(BriefingLineMost, "%s %s.", Text(CurrentPlayer), name.c_str()));
    // The number shown counts from 1, but FormatTurnDate takes the stored turn, which counts from
    // 0. Passing s.turn to it would put the date one turn late.
    turn.push_back(FormatTextCut(BriefingLineMost, "%s %d (%s).", Text(ThisIsTurn), s.turn,
                                 FormatTurnDate(Calendar, Calendar.currentTurn, true).c_str()));
    turn.push_back(FormatTextCut(BriefingLineMost, "%s %d (%s).", Text(ThisGameShouldEndOnTurn), s.lastTurn,
                                 FormatTurnDate(Calendar, Calendar.lastTurn, true).c_str()));
    turn.push_back(FormatTextCut(BriefingLineMost, "%s %d.", Text(ApproximateTurnsRemaining), s.turnsRemaining));

    std::vector<std::string>& supply = boxes[1].lines;
    supply.push_back(FormatTextCut(BriefingLineMost, "%s %d%%", Text(OurOverallForceProficiencyIs), s.proficiency));
    supply.push_back(
        FormatTextCut(BriefingLineMost, "%s %d.", Text(OurForceSupplyStockpileLevelIs), s.supplyStockpile));
    supply.push_back(SentenceAroundNumber(SupplyEnhancementDueToForceTransportAssetSharing, s.transportSharing, false));
    supply.push_back(SentenceAroundNumber(EnemyInterdictionReducesOurSupplyCapabilityBy, s.interdiction, true));
    supply.push_back(
        FormatTextCut(BriefingLineMost, "%s %d.", Text(OurEffectiveSupplyCapabilityIs), s.effectiveSupply));

    boxes[2].heading = Text(SpecialWeapons);
    std::vector<std::string>& weapons = boxes[2].lines;
    weapons.push_back(Text(s.ourChemicals ? OurForcesAreUsingChemicals : OurForcesAreNotUsingChemicals));
    weapons.push_back(Text(s.enemyChemicals ? EnemyForcesAreUsingChemicals : EnemyForcesAreNotUsingChemicals));
    // The total decides, not what is left: with 0 of 3 available the line still reads "0/3.", and
    // the sentence about not using them appears only when the total is 0.
    weapons.push_back(s.nuclearTotal != 0
                          ? FormatTextCut(BriefingLineMost, "%s %d/%d.", Text(OurNuclearWeaponStockpile),
                                          s.nuclearAvailable, s.nuclearTotal)
                          : std::string(Text(OurForcesAreNotUsingNuclearWeapons)));
    weapons.push_back(Text(s.enemyNuclear ? EnemyForcesAreUsingNuclearWeapons : EnemyForcesAreNotUsingNuclearWeapons));

    boxes[3].heading = Text(Theater);
    std::vector<std::string>& theater = boxes[3].lines;
    theater.push_back(FormatTextCut(BriefingLineMost, "%s %d%%", Text(OurTheaterReconnaissanceCapabilityIs), s.recon));
    theater.push_back(FormatTextCut(BriefingLineMost, "%s %d/%d.", Text(OurAirTransportCapacityIs), s.air.available,
                                    s.air.capacity));
    theater.push_back(FormatTextCut(BriefingLineMost, "%s %d/%d.", Text(OurSeaTransportCapacityIs), s.sea.available,
                                    s.sea.capacity));
    theater.push_back(FormatTextCut(BriefingLineMost, "%s %d/%d.", Text(OurRailTransportCapacityIs), s.rail.available,
                                    s.rail.capacity));

    boxes[4].heading = Text(Victory);
    std::vector<std::string>& victory = boxes[4].lines;
    // No spaces stand around the numbers in this format, so the table's texts must carry their
    // own.
    victory.push_back(FormatTextCut(BriefingLineMost, "%s%d,%s%d.", Text(EnemyHeldObjectivesValue), s.enemyObjectives,
                                    Text(EnemyLossPenalty), s.enemyLossPenalty));
    victory.push_back(FormatTextCut(BriefingLineMost, "%s%d,%s%d.", Text(FriendlyHeldObjectivesValue),
                                    s.friendlyObjectives, Text(FriendlyLossPenalty), s.friendlyLossPenalty));
    // The format itself comes from the text table. Its conversions must take, in this order, a
    // string, two integers and a string.
    victory.push_back(FormatTextCut(BriefingLineMost, TextFormat(VictoryLevelFormat), Text(OurVictoryLevelIs),
                                    s.margin, s.totalObjectives, s.levelSentence));
    return boxes;
}

// Formats the figures of ComputeAirBriefing for the same force and k. An invalid force gets three
// empty boxes.
std::array<BriefingBox, 3> AirBriefingBoxes(int force, int32_t k) {
    std::array<BriefingBox, 3> boxes;
    if (!IsForce(force)) return boxes;
    const AirBriefingFigures a = ComputeAirBriefing(force, k);
    boxes[0].heading = Text(TextId::AircraftLosses);
    // Here the count comes before the sentence, which is why it goes through AircraftCountText and
    // is formatted as a string.
    boxes[0].lines.push_back(FormatTextCut(BriefingLineMost, "%s %s.", AircraftCountText(a.friendlyLosses).c_str(),
                                           Text(TextId::FriendlyAircraftHaveBeenDestroyedThisTurn)));
    boxes[0].lines.push_back(FormatTextCut(BriefingLineMost, "%s %s.", AircraftCountText(a.enemyLossesShown).c_str(),
                                           Text(TextId::EnemyAircraftHaveBeenDestroyedThisTurn)));
    boxes[1].heading = Text(TextId::AirSuperiority);
    boxes[1].lines.push_back(
        FormatTextCut(BriefingLineMost, "%s %d.", Text(TextId::OurTheaterAirSuperiorityStrengthIs), a.ourSuperiority));
    boxes[1].lines.push_back(FormatTextCut(BriefingLineMost, "%s %d.",
                                           Text(TextId::EnemyTheaterAirSuperiorityStrengthIs), a.enemySuperiority));
    boxes[2].heading = Text(TextId::Interdiction);
    boxes[2].lines.push_back(
        FormatTextCut(BriefingLineMost, "%s %d%%", Text(TextId::OurTheaterInterdictionLevelIs), a.ourInterdiction));
    boxes[2].lines.push_back(FormatTextCut(BriefingLineMost, "%s %d%%", Text(TextId::EnemyTheaterInterdictionLevelIs),
                                           a.enemyInterdiction));
    return boxes;
}

// Rolls k on the briefing's own dice by swapping their state into the shared generator for one
// call. The game's sequence is left as it was, so looking at the briefing cannot change later game
// rolls.
int32_t DrawAirBriefingFactor() {
    const uint32_t game = RandomState;
    RandomState = AirBriefingDiceState;
    const int32_t k = RandomInRange(3, 5);
    // The advanced state must be kept before the game's is put back; in the other order the
    // briefing's dice would take over the game's state.
    AirBriefingDiceState = RandomState;
    RandomState = game;
    return k;
}

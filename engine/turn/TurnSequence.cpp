// Turn cycle: play start, the new-turn driver, end tests, initiative, prompts, end of a move.
#include "engine/turn/TurnSequence.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>

#include "core/DataFolders.h"
#include "core/NewsLines.h"
#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/combat/AirMissions.h"
#include "engine/combat/MapDamage.h"
#include "engine/combat/NuclearChemical.h"
#include "engine/moves/Assaults.h"
#include "engine/moves/MoveReactions.h"
#include "engine/moves/SelectionOnMap.h"
#include "engine/moves/UnitOnMap.h"
#include "engine/session/PbemHandover.h"
#include "engine/session/Playback.h"
#include "engine/turn/EventEffects.h"
#include "engine/turn/EventTriggers.h"
#include "engine/turn/FogAndControl.h"
#include "engine/turn/NewsLog.h"
#include "engine/turn/Reinforcements.h"
#include "engine/turn/Replacements.h"
#include "engine/turn/Supply.h"
#include "engine/turn/TheaterOptionRules.h"
#include "engine/turn/TurnUpdates.h"
#include "engine/turn/WeatherTurn.h"
#include "state/Environment.h"
#include "state/SavedGameValues.h"
#include "platform/posix/Resources.h"
#include "services/Editors.h"
#include "services/Files.h"
#include "services/MapView.h"
#include "services/Opponent.h"
#include "services/Reports.h"
#include "services/Shell.h"
#include "services/Widgets.h"
#include "state/Calendar.h"
#include "state/DigIn.h"
#include "state/Formations.h"
#include "state/FogOfWar.h"
#include "state/FormationRules.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/Ownership.h"
#include "state/PlaybackLog.h"
#include "state/ReplacementPool.h"
#include "state/ScenarioHeader.h"
#include "state/ScenarioValues.h"
#include "state/UndoSnapshot.h"
#include "state/UnitActions.h"
#include "state/UnitClasses.h"
#include "state/UnitLoad.h"
#include "state/UnitMovement.h"
#include "state/UnitSelection.h"
#include "state/UnitStacks.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"
#include "state/Weather.h"

namespace {

// Bits a new turn clears: action spent, attack directions, movement used, 12, 23 and 27.
constexpr uint32_t CharPerTurnBits = CharActionSpent | CharAttackDirections | CharMovementUsed | (1u << 12) |
                                     (1u << 23) | (1u << 27);

// Looks at the mode and the rules, not at who plays the current force.
bool PlansHumanAirMissions() {
    return AppMode == ModeGame && (StandardRules || GameOptionFlags[OptionAirStaffAssistant]);
}

void RecordEndOfScenarioEvent() {
    RecordPlaybackEvent(PlaybackEndOfScenario, NoUnit, 0, NoHex, NoHex, 0, NoHex, NoHex, 0, NoUnit);
}

// No undo, the scenario over, no PBEM hand-over pending, and the END OF SCENARIO screen asked of
// the main window: the same sequence as an end the events decide.
void EndOfScenarioSequence() { EndScenarioByEvents(); }

std::string TurnBoxText() {
    char text[256];
    FormatClipped(text, sizeof text, "%s|%s|%s", ForceName(CurrentForce).c_str(), CurrentTurnText().c_str(),
                  FormatTurnDate(Calendar, Calendar.currentTurn, true).c_str());
    return text;
}

void UnitPassOfNewTurn() {
    for (uint32_t i = 0; i < NoUnit; ++i) {
        UnitRecord& u = UnitTable[i];
        // Cleared for every record, before the filter below. ForceHasNewReinforcements reads the
        // same flags in the turn's prompt, so in play it finds the ones set after this pass.
        u.CHARACTERISTICS &= ~(CharMayReturn | CharArrivedThisTurn);
        if (Calendar.currentTurn == 0 || !UnitHasEquipment(i, true) || !IsUnitDefined(i) || !IsGroundUnit(i)) continue;
        // A unit that passes this first test does not dig in this turn, even when the second call
        // then fails.
        if (TryRepairRail(i, true)) {
            // The repair takes the row first.
            if (TryRepairRail(i, false)) RepairRailAtHex(u.Y, u.X, false);
        } else if (u.STATUS == StatusDefending || u.STATUS == StatusEntrenched) {
            DigInUnit(i);
        }
    }
}

void SetMovementAllowances() {
    for (uint32_t i = 0; i < NoUnit; ++i) {
        if (!UnitHasEquipment(i, false)) continue;
        UnitRecord& u = UnitTable[i];
        // Worked out before the per-turn bits are cleared, so the allowance is computed while the
        // unit still carries last turn's bits.
        const int32_t a = UnitMovementAllowance(i, 1);
        u.CHARACTERISTICS &= ~CharPerTurnBits;
        u.MovementLeft = a;
        u.MovementFull = a;
        u.AirmobileLiftUsed = 0;
        // Breaks the old unit cycle; BuildUnitCycleRing in FinishNewTurn links it again, so this
        // pass has to come before it.
        u.NextInCycle = NoUnit;
    }
}

void FinishNewTurn() {
    // Sets CurrentForce and CurrentUnit, so it precedes the ring; EndMove likewise switches the
    // force before it rebuilds the ring.
    ChooseFirstForceOfTurn();
    BuildUnitCycleRing();
    ShowDebugLine("");
}

// The force's first formation with units (on the map, when asked) has a unit with equipment.
bool ForceHasUnits(int force, bool onMap) {
    for (uint32_t f = 0; f < NoFormation; ++f)
        if (FormationHasUnits(force, f, onMap)) return FirstValidUnitOfFormation(force, f, onMap) != NoUnit;
    return false;
}

// Every flow of the turn (the start of play, a new turn, the prompts, the hand-over, the way back
// into a loaded game) runs its steps through here: once the program is closing (a close answered
// in a box, a panel or the viewer) no further step runs, and the flow unwinds to the main loop,
// which ends. True when every step ran.
bool RunTurnSteps(std::initializer_list<std::function<void()>> steps) {
    for (const std::function<void()>& step : steps) {
        // Asked before each step, not after the last one. Flows nest (AdvanceTurn is itself a step
        // of EndMove), and each level stops at its own next test.
        if (IsClosing()) return false;
        step();
    }
    return true;
}

void RunComputerPlayerUntilDone(bool firstMove) {
    // The work is done in the condition: RunComputerPlayer is called again for as long as it
    // returns true, with the closing test ahead of each call.
    while (!IsClosing() && RunComputerPlayer(firstMove)) {
    }
}

// The three map display modes (formation highlight, supply view, unit visibility) switched off
// while the turn's prompts stand, and put back however the prompt ends: a close answered in one
// of its boxes too, so that the settings written as the program ends keep the player's.
class CDisplayModesOff {
public:
    // The initialiser list copies the settings before the body sets them to 0.
    CDisplayModesOff() : kept_{FormationHilightView, SupplyView, UnitVisibilityView} {
        FormationHilightView = SupplyView = UnitVisibilityView = 0;
    }
    ~CDisplayModesOff() { Restore(); }
    // Not copyable, as a copy's destructor would write the settings a second time.
    CDisplayModesOff(const CDisplayModesOff&) = delete;
    CDisplayModesOff& operator=(const CDisplayModesOff&) = delete;
    // May run more than once: BeginTurnPrompt calls it before it redraws the map, and the
    // destructor calls it again. Each call writes the values found at construction.
    void Restore() const {
        FormationHilightView = kept_[0];
        SupplyView = kept_[1];
        UnitVisibilityView = kept_[2];
    }

private:
    int32_t kept_[3];
};

void WriteTurnPictures() {
    const int force = CurrentForce;
    const bool bothComputer = ComputerPlayerSetting == 3;
    char name[SideNameBytes + 1] = {};
    // The precision limits the read to SideNameBytes, so a name that fills its field without a
    // closing zero is still read within bounds. With two computer players the name stays empty.
    if (!bothComputer) FormatClipped(name, sizeof name, "%.*s", SideNameBytes, ScenarioHeader.sideNames[force & 1]);
    const int32_t wasEnded = ScenarioEnded;
    // Set just for the two exports and put back at the end, because EndMove and the new turn go on
    // to read ScenarioEnded.
    if (bothComputer) ScenarioEnded = 1;
    const std::string title = StripVersionSuffix(ScenarioTitle().c_str()).c_str();
    char path[1024];
    // For title "Title", side "Blue" and currentTurn 4 the full picture is
    // "/Saves/Title.Bluem005.BMP" under the data folder, and the small one below has "u" in place
    // of "m".
    FormatClipped(path, sizeof path, "%s%s%s.%sm%03d%s", DataFolder.c_str(), "/Saves/", title.c_str(), name,
                  Calendar.currentTurn + 1, ".BMP");
    ExportMapImageFull(path, 1);
    FormatClipped(path, sizeof path, "%s%s%s.%su%03d%s", DataFolder.c_str(), "/Saves/", title.c_str(), name,
                  Calendar.currentTurn + 1, ".BMP");
    ExportMapImageSmall(path);
    ScenarioEnded = wasEnded;
}

}  // namespace

void BeginGamePlay() {
    // Must be 0 before ProcessNewTurn runs, since turn 0 is handled apart: no rail repair or
    // digging in, no fog update ahead of the events, the first force taken from the scenario
    // header and no autosave.
    Calendar.currentTurn = 0;
    // The zone edges of a game played before are not this game's first turn's.
    ForgetWeatherZoneEdges();
    ScenarioEnded = 0;
    SetBusyCursor(true);
    UpdateStrengthScale();
    // The starting strengths are taken and the losses zeroed before the first new-turn step, whose
    // events and supply could already change them.
    for (int force = 0; force < 2; ++force) {
        InitialSideStrength[force] = SideUnitStrength(force);
        for (int item = 0; item < EquipmentCount; ++item) ReplacementPool[force * EquipmentCount + item].losses = 0;
        AirTransportCapacity[force] = SeaTransportCapacity[force] = RailTransportCapacity[force] = {0, 0, 0};
    }
    CenterMicroviewOn(MapMaxX / 2, MapMaxY / 2);
    FaceEveryUnitTowardTheEnemy();
    ClearNewsItems();
    MarkNewsShown();
    RunTurnSteps({ProcessNewTurn, BeginTurnPrompt, [] { RunComputerPlayerUntilDone(true); }});
}

void AdvanceTurn() {
    RunTurnSteps({[] {
                      // The turn is raised first, because the end test, the events and the
                      // initiative all read the new number. The undo snapshot belongs to the turn
                      // before and is dropped. Unlike BeginGamePlay, this flow does not start the
                      // computer player.
                      ++Calendar.currentTurn;
                      UndoSnapshotValid = 0;
                      ProcessNewTurn();
                  },
                  BeginTurnPrompt});
}

void ProcessNewTurn() {
    SetBusyCursor(true);
    // Outside play there are no events, weather or supply; units just get their movement and a
    // first force is chosen.
    if (AppMode != ModeGame) {
        ShowDebugLine(Text(TextId::SettingUnitMovementAllowances));
        SetMovementAllowances();
        FinishNewTurn();
        return;
    }
    UnitPassOfNewTurn();
    CheckScenarioEnd();
    if (ScenarioEnded) {
        // The letter 'x' keeps the fixed order of play in ChooseFirstForceOfTurn but no longer
        // takes the 'y' hand-over branches of EndMove.
        if (GameTypeLetter == 'y') GameTypeLetter = 'x';
        return;
    }
    ShowDebugLine(Text(TextId::CheckingEvents));
    if (Calendar.currentTurn != 0) RecomputeFogOfWar();
    TriggerEvents();
    ShowDebugLine(Text(TextId::CheckingMapForChanges));
    // Runs after the events and clears the low three bits alone. Both limits are tested so that a
    // map extent beyond the grid cannot index outside it.
    for (int32_t x = 0; x <= MapMaxX && x < MapGridSize; ++x)
        for (int32_t y = 0; y <= MapMaxY && y < MapGridSize; ++y) Hex(x, y).ChangeBits &= static_cast<uint8_t>(~0x07);
    // An event may have ended the scenario. The rest of the turn is then left out, so movement
    // allowances and the first force stay as they were.
    if (ScenarioEnded) return;
    // Set, not added: what was left unused last turn does not carry over.
    for (NuclearStockpile& n : NuclearCounter) n.available = n.perTurn;
    ShowDebugLine(Text(TextId::SettingWeatherConditions));
    RunWeatherStep();
    ThawWaterHexes();
    DecayContamination();
    ShowDebugLine(Text(TextId::CheckingAirCampaign));
    PrepareAirMissions();
    ShowDebugLine(Text(TextId::CheckingIntelligenceAndUnitPatrols));
    RecomputeFogOfWar();
    RandomHexControl();
    ShowDebugLine(Text(TextId::CheckingSupplyAndReplacements));
    // Has to come before SetForceReadiness, which caps readiness by supply.
    CheckSupplies();
    ShowDebugLine(Text(TextId::CheckingRailRepairs));
    RepairRailsForTurn();
    ShowDebugLine(Text(TextId::CheckingDisease));
    ApplyPestilence();
    ShowDebugLine(Text(TextId::CheckingReplacementsStep));
    ProcessTurnReplacements();
    ShowDebugLine(Text(TextId::SettingForceReadiness));
    // Items lost here by units out of supply reach the replacement pool after
    // ProcessTurnReplacements has run, so this turn's replacements cannot draw on them.
    SetForceReadiness();
    ShowDebugLine(Text(TextId::CheckingReinforcements));
    ArriveReinforcements();
    ShowDebugLine(Text(TextId::CheckingC3));
    UpdateFormationsForTurn();
    ShowDebugLine(Text(TextId::CheckingTransportResets));
    ResetTransportCapacities();
    ShowDebugLine(Text(TextId::FinishedWithTransportResets));
    ShowDebugLine(Text(TextId::SettingUnitMovementAllowances));
    // Comes after ArriveReinforcements, so that units arriving this turn get their movement too.
    SetMovementAllowances();
    FinishNewTurn();
    // Saved last, when the first force and its unit are already chosen, so the file holds a turn
    // ready to play.
    if (!ScenarioEnded && Calendar.currentTurn != 0) AutoSave("auto");
}

void CheckScenarioEnd() {
    // A rating of 0 means the force has no defined ground unit with equipment, as one with such
    // units rates at least 1. Rating a force draws a random number after turn 0, and force 1 is
    // not rated when force 0 already gives 0.
    if (ForceInitiativeRating(0) == 0 || ForceInitiativeRating(1) == 0) {
        EndOfScenarioSequence();
        BeginPlaybackTurn();
        RecordEndOfScenarioEvent();
    } else if (RollVariableEnd()) {
        EndOfScenarioSequence();
    } else if (GameTypeLetter == 'y' && ScenarioEnded) {
        EndOfScenarioSequence();
    }
}

bool RollVariableEnd() {
    if (GameTypeLetter == 'y') return false;
    // With lastTurn 9, turns 0 to 9 go on and turn 10 is the first that can end the scenario. The
    // sum is taken in 64 bits so that a very large lastTurn cannot overflow.
    if (static_cast<int64_t>(Calendar.lastTurn) + 1 > Calendar.currentTurn) return false;
    // Half the time the scenario gains one turn: lastTurn 9 becomes 10 on turn 10, and turn 11
    // rolls again. Because a call can change lastTurn, it must be made once a turn.
    if (GameOptionFlags[OptionScenarioVariability] && RandomInRange(1, 100) <= 50) {
        ++Calendar.lastTurn;
        return false;
    }
    return true;
}

int32_t ForceInitiativeRating(int force) {
    if (force != 0 && force != 1) return 0;
    // Gives 100 and 99 without a random draw, so at the start neither force counts as beaten.
    if (Calendar.currentTurn == 0) return 100 - force;
    int64_t n = 0, s = 0;
    const uint32_t first = static_cast<uint32_t>(force) * UnitsPerForce;
    for (uint32_t i = first; i < first + UnitsPerForce; ++i) {
        if (!UnitHasEquipment(i, true) || !IsUnitDefined(i) || !IsGroundUnit(i)) continue;
        ++n;
        // Units off the map are counted in n but add no movement, so they pull the average down.
        if (IsUnitOnMap(i)) s += UnitMovementAllowance(i, 1);
    }
    if (n == 0) return 0;
    // Four counted units, three on the map with allowance 10, give 30 / 4 = 7 and a rating of 8 to
    // 10. The lower limit of 1 keeps 0 free to mean "no units", which CheckScenarioEnd relies on.
    return static_cast<int32_t>(std::clamp<int64_t>(s / n + RandomInRange(1, 3), 1, 100));
}

void ChooseFirstForceOfTurn() {
    int first;
    if (Calendar.currentTurn == 0 || GameTypeLetter == 'x' || GameTypeLetter == 'y') {
        first = ScenarioHeader.firstForce == 1 ? 1 : 0;
    } else {
        // Force 0's rating is drawn first.
        const int32_t r0 = ForceInitiativeRating(0);
        const int32_t r1 = ForceInitiativeRating(1);
        // A tie goes to force 0.
        first = r0 < r1 ? 1 : 0;
    }
    CurrentForce = first;
    const uint32_t start = static_cast<uint32_t>(first) * UnitsPerForce, end = start + UnitsPerForce;
    uint32_t chosen = NoUnit;
    // The search begins at the force's second record; the loop below finds its first record when
    // no other qualifies. If neither finds one, CurrentUnit becomes NoUnit and the selected
    // formation stays.
    for (uint32_t u = start + 1; u < end && chosen == NoUnit; ++u)
        if (UnitHasEquipment(u, true)) chosen = u;
    for (uint32_t u = start; u < end && chosen == NoUnit; ++u)
        if (UnitHasEquipment(u, true)) chosen = u;
    CurrentUnit = chosen;
    if (chosen != NoUnit) {
        BringUnitToTop(chosen);
        SelectedFormation = FormationOfUnit(chosen);
    }
    // EndMove compares CurrentForce with this: when the other force ends its move, the turn is
    // over.
    TurnFirstForce = CurrentForce;
    BeginPlaybackTurn();
}

bool ForceHasNewReinforcements() {
    const int force = CurrentForce;
    // Without the force's notice flag the unit list is not searched.
    if ((force != 0 && force != 1) || !ReinforcementNoticeFlag[force]) return false;
    const uint32_t first = static_cast<uint32_t>(force) * UnitsPerForce;
    for (uint32_t i = first; i < first + UnitsPerForce; ++i)
        if (UnitHasEquipment(i, false) && (UnitTable[i].CHARACTERISTICS & (CharMayReturn | CharArrivedThisTurn)))
            return true;
    return false;
}

void BeginTurnPrompt() {
    if (AppMode != ModeGame) {
        CenterViewOnHex(MapMaxX / 2, MapMaxY / 2);
        if (IsUnitIndexValid(CurrentUnit)) SetHighlightHex(UnitTable[CurrentUnit].X, UnitTable[CurrentUnit].Y);
        DrawScreenFrame();
        PresentAll();
        return;
    }
    SetBusyCursor(true);
    const CDisplayModesOff modesOff;
    // Fixed when the prompt starts, whereas the lambda human below reads the settings again at
    // each step, so a scenario that ends while a box stands open also stops the briefing and the
    // news.
    const bool prompts = ComputerPlayerSetting != 3 && !ScenarioEnded;
    // The force's own boxes, and its situation briefing and news, only where a human plays it.
    const auto humanPrompts = [prompts] { return prompts && !IsSideComputerPlayed(CurrentForce); };
    const auto human = [] {
        return ComputerPlayerSetting != 3 && ComputerPlayerSetting != CurrentForce && !ScenarioEnded;
    };
    RunTurnSteps({
        [] {
            // Until the Begin box is answered, the view stands at the middle of the map with no
            // unit in the box and no hex marked, so the screen does not point to the next force's
            // unit.
            CenterViewOnHex(MapMaxX / 2, MapMaxY / 2);
            DrawScreenFrame();
            DrawUnitBox(static_cast<int32_t>(NoUnit));
            const MapHex marked = HighlightHex();
            SetHighlightHex(NoHex, marked.y);
            PresentAll();
        },
        [prompts] {
            if (!prompts) return;
            SetBusyCursor(false);
            ModalMessageBox(Text(TextId::BeginTurn), TurnBoxText().c_str(), {Text(TextId::BeginButton)});
        },
        [humanPrompts] {
            if (humanPrompts() && ForceHasNewReinforcements())
                ModalMessageBox(Text(TextId::Reinforcements), Text(TextId::YouHaveReinforcements),
                                {Text(TextId::Continue)});
        },
        [humanPrompts] {
            if (humanPrompts() && TheaterOptionCount(CurrentForce) != 0)
                ModalMessageBox(Text(TextId::TheaterOption), Text(TextId::YouHaveTheaterOptions),
                                {Text(TextId::Continue)});
        },
        [prompts, &modesOff] {
            if (prompts) {
                SetBusyCursor(true);
                DrawWaitBanner(true);
            }
            // Put back before the map is redrawn, so that it is drawn with the player's display
            // modes.
            modesOff.Restore();
            DrawUnitBox(static_cast<int32_t>(CurrentUnit));
            if (IsUnitIndexValid(CurrentUnit)) {
                CenterViewOnHex(UnitTable[CurrentUnit].X, UnitTable[CurrentUnit].Y);
                SetHighlightHex(UnitTable[CurrentUnit].X, UnitTable[CurrentUnit].Y);
            }
            RedrawMapView(0);
            DrawMicroview();
            PresentAll();
            SetBusyCursor(false);
            WriteNewsToSitrepLog();
        },
        [human] {
            if (!human()) return;
            DrawSituationBriefing();
            RunSituationBriefingLoop();
            RestoreSituationBriefingBackground();
        },
        [human] {
            // Lines appended since the force last saw the news, counted even once the list is full.
            if (!human() || !HasUnshownNews(CurrentForce)) return;
            // Marked as seen before the request is posted, so the same lines do not raise it
            // again.
            NewsShownMark[CurrentForce] = NewsLinesAppended;
            PostToMainWindow(MainWindowRequest::RecentNews);
        },
    });
}

void ContinueTurnPrompt() {
    RunTurnSteps({
        [] { ModalMessageBox(Text(TextId::ContinueTurn), TurnBoxText().c_str(), {Text(TextId::BeginButton)}); },
        [] {
            if (IsUnitIndexValid(CurrentUnit)) {
                CenterViewOnHex(UnitTable[CurrentUnit].X, UnitTable[CurrentUnit].Y);
                SetHighlightHex(UnitTable[CurrentUnit].X, UnitTable[CurrentUnit].Y);
            }
            DrawScreenFrame();
            PresentAll();
        },
    });
}

bool ConfirmEndScenario() {
    // 1 stands for the first button, Yes. The opponent's password is asked for after that, and a
    // result of 0 or less leaves the scenario running.
    if (ModalMessageBox(Text(TextId::ConfirmEndScenario), Text(TextId::DoYouWishToEndThisScenario),
                        {Text(TextId::Yes), Text(TextId::No)}) != 1)
        return false;
    return AskOpponentPassword() > 0;
}

void ResumeLoadedGame() {
    // The lines the loaded game holds count as not yet seen by force 0.
    NewsShownMark[0] = NewsLinesAppended - NewsItemCount;
    CenterMicroviewOn(MapMaxX / 2, MapMaxY / 2);
    if (GameTypeLetter == 'y' && PbemRecord.pbemStarted) {
        // The viewer takes the undo snapshot, rewinds to the turn start and puts every table back
        // as loaded on the way out; it keeps the current force.
        RunTurnSteps({RunPlayback, [] {
                          // Finishes the loaded move in resume mode: EndMove starts a new turn for
                          // kind 1, and for the other kinds passes over interdiction and assaults.
                          // It does not run if the program is closing after the playback.
                          if (PbemRecord.handoverKind <= 3) EndPlayerTurn(true, false);
                      }});
        return;
    }
    ContinueTurnPrompt();
}

void EndOfMoveInterdiction() {
    const int force = CurrentForce;
    if (force != 0 && force != 1) return;
    const uint32_t first = static_cast<uint32_t>(force) * UnitsPerForce;
    // A random starting place with wrap-round visits each unit of the force once, without giving
    // the lowest records the first turn every time.
    const uint32_t start = static_cast<uint32_t>(RandomInRange(0, UnitsPerForce - 1));
    for (uint32_t k = 0; k < UnitsPerForce; ++k) {
        const uint32_t i = first + (start + k) % UnitsPerForce;
        const UnitRecord& u = UnitTable[i];
        if (!UnitHasEquipment(i, true) || !IsUnitDefined(i) || !IsGroundUnit(i)) continue;
        if (IsHexExcluded(u.X, u.Y) || !IsLandHex(u.X, u.Y)) continue;
        // Half of the units that qualify are spared before the chance is worked out.
        if (RandomInRange(1, 100) <= 50) continue;
        const HexRecord& h = Hex(u.X, u.Y);
        const int owner = h.GroundBits & 1;
        // In a hex of the other force with interdiction level 20, c is 40; known to the enemy
        // makes it 160, halving gives 80, and without a passable road 40 percent remains. Level 3
        // would give 6 and is raised to 10. In its own hex the unit starts from the hex's open
        // terrain value instead.
        int64_t c = owner != force ? std::max<int64_t>(10, 2 * static_cast<int64_t>(TheaterInterdictionLevel[owner]))
                                   : h.TerrainLayers[LayerOpen];
        if (IsHexKnownToSide(u.X, u.Y, 1 - force)) c *= 4;
        c /= 2;
        if (!HexHasPassableAnyRoad(u.X, u.Y)) c /= 2;
        if (RandomInRange(1, 100) <= c) ResolveInterdiction(i, u.X, u.Y, TargetOfOpportunityClass);
    }
}

namespace {

// followUpsDue set: the follow-up moves of a computer-played force are the caller's, told through it.
bool EndMove(bool resume, bool noHandover, bool* followUpsDue) {
    // Outside play, or once the scenario is over, interdiction, assaults, pictures and the turn
    // change are left out and the force is simply switched.
    const bool handoverOnly = AppMode != ModeGame || ScenarioEnded;
    if (!handoverOnly) {
        bool skipToPictures = false;
        if (resume) {
            if (PbemRecord.handoverKind == 1) {
                AdvanceTurn();
                return false;
            }
            skipToPictures = true;
        }
        if (!skipToPictures) {
            SetBusyCursor(true);
            ShowHelpLine("", FontSmall, 0, HelpLineUpper);
            ShowHelpLine("", FontSmall, 0, HelpLineLower);
            if (IsUnitIndexValid(CurrentUnit)) {
                const UnitRecord& u = UnitTable[CurrentUnit];
                if (u.STATUS == StatusEmbarkedAirmobile) RefreshUnitOnMap(CurrentUnit, false);
                // Comes before the interdiction pass, which reads the hex's owner to work out its
                // chance.
                if (IsGuerrillaUnit(CurrentUnit)) SetHexOwner(u.X, u.Y, UnitForce(CurrentUnit));
            }
            EndOfMoveInterdiction();
            // When this is true the same force moves on, the one case in which EndMove returns
            // true. A computer force's follow-up moves run here unless the caller passed
            // followUpsDue; then they are left to it, and RunComputerPlayer is not started from
            // within this call.
            if (ResolveAssaults()) {
                if (IsSideComputerPlayed(CurrentForce)) {
                    if (followUpsDue)
                        *followUpsDue = true;
                    else
                        RunComputerPlayerUntilDone(false);
                }
                else if (PlansHumanAirMissions())
                    PlanAirMissions();
                return true;
            }
        }
        // Not reached while the same force moves on after assaults. With two computer players just
        // the second force's move writes pictures, one pair a turn.
        if (GameOptionFlags[OptionTurnPictures] && !resume &&
            !(CurrentForce == TurnFirstForce && ComputerPlayerSetting == 3))
            WriteTurnPictures();
        // The second force has finished, so a new turn begins instead of a switch of force.
        if (CurrentForce != TurnFirstForce) {
            if (GameTypeLetter == 'y') {
                if (PbemRecord.handoverKind >= 2) {
                    // The scenario is not closed here: AdvanceTurn below leads to
                    // CheckScenarioEnd, which runs the end sequence.
                    ScenarioEnded = 1;
                    HeadRecord.pbemTurnFlag = 0;
                } else if (RunPbemHandover(1)) {
                    return false;
                }
            }
            RunTurnSteps({AdvanceTurn, [] {
                              if (PlansHumanAirMissions()) PlanAirMissions();
                          }});
            return false;
        }
        // The first force has nothing left on the map, so the scenario ends now. In a 'y' game
        // with a hand-over kind below 2, a last file is written for the opponent first.
        if (!ForceHasUnits(CurrentForce, true)) {
            if (GameTypeLetter == 'y' && PbemRecord.handoverKind < 2 && !ScenarioEnded) {
                if (const ResourceMenu* menu = platform::LoadResourceMenu(ResourceModule, "LOADGAME_MENU"))
                    SetMainMenu(menu);
                RecordEndOfScenarioEvent();
                UndoSnapshotValid = 0;
                ScenarioEnded = 1;
                HeadRecord.pbemTurnFlag = 0;
                ShowHelpLine("", FontSmall, 0, HelpLineUpper);
                ShowHelpLine(Text(TextId::PleaseSaveAPbemFileForYourOpponent), FontSmall, 0, HelpLineLower);
                // Set before the file is saved, so that the opponent's program loads kind 2 and
                // takes the ending branch above.
                PbemRecord.handoverKind = 2;
                // Four tries, then the player is told and may try again, as at every hand-over.
                SavePbemTurnFile();
                DrawPbemHandoverPanel(2);
                RunPbemPanelLoop();
                RestoreGameMenu();
            }
            EndOfScenarioSequence();
            return false;
        }
    }

    // A resumed move has been through its hand-over already, and EndComputerMove asks for none.
    if (!resume && !noHandover && RunPbemHandover(0)) return false;
    UndoSnapshotValid = 0;
    // Bit 2 is masked out: a value of 4 alone does not prepare the units, while 1 or 5 does. It
    // uses CurrentForce, so it must stand before the switch.
    if (IsSideComputerPlayed(CurrentForce) && (POIntelligence & ~4u) >= 1) PrepareSideUnits();
    const uint32_t savedFormation = SelectedFormation;
    const int before = CurrentForce;
    CurrentForce = 1 - CurrentForce;
    BeginPlaybackTurn();
    // After the end, a force without any units is not switched to; the view stays with the force
    // that has just moved.
    if (ScenarioEnded && !ForceHasUnits(CurrentForce, false)) CurrentForce = before;
    if (AppMode == ModeGame) {
        BuildUnitCycleRing();
        SelectedFormation = FirstFormationWithUnits(true);
        if (!FormationHasUnits(CurrentForce, SelectedFormation, false)) {
            // The other force has no formation with units, so the switch is taken back, with the
            // old formation selected, before the scenario is ended.
            CurrentForce = 1 - CurrentForce;
            SelectedFormation = savedFormation;
            UndoSnapshotValid = 0;
            EndOfScenarioSequence();
            return false;
        }
    } else {
        SelectedFormation = FirstFormationWithUnits(false);
    }
    CurrentUnit = FirstValidUnitOfFormation(CurrentForce, SelectedFormation, AppMode == ModeGame);
    if (CurrentUnit != NoUnit) BringUnitToTop(CurrentUnit);
    SetBusyCursor(false);
    if (AppMode == ModeGame && !ScenarioEnded) {
        RunTurnSteps({BeginTurnPrompt,
                      [] {
                          if (PlansHumanAirMissions()) PlanAirMissions();
                      },
                      [noHandover] {
                          // With noHandover set the computer player is not started here;
                          // EndComputerMove reports back and leaves the next moves to its caller.
                          if (!noHandover) RunComputerPlayerUntilDone(true);
                      }});
        return false;
    }
    if (IsUnitIndexValid(CurrentUnit)) {
        const UnitRecord& u = UnitTable[CurrentUnit];
        CenterViewOnHex(u.X, u.Y);
        SetHighlightHex(u.X, u.Y);
        DrawScreenFrame();
        PresentAll();
        DrawUnitBox(static_cast<int32_t>(CurrentUnit));
    }
    SelectFormation(1 - CurrentForce, savedFormation);
    return false;
}

}  // namespace

// Without a place to report them, a computer force's follow-up moves are run before this returns.
bool EndPlayerTurn(bool resume, bool noHandover) { return EndMove(resume, noHandover, nullptr); }

ComputerMoveEnd EndComputerMove() {
    bool followUpsDue = false;
    // HandedOver covers every false result: the force was switched, a new turn began or the
    // scenario ended. SameForceMovesOn is left for a force that goes on but is not played by the
    // computer.
    if (!EndMove(false, true, &followUpsDue)) return ComputerMoveEnd::HandedOver;
    return followUpsDue ? ComputerMoveEnd::FollowUpsDue : ComputerMoveEnd::SameForceMovesOn;
}

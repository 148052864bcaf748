// Playback of a recorded player turn.
#include "engine/session/Playback.h"

#include <algorithm>
#include <cstdio>

#include "core/ProgramState.h"
#include "core/StartupSwitches.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/combat/CombatSounds.h"
#include "engine/editing/UndoCommands.h"
#include "engine/movement/MoveSound.h"
#include "services/Files.h"
#include "services/MapView.h"
#include "services/Opponent.h"
#include "services/Shell.h"
#include "services/Widgets.h"
#include "state/Formations.h"
#include "state/LocationText.h"
#include "state/MapGrid.h"
#include "state/Ownership.h"
#include "state/PlaybackLog.h"
#include "state/ScenarioHeader.h"
#include "state/ScenarioValues.h"
#include "state/UndoSnapshot.h"
#include "state/UnitTable.h"

uint32_t PlaybackCursor = 0;
uint32_t PlaybackFirstEvent = 0;
int32_t PlaybackPlaying = 0;
int32_t PlaybackSingleStep = 0;
int32_t PlaybackRightClick = 0;

namespace {

constexpr uint8_t kRemovalSoundClass = 99;
// The force whose game was loaded; the viewer plays as the other one meanwhile.
int32_t g_gameForce = 0;

// Coordinates are stored as u16 and read back signed, so 999 stays 999 and 0xFFFF becomes -1.
int32_t Coord(uint16_t value) { return static_cast<int16_t>(value); }

uint8_t VisibilityNibble(int32_t x, int32_t y) { return Hex(x, y).SideBits & 0x0F; }

void SetVisibilityNibble(int32_t x, int32_t y, uint8_t nibble) {
    HexRecord& h = Hex(x, y);
    h.SideBits = static_cast<uint8_t>((h.SideBits & 0xF0) | (nibble & 0x0F));
}

// A unit number from the log becomes a hex's top only when it names a unit; anything else
// empties the hex, so no stack index ever holds a number outside the unit table.
void SetHexTop(int32_t x, int32_t y, uint32_t unit) {
    UnitHexIndex[x * MapGridSize + y] = static_cast<int16_t>(IsUnitIndexValid(unit) ? unit : NoUnit);
}

void ShowUpper(const char* text) { ShowHelpLine(text, FontSmall, 0, HelpLineUpper); }

// The unit as the viewer may name it: its full name when the hex it entered is seen.
FixedText<256> UnitText(const PlaybackEventRecord& r, uint8_t mask) {
    return (r.ToVisibility & mask) ? FullUnitName(r.Unit) : FixedText<256>::Of(Text(TextId::EnemyUnit));
}

int EnemyOf(uint32_t unit) { return UnitForce(unit) == 0 ? 1 : 0; }

// Types 1 and 2: the hex left shows what stayed there, the hex entered the mover.
void ApplyMove(const PlaybackEventRecord& r) {
    const int32_t x = Coord(r.X), y = Coord(r.Y), x2 = Coord(r.X2), y2 = Coord(r.Y2);
    if (IsHexOnMap(x, y)) {
        SetVisibilityNibble(x, y, r.FromVisibility);
        SetHexTop(x, y, r.Unit2);
    }
    if (IsHexOnMap(x2, y2) && IsUnitIndexValid(r.Unit)) {
        SetHexOwner(x2, y2, UnitForce(r.Unit));
        SetVisibilityNibble(x2, y2, r.ToVisibility);
        SetHexTop(x2, y2, r.Unit);
    }
}

void CentreOn(int32_t x, int32_t y, bool centre) {
    if (centre && IsHexOnMap(x, y) && !IsHexOnScreen(x, y)) CenterAndRedraw(x, y);
}

void SlideIfOnMap(const PlaybackEventRecord& r) {
    const int32_t x = Coord(r.X), y = Coord(r.Y), x2 = Coord(r.X2), y2 = Coord(r.Y2);
    if (IsHexOnMap(x, y) && IsHexOnMap(x2, y2) && IsUnitIndexValid(r.Unit))
        SlideCounterBetweenHexes(r.Unit, x, y, x2, y2);
}

void PlayMoveEvent(const PlaybackEventRecord& r, bool showText, bool centre) {
    ApplyMove(r);
    const uint8_t mask = PlaybackViewerMask();
    if (r.Type == PlaybackRetreat) {
        if (showText) PlayUiSound("retreat");
        CentreOn(Coord(r.X2), Coord(r.Y2), centre);
        SlideIfOnMap(r);
        return;
    }
    if (((r.FromVisibility | r.ToVisibility) & mask) == 0) return;  // nobody the viewer sees moved
    if (showText) {
        if (r.SoundClass == kRemovalSoundClass) {
            if (PlaybackSingleStep) PlayUiSound("troops_truck");
        } else if (r.SoundClass >= 2 && r.SoundClass <= 14) {
            PlayUiSound(PlayMoveSound(r.SoundClass - 2));
        } else {
            PlayUiSound("troops_truck");
        }
    }
    CentreOn(Coord(r.X2), Coord(r.Y2), centre);
    SlideIfOnMap(r);
}

// The other types with a hex: sound with the text, centring, then the explosion or a redraw.
void PlayHexEvent(const PlaybackEventRecord& r, bool showText, bool centre, const char* explosion) {
    const int32_t x = Coord(r.X), y = Coord(r.Y);
    if (!IsHexOnMap(x, y)) return;
    if ((r.Type == PlaybackExit || r.Type == PlaybackRemoval) && IsUnitIndexValid(r.Unit)) SetHexTop(x, y, r.Unit2);
    CentreOn(x, y, centre);
    if (explosion) AnimateHexExplosion(x, y, showText ? explosion : "");
    else RedrawHex(x, y, false, false);
}

void ComposeText(const PlaybackEventRecord& r, int32_t number, char* text, size_t size) {
    const uint8_t mask = PlaybackViewerMask();
    const int32_t x = Coord(r.X), y = Coord(r.Y);
    text[0] = 0;
    switch (r.Type) {
        case PlaybackMove:
            if (((r.FromVisibility | r.ToVisibility) & mask) == 0)
                FormatClipped(text, size, "%d - %s %s %s.", number, UnitText(r, mask).c_str(), Text(TextId::Moves),
                              Text(TextId::NotVisible));
            else
                FormatClipped(text, size, "%d - %s %s.", number, UnitText(r, mask).c_str(), Text(TextId::Moves));
            break;
        case PlaybackRetreat:
            FormatClipped(text, size, "%d - %s %s.", number, FullUnitName(r.Unit).c_str(), Text(TextId::Retreats));
            break;
        case PlaybackAttack:
        case PlaybackBombard:
        case PlaybackDefence: {
            const int id = r.Type == PlaybackAttack ? 728 : r.Type == PlaybackBombard ? 729 : 731;
            FormatClipped(text, size, "%d - %s %s %s.", number, ForceNamePhrase(UnitForce(r.Unit)).c_str(), Text(id),
                          FormatLocation(x, y).c_str());
            break;
        }
        case PlaybackExit:
            FormatClipped(text, size, "%d - %s %s.", number, UnitText(r, mask).c_str(), Text(TextId::Exits)); break;
        case PlaybackRemoval:
            FormatClipped(text, size, "%d - %s %s.", number, FullUnitName(r.Unit).c_str(), Text(TextId::Evaporates));
            break;
        case PlaybackAirStrike:
        case PlaybackInterception:
            FormatClipped(text, size, "%d - %s %s %s.", number, ForceName(EnemyOf(r.Unit)).c_str(),
                          Text(r.Type == PlaybackAirStrike ? TextId::AirstrikeOn : TextId::AircraftInterceptAt),
                          FormatLocation(x, y).c_str());
            break;
        case PlaybackEngaged:
            FormatClipped(text, size, "%d - %s %s.", number, UnitText(r, mask).c_str(), Text(TextId::IsEngaged)); break;
        case PlaybackUndo:
            FormatClipped(text, size, "%d - %s.", number, Text(TextId::YourOpponentUsedAnUndoAtThisPoint)); break;
        case PlaybackEndOfTurn: FormatClipped(text, size, "%d - %s.", number, Text(TextId::EndOfTurn)); break;
        case PlaybackEndOfScenario: FormatClipped(text, size, "%d - %s.", number, Text(TextId::EndOfScenario)); break;
        case PlaybackEndOfLog: FormatClipped(text, size, "%d - %s.", number, Text(TextId::EndOfPlayback)); break;
        default: break;  // the snapshot's records and the turn markers say nothing
    }
}

}  // namespace

uint32_t PlaybackDelay(uint8_t type) {
    switch (type) {
        case PlaybackMove: return 200;
        case PlaybackRetreat:
        case PlaybackAttack:
        case PlaybackBombard:
        case PlaybackDefence:
        case PlaybackAirStrike: return 1000;
        case PlaybackExit:
        case PlaybackRemoval:
        case PlaybackInterception:
        case PlaybackEngaged:
        case PlaybackTurnStart:
        case PlaybackTurnStart + 1:
        case PlaybackUndo:
        case PlaybackEndOfTurn:
        case PlaybackEndOfScenario: return 500;
        default: return 0;
    }
}

uint32_t PlaybackEventsHeld() { return std::min(PlaybackEventCount, PlaybackEventLimit); }

bool IsPlaybackLogPlayable() {
    const uint8_t first = PlaybackEvents[0].Type;
    return PlaybackEventsHeld() > 0 && (first == PlaybackTurnStart || first == PlaybackTurnStart + 1);
}

uint8_t PlaybackViewerMask() { return CurrentForce == 0 ? 5 : 10; }

void BeginPlaybackTurn() {
    if (ScenarioEnded == 1 || GameTypeLetter != 'y') return;
    PlaybackEventCount = 0;
    PlaybackEvents[0].Type = PlaybackEndOfLog;
    RecordPlaybackEvent(static_cast<uint8_t>(PlaybackTurnStart + (CurrentForce == 1 ? 1 : 0)), NoUnit, 0, NoHex, NoHex, 0, NoHex,
                        NoHex, 0, NoUnit);
    // What the opponent may see of the moving force's stacks when the turn starts.
    const uint8_t opponentMask = CurrentForce == 0 ? 10 : 5;
    for (int32_t x = std::min(MapMaxX, MapGridSize - 1); x >= 0; --x) {
        for (int32_t y = std::min(MapMaxY, MapGridSize - 1); y >= 0; --y) {
            const uint32_t top = HexTopUnit(x, y);
            if (!IsUnitIndexValid(top) || !IsHexOnMap(UnitTable[top].X, UnitTable[top].Y) ||
                !UnitHasEquipment(top, false))
                continue;
            const uint8_t seen = VisibilityNibble(x, y);
            if (AppMode != ModeGame || (Hex(x, y).SideBits & opponentMask))
                RecordPlaybackEvent(PlaybackSnapshotUnit, top, seen, x, y, 0, NoHex, NoHex, 0, NoUnit);
        }
    }
    RecordPlaybackEvent(PlaybackSnapshotEnd, NoUnit, 0, NoHex, NoHex, 0, NoHex, NoHex, 0, NoUnit);
}

void RewindPlayback(bool showText) {
    for (int16_t& top : UnitHexIndex) top = static_cast<int16_t>(NoUnit);
    for (HexRecord& h : MapGrid) h.SideBits = static_cast<uint8_t>((h.SideBits & ~0x03u) | 0x0Cu);

    // The snapshot runs from record 1 to its end marker; a log without one ends at its count.
    const uint32_t held = PlaybackEventsHeld();
    uint32_t i = 1;
    for (; i <= held && PlaybackEvents[i].Type != PlaybackSnapshotEnd; ++i) {
        const PlaybackEventRecord& r = PlaybackEvents[i];
        const int32_t x = Coord(r.X), y = Coord(r.Y);
        if (!IsHexOnMap(x, y) || !IsUnitIndexValid(r.Unit)) continue;
        SetHexTop(x, y, r.Unit);
        SetHexOwner(x, y, UnitForce(r.Unit));
    }
    PlaybackCursor = PlaybackFirstEvent = i + 1;
    RedrawMapView(0);

    char text[192];
    const int waiting = std::max(0, static_cast<int>(held) - static_cast<int>(PlaybackCursor));
    FormatClipped(text, sizeof text, "%d%s %s%d%%", waiting, Text(TextId::EventsReadyForPlayback),
                  Text(TextId::PlaybackRecordUsage), static_cast<int>(held * 100 / PlaybackEventRoom));
    if (showText && !IsComputerPlayerRunning()) ShowUpper(text);
}

bool PlayPlaybackEvent(bool showText, bool centre) {
    if (PlaybackCursor > PlaybackEventsHeld()) return false;
    if (!PlaybackSingleStep) {
        // The view keeps the time: the wait after the previous event is this log's rule.
        const uint8_t previous = PlaybackCursor > 0 ? PlaybackEvents[PlaybackCursor - 1].Type : PlaybackEndOfLog;
        if (!PlaybackEventDue(PlaybackDelay(previous))) return false;
    }
    const PlaybackEventRecord r = PlaybackEvents[PlaybackCursor];
    char text[384];
    ComposeText(r, static_cast<int32_t>(PlaybackCursor) - static_cast<int32_t>(PlaybackFirstEvent) + 1, text,
                sizeof text);

    switch (r.Type) {
        case PlaybackMove:
        case PlaybackRetreat: PlayMoveEvent(r, showText, centre); break;
        case PlaybackAttack:
        case PlaybackEngaged: PlayHexEvent(r, showText, centre, "multifire hvy"); break;
        case PlaybackBombard: PlayHexEvent(r, showText, centre, "fire2"); break;
        case PlaybackDefence:
        case PlaybackExit:
        case PlaybackRemoval: PlayHexEvent(r, showText, centre, nullptr); break;
        case PlaybackAirStrike: PlayHexEvent(r, showText, centre, "jet_fighter"); break;
        case PlaybackInterception: PlayHexEvent(r, showText, centre, RandomExplosionSound()); break;
        case PlaybackUndo:
            if (showText) PlayUiSound("errorbuzz");
            break;
        default: break;
    }
    if (showText && text[0]) ShowUpper(text);
    ++PlaybackCursor;
    return true;
}

namespace {

// From the rewound board, the events up to (not including) target played quietly and without
// waiting.
void ReplayQuietlyTo(int64_t target) {
    const int32_t keptNoDelay = NoDelaySwitch;
    NoDelaySwitch = 1;
    PlaybackSingleStep = 1;
    while (static_cast<int64_t>(PlaybackCursor) < target && PlayPlaybackEvent(false, false)) {
    }
    NoDelaySwitch = keptNoDelay;
}

}  // namespace

void StepBackPlayback() {
    const int64_t target = static_cast<int64_t>(PlaybackCursor) - 2;
    RewindPlayback(false);
    PresentAll();
    // Replayed quietly and without waiting up to the event before the one to show.
    ReplayQuietlyTo(target);
    if (static_cast<int64_t>(PlaybackCursor) < target + 1) PlayPlaybackEvent(true, true);
    PlaybackPlaying = 0;
    PlaybackSingleStep = 0;
}

void PressRecorderButton(int button) {
    const bool pastTheEnd = PlaybackCursor > PlaybackEventsHeld();
    switch (button) {
        case 0:
            RewindPlayback(false);
            PresentAll();
            break;
        case 1: PlaybackPlaying = 0; break;
        case 2:
            if (PlaybackRightClick) {
                StepBackPlayback();
                break;
            }
            if (pastTheEnd) RewindPlayback(true);
            PlaybackPlaying = 1;
            PlaybackSingleStep = 1;
            RestartPlaybackClock();
            break;
        case 3:
            if (pastTheEnd) RewindPlayback(true);
            PlaybackPlaying = 1;
            RestartPlaybackClock();
            break;
        default: break;  // exit: the viewer's loop ends on it
    }
}

void RunPlaybackRound() {
    if (!PlaybackPlaying) return;
    if (PlaybackCursor > PlaybackEventsHeld()) {
        PlaybackPlaying = 0;
        return;
    }
    if (PlayPlaybackEvent(true, true) && PlaybackSingleStep) {
        PlaybackSingleStep = 0;
        PlaybackPlaying = 0;
    }
}

bool EnterPlayback() {
    if (!IsPlaybackLogPlayable()) return false;
    AppMode = ModePlayback;
    PlaybackPlaying = PlaybackSingleStep = PlaybackRightClick = 0;
    SaveUndoSnapshot();
    g_gameForce = CurrentForce;
    CurrentForce = 12 - PlaybackEvents[0].Type;
    RewindPlayback(true);
    return true;
}

void LeavePlayback() {
    PlaybackPlaying = PlaybackSingleStep = 0;
    AppMode = ModeGame;
    // Silently: leaving the viewer is no undo of the player's, so nothing is added to the log.
    UndoLastAction(false);
}

void RunPlayback() {
    // A log that does not start with a turn marker was not recorded by a turn: nothing to show.
    if (!IsPlaybackLogPlayable()) return;
    const int32_t force = CurrentForce;
    BeginPlaybackScreen();
    EnterPlayback();
    RunPlaybackLoop();
    EndPlaybackScreen();
    LeavePlayback();
    CurrentForce = force;
}

int32_t SaveGameFromPlayback() {
    // Without the tables as loaded there is no game to save: only the viewer's board.
    if (AppMode != ModePlayback || !UndoSnapshotValid) return 0;
    const uint32_t cursor = PlaybackCursor;
    const int32_t playing = PlaybackPlaying, singleStep = PlaybackSingleStep, viewer = CurrentForce;
    PlaybackPlaying = PlaybackSingleStep = 0;
    UndoLastAction(false);
    CurrentForce = g_gameForce;
    // Saved as the game's own save is, and tracked as one.
    AppMode = ModeGame;
    const uint32_t started = PbemRecord.pbemStarted, turnFlag = HeadRecord.pbemTurnFlag;
    const int32_t saved = SaveGameCommand(1);
    // The saved game carries the words of a saved game; the game in memory goes on as loaded.
    PbemRecord.pbemStarted = started;
    HeadRecord.pbemTurnFlag = turnFlag;
    AppMode = ModePlayback;
    CurrentForce = viewer;
    SaveUndoSnapshot();
    RewindPlayback(false);
    ReplayQuietlyTo(cursor);
    PlaybackPlaying = playing;
    PlaybackSingleStep = singleStep;
    PresentAll();
    return saved;
}

// Taking and undoing the one-level undo snapshot.
#include "engine/editing/UndoCommands.h"

#include "core/ProgramState.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "services/MapView.h"
#include "services/Opponent.h"
#include "services/Widgets.h"
#include "state/MapGrid.h"
#include "state/PlaybackLog.h"
#include "state/ScenarioValues.h"
#include "state/UndoSnapshot.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"

void SaveUndoSnapshot() {
    const MapHex highlight = HighlightHex();
    StoreUndoSnapshot(highlight.x, highlight.y);
}

bool UndoLastAction(bool showMessages) {
    // Only a valid snapshot is restored, also on the silent way back from the playback screen.
    if (!UndoSnapshotValid) {
        if (showMessages) ShowHelpLine(Text(TextId::CanNotUndoLastAction), FontSmall, 0, HelpLineUpper);
        return false;
    }
    if (showMessages) ShowHelpLine(Text(TextId::UndoingLastActionPleaseWait), FontSmall, 0, HelpLineUpper);
    SetBusyCursor(true);
    const std::optional<RestoredUndo> restored = RestoreUndoSnapshot();
    if (!restored) {  // the snapshot was found valid above, so this is not reached
        SetBusyCursor(false);
        return false;
    }
    SetHighlightHex(restored->highlightX, restored->highlightY);
    // The editors' tables put back may hold other strengths: their scale follows them, as the
    // file saved and opened again would have it. In play the scale stays as play began.
    if (AppMode == ModeScenarioEditor || AppMode == ModeForceEditor || AppMode == ModeDeploymentEditor)
        UpdateStrengthScale();
    if (showMessages) {
        RedrawMapView(8);
        // The unit box shows the unit as it is again: its place, status and movement put back.
        if (AppMode == ModeGame || AppMode == ModeDeploymentEditor) RedrawUnitBox(static_cast<int32_t>(CurrentUnit));
        if (!IsComputerPlayerRunning())
            ShowHelpLine(Text(TextId::LastActionHasBeenUndone), FontSmall, 0, HelpLineUpper);
        PresentAll();
        PlaybackEventCount = restored->playbackEventCount;
        RecordPlaybackEvent(PlaybackUndo, NoUnit, 0, NoHex, NoHex, 0, NoHex, NoHex, 0, NoUnit);
    }
    SetBusyCursor(false);
    return true;
}

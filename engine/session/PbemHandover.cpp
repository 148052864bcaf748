// PBEM hand-over.
#include "engine/session/PbemHandover.h"

#include "core/PasswordPrompt.h"
#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "platform/posix/Resources.h"
#include "services/Files.h"
#include "services/MapView.h"
#include "services/Shell.h"
#include "services/Widgets.h"
#include "state/Calendar.h"
#include "state/MapGrid.h"
#include "state/PlaybackLog.h"
#include "state/ScenarioHeader.h"
#include "state/ScenarioValues.h"
#include "state/UndoSnapshot.h"
#include "state/UnitTable.h"

namespace {

constexpr int kSaveAttempts = 4;

void RecordTurnEvent(uint8_t type) { RecordPlaybackEvent(type, NoUnit, 0, NoHex, NoHex, 0, NoHex, NoHex, 0, NoUnit); }

void EndScenarioFlags() {
    UndoSnapshotValid = 0;
    ScenarioEnded = 1;
    HeadRecord.pbemTurnFlag = 0;
}

void AskForTheTurnFile() {
    ShowHelpLine(Text(TextId::EmptyHelp), FontSmall, 0, HelpLineUpper);
    ShowHelpLine(Text(TextId::PleaseSaveAPbemFileForYourOpponent), FontSmall, 0, HelpLineLower);
}

void ShowHandoverPanel(int32_t kind) {
    DrawPbemHandoverPanel(kind);
    RunPbemPanelLoop();
    RestoreGameMenu();
}

}  // namespace

bool SavePbemTurnFile() {
    for (;;) {
        for (int attempt = 0; attempt < kSaveAttempts; ++attempt) {
            if (SaveGameCommand(3)) return true;
            // A dialog ended by a menu command or the window's end was not cancelled by the
            // player: the asking ends, and the command is carried out.
            if (!LastBoxAnswered()) return false;
        }
        // Without the file the opponent cannot go on: going on without it is the player's choice,
        // never what a cancelled dialog or a full disk decides. A command or the window's end
        // that ends the question ends the asking too, which would otherwise never end.
        const int answer = ModalChoiceBox(Text(TextId::PbemFileNotSaved), Text(TextId::ThePbemFileForYourOpponentWasNot),
                                          {Text(TextId::TryAgain), Text(TextId::GoOnWithoutIt)});
        if (answer != 1) return false;
    }
}

void PbemSaveForOpponent(int32_t kind) {
    if (kind == 0 || kind == 1) {
        PbemRecord.pbemStarted = 1;
        HeadRecord.pbemTurnFlag = 1;
    } else {
        ScenarioEnded = 1;
        HeadRecord.pbemTurnFlag = 0;
    }
    if (kind == 1 && Calendar.lastTurn <= Calendar.currentTurn) {
        const int32_t roll = RandomInRange(1, 100);
        if (roll <= 50 && GameOptionFlags[OptionScenarioVariability]) ++Calendar.lastTurn;
        else kind = 2;
    }
    if (kind == 1) {
        RecordTurnEvent(PlaybackEndOfTurn);
    } else if (kind == 2 || kind == 3) {
        RecordTurnEvent(PlaybackEndOfScenario);
        EndScenarioFlags();
    }
    AskForTheTurnFile();
    PbemRecord.handoverKind = static_cast<uint32_t>(kind);
    SavePbemTurnFile();
    ShowHandoverPanel(kind);
    if (kind == 2) {
        EndScenarioFlags();
        PostToMainWindow(MainWindowRequest::EndOfScenario);
    } else if (kind == 3) {
        DrawScreenFrame();
        PresentAll();
    }
}

int32_t RunPbemHandover(int32_t kind) {
    if (AppMode != ModeGame || ScenarioEnded != 0 || GameTypeLetter != 'y') return 0;
    if (const ResourceMenu* menu = platform::LoadResourceMenu(ResourceModule, "LOADGAME_MENU")) SetMainMenu(menu);
    if (kind < 0 || kind > 3) return 0;
    PbemSaveForOpponent(kind);
    return 1;
}

int32_t AskOpponentPassword() {
    if (AppMode != ModeGame || ScenarioEnded != 0 || GameTypeLetter != 'y') return 1;
    const int opponent = CurrentForce == 0 ? 1 : 0;
    PbemRecord.passwords[opponent][PbemPasswordBytes - 1] = 0;
    // Each wrong try is told with the tries left; none left, the scenario simply goes on.
    // Not given (the entry ended by a command), the scenario goes on as well.
    if (AskPasswordWithTries(PbemPasswordTitle(opponent).c_str(),
                             Text(TextId::PleaseEnterYourOpponentsPassword16CharactersMax),
                             PbemRecord.passwords[opponent], true) != PasswordAnswer::Right)
        return 0;
    // The right password ends the scenario by agreement: the hand-over of kind 3.
    PbemSaveForOpponent(3);
    return 1;
}

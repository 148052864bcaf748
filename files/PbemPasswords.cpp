// PBEM password prompts and the reload warning.
#include "files/PbemPasswords.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/PasswordPrompt.h"
#include "core/ProgramState.h"
#include "core/StartupSwitches.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "files/ScenarioRecords.h"
#include "services/Shell.h"
#include "services/Widgets.h"
#include "state/ScenarioValues.h"

namespace {

constexpr int32_t kPasswordChars = PbemPasswordBytes - 1;

bool ValidForce(int force) { return force == 0 || force == 1; }

}  // namespace

bool PbemRulesApply() {
    return (AppMode == ModeGame || AppMode == ModeEntryScreen) && ScenarioEnded == 0 && GameTypeLetter == 'y';
}

int32_t AskNewPbemPassword(int force) {
    if (!ValidForce(force)) return 0;
    char* password = PbemRecord.passwords[force];
    for (;;) {
        std::memset(password, 0, PbemPasswordBytes);
        PasswordEntryBox(PbemPasswordTitle(force).c_str(), Text(TextId::PleaseEnterAPbemNewPassword16Characters),
                         password, kPasswordChars);
        password[kPasswordChars] = 0;
        // An entry or a question ended by a menu command or the window's end gives no password:
        // the asking ends as "Cancel and exit" ends it, and nothing half typed is kept.
        int answer = 0;
        if (LastBoxAnswered()) {
            const std::string title = std::string("\"") + password + "\"";
            answer = ModalChoiceBox(title.c_str(), Text(TextId::DoYouWishToUseThisPassword),
                                    {Text(TextId::CancelAndExit), Text(TextId::YesUseIt), Text(TextId::NoGetAnother)});
        }
        if (answer == 3) continue;
        if (answer == 0) std::memset(password, 0, PbemPasswordBytes);
        PbemRecord.passwordSet[force] = answer == 2 ? 1 : 0;
        return static_cast<int32_t>(PbemRecord.passwordSet[force]);
    }
}

int32_t AskPlayerPbemPassword(int force) {
    if (PbemRecord.pbemStarted == 0) return 1;
    if (!ValidForce(force)) return 0;
    PbemRecord.passwords[force][kPasswordChars] = 0;
    const std::string title = PbemPasswordTitle(force);
    const PasswordAnswer answer = AskPasswordWithTries(
        title.c_str(), Text(TextId::PleaseEnterYourPbemPassword16CharactersMax), PbemRecord.passwords[force], false);
    if (answer == PasswordAnswer::Right) return 1;
    // Not given (the entry ended by a menu command or the window's end): refused as a cancel is,
    // with no word of a wrong password; the caller unloads the file and the window takes the command.
    if (answer == PasswordAnswer::NotGiven) return 0;
    // The window does not vanish unexplained: the player learns why the program ends.
    ModalMessageBox(title.c_str(), Text(TextId::WrongPasswordProgramCloses), {Text(TextId::Continue)});
    PostToMainWindow(MainWindowRequest::Close);
    return 0;
}

int32_t AskPbemPassword(int32_t kind) {
    if (!PbemRulesApply() || kind == 1) return 1;
    // Nothing of the game may show behind the password box.
    BlankWindow();
    if (kind == 3) {
        // The file was saved by the player who just moved; the other one opens it.
        const int force = 1 - CurrentForce;
        if (!ValidForce(force)) return 0;
        return PbemRecord.passwordSet[force] == 1 ? AskPlayerPbemPassword(force) : AskNewPbemPassword(force);
    }
    return AskNewPbemPassword(static_cast<int>(ScenarioHeader.firstForce));
}

void WarnPbemReloads() {
    if (!PbemRulesApply() || PbemRecord.passwordSet[0] != 1) return;
    const char digit = PbemRecord.reloadTag[0];
    if (digit < '1' || digit > '9') return;
    char text[TextSlotBytes + 8];
    std::snprintf(text, sizeof text, TextFormat(TextId::ReloadsFormat), digit);
    ModalMessageBox(Text(TextId::Reloads), text, {Text(TextId::Continue)});
}

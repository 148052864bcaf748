// Play modes.
#include "engine/session/GameType.h"

#include "core/StartupSwitches.h"

namespace {

bool IsPlayMode(char letter) { return letter >= 'u' && letter <= 'y'; }

}  // namespace

char NextGameTypeLetter(char letter, bool complete) {
    if (!IsPlayMode(letter)) letter = 'y';
    char next = letter == 'y' ? 'u' : static_cast<char>(letter + 1);
    // The computer cannot be trusted with an incomplete scenario: only human play is offered.
    if (!complete && next < 'x') next = 'x';
    return next;
}

int32_t ComputerPlayerSettingFor(char letter) {
    switch (letter) {
        case 'u': return 0;
        case 'v': return 1;
        case 'w': return 3;
        default: return 2;
    }
}

void SetPlayMode(char letter) {
    if (!IsPlayMode(letter)) letter = 'x';
    GameTypeLetter = letter;
    ComputerPlayerSetting = ComputerPlayerSettingFor(letter);
}

// The password prompt with its tries.
#include "core/PasswordPrompt.h"

#include <cstdio>
#include <cstring>

#include "core/TextIds.h"
#include "core/TextTable.h"
#include "services/Widgets.h"

namespace {

constexpr int PasswordChars = 16;

}  // namespace

// With three tries the first two misses tell 2 and 1 left; the third tells 0 left, or leaves the
// loop untold when tellLastTry is off. A null password leaves expected empty.
PasswordAnswer AskPasswordWithTries(const char* title, const char* prompt, const char* password, bool tellLastTry) {
    // A password from a file is held to its 16 characters before it is compared.
    char expected[PasswordChars + 1] = {};
    // strnlen reads no further than 16 bytes, so the password needs no terminator; the 17th byte
    // of the zeroed buffer supplies it.
    if (password) std::memcpy(expected, password, strnlen(password, PasswordChars));
    for (int attempt = 1; attempt <= PasswordTries; ++attempt) {
        char entry[PasswordChars + 1] = {};
        PasswordEntryBox(title, prompt, entry, PasswordChars);
        if (!LastBoxAnswered()) return PasswordAnswer::NotGiven;
        entry[PasswordChars] = 0;
        if (std::strcmp(entry, expected) == 0) return PasswordAnswer::Right;
        if (attempt == PasswordTries && !tellLastTry) break;
        char text[128];
        std::snprintf(text, sizeof text, TextFormat(TextId::WrongPasswordTriesLeft), PasswordTries - attempt);
        ModalMessageBox(title, text, {Text(TextId::Continue)});
    }
    return PasswordAnswer::Wrong;
}

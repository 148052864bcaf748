// Starting the companion program in place of this one.
#include "files/CompanionRestart.h"

#include <unistd.h>

#include <cstring>

#include "core/DataFolders.h"
#include "core/StartupSwitches.h"

char CompanionFilePath[260];

std::vector<std::string> CompanionArguments() {
    // A letter outside 'u'..'y' counts as 'x', which keeps the digit within 0..4: 'u' gives "p0",
    // a stray 'a' gives "p3".
    const char letter = GameTypeLetter >= 'u' && GameTypeLetter <= 'y' ? GameTypeLetter : 'x';
    const std::string gameType = std::string("p") + static_cast<char>('0' + (letter - 'u'));
    std::vector<std::string> args = {DataFolder + "/Vardane 300 XV", std::string(CompanionFilePath, strnlen(CompanionFilePath, sizeof CompanionFilePath))};
    if (LogSwitch) args.push_back("qenzlog");
    args.push_back("restart300");
    args.push_back(gameType);
    return args;
}

int RestartInCompanionProgram() {
    const std::vector<std::string> args = CompanionArguments();
    std::vector<char*> argv;
    // The pointers borrow the strings of args, which must stay unchanged until execv has run.
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(args[0].c_str(), argv.data());
    // Reached only when execv failed, since a successful call does not return.
    return -1;
}

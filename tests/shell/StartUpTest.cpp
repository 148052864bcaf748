// The program's command line at start-up: file names taken from where the program was started,
// and a named file that does not exist reported in the log and on stderr.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DataFolders.h"
#include "core/ProgramLog.h"
#include "core/StartupSwitches.h"
#include "shell/StartUp.h"
#include "tests/kit/ScratchFolder.h"

namespace {

// Puts a program name in front of the words, as argv has it; the expected lists lack it, so the
// result starts at the second element. The array has no closing null pointer, so only the count
// marks its end.
std::vector<std::string> Arguments(std::vector<const char*> words, const std::string& startFolder) {
    words.insert(words.begin(), "vardane3");
    return CommandLineArguments(static_cast<int>(words.size()), const_cast<char**>(words.data()), startFolder);
}

TEST(CommandLineTest, FileNamesAreTakenFromTheStartFolderAndSwitchWordsStand) {
    // "norandom" and "qenzlogs" both lack an extension, yet only the second is joined to the
    // folder: a switch word must match to stand.
    const std::vector<std::string> expected = {"/home/ann/Varn Crossing.sce", "norandom", "/games/turn.pbl",
                                               "/home/ann/saves/game.sal", "/home/ann/qenzlogs"};
    EXPECT_EQ(Arguments({"Varn Crossing.sce", "norandom", "/games/turn.pbl", "saves/game.sal", "qenzlogs"}, "/home/ann"),
              expected);
    // Without a start folder nothing can be joined: the names stand as given.
    EXPECT_EQ(Arguments({"game.sal", "p4"}, ""), (std::vector<std::string>{"game.sal", "p4"}));
    // The program's path is quoted even without a space; of the arguments only the one with a
    // space is.
    EXPECT_EQ(JoinCommandLine("/opt/v3/vardane3", expected),
              "\"/opt/v3/vardane3\" \"/home/ann/Varn Crossing.sce\" norandom /games/turn.pbl "
              "/home/ann/saves/game.sal /home/ann/qenzlogs");
}

TEST(CommandLineTest, AMissingFileIsToldInTheLogAndOnStderr) {
    ScratchFolder folder;
    const std::string here = folder.Write("Here.sce", "x");
    folder.MakeFolder("Saves");
    // Both globals outlive the test, so they are kept here and put back before the checks.
    const std::string savedDataFolder = DataFolder;
    const int32_t savedLogSwitch = LogSwitch;
    DataFolder = folder.Path();
    LogSwitch = 1;
    OpenLogFile();

    testing::internal::CaptureStderr();
    // Four names give 2: Here.sce exists, "qenzlog" passes as a switch word, and the missing file
    // and the folder count.
    const int missing =
        ReportMissingCommandLineFiles({here, "qenzlog", folder.File("Gone.sce"), folder.File("Saves")});
    const std::string told = testing::internal::GetCapturedStderr();
    // Closed before the read below, so that no buffered line is missed.
    CloseLogFile();
    LogSwitch = savedLogSwitch;
    DataFolder = savedDataFolder;

    EXPECT_EQ(missing, 2) << "a folder is no file to open";
    EXPECT_EQ(told, "vardane3: " + folder.File("Gone.sce") + ": no such file\nvardane3: " + folder.File("Saves") +
                        ": no such file\n");
    const std::string log = folder.Read("qenz_log.txt");
    // Log lines end in CR LF, those on stderr in a bare LF.
    EXPECT_NE(log.find("Command-line file not found: " + folder.File("Gone.sce") + "\r\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("Here.sce"), std::string::npos) << log;
}

}  // namespace

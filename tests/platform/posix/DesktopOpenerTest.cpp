// The desktop's opener as the search path finds it: none there, one that gives up, one that takes
// the file (and is handed it whole, spaces and all), one that goes on running.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "platform/posix/DesktopOpener.h"
#include "tests/kit/ScratchFolder.h"

namespace {

class DesktopOpenerTest : public testing::Test {
protected:
    void SetUp() override {
        const char* path = std::getenv("PATH");
        keptPath_ = path ? path : "";
        folder_.MakeFolder("bin");
        // Only the scratch folder is searched: whatever this machine has installed is not found.
        setenv("PATH", folder_.File("bin").c_str(), 1);
    }
    void TearDown() override { setenv("PATH", keptPath_.c_str(), 1); }

    void InstallOpener(const std::string& body) {
        const std::string file = folder_.Write("bin/xdg-open", "#!/bin/sh\n" + body + "\n");
        ASSERT_EQ(chmod(file.c_str(), 0755), 0);
    }

    ScratchFolder folder_;
    std::string keptPath_;
};

TEST_F(DesktopOpenerTest, WithoutAnOpenerNothingIsTaken) {
    EXPECT_FALSE(platform::OpenWithDesktopOpener("/data/vardane xv help.html"));
    // A file of the name that cannot be run is no opener either.
    const std::string file = folder_.Write("bin/xdg-open", "#!/bin/sh\nexit 0\n");
    ASSERT_EQ(chmod(file.c_str(), 0644), 0);
    EXPECT_FALSE(platform::OpenWithDesktopOpener("/data/vardane xv help.html"));
}

TEST_F(DesktopOpenerTest, TheOpenersAnswerDecides) {
    struct Case {
        std::string body;
        bool taken;
    };
    const std::string seen = folder_.File("seen.txt");
    const Case cases[] = {
        {"exit 3", false},  // a tool it needs is missing
        {"exit 4", false},  // nothing could open the file
        {"printf '%s' \"$1\" > '" + seen + "'; exit 0", true},
        // Still running after the moment it is given: a browser it waits for.
        {"/bin/sleep 4; exit 4", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        InstallOpener(c.body);
        EXPECT_EQ(platform::OpenWithDesktopOpener("/data/vardane xv help.html"), c.taken);
    }
    EXPECT_EQ(folder_.Read("seen.txt"), "/data/vardane xv help.html") << "the file handed over whole";
}

TEST_F(DesktopOpenerTest, AnEmptyTargetIsNeverHandedOver) {
    InstallOpener("exit 0");
    EXPECT_FALSE(platform::OpenWithDesktopOpener(""));
}

}  // namespace

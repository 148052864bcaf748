// Files written through a temporary beside them: the old file survives every failure, the new one
// keeps its permissions, and no temporary is left behind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>

#include "platform/posix/Files.h"
#include "tests/kit/ScratchFolder.h"

namespace {

// Drives CAtomicFile and both forms of WriteFileAtomically against real files in a scratch folder,
// then reads back the contents, the permission bits and what lies at the temporary's name. The
// first test covers writes that succeed, whole and in pieces; the second takes a table of failures
// through each way of calling. The failures are arranged on disk before the write, some by putting
// something at the target's name plus ".tmp~", so the tests depend on that exact suffix.
mode_t ModeOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

TEST(AtomicFileTest, AWholeWriteReplacesTheFileAndKeepsItsPermissions) {
    ScratchFolder folder;
    const std::string path = folder.Write("kept.txt", "old");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    // Starts at -1 so that the 0 checked below shows that a success sets the error too.
    int error = -1;
    ASSERT_TRUE(platform::WriteFileAtomically(path, "new text", 8, &error));
    EXPECT_EQ(error, 0);
    EXPECT_EQ(folder.Read("kept.txt"), "new text");
    EXPECT_EQ(ModeOf(path), 0640u);
    EXPECT_FALSE(folder.Exists("kept.txt.tmp~"));

    // Streamed in pieces.
    ASSERT_TRUE(platform::WriteFileAtomically(path, [](platform::CAtomicFile& f) {
        return f.Write("band 1,", 7) && f.Write("band 2", 6);
    }));
    EXPECT_EQ(folder.Read("kept.txt"), "band 1,band 2");
    EXPECT_EQ(ModeOf(path), 0640u);

    // A new file takes the permissions the process gives.
    const mode_t mask = ::umask(0022);
    // The mask set just above takes the bits 022 out of 0666, which gives the 0644 checked below.
    ASSERT_TRUE(platform::WriteFileAtomically(folder.File("fresh.txt"), "x", 1));
    ::umask(mask);
    EXPECT_EQ(ModeOf(folder.File("fresh.txt")), 0644u);
}

TEST(AtomicFileTest, AFailedWriteLeavesTheOldFileAndNoTemporary) {
    // A folder at the temporary's name cannot be opened for writing (EISDIR). A link from that
    // name to /dev/full opens, but on Linux its writes fail with ENOSPC.
    const struct {
        const char* name;
        std::function<void(const ScratchFolder&)> arrange;
        std::function<bool(platform::CAtomicFile&)> write;
        int error;  // the error number told, 0 where the writer gave up itself
    } cases[] = {
        {"no temporary file", [](const ScratchFolder& f) { f.MakeFolder("data.bin.tmp~"); },
         [](platform::CAtomicFile& w) { return w.Write("new", 3); }, EISDIR},
        {"a full disk",
         [](const ScratchFolder& f) { ASSERT_EQ(::symlink("/dev/full", f.File("data.bin.tmp~").c_str()), 0); },
         [](platform::CAtomicFile& w) { return w.Write(std::string(70000, 'x').data(), 70000); }, ENOSPC},
        {"the writer gives up", [](const ScratchFolder&) {},
         [](platform::CAtomicFile& w) { return w.Write("half", 4) && false; }, 0},
        {"the target is a folder", [](const ScratchFolder& f) { f.MakeFolder("data.bin/inside"); },
         [](platform::CAtomicFile& w) { return w.Write("new", 3); }, EISDIR},
    };
    for (const auto& c : cases) {
        enum Form { Object, Streamed, Whole };
        for (const Form form : {Object, Streamed, Whole}) {
            // Only a streaming writer can give up of itself.
            if (form == Whole && c.error == 0) continue;
            SCOPED_TRACE(std::string(c.name) + (form == Object     ? ", as an object"
                                                : form == Streamed ? ", streamed through the function"
                                                                   : ", whole through the function"));
            // Each form gets a fresh folder, so nothing one run arranges or leaves behind reaches
            // the next.
            ScratchFolder folder;
            // This case makes a folder at data.bin itself, so no old file may be written there
            // first.
            const bool folderTarget = std::string(c.name) == "the target is a folder";
            if (!folderTarget) folder.Write("data.bin", "old contents");
            c.arrange(folder);
            const std::string path = folder.File("data.bin");
            if (form == Object) {
                platform::CAtomicFile file(path);
                // The short circuit keeps the order: no write without an opened temporary, and no
                // commit after a write that failed or gave up.
                const bool written = file.Opened() && c.write(file);
                EXPECT_FALSE(written && file.Commit());
                EXPECT_EQ(file.ErrorCode(), c.error);
            } else if (form == Streamed) {
                EXPECT_FALSE(platform::WriteFileAtomically(path, c.write));
            } else {
                const std::string bytes(70000, 'x');
                int error = 0;
                EXPECT_FALSE(platform::WriteFileAtomically(path, bytes.data(), bytes.size(), &error));
                EXPECT_EQ(error, c.error);
            }
            if (!folderTarget) {
                EXPECT_EQ(folder.Read("data.bin"), "old contents");
            }
            // In the first case the temporary's name is the folder the case itself made, which
            // stays. The folder target shares its EISDIR but puts nothing at that name, so there
            // the check still holds.
            if (c.error != EISDIR || folderTarget) {
                EXPECT_FALSE(folder.Exists("data.bin.tmp~"));
            }
        }
    }
}

}  // namespace

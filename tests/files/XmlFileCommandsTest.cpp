// The XML side-file commands: their dialogs, a cancel, and a binary order of battle chosen by
// mistake in the OOB text reader.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "files/BinarySideFiles.h"
#include "files/ScenarioRecords.h"
#include "files/XmlFileCommands.h"
#include "services/headless/Headless.h"
#include "state/EventTable.h"
#include "tests/files/FilesTestKit.h"
#include "tests/files/SideXmlTestKit.h"

namespace {

// Drives the XML side-file commands through the headless services: a test queues the path the next
// file dialog will answer with, calls the command, then checks the recorded dialogs, message
// boxes, help lines and calls, or the file or tables it left. The commands work on the global
// scenario tables, so each test builds the sample scenario first. Queued answers are used up one
// per dialog, and a dialog that finds none counts as cancelled.
class XmlFileCommandsTest : public FilesTest {};

TEST_F(XmlFileCommandsTest, DialogsAndTheirFiles) {
    BuildSampleScenario();
    const struct {
        void (*command)();
        const char* title;
        const char* description;
        const char* initialName;
        const char* inFile;
    } commands[] = {
        {[] { DumpOobText(2); }, "Dump OOB text", "OOB Text Dumps", "Operation North.oob", "<OOB>"},
        {DumpEventsTextCommand, "Dump Event text", "Event Text Dumps", "Operation North Event.evt", "<EVENTS>"},
        {[] { SaveXmlMapCommand(); }, "Save Map", "XML Map Files", "Operation North.MML", "<MAP version"},
    };
    for (const auto& c : commands) {
        const std::string path = SideTempPath("out.xml");
        // The passes share one path, so the previous pass's file goes first; the text found below
        // can then only come from this command.
        std::remove(path.c_str());
        Headless().fileDialogs.clear();
        Headless().fileDialogAnswers.push_back(path);
        c.command();
        // Stops the test here on a wrong count, since the next line takes element 0.
        ASSERT_EQ(Headless().fileDialogs.size(), 1u) << c.title;
        const HeadlessFileDialog& d = Headless().fileDialogs[0];
        EXPECT_TRUE(d.save);
        EXPECT_EQ(d.title, c.title);
        EXPECT_NE(d.description.find(c.description), std::string::npos) << d.description;
        EXPECT_EQ(d.initialName, c.initialName);
        EXPECT_NE(ReadWholeFile(path).find(c.inFile), std::string::npos) << c.title;
    }
    // A cancelled save says so on the help line and writes nothing.
    Headless().helpLines.clear();
    // No answer is queued, as each pass above used its own.
    DumpEventsTextCommand();
    EXPECT_EQ(Headless().helpLines, std::vector<std::string>{"Failed to get save file name."});
}

TEST_F(XmlFileCommandsTest, ReadersTakeTheirFiles) {
    BuildSampleScenario();
    const std::string evt = SideTempPath("in.evt");
    WriteWholeFile(evt, "<EVENTS><EVENT ID=\"40\" TRIGGER=\"Turn\" EFFECT=\"Storms\"/></EVENTS>");
    Headless().fileDialogAnswers.push_back(evt);
    ReadEventsTextCommand();
    // IDs count from 1 and the table from 0, so ID 40 lands in entry 39; the effect's name is
    // stored as a number.
    EXPECT_EQ(EventTable[39].EFFECT, 5u);
    EXPECT_FALSE(Headless().fileDialogs.back().save);
    EXPECT_EQ(Headless().fileDialogs.back().title, "Read Event text");

    // ".oob" also names the binary standard order of battle: it is recognised, not parsed.
    const std::string oob = SideTempPath("standard.oob");
    ASSERT_EQ(SaveStandardOobSideFile(oob), 1);
    // Taken before the read, so any table the reader touches shows up as a difference.
    const SideTables before = SideTables::Take();
    Headless().messageBoxes.clear();
    Headless().fileDialogAnswers.push_back(oob);
    ReadOobText();
    EXPECT_TRUE(before.DifferFromLive().empty());
    EXPECT_EQ(BoxTitles(), std::vector<std::string>{"Read OOB text"});
}

TEST_F(XmlFileCommandsTest, ReadingOobTextEndsWithTheForcePanelsWhateverCameOfIt) {
    BuildSampleScenario();
    const std::string oob = SideTempPath("forces.oob");
    Headless().fileDialogAnswers.push_back(oob);
    // Writes the file that the second pass below reads, and uses up the queued answer so the first
    // pass is a cancel.
    DumpOobText(2);
    for (bool cancel : {true, false}) {
        // Cleared in each pass, so a count of 1 belongs to that read alone.
        Headless().calls.clear();
        if (!cancel) Headless().fileDialogAnswers.push_back(oob);
        ReadOobText();
        EXPECT_EQ(Headless().calls["RedrawForceEditorPanels"], 1) << cancel;
        EXPECT_EQ(Headless().calls["PresentAll"], 1) << cancel;
        EXPECT_EQ(Headless().calls["UpdateHoverHelp"], 1) << cancel;
    }
}

}  // namespace

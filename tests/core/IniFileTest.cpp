/*
 * Exercises CIniFile on real files in a scratch folder: values are read or set by key, section and
 * path, then the returned string or the whole file is compared. Whole files matter because a set
 * must change one line and leave comments, disabled lines, blank lines and order alone.
 */
#include <gtest/gtest.h>

#include "core/IniFile.h"
#include "tests/kit/ScratchFolder.h"

namespace {

TEST(IniFile, ReadsValuesThroughOddSpacingCommentsAndSections) {
    ScratchFolder dir;
    std::string path = dir.Write("fonts.ini",
                                 "; fonts and colours\r\n"
                                 "[Colours]\r\n"
                                 "  Text =  0xFFFFFF  \r\n"
                                 "#Back=0x000000\r\n"
                                 "\t[Fonts]\t\r\n"
                                 "Small=Sans = 8\r\n"
                                 "Text=other\r\n");
    CIniFile ini;
    // Text stands in both sections, so the section must match too; blanks around key, value and
    // header are trimmed.
    EXPECT_EQ(ini.IniGetValue("Text", "Colours", path), "0xFFFFFF");
    EXPECT_EQ(ini.IniGetValue("Small", "Fonts", path), "Sans = 8");  // split at the first '='
    EXPECT_EQ(ini.IniGetValue("Text", "Fonts", path), "other");
    EXPECT_EQ(ini.IniGetValue("Back", "Colours", path), "");  // disabled by '#'
    EXPECT_EQ(ini.IniGetValue("Missing", "Colours", path), "");
    EXPECT_EQ(ini.IniGetValue("Text", "Nowhere", path), "");
    EXPECT_EQ(ini.IniGetValue("Text", "Colours", dir.File("absent.ini")), "");
}

TEST(IniFile, SetValueKeepsCommentsAndDisabledLinesAndOrder) {
    ScratchFolder dir;
    std::string path = dir.Write("o.ini",
                                 "# Options of the game\n"
                                 "[Options]\n"
                                 "# pauses in battles\n"
                                 "nodelay=N\n"
                                 ";polog=Y\n"
                                 "\n"
                                 "[Other]\n"
                                 "a=1\n"
                                 "# the end\n");
    CIniFile ini;
    ASSERT_TRUE(ini.IniSetValue("nodelay", "Y", "Options", path));
    // Options has no qenzlog, so the line is added after the section's last non-blank line,
    // ;polog=Y, and the blank line still separates it from [Other].
    ASSERT_TRUE(ini.IniSetValue("qenzlog", "N", "Options", path));
    // A new section goes before the comment that closes the file, not after it.
    ASSERT_TRUE(ini.IniSetValue("b", "2", "New", path));
    EXPECT_EQ(dir.Read("o.ini"),
              "# Options of the game\n"
              "[Options]\n"
              "# pauses in battles\n"
              "nodelay=Y\n"
              ";polog=Y\n"
              "qenzlog=N\n"
              "\n"
              "[Other]\n"
              "a=1\n"
              "[New]\n"
              "b=2\n"
              "# the end\n");
}

TEST(IniFile, SetValueCreatesAMissingFile) {
    ScratchFolder dir;
    CIniFile ini;
    ASSERT_TRUE(ini.IniSetValue("k", "v", "S", dir.File("new.ini")));
    EXPECT_EQ(dir.Read("new.ini"), "[S]\nk=v\n");
    // Missing parent folders are not created: the set reports failure instead.
    EXPECT_FALSE(ini.IniSetValue("k", "v", "S", dir.File("no/such/folder/x.ini")));
}

TEST(IniFile, LoadSaveRoundTripIsStable) {
    ScratchFolder dir;
    // Holds a disabled key, a disabled header, a blank line and a section without keys; records
    // that dropped one of them would lose it on saving.
    const std::string text = "#c1\n[A]\nx=1\n#y=2\n;[B]\nz=3\n\n[C]\n";
    std::string path = dir.Write("r.ini", text);
    CIniFile ini;
    std::vector<IniRecord> records;
    ASSERT_TRUE(ini.IniLoad(path, records));
    ASSERT_TRUE(ini.IniSave(path, records));
    EXPECT_EQ(dir.Read("r.ini"), text);
    EXPECT_EQ(CIniFile::IniTrim(" \t x \r\n", " \t\n\r"), "x");
    EXPECT_EQ(CIniFile::IniTrim(" \t ", " \t\n\r"), "");
}

}  // namespace

namespace {

TEST(IniFile, ALineWithoutAKeyIsKeptButNamesNothing) {
    ScratchFolder dir;
    std::string path = dir.Write("k.ini", "[S]\n==\n= v\nk=1\n");
    CIniFile ini;
    // Split at its '=', the line "= v" has an empty key, yet asking for an empty key must not
    // return v.
    EXPECT_EQ(ini.IniGetValue("", "S", path), "");
    ASSERT_TRUE(ini.IniSetValue("k", "2", "S", path));
    EXPECT_EQ(dir.Read("k.ini"), "[S]\n==\n= v\nk=2\n");
}

}  // namespace

namespace {

TEST(IniFile, ANewKeyGoesIntoItsLiveSectionNotAfterADisabledHeaderOfTheSameName) {
    ScratchFolder dir;
    // The disabled header stands last: if it counted as Options, the new key would land below it,
    // where a reader is still in section Other.
    std::string path = dir.Write("d.ini", "[Options]\na=1\n[Other]\nx=1\n;[Options]\n");
    CIniFile ini;
    ASSERT_TRUE(ini.IniSetValue("nodelay", "Y", "Options", path));
    EXPECT_EQ(ini.IniGetValue("nodelay", "Options", path), "Y");
    EXPECT_EQ(ini.IniGetValue("nodelay", "Other", path), "");
    EXPECT_EQ(dir.Read("d.ini"), "[Options]\na=1\nnodelay=Y\n[Other]\nx=1\n;[Options]\n");
}

}  // namespace

// Value accessors with their defaults, and opening side files with the parse-error report.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "tests/kit/ScratchFolder.h"
#include "xmlParser/xmlParser.h"

namespace {

// Each attribute and child is one input for the tests below. The attribute a and the child v occur
// twice, to show that the first one wins.
XmlNode Unit() {
    static const char* const kDoc =
        "<UNIT a='12abc' b='' c=' -7' d e='x' f='99999999999' g='+5' h='-' i='-2147483648' "
        "k='0x1F' a='99'>"
        "<v>34</v><w/><t>  -3 apples </t><v>35</v><n>word</n>"
        "</UNIT>";
    XmlParseResult r;
    XmlNode unit = ParseXmlString(kDoc, nullptr, &r);
    // The check does not stop the function, since a fatal assertion can only be used where nothing
    // is returned.
    EXPECT_EQ(r.error, 0);
    return unit;
}

TEST(XmlValues, AttributeInt) {
    XmlNode unit = Unit();
    struct Case {
        const char* name;
        int32_t expected;
    };
    // The default stands only for an absent value. One that is there but has no digits counts as
    // 0, so b, h and e give 0 and not -1. For f the number is past 2147483647 and stops at that
    // limit, without wrapping. For k reading ends at the "x", after the 0.
    const Case cases[] = {
        {"a", 12},           // reading stops at the first other character; the first of two
        {"A", 12},           // names ignore case
        {"b", 0},            // empty value
        {"c", -7},           // leading blanks and a sign
        {"d", -1},           // no value: the default
        {"missing", -1},
        {"f", INT32_MAX},    // held to 32 bits
        {"g", 5},
        {"h", 0},            // no digits
        {"i", INT32_MIN},
        {"k", 0},            // decimal only
        {"e", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(XmlAttributeInt(unit, c.name, -1), c.expected) << c.name;
    EXPECT_EQ(XmlAttributeInt(XmlEmptyNode(), "a", 42), 42);
}

TEST(XmlValues, AttributeText) {
    XmlNode unit = Unit();
    const char* def = "default";
    struct Case {
        const char* name;
        const char* expected;
    };
    const Case cases[] = {{"e", "x"}, {"a", "12abc"}, {"b", ""}, {"d", def}, {"missing", def}};
    for (const Case& c : cases) EXPECT_STREQ(XmlAttributeText(unit, c.name, def), c.expected) << c.name;
    // Pointers are compared here, not texts: the caller gets back the very default it passed in,
    // so that default must live as long as the result is used.
    EXPECT_EQ(XmlAttributeText(XmlEmptyNode(), "e", def), def);
}

TEST(XmlValues, ChildIntAndText) {
    XmlNode unit = Unit();
    struct Case {
        const char* name;
        int32_t number;
        const char* text;
    };
    // The number is read from the child's text by the same rules as for attributes: "-3 apples"
    // gives -3 and "word" gives 0. The child w exists but has no text, so it is treated like a
    // missing one.
    const Case cases[] = {
        {"v", 34, "34"},            // the first child of the name
        {"V", 34, "34"},
        {"t", -3, "-3 apples"},     // leading blanks never reach a text
        {"n", 0, "word"},
        {"w", -1, "default"},       // a child without text: the default
        {"missing", -1, "default"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(XmlChildInt(unit, c.name, -1), c.number) << c.name;
        EXPECT_STREQ(XmlChildText(unit, c.name, "default"), c.text) << c.name;
    }
    EXPECT_EQ(XmlChildInt(XmlEmptyNode(), "v", 9), 9);
}

// ---------------------------------------------------------------------------------------
// OpenXmlFile

struct Report {
    // The strings are copied, so the tests can read them after the hook has returned.
    std::string caption;
    std::string message;
};

class XmlOpen : public testing::Test {
protected:
    void SetUp() override {
        SetXmlCharacterMode(true);
        // The hook keeps a pointer to this fixture, so it must not stay installed after the test.
        // The hook it replaces is kept for that.
        previous_ = SetXmlParseErrorHook([this](const char* caption, const char* message) {
            reports_.push_back(Report{caption, message});
        });
    }
    void TearDown() override {
        // Must run before the fixture is destroyed, or a later parse error would call into a dead
        // object. The mode is reset too, since opening a file can change it.
        SetXmlParseErrorHook(previous_);
        SetXmlCharacterMode(true);
    }
    ScratchFolder dir_;
    std::vector<Report> reports_;

private:
    XmlParseErrorHook previous_;
};

TEST_F(XmlOpen, ReadsTheFirstTagsElement) {
    const std::string path =
        dir_.Write("m.mml", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<MAP version=\"100\">\r\n"
                            "\t<CELL loc=\"0,0\" b=\"/1/2\"/>\r\n</MAP>\r\n");
    XmlParseResult r;
    // The mark and the declaration are passed over and MAP itself is returned. A clean file must
    // not call the hook.
    XmlNode map = OpenXmlFile(path.c_str(), "MAP", &r);
    EXPECT_EQ(r.error, 0);
    EXPECT_TRUE(reports_.empty());
    EXPECT_STREQ(XmlNodeName(map), "MAP");
    EXPECT_STREQ(XmlAttributeText(XmlChildByName(map, "CELL"), "b", ""), "/1/2");
}

TEST_F(XmlOpen, FailuresAreReportedAndGiveNoTree) {
    struct Case {
        const char* file;
        const char* contents;  // null: no such file
        int error;
        const char* tail;      // what the message says after the file name
    };
    const Case cases[] = {
        {"none.oob", nullptr, XmlErrorFileNotFound, "Error: File not found\nAt line 0, column 0.\n"},
        {"empty.oob", "", XmlErrorNoData, "Error: No XML data\nAt line 0, column 0.\n"},
        {"other.oob", "<EVENTS/>", XmlErrorFirstTagNotFound,
         "Error: First Tag not found\nAt line 0, column 0.\nFirst Tag should be 'OOB'.\n"},
        // A mismatched end tag is no warning here: the file is not what a writer makes.
        {"mismatch.oob", "<OOB>\n<FORCE>\n</OOB>", XmlWarningUnmatchedEndTag,
         "Warning: Unmatched end tag\nAt line 3, column 7.\n"},
        {"entity.oob", "<OOB>\n  <FORCE NAME='&x;'/>\n</OOB>", XmlErrorUnknownEntity,
         "Error: Unknown character entity\nAt line 2, column 16.\n"},
    };
    for (const Case& c : cases) {
        // The list is emptied for each case, so the count of one below shows that every failure is
        // reported exactly once.
        reports_.clear();
        const std::string path = c.contents ? dir_.Write(c.file, c.contents) : dir_.File(c.file);
        XmlParseResult r;
        XmlNode tree = OpenXmlFile(path.c_str(), "OOB", &r);
        // ParseXmlString hands out a tree along with the end-tag warning. OpenXmlFile drops it, so
        // its callers never work on a repaired file.
        EXPECT_TRUE(tree.IsEmpty()) << c.file;
        EXPECT_EQ(r.error, c.error) << c.file;
        ASSERT_EQ(reports_.size(), 1u) << c.file;
        EXPECT_EQ(reports_[0].caption, "XML Parsing error");
        EXPECT_EQ(reports_[0].message, "XML Parsing error inside file '" + path + "'.\n" + c.tail) << c.file;
    }
}

TEST_F(XmlOpen, CharacterModeFollowsTheFile) {
    // The literal is split after the hex escape because the "f" that follows would otherwise be
    // read as another hex digit.
    const std::string latin =
        dir_.Write("l.eqp", "<?xml version=\"1.0\" encoding=\"windows-1252\"?><MERO_EXE><N>D\xE9" "fense</N></MERO_EXE>");
    XmlNode db = OpenXmlFile(latin.c_str(), "MERO_EXE");
    EXPECT_FALSE(XmlCharacterModeIsUtf8());
    EXPECT_STREQ(XmlChildText(db, "N", ""), "D\xE9" "fense");  // the bytes as they stand

    const std::string utf8 = dir_.Write("u.eqp", "\xEF\xBB\xBF<MERO_EXE><N>D\xC3\xA9" "fense &#233;</N></MERO_EXE>");
    // The file before left single-byte mode on, so this open has to switch back by itself. The
    // reference is then decoded to the same two bytes as the character written out.
    db = OpenXmlFile(utf8.c_str(), "MERO_EXE");
    EXPECT_TRUE(XmlCharacterModeIsUtf8());
    EXPECT_STREQ(XmlChildText(db, "N", ""), "D\xC3\xA9" "fense \xC3\xA9");

    // A file that cannot be opened leaves the mode as it was.
    SetXmlCharacterMode(false);
    OpenXmlFile(dir_.File("missing.eqp").c_str(), "MERO_EXE");
    EXPECT_FALSE(XmlCharacterModeIsUtf8());
}

TEST(XmlOpenDefault, WithoutAHookTheCallerGetsTheErrorBack) {
    // The earlier hook is kept and put back at the end, because the setting outlives this test.
    XmlParseErrorHook none = SetXmlParseErrorHook(nullptr);
    ScratchFolder dir;
    XmlParseResult r;
    XmlNode tree = OpenXmlFile(dir.File("missing.oob").c_str(), "OOB", &r);  // reported on stderr
    EXPECT_TRUE(tree.IsEmpty());
    EXPECT_EQ(r.error, XmlErrorFileNotFound);
    SetXmlParseErrorHook(none);
}

TEST(XmlOpenDefault, ReportText) {
    XmlParseResult r{XmlErrorUnmatchedClearTagEnd, 12, 3};
    // The expected tag is passed in but not named in the text, as that line belongs to the "first
    // tag not found" error alone.
    EXPECT_EQ(FormatXmlParseError("a/b.evt", "EVENTS", r),
              "XML Parsing error inside file 'a/b.evt'.\nError: Unmatched clear tag end\nAt line 12, column 3.\n");
    EXPECT_EQ(XmlParseErrorExitCode, 255);
}

}  // namespace

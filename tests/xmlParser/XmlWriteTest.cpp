// The writer: the exact text form, escaping, the file bytes, write failures, and that what
// is written reads back to the same tree.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/kit/ScratchFolder.h"
#include "tests/xmlParser/XmlTestKit.h"
#include "xmlParser/xmlParser.h"

namespace {

// The fixture body is empty, so whatever set-up the tests rely on comes from XmlUtf8Test; the
// class gives them their own suite name.
class XmlWrite : public XmlUtf8Test {};

// The UTF-8 byte-order mark, three bytes. The size sum in the file replacing test counts it as the
// 3 at the start of each write.
const std::string kBom = "\xEF\xBB\xBF";

TEST_F(XmlWrite, TextFormOfBuiltTrees) {
    XmlNode plain = CreateXmlTopNode("a");
    EXPECT_EQ(WriteXmlNodeText(plain), "<a/>\n");

    XmlNode attributes = CreateXmlTopNode("a");
    AddXmlAttribute(attributes, "x", "1");
    // A null value and an empty one are different things: null writes the bare name y, while the
    // empty string below writes z="".
    AddXmlAttribute(attributes, "y", nullptr);  // without value
    AddXmlAttribute(attributes, "", "lost");    // an empty name writes nothing
    AddXmlAttribute(attributes, "z", "");
    EXPECT_EQ(WriteXmlNodeText(attributes), "<a x=\"1\" y z=\"\"/>\n");

    XmlNode escaped = CreateXmlTopNode("a");
    // The literal is split after \xA9 because a hex escape takes in all the hex digits that
    // follow; the f and e of "fense" would otherwise become part of it.
    AddXmlAttribute(escaped, "v", "<&>\"' D\xC3\xA9" "fense");
    EXPECT_EQ(WriteXmlNodeText(escaped), "<a v=\"&lt;&amp;&gt;&quot;&apos; D\xC3\xA9" "fense\"/>\n");

    XmlNode oob = CreateXmlTopNode("OOB");
    XmlNode force = AddXmlChild(oob, "FORCE");
    AddXmlAttribute(force, "ID", "1");
    // The attribute is set through the handle that AddXmlChild returns, with no step to put the
    // child back, yet it shows in the parent's text: a handle refers to the node inside the tree.
    AddXmlAttribute(AddXmlChild(force, "UNIT"), "ID", "7");
    AddXmlChild(oob, "FORCE");
    EXPECT_EQ(WriteXmlNodeText(oob),
              "<OOB>\n"
              "\t<FORCE ID=\"1\">\n"
              "\t\t<UNIT ID=\"7\"/>\n"
              "\t</FORCE>\n"
              "\t<FORCE/>\n"
              "</OOB>\n");
    // An empty node gives no text at all, not even a line end.
    EXPECT_EQ(WriteXmlNodeText(XmlEmptyNode()), "");
    EXPECT_TRUE(AddXmlChild(oob, "").IsEmpty());  // an element needs a name
}

TEST_F(XmlWrite, TextFormOfParsedTrees) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Each input goes through the reader first, so a row fixes reader and writer together. The
    // output is in the writer's own layout: one item per line, a tab per depth, double quotes
    // around values.
    const Case cases[] = {
        {"<a>hi<b/><!--c--><![CDATA[<x>]]></a>", "<a>\n\thi\n\t<b/>\n\t<!--c-->\n\t<![CDATA[<x>]]>\n</a>\n"},
        {"<a>x &lt; y</a>", "<a>\n\tx &lt; y\n</a>\n"},
        // A declaration has no end tag; what follows it stays at its depth.
        {"<?xml v=\"1\"?><a/>", "<?xml v=\"1\"?>\n<a/>\n"},
        {"<a><?pi?><b/></a>", "<a>\n\t<?pi?>\n\t<b/>\n</a>\n"},
        // Several items on top: the nameless root writes only its content.
        {"<!--h--><a/>", "<!--h-->\n<a/>\n"},
        // Blanks at the ends of a text would be lost on reading: written as references.
        {"<a>&#32;x&#9;</a>", "<a>\n\t&#32;x&#9;\n</a>\n"},
        // "<PRE>" would read back as a raw section.
        {"<PRE ><b/></PRE>", "<PRE >\n\t<b/>\n</PRE>\n"},
        {"<pre x='1'><b/></pre>", "<pre x=\"1\">\n\t<b/>\n</pre>\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(WriteXmlNodeText(MustParse(c.in)), c.out) << c.in;
}

// Writing, reading back and writing again gives the same text, and the values survive.
TEST_F(XmlWrite, WhatIsWrittenReadsBackTheSame) {
    // The checks after the loop pick docs[0] and docs[1] by position, so new documents belong
    // further down the list.
    const char* docs[] = {
        "<OOB><FORCE ID='1' NAME='a &lt; b &amp; c'><UNIT ID=1 X=\"10\"/></FORCE></OOB>",
        "<a v=\"  spaced  \" w='\t'>  &#10;line one\nline two&#13;  </a>",
        "<?xml version='1.0'?><!-- c --><a>x<b/>y<![CDATA[ raw & ]]></a>",
        "<a><PRE ><i>x</i></PRE><Script ><!-- s --></Script ></a>",
        "<a>\"quoted\" 'single' = > /></a>",
        "<?xml?>tail",
        "<a b=\"x?\"/>",
        "<?xml?? v='1'?><a/>",  // a declaration's name keeps a '?' that is not the one of "?>"
        "<?x a?" "?>",  // a bare name ending in '?' before "?>"
        "<\xC3\xA9l\xC3\xA9ment attr\xC3\xAD" "but='\xE2\x82\xAC'>\xE2\x82\xAC 5</\xC3\xA9l\xC3\xA9ment>",
    };
    for (const char* doc : docs) {
        XmlNode first = MustParse(doc);
        const std::string text = WriteXmlNodeText(first);
        XmlNode second = MustParse(text);
        // The second text is compared with the first text, not with the document, because writing
        // changes the layout: ID=1 comes out as ID="1".
        EXPECT_EQ(WriteXmlNodeText(second), text) << doc;
    }
    XmlNode a = MustParse(WriteXmlNodeText(MustParse(docs[1])));
    EXPECT_STREQ(XmlAttributeText(a, "v", ""), "  spaced  ");
    EXPECT_STREQ(XmlAttributeText(a, "w", ""), "\t");
    // The plain blanks around the text are dropped on reading, but the line feed and carriage
    // return given as references stay, and they must survive the writing too.
    EXPECT_STREQ(XmlFirstText(a), "\nline one\nline two\r");
    XmlNode oob = MustParse(WriteXmlNodeText(MustParse(docs[0])));
    EXPECT_STREQ(XmlAttributeText(XmlChildAt(oob, 0), "NAME", ""), "a < b & c");
}

TEST_F(XmlWrite, AValueWithMarkupCharactersReadsBackUnchanged) {
    XmlNode top = CreateXmlTopNode("MAP");
    AddXmlAttribute(top, "name", "Fort <North> & \"South\"");
    XmlNode back = MustParse(WriteXmlNodeText(top));
    EXPECT_STREQ(XmlAttributeText(back, "name", ""), "Fort <North> & \"South\"");
}

TEST_F(XmlWrite, SideFileBytes) {
    ScratchFolder dir;
    XmlNode oob = CreateXmlTopNode("OOB");
    AddXmlAttribute(AddXmlChild(oob, "FORCE"), "ID", "1");
    // In "wt" mode each line ends in CR LF in the file, whatever the platform; "wb" below leaves
    // the bare LF of the text form.
    ASSERT_EQ(WriteXmlFile(oob, dir.File("f.oob").c_str(), "wt"), 0);
    EXPECT_EQ(dir.Read("f.oob"), kBom +
                                     "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
                                     "<OOB>\r\n"
                                     "\t<FORCE ID=\"1\"/>\r\n"
                                     "</OOB>\r\n");
    // 38 characters of declaration and one LF. The same line written in text mode takes 40 bytes.
    EXPECT_EQ(std::string(XmlDeclarationLine).size(), 39u);

    ASSERT_EQ(WriteXmlFile(oob, dir.File("b.oob").c_str(), "wb"), 0);
    EXPECT_EQ(dir.Read("b.oob"), kBom + XmlDeclarationLine + "<OOB>\n\t<FORCE ID=\"1\"/>\n</OOB>\n");

    // An empty tree is no error: the call returns 0 and the file holds just the mark and the
    // declaration.
    ASSERT_EQ(WriteXmlFile(XmlEmptyNode(), dir.File("e.xml").c_str(), "wb"), 0);
    EXPECT_EQ(dir.Read("e.xml"), kBom + XmlDeclarationLine);
}

TEST_F(XmlWrite, ADeclarationTreeGetsNoSecondDeclaration) {
    ScratchFolder dir;
    XmlNode decl = MustParse("<?xml version=\"1.0\"?><a/>");
    // The top node must itself be the declaration, since that is what keeps WriteXmlFile from
    // putting its own line in front.
    ASSERT_TRUE(XmlIsDeclaration(decl));
    ASSERT_EQ(WriteXmlFile(decl, dir.File("u.xml").c_str(), "wb"), 0);
    EXPECT_EQ(dir.Read("u.xml"), kBom + "<?xml version=\"1.0\"?>\n<a/>\n");
    // The mode is set outside the tree, so the same unchanged node can be written once more, now
    // without the three bytes of the mark.
    SetXmlCharacterMode(false);  // single-byte text: no byte-order mark
    ASSERT_EQ(WriteXmlFile(decl, dir.File("s.xml").c_str(), "wb"), 0);
    EXPECT_EQ(dir.Read("s.xml"), "<?xml version=\"1.0\"?>\n<a/>\n");
}

TEST_F(XmlWrite, WriteFailures) {
    ScratchFolder dir;
    XmlNode top = CreateXmlTopNode("MAP");
    // Missing folders are not created for the caller; the open fails and that is what is reported.
    EXPECT_EQ(WriteXmlFile(top, dir.File("no/such/folder/m.mml").c_str(), "wt"), XmlErrorCannotOpenForWriting);
    EXPECT_EQ(WriteXmlFile(top, dir.File("m.mml").c_str(), "r"), XmlErrorCannotOpenForWriting);
    EXPECT_EQ(WriteXmlFile(top, nullptr, "wt"), XmlErrorCannotOpenForWriting);
    // On Linux this device opens normally and then refuses the data as if the disk were full,
    // which tells a write error from an open error. Systems without it skip these checks.
    if (std::filesystem::exists("/dev/full")) {
        EXPECT_EQ(WriteXmlFile(top, "/dev/full", "wt"), XmlErrorCannotWrite);
        // A replacement that cannot be written whole leaves the old file.
        const std::string kept = dir.Write("kept.mml", "old contents");
        // The link takes the name the writer uses for its temporary, the target path plus ".tmp~",
        // so the new contents run into the full device. If that name changes in the writer, this
        // test has to follow.
        ASSERT_EQ(::symlink("/dev/full", (kept + ".tmp~").c_str()), 0);
        EXPECT_EQ(WriteXmlFile(top, kept.c_str(), "wt"), XmlErrorCannotWrite);
        EXPECT_EQ(dir.Read("kept.mml"), "old contents");
    }
}

TEST_F(XmlWrite, ReplacingAFileKeepsItsModeAndLeavesNoTemporary) {
    ScratchFolder dir;
    const std::string path = dir.Write("m.mml", "old contents");
    // A mode that a newly created file would not get under the common umask of 022, so finding it
    // afterwards shows that it was carried over.
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    XmlNode top = CreateXmlTopNode("MAP");
    ASSERT_EQ(WriteXmlFile(top, path.c_str(), "wt"), 0);
    EXPECT_EQ(dir.Read("m.mml"), kBom + "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<MAP/>\r\n");
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    // The folder held one file before the write, so a count of 2 would mean the temporary was left
    // behind.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 1);

    ASSERT_EQ(WriteXmlFile(top, path.c_str(), "ab"), 0);  // appending writes in place
    // The first write is 3 bytes of mark, 40 of declaration and 8 of "<MAP/>" with CR LF. The
    // append adds its own mark and declaration with bare LF, 3 + 39 + 7, for 100 in all.
    EXPECT_EQ(dir.Read("m.mml").size(), (3 + 40 + 8) + (3 + 39 + 7));
}

TEST_F(XmlWrite, FileRoundTripThroughOpen) {
    ScratchFolder dir;
    XmlNode events = CreateXmlTopNode("EVENTS");
    for (int i = 1; i <= 3; ++i) {
        XmlNode e = AddXmlChild(events, "EVENT");
        AddXmlAttribute(e, "ID", std::to_string(i).c_str());
        AddXmlAttribute(e, "NEWS", "Bridge at \xC3\x89tang & <river> \"taken\"");
    }
    // The name has blanks, a colon and an exclamation mark, which standard XML forbids in this
    // form. The text comparison below proves that it still reads back as it was written.
    AddXmlChild(XmlChildAt(events, 1), "WARNING: The following event is not valid!");
    const std::string path = dir.File("e.evt");
    ASSERT_EQ(WriteXmlFile(events, path.c_str(), "wt"), 0);
    XmlParseResult r;
    XmlNode back = OpenXmlFile(path.c_str(), "EVENTS", &r);
    ASSERT_EQ(r.error, 0);
    EXPECT_TRUE(XmlCharacterModeIsUtf8());
    EXPECT_EQ(WriteXmlNodeText(back), WriteXmlNodeText(events));
    EXPECT_STREQ(XmlAttributeText(XmlChildWithAttribute(back, "EVENT", "ID", "3"), "NEWS", ""),
                 "Bridge at \xC3\x89tang & <river> \"taken\"");
}

TEST_F(XmlWrite, DeepBuiltTreesAreWrittenWithoutRecursion) {
    XmlNode top = CreateXmlTopNode("n");
    XmlNode at = top;
    const int depth = 3000;
    // The loop starts at 1 because the top node already counts as the first level, so the tree has
    // exactly 3000 elements.
    for (int i = 1; i < depth; ++i) at = AddXmlChild(at, "n");
    const std::string text = WriteXmlNodeText(top);
    size_t lines = 0;
    for (char c : text) lines += c == '\n';
    // 2999 elements have a start line and an end line, and the innermost has one: 5999 lines.
    EXPECT_EQ(lines, static_cast<size_t>(2 * depth - 1));  // the innermost is one "<n/>" line
    EXPECT_EQ(text.compare(text.size() - 5, 5, "</n>\n"), 0);
}

}  // namespace

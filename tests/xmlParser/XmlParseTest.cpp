// The parser: trees, texts, entities, raw sections, declarations, the first-tag search,
// error codes with their positions, hostile input, file reading and encoding detection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/kit/ScratchFolder.h"
#include "xmlParser/xmlParser.h"

namespace {

// Every test starts in UTF-8 mode, as the program does.
class XmlParse : public testing::Test {
protected:
    // These are settings that outlast a single parse call, so each test sets them again before its
    // first parse and does not depend on what ran before it.
    void SetUp() override {
        SetXmlCharacterMode(true);
        SetXmlGuessUtf16(true);
    }
    // One test switches to single-byte mode. Putting UTF-8 back here keeps that switch from
    // reaching tests outside this fixture, even when an assertion ends the test early.
    void TearDown() override { SetXmlCharacterMode(true); }
};

// The text is passed as a C string, so it ends at its first zero byte. Many callers hand over a
// temporary and read the tree afterwards, so the tree must keep its own copies of names and
// values. A null firstTag asks for the whole result.
XmlNode Parse(const std::string& text, XmlParseResult& r, const char* firstTag = nullptr) {
    return ParseXmlString(text.c_str(), firstTag, &r);
}

// Building a std::string from a null pointer is undefined, so an absent name or text becomes a
// visible marker that fails the comparison and can be read in the output.
std::string Str(const char* s) { return s ? s : "<null>"; }

TEST_F(XmlParse, NestedElementsAttributesAndTexts) {
    XmlParseResult r;
    XmlNode tree = Parse(
        "<OOB>\n"
        "\t<FORCE ID=\"1\" name='North'>\n"
        "\t\t<UNIT ID=2 HQ/>\n"
        "\t\t  Reserve  troops \r\n"
        "\t</FORCE>\n"
        "\t<FORCE ID=\"2\"/>\n"
        "</OOB>\n",
        r);
    ASSERT_EQ(r.error, 0);
    // Without an error the position stays 0, and does not tell where the parser stopped.
    EXPECT_EQ(r.line, 0);
    ASSERT_FALSE(tree.IsEmpty());
    EXPECT_STREQ(XmlNodeName(tree), "OOB");
    // A single top element is returned by itself, without a document root above it.
    EXPECT_TRUE(XmlNodeParent(tree).IsEmpty());
    ASSERT_EQ(XmlChildCount(tree), 2);

    XmlNode force = XmlChildAt(tree, 0);
    EXPECT_STREQ(XmlAttributeText(force, "ID", ""), "1");
    EXPECT_STREQ(XmlAttributeText(force, "NAME", ""), "North");  // quotes of either kind
    XmlNode unit = XmlChildByName(force, "unit");                  // names ignore case
    ASSERT_FALSE(unit.IsEmpty());
    ASSERT_EQ(XmlAttributeCount(unit), 2);
    EXPECT_EQ(*XmlAttributeAt(unit, 0)->value, "2");               // unquoted value
    EXPECT_EQ(XmlAttributeAt(unit, 1)->name, "HQ");
    // The value is optional so that a bare word can be told from an attribute written with an
    // empty value.
    EXPECT_FALSE(XmlAttributeAt(unit, 1)->value.has_value());       // bare word: no value
    // Leading blanks never reach a text, trailing ones are trimmed, inner ones stay.
    EXPECT_EQ(Str(XmlFirstText(force)), "Reserve  troops");
    EXPECT_STREQ(XmlNodeName(XmlNodeParent(unit)), "FORCE");
}

TEST_F(XmlParse, DocumentOrderRecordsEveryContentItem) {
    XmlParseResult r;
    // Each kind of content is numbered on its own, while the content list keeps the order of the
    // source. So "two" is the fifth item but text 1, and d is the sixth item but child 1.
    XmlNode a = Parse("<a x='1'>one<b/><!--c-->two<d/></a>", r);
    ASSERT_EQ(r.error, 0);
    const std::vector<std::pair<XmlContentKind, int>> expected = {
        {XmlContentAttribute, 0}, {XmlContentText, 0}, {XmlContentChild, 0}, {XmlContentClearTag, 0},
        {XmlContentText, 1},      {XmlContentChild, 1}};
    ASSERT_EQ(XmlContentCount(a), static_cast<int>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        XmlContentItem item{};
        ASSERT_TRUE(XmlContentAt(a, static_cast<int>(i), &item));
        EXPECT_EQ(item.kind, expected[i].first) << i;
        EXPECT_EQ(item.index, expected[i].second) << i;
    }
    // Six items have the indexes 0 to 5. The refused call gets a null target, so a failing lookup
    // must not write to it.
    EXPECT_FALSE(XmlContentAt(a, 6, nullptr));
    // The index stored in a content item is the one that the accessor of its kind takes: text 1
    // and child 1 are the pairs listed above.
    EXPECT_EQ(Str(XmlTextAt(a, 1)), "two");
    EXPECT_STREQ(XmlNodeName(XmlChildAt(a, 1)), "d");
}

TEST_F(XmlParse, EntitiesInTextsAndAttributes) {
    struct Case {
        const char* text;
        std::string decoded;
    };
    // Decimal and hexadecimal forms name the same characters: 65 is hex 41, so both give "A",
    // while hex 61 gives "a". The larger numbers become two, three and four bytes of UTF-8.
    const Case cases[] = {
        {"&amp;&lt;&gt;&quot;&apos;", "&<>\"'"},
        {"&AMP;x&Lt;", "&x<"},     // named entities ignore letter case
        {"&#65;&#x41;&#X61;", "AAa"},
        {"&#233;", "\xC3\xA9"},    // numeric references give the whole character
        {"&#x20AC;", "\xE2\x82\xAC"},
        {"&#x1F600;", "\xF0\x9F\x98\x80"},
        {"a &amp; b", "a & b"},
    };
    for (const Case& c : cases) {
        XmlParseResult r;
        // The same source goes through both decoders, the one for attribute values and the one for
        // texts. A quote written as a reference must not close the double-quoted value around it.
        XmlNode a = Parse(std::string("<a v=\"") + c.text + "\">" + c.text + "</a>", r);
        ASSERT_EQ(r.error, 0) << c.text;
        EXPECT_EQ(Str(XmlFirstText(a)), c.decoded) << c.text;
        EXPECT_EQ(Str(XmlAttributeText(a, "v", nullptr)), c.decoded) << c.text;
    }
}

TEST_F(XmlParse, NumericReferencesInSingleByteModeGiveCodePageBytes) {
    SetXmlCharacterMode(false);
    XmlParseResult r;
    // Number 233 becomes the byte E9, but hex 20AC becomes 80 and not its low byte AC. The
    // conversion therefore has to look characters up and cannot just cut the number to eight bits.
    XmlNode a = Parse("<a>&#233;&#x20AC;&#x4E00;&#65;</a>", r);
    ASSERT_EQ(r.error, 0);
    EXPECT_EQ(Str(XmlFirstText(a)), "\xE9\x80?A");  // a character the code page lacks is '?'
}

TEST_F(XmlParse, BadReferencesFailWithTheirPosition) {
    // The list covers unknown names, a missing semicolon, missing or wrong digits, zero, a
    // surrogate, a number past hex 10FFFF and a bare ampersand. The twenty-digit number is there
    // so that an overflow cannot wrap round into a valid character.
    const char* bad[] = {"&nope;", "&amp", "&#;", "&#12a;", "&#x;", "&#xG1;", "&#65", "&#0;",
                         "&#xD800;", "&#x110000;", "&#99999999999999999999;", "&", "a & b"};
    for (const char* entity : bad) {
        XmlParseResult r;
        std::string text = std::string("<a>\n<b>xy") + entity + "</b></a>";
        XmlNode tree = Parse(text, r);
        EXPECT_EQ(r.error, XmlErrorUnknownEntity) << entity;
        EXPECT_TRUE(tree.IsEmpty()) << entity;
        EXPECT_EQ(r.line, 2) << entity;
        // The column of the ampersand: "<b>xy" are columns 1..5.
        size_t amp = std::string(entity).find('&');
        // For "&nope;" the ampersand is at offset 0, which gives column 6. For "a & b" it is at
        // offset 2, which gives column 8.
        EXPECT_EQ(r.column, 6 + static_cast<int>(amp)) << entity;
    }
}

TEST_F(XmlParse, ClearTagsKeepTheirRawText) {
    struct Case {
        const char* section;
        int marker;
        const char* raw;
    };
    const Case cases[] = {
        {"<![CDATA[a<b>&c]]>", 0, "a<b>&c"},
        {"<pre><b>&x</PRE>", 1, "<b>&x"},  // opened in any case, closed as the table spells it
        {"<Script>if (a<b) x();</Script>", 2, "if (a<b) x();"},
        {"<!-- note -->", 3, " note "},
        {"<!doctype html>", 4, " html"},
    };
    for (const Case& c : cases) {
        XmlParseResult r;
        // Some raw texts hold markup or a lone "&c", which would be an error in an ordinary text.
        // Error 0 therefore shows that nothing inside the section was parsed or decoded.
        XmlNode a = Parse(std::string("<a>") + c.section + "</a>", r);
        ASSERT_EQ(r.error, 0) << c.section;
        ASSERT_EQ(XmlClearTagCount(a), 1) << c.section;
        const XmlClearTag* tag = XmlClearTagAt(a, 0);
        // The address is compared, so the tag must point into the marker table itself and not at
        // an equal copy. The case's number is the row in that table.
        EXPECT_EQ(tag->marker, &XmlClearTagMarkers[c.marker]) << c.section;
        // The stored text leaves out the opening and closing markers but keeps its blanks, as in "
        // note ", unlike an ordinary text.
        EXPECT_EQ(tag->text, c.raw) << c.section;
    }
}

TEST_F(XmlParse, TextBeforeARawSectionIsDecodedLikeAnyText) {
    XmlParseResult r;
    // Here a comment ends the text, not a start or end tag. Its reference must still be decoded
    // and the blank before the comment trimmed.
    XmlNode a = Parse("<a>x &amp; y <!--c--></a>", r);
    ASSERT_EQ(r.error, 0);
    EXPECT_EQ(Str(XmlFirstText(a)), "x & y");
}

TEST_F(XmlParse, MismatchedEndTags) {
    // The end tag of a right after b's start tag: b is closed by it, a takes it.
    XmlParseResult r;
    // The ten characters put the reported position at column 11. This is a warning and not an
    // error, so the repaired tree is still handed back.
    XmlNode a = Parse("<a><b></a>", r);
    EXPECT_EQ(r.error, XmlWarningUnmatchedEndTag);
    EXPECT_EQ(r.line, 1);
    EXPECT_EQ(r.column, 11);  // just after "</a>"
    ASSERT_FALSE(a.IsEmpty());
    EXPECT_STREQ(XmlNodeName(a), "a");
    EXPECT_STREQ(XmlNodeName(XmlChildAt(a, 0)), "b");

    // An end tag that names nothing open reaches the root: an error, no tree.
    XmlNode none = Parse("<a></b>", r);
    EXPECT_EQ(r.error, XmlErrorUnmatchedEndTag);
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_EQ(r.column, 8);

    // So does an end tag outside every element.
    none = Parse("<a/></x><b/>", r);
    EXPECT_EQ(r.error, XmlErrorUnmatchedEndTag);
    EXPECT_EQ(r.column, 9);

    // End tags match without regard to case.
    XmlNode matched = Parse("<Force></FORCE>", r);
    EXPECT_EQ(r.error, 0);
    EXPECT_FALSE(matched.IsEmpty());
}

TEST_F(XmlParse, ElementLeftOpenKeepsNoTrailingText) {
    XmlParseResult r;
    // No tag follows the text, so it is never stored, while the element itself survives with the
    // warning. The seven characters put the end at column 8.
    XmlNode a = Parse("<a>text", r);
    EXPECT_EQ(r.error, XmlWarningUnmatchedEndTag);
    EXPECT_EQ(r.column, 8);  // the end of the text
    ASSERT_FALSE(a.IsEmpty());
    EXPECT_EQ(XmlTextCount(a), 0);
}

TEST_F(XmlParse, DeclarationHoldsTheRestOfTheDocument) {
    const std::string doc = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<OOB><FORCE ID=\"1\"/></OOB>\n";
    XmlParseResult r;
    // A declaration has no end tag, so what follows it becomes its content. That leaves it as the
    // only top item, and without a first tag it is what the caller gets.
    XmlNode decl = Parse(doc, r);
    ASSERT_EQ(r.error, 0);
    EXPECT_TRUE(XmlIsDeclaration(decl));
    EXPECT_STREQ(XmlNodeName(decl), "xml");
    EXPECT_STREQ(XmlAttributeText(decl, "encoding", ""), "utf-8");
    EXPECT_EQ(XmlAttributeCount(decl), 2);  // the '?' of "?>" is no attribute
    EXPECT_STREQ(XmlNodeName(XmlChildAt(decl, 0)), "OOB");

    // The search looks inside the declaration and ignores letter case, so "oob" finds OOB.
    XmlNode oob = Parse(doc, r, "oob");
    ASSERT_EQ(r.error, 0);
    EXPECT_STREQ(XmlNodeName(oob), "OOB");
    EXPECT_TRUE(XmlNodeParent(oob).IsEmpty());  // the declaration is gone; OOB stands alone
    // The one reference is the handle oob. The node is cut loose from its former parent, which no
    // longer holds it.
    EXPECT_EQ(XmlReferenceCount(oob), 1);
    EXPECT_EQ(XmlChildCount(oob), 1);

    // The document itself is well formed, so there is no place in it to point at and the position
    // stays 0.
    XmlNode missing = Parse(doc, r, "EVENTS");
    EXPECT_TRUE(missing.IsEmpty());
    EXPECT_EQ(r.error, XmlErrorFirstTagNotFound);
    EXPECT_EQ(r.line, 0);
    EXPECT_EQ(r.column, 0);

    // Declaration forms: no attributes, unquoted values with the '?' of "?>".
    XmlNode bare = Parse("<?xml?><a/>", r);
    EXPECT_EQ(r.error, 0);
    EXPECT_STREQ(XmlNodeName(bare), "xml");
    // An unquoted value has to stop before the "?>" that closes the declaration. Otherwise the
    // version would read "1.0?".
    XmlNode unquoted = Parse("<?xml version=1.0?><a/>", r);
    EXPECT_STREQ(XmlAttributeText(unquoted, "version", ""), "1.0");
}

TEST_F(XmlParse, ProcessingInstructionInsideAnElementIsNoMismatch) {
    XmlParseResult r;
    // The instruction takes the text after it as its own content, and the end tag of a then closes
    // both without a warning. The comment after the element makes a second top item, so the first
    // tag is needed to get a out of the document root.
    XmlNode a = Parse("<a><?pi x?>t</a><!-- end -->", r, "a");
    EXPECT_EQ(r.error, 0);
    ASSERT_FALSE(a.IsEmpty());
    XmlNode pi = XmlChildAt(a, 0);
    EXPECT_TRUE(XmlIsDeclaration(pi));
    EXPECT_EQ(Str(XmlFirstText(pi)), "t");
}

TEST_F(XmlParse, FirstTagIsFoundAmongSeveralTopItems) {
    XmlParseResult r;
    // A comment counts as a top item too. With more than one of them the parser cannot return a
    // single element and gives the root that holds them all.
    XmlNode tree = Parse("<!-- header --><MAP version=\"100\"/>", r);
    ASSERT_EQ(r.error, 0);
    EXPECT_EQ(XmlNodeName(tree), nullptr);  // the nameless document root: two items on top
    EXPECT_EQ(XmlClearTagCount(tree), 1);
    XmlNode map = Parse("<!-- header --><MAP version=\"100\"/>", r, "MAP");
    EXPECT_STREQ(XmlAttributeText(map, "version", ""), "100");
}

TEST_F(XmlParse, ARealErrorIsNotHiddenByTheFirstTagSearch) {
    XmlParseResult r;
    XmlNode tree = Parse("<OOB>\n<FORCE ID=\"1\" =/>\n</OOB>", r, "OOB");
    EXPECT_TRUE(tree.IsEmpty());
    EXPECT_EQ(r.error, XmlErrorUnexpectedToken);
    EXPECT_EQ(r.line, 2);
    EXPECT_EQ(r.column, 15);
}

TEST_F(XmlParse, ErrorsAndTheirPositions) {
    struct Case {
        const char* text;
        int error;
        int line, column;
    };
    // For a quote or raw section that never closes, the position is its opening, not the place
    // where the text ran out: in "<a b=\"c>" the quote is the sixth character. An unmatched end
    // tag is reported just after the tag, so "</a>" gives column 5. A carriage return with its
    // line feed counts as one line break.
    const Case cases[] = {
        {"<", XmlErrorMissingStartTagName, 1, 2},
        {"<a><>", XmlErrorMissingStartTagName, 1, 5},
        {"<?>", XmlErrorMissingStartTagName, 1, 3},
        {"<a", XmlErrorUnexpectedToken, 1, 3},
        {"<a x=\"1\"", XmlErrorUnexpectedToken, 1, 9},
        {"<a b=>", XmlErrorUnexpectedToken, 1, 6},
        {"<a =1>", XmlErrorUnexpectedToken, 1, 4},
        {"<a b <c>", XmlErrorUnexpectedToken, 1, 6},
        {"<a b=\"c>", XmlErrorUnmatchedQuote, 1, 6},   // an attribute's quote never closed
        {"<a b='c/>", XmlErrorUnmatchedQuote, 1, 6},
        {"<a b=\"", XmlErrorUnmatchedQuote, 1, 6},
        {"<a x='1' b=\"c d='e'/>", XmlErrorUnmatchedQuote, 1, 12},  // the other quote kind closes nothing
        {"<a>\n<b c=\"d></b></a>", XmlErrorUnmatchedQuote, 2, 6},  // markup ends the search
        {"<?xml version=\"1.0?><a/>", XmlErrorUnmatchedQuote, 1, 15},
        {"<a></>", XmlErrorMissingEndTagName, 1, 6},
        {"<a></a", XmlErrorMissingEndTagName, 1, 7},
        {"<a>\n\n  </a b>", XmlErrorMissingEndTagName, 3, 7},
        {"<a><![CDATA[ x ]]</a>", XmlErrorUnmatchedClearTagEnd, 1, 4},
        {"<a>\r\n<!-- x </a>", XmlErrorUnmatchedClearTagEnd, 2, 1},
        {"</a>", XmlErrorUnmatchedEndTag, 1, 5},
        {"<a/ >", XmlErrorInvalidTag, 1, 2},           // would be written back as "<a/>"
        {"<a b/ ></a>", XmlErrorInvalidTag, 1, 4},
        {"<a \"b></a>", XmlErrorInvalidTag, 1, 4},     // a name opening with a quote
        {"<a>< /b></a>", XmlErrorInvalidTag, 1, 6},    // would be written as an end tag,
        {"<? ?x>", XmlErrorInvalidTag, 1, 4},          // a declaration
        {"< !--x>", XmlErrorInvalidTag, 1, 3},         // or a comment
        {"< ![cdata[x>", XmlErrorInvalidTag, 1, 3},
        {"<a>\xC3\xA9&bad;</a>", XmlErrorUnknownEntity, 1, 5},  // columns count characters
    };
    for (const Case& c : cases) {
        XmlParseResult r;
        XmlNode tree = Parse(c.text, r);
        EXPECT_EQ(r.error, c.error) << c.text;
        EXPECT_EQ(r.line, c.line) << c.text;
        EXPECT_EQ(r.column, c.column) << c.text;
        // These are all real errors, so no partial tree may come back, even where elements were
        // already complete.
        EXPECT_TRUE(tree.IsEmpty()) << c.text;
    }
}

TEST_F(XmlParse, NoTextAtAll) {
    XmlParseResult r;
    // A null text is an error of its own and has no position. It must be caught before anything
    // reads through the pointer.
    XmlNode tree = ParseXmlString(nullptr, nullptr, &r);
    EXPECT_TRUE(tree.IsEmpty());
    EXPECT_EQ(r.error, XmlErrorNoElements);
    EXPECT_EQ(r.line, 0);

    // Text without elements gives the empty document root, where no first tag is found.
    tree = Parse("  just words  ", r);
    EXPECT_EQ(r.error, 0);
    // The words are dropped because no tag follows them. A text with an element after it is kept,
    // as the "EF FF" file further down shows.
    EXPECT_EQ(XmlContentCount(tree), 0);
    tree = Parse("  just words  ", r, "OOB");
    EXPECT_EQ(r.error, XmlErrorFirstTagNotFound);
}

TEST_F(XmlParse, EveryCutOfADocumentIsReported) {
    const std::string doc =
        "<OOB>\n\t<FORCE ID=\"1\" NAME='a &amp; b'/>\n\t<!-- c -->\n\t<T>x &#233; y</T>\n"
        "\t<![CDATA[raw]]>\n</OOB>";
    XmlParseResult r;
    // The whole document has to parse first. Otherwise the cuts below would fail for a reason that
    // has nothing to do with cutting.
    ASSERT_FALSE(Parse(doc, r, "OOB").IsEmpty());
    ASSERT_EQ(r.error, 0);
    // The cuts run from the first character alone to everything but the last ">", so they fall
    // inside tags, quotes, references and raw sections. None may pass as a complete document.
    for (size_t cut = 1; cut < doc.size(); ++cut) {
        XmlNode tree = Parse(doc.substr(0, cut), r, "OOB");
        EXPECT_NE(r.error, 0) << cut;
        // Only the end-tag warning may come with a tree, so a caller that sees another error can
        // rely on getting an empty node.
        if (r.error != XmlWarningUnmatchedEndTag) {
            EXPECT_TRUE(tree.IsEmpty()) << cut;
        }
        if (r.error != XmlErrorFirstTagNotFound) {
            EXPECT_GE(r.line, 1) << cut;
        }
    }
}

TEST_F(XmlParse, InvalidUtf8NeverSwallowsMarkup) {
    struct Case {
        std::string text;
        const char* name;
        std::string content;  // first text, or the value of attribute v
    };
    // A lead byte announces how many bytes follow: one after C3, two after E2, three after F0. A
    // reader that skipped that many without checking them would jump over the "<" or the closing
    // quote. The stray bytes must also come out unchanged.
    const Case cases[] = {
        {"<a>\xC3</a>", "a", "\xC3"},                     // a lead byte before '<'
        {"<a v='\xE2'/>", "a", "\xE2"},                  // before the closing quote
        {"<a>x\xF0\x9F</a>", "a", "x\xF0\x9F"},          // cut after two bytes of four
        {std::string("<b\xE2>t</b\xE2>"), "b\xE2", "t"},  // a name cut mid-character
        {"<a>\x80\xBF\xFF</a>", "a", "\x80\xBF\xFF"},
    };
    for (const Case& c : cases) {
        XmlParseResult r;
        XmlNode tree = Parse(c.text, r);
        ASSERT_EQ(r.error, 0) << c.text;
        EXPECT_EQ(Str(XmlNodeName(tree)), c.name);
        // The second case has no text, only the attribute, so the value to compare is chosen by
        // what the tree holds.
        const char* got = XmlTextCount(tree) ? XmlFirstText(tree) : XmlAttributeText(tree, "v", nullptr);
        EXPECT_EQ(Str(got), c.content) << c.text;
    }
    // A lone lead byte at the very end stops at the terminator.
    XmlParseResult r;
    // F0 announces three more bytes, but only the terminator follows, so skipping them would read
    // past the buffer. The lone byte counts as one column: three for the tag and one for the byte
    // put the end at column 5.
    XmlNode open = Parse("<a>\xF0", r);
    EXPECT_EQ(r.error, XmlWarningUnmatchedEndTag);
    EXPECT_EQ(r.column, 5);
    Parse("<a b=\"\xE2", r);
    EXPECT_EQ(r.error, XmlErrorUnmatchedQuote);  // the quote never closes
    EXPECT_EQ(r.column, 6);
}

TEST_F(XmlParse, NestingIsCappedInsteadOfOverflowingTheStack) {
    std::string deep;
    // The parser has to stop at its depth limit long before the end of this text, which never
    // closes an element.
    for (int i = 0; i < 100000; ++i) deep += "<a>";
    XmlParseResult r;
    XmlNode tree = Parse(deep, r);
    EXPECT_TRUE(tree.IsEmpty());
    EXPECT_EQ(r.error, XmlErrorTooDeep);
    EXPECT_EQ(r.line, 1);
    // Each "<a>" takes three columns, so the XmlMaxDepth accepted tags fill 3 * XmlMaxDepth of
    // them and the refused one starts in the next.
    EXPECT_EQ(r.column, 3 * XmlMaxDepth + 1);  // the start tag one level too deep
    EXPECT_STREQ(XmlErrorText(XmlErrorTooDeep), "Error: Elements nested too deeply");

    // The deepest accepted nesting still parses.
    std::string limit;
    for (int i = 0; i < XmlMaxDepth; ++i) limit += "<a>";
    for (int i = 0; i < XmlMaxDepth; ++i) limit += "</a>";
    // Exactly XmlMaxDepth levels must pass, while the test above refuses one more. Together they
    // pin the limit against an off-by-one change.
    tree = Parse(limit, r);
    EXPECT_EQ(r.error, 0);
    EXPECT_FALSE(tree.IsEmpty());
}

TEST_F(XmlParse, HugeAttributesAndAttributeCounts) {
    // Ten mebibytes in one value show that its length is not held to a small fixed buffer. The
    // sizes are compared, so a cut value would be noticed.
    const std::string big(10 * 1024 * 1024, 'x');
    XmlParseResult r;
    XmlNode a = Parse("<a v=\"" + big + "\"/>", r);
    ASSERT_EQ(r.error, 0);
    EXPECT_EQ(std::string(XmlAttributeText(a, "v", "")).size(), big.size());

    std::string many = "<a";
    // Each attribute holds its own number, so finding 99999 under n99999 shows that none was lost
    // or shifted as the list grew.
    for (int i = 0; i < 100000; ++i) many += " n" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
    many += "/>";
    a = Parse(many, r);
    ASSERT_EQ(r.error, 0);
    EXPECT_EQ(XmlAttributeCount(a), 100000);
    EXPECT_EQ(XmlAttributeInt(a, "n99999", -1), 99999);
}

TEST_F(XmlParse, ErrorTexts) {
    struct Case {
        int code;
        const char* text;
    };
    // The codes are written as plain numbers on purpose: renumbering the constants would fail
    // here. The last two lie outside the known codes and must still give a text, not a null
    // pointer.
    const Case cases[] = {{0, "No error"},
                          {1, "Warning: Unmatched end tag"},
                          {7, "Error: Unmatched end tag"},
                          {12, "Error: File not found"},
                          {13, "Error: First Tag not found"},
                          {15, "Error: unable to convert between UNICODE and MultiByte chars"},
                          {21, "Error: Base64 decode output buffer is too small"},
                          {-1, "Unknown"},
                          {23, "Unknown"}};
    for (const Case& c : cases) EXPECT_STREQ(XmlErrorText(c.code), c.text) << c.code;
}

// ---------------------------------------------------------------------------------------
// Handles and lifetimes

TEST_F(XmlParse, HandlesCountReferences) {
    XmlNode top = CreateXmlTopNode("OOB");
    EXPECT_EQ(XmlReferenceCount(top), 1);
    // Copying a handle does not copy the node. Both handles share it, and a change made through
    // one is seen through the other.
    XmlNode copy = top;
    EXPECT_EQ(XmlReferenceCount(top), 2);
    AssignXmlNode(copy, top);  // same data: no change
    EXPECT_EQ(XmlReferenceCount(top), 2);
    // Releasing gives up this handle's share and empties the handle. The node lives on because top
    // still counts as one holder.
    ReleaseXmlNode(copy);
    EXPECT_TRUE(copy.IsEmpty());
    EXPECT_EQ(XmlReferenceCount(top), 1);

    XmlNode force = AddXmlChild(top, "FORCE");
    EXPECT_EQ(XmlReferenceCount(force), 2);  // the parent's and this handle's
    XmlNode other = CreateXmlTopNode("X");
    // X had no other holder, so this assignment frees it, and FORCE goes from two references to
    // three.
    AssignXmlNode(other, force);            // lets go of X, takes FORCE
    EXPECT_EQ(XmlReferenceCount(force), 3);
}

TEST_F(XmlParse, AChildHeldElsewhereOutlivesItsTree) {
    XmlParseResult r;
    XmlNode tree = Parse("<a><b x='1'><c/></b><d/></a>", r);
    XmlNode b = XmlChildByName(tree, "b");
    // The tree held one of b's two references. Freeing it must also clear b's link to its parent,
    // which would otherwise point at a freed node. The child c stays because b still owns it.
    ReleaseXmlNode(tree);
    ASSERT_FALSE(b.IsEmpty());
    EXPECT_TRUE(XmlNodeParent(b).IsEmpty());
    EXPECT_EQ(XmlReferenceCount(b), 1);
    EXPECT_STREQ(XmlAttributeText(b, "x", ""), "1");
    EXPECT_STREQ(XmlNodeName(XmlChildAt(b, 0)), "c");
}

TEST_F(XmlParse, AVeryDeepBuiltTreeIsFreedWithoutRecursion) {
    XmlNode top = CreateXmlTopNode("a");
    XmlNode at = top;
    // Each assignment drops the handle on the level above, which lives on through its parent. The
    // tree is built by calls and not parsed, so the parser's depth limit does not apply.
    for (int i = 0; i < 300000; ++i) at = AddXmlChild(at, "a");
    // The deepest node has to lose its extra handle first. Only then does releasing top free the
    // whole chain in one go.
    ReleaseXmlNode(at);
    ReleaseXmlNode(top);  // a recursive free of 300,000 levels would overflow the stack
    SUCCEED();
}

TEST_F(XmlParse, EmptyNodeAnswersNothing) {
    // Lookups on an empty node give null, zero or another empty node, so calls can be chained
    // without a check after each step.
    const XmlNode& e = XmlEmptyNode();
    EXPECT_EQ(XmlNodeName(e), nullptr);
    EXPECT_EQ(XmlChildCount(e), 0);
    EXPECT_EQ(XmlAttributeCount(e), 0);
    EXPECT_EQ(XmlContentCount(e), 0);
    EXPECT_TRUE(XmlChildAt(e, 0).IsEmpty());
    EXPECT_TRUE(XmlChildByName(e, "a").IsEmpty());
    EXPECT_TRUE(XmlNodeParent(e).IsEmpty());
    EXPECT_EQ(XmlFirstText(e), nullptr);
    EXPECT_FALSE(XmlHasAttribute(e, "a"));
    // There is no node to hang the child on, so the call gives back an empty node and not a
    // detached one.
    EXPECT_TRUE(AddXmlChild(e, "a").IsEmpty());
    AddXmlAttribute(e, "a", "1");  // ignored
    EXPECT_EQ(XmlReferenceCount(e), 0);
}

TEST_F(XmlParse, LookupsWithARunningIndex) {
    XmlParseResult r;
    XmlNode a = Parse(
        "<a k='1' K='2' j>"
        "<UNIT ID='1' N='x'/><OTHER ID='2'/><unit ID='2' N='y'/><UNIT ID='3'/><UNIT N='z'/>"
        "</a>",
        r);
    ASSERT_EQ(r.error, 0);
    std::vector<std::string> ids;
    int index = 0;
    // The call moves the index past the child it found, so the next call goes on from there, and
    // an empty node ends the loop. OTHER is skipped, and the last UNIT has no ID and gives "-".
    for (XmlNode u; !(u = XmlChildByName(a, "Unit", &index)).IsEmpty();)
        ids.push_back(XmlAttributeText(u, "ID", "-"));
    EXPECT_EQ(ids, (std::vector<std::string>{"1", "2", "3", "-"}));

    // Element name and attribute value must both match: OTHER also has the ID 2 but is passed
    // over. The value read from N shows that the right element was found.
    EXPECT_STREQ(XmlAttributeText(XmlChildWithAttribute(a, "UNIT", "id", "2"), "N", ""), "y");
    EXPECT_TRUE(XmlChildWithAttribute(a, "UNIT", "ID", "4").IsEmpty());
    EXPECT_TRUE(XmlChildWithAttribute(a, "UNIT", "ID", " 2").IsEmpty());  // values match exactly
    // The index still stands behind the last search, so it must go back to 0 before a new one. The
    // second call below then finds nothing, as only one UNIT has N='x'.
    index = 0;
    EXPECT_FALSE(XmlChildWithAttribute(a, "UNIT", "N", "x", &index).IsEmpty());
    EXPECT_TRUE(XmlChildWithAttribute(a, "UNIT", "N", "x", &index).IsEmpty());

    EXPECT_TRUE(XmlHasAttribute(a, "J"));
    EXPECT_FALSE(XmlHasAttribute(a, "m"));
    // Names that differ only in case are both kept, and the running index reaches each in source
    // order. XmlAttributeText would give only the first.
    index = 0;
    std::vector<std::string> values;
    while (const XmlAttribute* at = XmlNextAttribute(a, "k", &index)) values.push_back(*at->value);
    EXPECT_EQ(values, (std::vector<std::string>{"1", "2"}));
}

// ---------------------------------------------------------------------------------------
// Files and encodings

TEST_F(XmlParse, FilesWithByteOrderMarksAndUtf16) {
    ScratchFolder dir;
    XmlParseResult r;
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Writes two bytes for each character, low byte first when little is set: "<" becomes 3C 00,
    // or 00 3C the other way round. It serves only characters below hex 100, so the high byte
    // stays zero.
    auto utf16 = [](const std::string& ascii, bool little, bool mark) {
        std::string out;
        if (mark) out += little ? "\xFF\xFE" : "\xFE\xFF";
        for (char c : ascii) {
            unsigned u = static_cast<unsigned char>(c == '~' ? 0xE9 : c);  // '~' stands for é
            char lo = static_cast<char>(u & 0xFF), hi = static_cast<char>(u >> 8);
            if (little) {
                out += lo;
                out += hi;
            } else {
                out += hi;
                out += lo;
            }
        }
        return out;
    };
    const std::string doc = "<a v='caf~'>x</a>";
    // All five files hold the same document and must give the same UTF-8 result. The last has no
    // mark, so its encoding has to be told from its bytes alone.
    const Case cases[] = {
        {"plain.xml", "<a v='caf\xC3\xA9'>x</a>"},
        {"bom.xml", "\xEF\xBB\xBF<a v='caf\xC3\xA9'>x</a>"},
        {"le.xml", utf16(doc, true, true)},
        {"be.xml", utf16(doc, false, true)},
        {"le-nomark.xml", utf16(doc, true, false)},
    };
    for (const Case& c : cases) {
        XmlNode a = ParseXmlFile(dir.Write(c.name, c.bytes).c_str(), "a", &r);
        ASSERT_EQ(r.error, 0) << c.name;
        EXPECT_STREQ(XmlAttributeText(a, "v", ""), "caf\xC3\xA9") << c.name;
        EXPECT_EQ(Str(XmlFirstText(a)), "x") << c.name;
    }
    // "EF FF" is no byte-order mark: it stays, as a text before the element.
    XmlNode tree = ParseXmlFile(dir.Write("efff.xml", "\xEF\xFF<a/>").c_str(), nullptr, &r);
    EXPECT_EQ(r.error, 0);
    EXPECT_EQ(XmlTextCount(tree), 1);

    // A broken surrogate pair cannot be converted.
    tree = ParseXmlFile(dir.Write("bad16.xml", std::string("\xFF\xFE<\0\x00\xDC>\0", 8)).c_str(), nullptr, &r);
    EXPECT_EQ(r.error, XmlErrorCharacterConversion);
    EXPECT_TRUE(tree.IsEmpty());
}

TEST_F(XmlParse, MissingEmptyAndUnreadableFiles) {
    ScratchFolder dir;
    // The result starts with values that no success or failure here would give, so a field the
    // call forgot to set would show.
    XmlParseResult r{99, 9, 9};
    EXPECT_TRUE(ParseXmlFile(dir.File("none.xml").c_str(), nullptr, &r).IsEmpty());
    EXPECT_EQ(r.error, XmlErrorFileNotFound);
    EXPECT_EQ(r.line, 0);
    EXPECT_EQ(r.column, 0);
    // The file exists and can be read but holds nothing, which has a code of its own, apart from a
    // missing file.
    EXPECT_TRUE(ParseXmlFile(dir.Write("empty.xml", "").c_str(), nullptr, &r).IsEmpty());
    EXPECT_EQ(r.error, XmlErrorNoData);
    // A folder of that name exists, so a check for existence alone would let it through. It must
    // count as a missing file.
    dir.MakeFolder("folder.xml");
    EXPECT_TRUE(ParseXmlFile(dir.File("folder.xml").c_str(), nullptr, &r).IsEmpty());
    EXPECT_EQ(r.error, XmlErrorFileNotFound);
    EXPECT_TRUE(ParseXmlFile(nullptr, nullptr, &r).IsEmpty());
    EXPECT_EQ(r.error, XmlErrorFileNotFound);
}

TEST_F(XmlParse, DetectEncoding) {
    struct Case {
        std::string bytes;
        bool utf8;
    };
    // The declared name decides when there is one in quotes: blanks around it, letter case and the
    // missing hyphen of UTF8 do not matter. Without one, the bytes must form valid UTF-8. The last
    // case gives its length because of its zero bytes: two for the mark and 26 for thirteen
    // characters.
    const Case cases[] = {
        {"<a>short</a>", false},  // under 25 bytes
        {"\xEF\xBB\xBF<?xml version=\"1.0\"?><a/>", true},
        {"<?xml version=\"1.0\"?><a>caf\xC3\xA9 au lait</a>", true},
        {"<?xml version=\"1.0\"?><a>caf\xE9 au lait</a>", false},  // not UTF-8
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a/>", false},
        {"<?xml version=\"1.0\" encoding = ' UTF8 '?><a/>", true},
        {"<?xml version=\"1.0\" encoding=\"Utf-8\"?><a/>", true},
        {"<?xml version=\"1.0\" encoding=windows-1252?><a/>", true},  // no quote: the default
        {std::string("\xFF\xFE<\0?\0x\0m\0l\0 \0v\0e\0r\0s\0i\0o\0n\0", 28), true},
    };
    for (const Case& c : cases) EXPECT_EQ(DetectXmlEncoding(c.bytes.data(), c.bytes.size()), c.utf8) << c.bytes;

    // Nothing past the given length is looked at.
    const std::string latin = "<?xml version=\"1.0\"      encoding=\"latin1\"?>";
    EXPECT_FALSE(DetectXmlEncoding(latin.data(), latin.size()));
    // "encoding" starts at offset 25, so thirty bytes show only "encod". The name is not seen and
    // the default, UTF-8, applies.
    EXPECT_TRUE(DetectXmlEncoding(latin.data(), 30));
    const std::string cut = "<?xml version=\"1.0\"?><a>\xC3\xA9\xC3";
    // The final C3 begins a character that the range cuts off. A cut at the end is no proof
    // against UTF-8, unlike a wrong byte in the middle.
    EXPECT_TRUE(DetectXmlEncoding(cut.data(), cut.size()));  // its second byte lies outside
}

}  // namespace

// How a tree keeps its texts and memory: every name, value and text is a NUL-terminated
// piece of the document's own copy of the text, decoded in place; nodes and their arrays
// are carved from large blocks that go back when the last node of the document does; an
// element without texts or raw sections keeps its document order without an array.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/xmlParser/XmlTestKit.h"
#include "xmlParser/xmlParser.h"

namespace {

class XmlDocument : public XmlUtf8Test {};

// A piece of the tree must end where its length says: a terminator written for one piece
// must never land inside another.
void ExpectPiece(const XmlText& piece, const std::string& expected, const std::string& what) {
    EXPECT_EQ(std::string(piece), expected) << what;
    EXPECT_EQ(std::strlen(piece.c_str()), piece.size()) << what;
}

struct Item {
    XmlContentKind kind;
    int index;
};

std::vector<Item> OrderOf(const XmlNode& node) {
    std::vector<Item> items;
    XmlContentItem item{};
    for (int i = 0; XmlContentAt(node, i, &item); ++i) items.push_back({item.kind, item.index});
    EXPECT_EQ(static_cast<int>(items.size()), XmlContentCount(node));
    return items;
}

void ExpectOrder(const XmlNode& node, const std::vector<Item>& expected) {
    const std::vector<Item> got = OrderOf(node);
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].kind, expected[i].kind) << i;
        EXPECT_EQ(got[i].index, expected[i].index) << i;
    }
}

TEST_F(XmlDocument, PiecesThatTouchTheirNeighboursKeepTheirOwnBytes) {
    // No blank between the pieces: every terminator falls on the markup right after one.
    XmlNode a = MustParse("<a x=\"1\"y='22'z=333 w=&amp;&lt; v=\"\"u>text<b/>tail<!--c-->after</a >");
    EXPECT_STREQ(XmlNodeName(a), "a");
    ASSERT_EQ(XmlAttributeCount(a), 6);
    const char* names[] = {"x", "y", "z", "w", "v", "u"};
    const char* values[] = {"1", "22", "333", "&<", "", nullptr};
    for (int i = 0; i < 6; ++i) {
        const XmlAttribute* at = XmlAttributeAt(a, i);
        ExpectPiece(at->name, names[i], names[i]);
        ASSERT_EQ(at->value.has_value(), values[i] != nullptr) << names[i];
        if (values[i]) ExpectPiece(*at->value, values[i], names[i]);
    }
    ASSERT_EQ(XmlTextCount(a), 3);
    EXPECT_STREQ(XmlTextAt(a, 0), "text");
    EXPECT_STREQ(XmlTextAt(a, 1), "tail");
    EXPECT_STREQ(XmlTextAt(a, 2), "after");
    ExpectPiece(XmlClearTagAt(a, 0)->text, "c", "comment");
    EXPECT_STREQ(XmlNodeName(XmlChildAt(a, 0)), "b");

    // A declaration's name and last value lose the '?' of "?>" where it touches them.
    XmlNode decl = MustParse("<?xml?><?pi v=1?><c/>");
    EXPECT_STREQ(XmlNodeName(decl), "xml");
    XmlNode pi = XmlChildAt(decl, 0);
    EXPECT_STREQ(XmlNodeName(pi), "pi");
    ExpectPiece(*XmlAttributeAt(pi, 0)->value, "1", "pi value");
}

TEST_F(XmlDocument, ReferencesAreDecodedInPlaceWithoutTouchingTheirNeighbours) {
    struct Case {
        const char* spelt;
        std::string decoded;
    };
    // Each decodes to fewer bytes than it is spelt with; the longest characters sit at
    // the end of their pieces, right against the next one.
    const Case cases[] = {
        {"&#x1F600;", "\xF0\x9F\x98\x80"},
        {"&#65536;&#1114111;", "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"},
        {"&#x800;\xC3\xA9&#x7FF;", "\xE0\xA0\x80\xC3\xA9\xDF\xBF"},
        {"&#1;&#0065;&#x0041;", "\x01" "AA"},
        {"x&amp;&amp;&amp;y", "x&&&y"},
        {"&QUOT;&Apos;&gT;", "\"'>"},
        {"\xE2\x82\xAC&lt;\xE2\x82\xAC", "\xE2\x82\xAC<\xE2\x82\xAC"},
    };
    for (const Case& c : cases) {
        const std::string doc = std::string("<a p=\"") + c.spelt + "\" q='" + c.spelt + "'>" + c.spelt + "<b r=" +
                                c.spelt + "/>" + c.spelt + "</a>";
        XmlNode a = MustParse(doc);
        ASSERT_FALSE(a.IsEmpty()) << c.spelt;
        ExpectPiece(*XmlAttributeAt(a, 0)->value, c.decoded, c.spelt);
        ExpectPiece(*XmlAttributeAt(a, 1)->value, c.decoded, c.spelt);
        ExpectPiece(XmlText(XmlTextAt(a, 0), std::strlen(XmlTextAt(a, 0))), c.decoded, c.spelt);
        ExpectPiece(XmlText(XmlTextAt(a, 1), std::strlen(XmlTextAt(a, 1))), c.decoded, c.spelt);
        XmlNode b = XmlChildAt(a, 0);
        EXPECT_STREQ(XmlNodeName(b), "b") << c.spelt;
        ExpectPiece(*XmlAttributeAt(b, 0)->value, c.decoded, c.spelt);
        EXPECT_STREQ(XmlAttributeAt(b, 0)->name.c_str(), "r") << c.spelt;
    }

    // In single-byte mode every reference becomes one byte.
    SetXmlCharacterMode(false);
    XmlNode a = MustParse("<a v='&#x20AC;&#233;&#x1F600;&amp;'>&#x20AC;&#233;</a>");
    ExpectPiece(*XmlAttributeAt(a, 0)->value, "\x80\xE9?&", "single-byte value");
    EXPECT_STREQ(XmlFirstText(a), "\x80\xE9");
}

TEST_F(XmlDocument, TheCallersTextIsLeftAsItWas) {
    const std::string doc = "<a v='&amp;&#x1F600;'>x &lt; y<b/>&#233;<!--c--></a>";
    std::string text = doc;
    XmlNode a = MustParse(text);
    EXPECT_EQ(text, doc);
    // The tree owns its texts: they outlive the text it was parsed from.
    text.assign(text.size(), '#');
    EXPECT_STREQ(XmlAttributeText(a, "v", ""), "&\xF0\x9F\x98\x80");
    EXPECT_STREQ(XmlFirstText(a), "x < y");
}

TEST_F(XmlDocument, AttributesThatOutgrowTheFirstBlock) {
    // Bare one-letter attributes take far more room in the tree than in the text, so the
    // attributes of one start tag move to larger blocks more than once while being read.
    const int count = 200000;
    std::string doc = "<a";
    for (int i = 0; i < count; ++i) {
        doc += ' ';
        doc += static_cast<char>('a' + i % 26);
        if (i % 1000 == 999) {
            doc += '=';
            doc += std::to_string(i);
        }
    }
    doc += "><b/>t</a>";
    XmlNode a = MustParse(doc);
    ASSERT_EQ(XmlAttributeCount(a), count);
    for (int i = 0; i < count; i += 997) {
        const XmlAttribute* at = XmlAttributeAt(a, i);
        ASSERT_EQ(at->name.size(), 1u) << i;
        EXPECT_EQ(at->name[0], static_cast<char>('a' + i % 26)) << i;
        EXPECT_FALSE(at->value.has_value()) << i;
    }
    for (int i = 999; i < count; i += 1000) EXPECT_EQ(*XmlAttributeAt(a, i)->value, std::to_string(i)) << i;
    EXPECT_STREQ(XmlNodeName(XmlChildAt(a, 0)), "b");
    EXPECT_STREQ(XmlFirstText(a), "t");
    XmlContentItem item{};
    ASSERT_TRUE(XmlContentAt(a, count + 1, &item));
    EXPECT_EQ(item.kind, XmlContentText);
}

TEST_F(XmlDocument, ManySmallElementsAcrossManyBlocks) {
    const int count = 100000;
    std::string doc = "<r>";
    for (int i = 0; i < count; ++i) doc += i % 2 ? "<b/>" : "<c i=" + std::to_string(i) + "/>";
    doc += "</r>";
    XmlNode r = MustParse(doc);
    ASSERT_EQ(XmlChildCount(r), count);
    for (int i = 0; i < count; i += 499) {
        XmlNode child = XmlChildAt(r, i);
        EXPECT_STREQ(XmlNodeName(child), i % 2 ? "b" : "c") << i;
        EXPECT_EQ(XmlAttributeInt(child, "i", -1), i % 2 ? -1 : i) << i;
        EXPECT_EQ(XmlNodeParent(child).Data(), r.Data()) << i;
    }
    EXPECT_EQ(XmlContentCount(r), count);
}

TEST_F(XmlDocument, DocumentOrderWithAndWithoutAnArray) {
    // Attributes then children only: the order is implied.
    XmlNode a = MustParse("<a x='1' y='2'><b/><c/></a>");
    ExpectOrder(a, {{XmlContentAttribute, 0}, {XmlContentAttribute, 1}, {XmlContentChild, 0}, {XmlContentChild, 1}});
    // A child appended after everything keeps it so; an attribute after a child does not.
    AddXmlChild(a, "d");
    ExpectOrder(a, {{XmlContentAttribute, 0}, {XmlContentAttribute, 1}, {XmlContentChild, 0}, {XmlContentChild, 1},
                    {XmlContentChild, 2}});
    AddXmlAttribute(a, "z", "3");
    AddXmlChild(a, "e");
    ExpectOrder(a, {{XmlContentAttribute, 0}, {XmlContentAttribute, 1}, {XmlContentChild, 0}, {XmlContentChild, 1},
                    {XmlContentChild, 2}, {XmlContentAttribute, 2}, {XmlContentChild, 3}});
    EXPECT_EQ(WriteXmlNodeText(a), "<a x=\"1\" y=\"2\" z=\"3\">\n\t<b/>\n\t<c/>\n\t<d/>\n\t<e/>\n</a>\n");

    // Texts and raw sections need the array from the start.
    XmlNode t = MustParse("<t k='v'>one<b/><!--c--><d/>two</t>");
    ExpectOrder(t, {{XmlContentAttribute, 0}, {XmlContentText, 0}, {XmlContentChild, 0}, {XmlContentClearTag, 0},
                    {XmlContentChild, 1}, {XmlContentText, 1}});
    AddXmlAttribute(t, "m", nullptr);
    ExpectOrder(t, {{XmlContentAttribute, 0}, {XmlContentText, 0}, {XmlContentChild, 0}, {XmlContentClearTag, 0},
                    {XmlContentChild, 1}, {XmlContentText, 1}, {XmlContentAttribute, 1}});

    // Built nodes: attributes before children stay implied, growing one item at a time.
    XmlNode top = CreateXmlTopNode("OOB");
    std::vector<Item> expected;
    for (int i = 0; i < 40; ++i) {
        const std::string name = 'a' + std::to_string(i);
        AddXmlAttribute(top, name.c_str(), "v");
        expected.push_back({XmlContentAttribute, i});
    }
    for (int i = 0; i < 40; ++i) {
        AddXmlChild(top, "FORCE");
        expected.push_back({XmlContentChild, i});
    }
    ExpectOrder(top, expected);
    EXPECT_STREQ(XmlAttributeText(top, "a39", ""), "v");
}

TEST_F(XmlDocument, NodesKeptAfterTheirTreeStayWhole) {
    XmlParseResult r;
    XmlNode tree = ParseXmlString("<a><b n='&amp;1'><c>deep &lt;</c></b><d/>text</a>", nullptr, &r);
    ASSERT_EQ(r.error, 0);
    XmlNode c = XmlChildByName(XmlChildByName(tree, "b"), "c");
    XmlNode b = XmlChildByName(tree, "b");
    ReleaseXmlNode(tree);
    // b is a root now and still holds c; both read and grow as before.
    EXPECT_TRUE(XmlNodeParent(b).IsEmpty());
    EXPECT_EQ(XmlReferenceCount(b), 1);
    EXPECT_EQ(XmlReferenceCount(c), 2);
    EXPECT_STREQ(XmlAttributeText(b, "n", ""), "&1");
    EXPECT_STREQ(XmlFirstText(c), "deep <");
    AddXmlAttribute(b, "m", "2");
    XmlNode e = AddXmlChild(b, "e");
    AddXmlAttribute(e, "k", "v");
    EXPECT_EQ(WriteXmlNodeText(b), "<b n=\"&amp;1\" m=\"2\">\n\t<c>\n\t\tdeep &lt;\n\t</c>\n\t<e k=\"v\"/>\n</b>\n");

    // Letting go of b leaves c alone, a root of its own.
    ReleaseXmlNode(b);
    EXPECT_TRUE(XmlNodeParent(c).IsEmpty());
    EXPECT_EQ(XmlReferenceCount(c), 1);
    EXPECT_STREQ(XmlFirstText(c), "deep <");
    EXPECT_EQ(XmlReferenceCount(e), 1);  // e's parent is gone too
    EXPECT_STREQ(XmlAttributeText(e, "k", ""), "v");
    ReleaseXmlNode(c);
    EXPECT_TRUE(XmlNodeParent(e).IsEmpty());
    EXPECT_STREQ(XmlNodeName(e), "e");
}

TEST_F(XmlDocument, EachTreeHasItsOwnMemory) {
    // Handles moved, copied and assigned across trees count on the right one.
    XmlNode first = MustParse("<a><b/></a>");
    XmlNode second = MustParse("<x><y/></x>");
    XmlNode y = XmlChildAt(second, 0);
    XmlNode b = XmlChildAt(first, 0);
    AssignXmlNode(b, y);  // b now holds y; first's child keeps only its parent's count
    EXPECT_EQ(XmlReferenceCount(XmlChildAt(first, 0)), 2);
    EXPECT_EQ(XmlReferenceCount(y), 3);
    XmlNode moved = std::move(second);
    EXPECT_TRUE(second.IsEmpty());  // NOLINT: a moved-from handle is empty
    ReleaseXmlNode(moved);          // x goes; y lives on in two handles
    EXPECT_EQ(XmlReferenceCount(y), 2);
    EXPECT_STREQ(XmlNodeName(b), "y");
    ReleaseXmlNode(first);
    EXPECT_STREQ(XmlNodeName(y), "y");
    ReleaseXmlNode(b);
    EXPECT_EQ(XmlReferenceCount(y), 1);
}

TEST_F(XmlDocument, TextsCompareAndConvertLikeStrings) {
    XmlNode a = MustParse("<a n='North' e='' bare/>");
    const XmlAttribute* n = XmlAttributeAt(a, 0);
    EXPECT_TRUE(n->name == "n");
    EXPECT_FALSE(n->name == "N");  // the comparison itself respects letter case
    EXPECT_TRUE(*n->value == std::string("North"));
    EXPECT_TRUE(*n->value == std::string_view("North"));
    EXPECT_FALSE(*n->value == static_cast<const char*>(nullptr));
    const std::string copied = *n->value;
    EXPECT_EQ(copied, "North");
    EXPECT_EQ(n->value->size(), 5u);
    const XmlAttribute* e = XmlAttributeAt(a, 1);
    ASSERT_TRUE(e->value.has_value());
    EXPECT_TRUE(e->value->empty());
    EXPECT_STREQ(e->value->c_str(), "");
    const XmlAttribute* bare = XmlAttributeAt(a, 2);
    EXPECT_FALSE(bare->value);
    EXPECT_EQ(XmlValue().has_value(), false);
    EXPECT_TRUE(XmlText() == "");
}

}  // namespace

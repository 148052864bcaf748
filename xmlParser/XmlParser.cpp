// The tokenizer and the recursive element parser, entity decoding, error positions, the
// first-tag search, file reading with byte-order marks and UTF-16, and encoding detection.
//
// The text is copied once into the document's memory; every name, value and text of the
// tree is a piece of that copy, NUL-terminated in place and, where it holds a reference,
// decoded in place (a decoded reference is never longer than its spelling). Scanning reads
// the caller's text, so the terminators written into the copy never disturb it, and no two
// pieces touch: a terminator always lands on a byte of markup, a quote or a blank.
//
// Scans step bytes through a class table. Every byte they stop at is ASCII and no byte of
// a multi-byte sequence is, so they stop exactly where stepping whole characters would;
// the character mode matters only for columns and for numeric references.
#include <strings.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/Utf8.h"
#include "platform/posix/Utf16.h"
#include "xmlParser/XmlInternal.h"

using namespace xmlinternal;

namespace {

constexpr size_t kNone = static_cast<size_t>(-1);

enum : uint8_t {
    kBlank = 1,            // line feed, space, tab, carriage return
    kWordEnd = 2,          // NUL, a blank, '<', '>', '=' and '/' (a word ends only at "/>")
    kTextEnd = 4,          // NUL and '<', where a text run stops
    kAmpersand = 8,        // a reference to decode
    kDoubleQuoteEnd = 16,  // NUL, '<' and '"'
    kSingleQuoteEnd = 32,  // NUL, '<' and '\''
    kTerminator = 64,      // NUL
};

constexpr std::array<uint8_t, 256> MakeClasses() {
    std::array<uint8_t, 256> c{};
    for (unsigned char b : {'\n', ' ', '\t', '\r'}) c[b] |= kBlank | kWordEnd;
    for (unsigned char b : {'\0', '<', '>', '=', '/'}) c[b] |= kWordEnd;
    for (unsigned char b : {'\0', '<'}) c[b] |= kTextEnd | kDoubleQuoteEnd | kSingleQuoteEnd;
    c[0] |= kTerminator;
    c['&'] |= kAmpersand;
    c['"'] |= kDoubleQuoteEnd;
    c['\''] |= kSingleQuoteEnd;
    return c;
}
constexpr std::array<uint8_t, 256> kClasses = MakeClasses();

inline uint8_t ClassOf(char c) { return kClasses[static_cast<unsigned char>(c)]; }
inline bool IsBlank(char c) { return (ClassOf(c) & kBlank) != 0; }

// The first position at or after at whose byte has a class in stop, or is the terminator;
// four bytes a round, each looked at only when the one before did not stop the scan.
#define VD_ALWAYS_INLINE inline __attribute__((always_inline))
VD_ALWAYS_INLINE size_t ScanTo(const char* t, size_t at, uint8_t stop) {
    stop |= kTerminator;
    for (;;) {
        if (ClassOf(t[at]) & stop) return at;
        if (ClassOf(t[at + 1]) & stop) return at + 1;
        if (ClassOf(t[at + 2]) & stop) return at + 2;
        if (ClassOf(t[at + 3]) & stop) return at + 3;
        at += 4;
    }
}

// Blanks: none or one between the parts of a tag, a line end and an indent between tags;
// the first two tests are kept apart so that each is easy to foresee.
VD_ALWAYS_INLINE size_t SkipBlanks(const char* t, size_t at) {
    if (!IsBlank(t[at])) return at;
    if (!IsBlank(t[at + 1])) return at + 1;
    at += 2;
    while (IsBlank(t[at])) ++at;
    return at;
}

constexpr size_t kMarkerOpenLength[5] = {9, 5, 8, 4, 9};
constexpr size_t kMarkerCloseLength[5] = {3, 6, 9, 3, 1};

// The raw-section marker opening at p (which holds '<'), in table order, or null.
const XmlClearTagMarker* FindClearTag(const char* p) {
    for (size_t i = 0; i < 5; ++i)
        if (strncasecmp(p, XmlClearTagMarkers[i].open, kMarkerOpenLength[i]) == 0) return &XmlClearTagMarkers[i];
    return nullptr;
}

VD_ALWAYS_INLINE const XmlClearTagMarker* ClearTagAt(const char* p) {
    switch (p[1]) {
        case '!': case 'p': case 'P': case 's': case 'S': return FindClearTag(p);
        default: return nullptr;
    }
}

enum class Tok { End, ClearTag, Quoted, ShortClose, EndTagOpen, DeclOpen, TagOpen, Equals, Close, Word };

struct Token {
    Tok kind;
    size_t start;
    size_t end;
    const XmlClearTagMarker* marker = nullptr;
    bool ampersand = false;  // a word or quoted text holding '&'
};

// Where an element's content starts in the parser's stacks.
struct Marks {
    size_t children, texts, clearTags, order;
};

// An element still open, and where its content starts in the parser's stacks.
struct Open {
    XmlNodeData* node;
    Marks marks;
};

struct Parser {
    const char* text = nullptr;  // the caller's, read by every scan
    char* copy = nullptr;        // the document's, where the tree's texts are kept
    XmlDocument* document = nullptr;
    size_t pos = 0;
    int32_t error = 0;
    size_t errorPos = 0;
    bool warned = false;
    size_t warningPos = 0;
    // An end tag that closed an element of another name, waiting for an ancestor it names.
    bool endPending = false;
    size_t pendingStart = 0, pendingEnd = 0;
    size_t pendingAfter = 0;  // just past the end tag, where a warning about it points

    // Content of the elements still open, innermost last. An element that finishes moves
    // its own part into exact arrays of the document and takes it off. (Attributes go
    // straight into the document: nothing else is made while a start tag is read.)
    std::vector<XmlNodeData*> children;
    std::vector<XmlText> texts;
    std::vector<XmlClearTag> clearTags;
    std::vector<int32_t> order;  // of the content after the start tags
    std::vector<Open> open;

    bool Fail(int32_t code, size_t at) {
        error = code;
        errorPos = at;
        return false;
    }
    // The first mismatch is the one worth showing; later ones usually follow from it.
    void Warn(size_t at) {
        if (!warned) {
            warned = true;
            warningPos = at;
        }
    }
};

Marks MarkOf(const Parser& p) { return Marks{p.children.size(), p.texts.size(), p.clearTags.size(), p.order.size()}; }

template <typename T>
T* TakeFrom(XmlDocument* document, std::vector<T>& stack, size_t from, int32_t& count, int32_t& capacity) {
    const size_t n = stack.size() - from;
    count = capacity = static_cast<int32_t>(n);
    if (n == 0) return nullptr;
    T* array = document->AllocateArray<T>(n);
    std::memcpy(static_cast<void*>(array), stack.data() + from, n * sizeof(T));
    stack.resize(from);
    return array;
}

void Finish(Parser& p, XmlNodeData* node, const Marks& m) {
    XmlDocument* d = p.document;
    node->children = TakeFrom(d, p.children, m.children, node->childCount, node->childCapacity);
    node->texts = TakeFrom(d, p.texts, m.texts, node->textCount, node->textCapacity);
    node->clearTags = TakeFrom(d, p.clearTags, m.clearTags, node->clearTagCount, node->clearTagCapacity);
    const int32_t attributes = node->attributeCount;
    if (node->textCount == 0 && node->clearTagCount == 0) {
        // Attributes, then children: the order that needs no array.
        node->orderCount = attributes + node->childCount;
        p.order.resize(m.order);
        return;
    }
    const size_t content = p.order.size() - m.order;
    node->orderCount = node->orderCapacity = attributes + static_cast<int32_t>(content);
    node->order = d->AllocateArray<int32_t>(static_cast<size_t>(node->orderCount));
    for (int32_t i = 0; i < attributes; ++i) node->order[i] = (i << 2) | XmlContentAttribute;
    std::memcpy(node->order + attributes, p.order.data() + m.order, content * sizeof(int32_t));
    p.order.resize(m.order);
}

void AddText(Parser& p, const Marks& m, XmlText text) {
    p.order.push_back(static_cast<int32_t>((p.texts.size() - m.texts) << 2) | XmlContentText);
    p.texts.push_back(text);
}

void AddClearTag(Parser& p, const Marks& m, XmlText text, const XmlClearTagMarker* marker) {
    p.order.push_back(static_cast<int32_t>((p.clearTags.size() - m.clearTags) << 2) | XmlContentClearTag);
    p.clearTags.push_back(XmlClearTag{text, marker});
}

void AddChild(Parser& p, const Marks& m, XmlNodeData* child) {
    ++child->references;  // the parent's
    p.order.push_back(static_cast<int32_t>((p.children.size() - m.children) << 2) | XmlContentChild);
    p.children.push_back(child);
}

VD_ALWAYS_INLINE Token NextToken(Parser& p) {
    const char* t = p.text;
    const size_t start = SkipBlanks(t, p.pos);
    const char c = t[start];
    switch (c) {
        case '\0':
            p.pos = start;
            return {Tok::End, start, start};
        case '<': {
            if (const XmlClearTagMarker* m = ClearTagAt(t + start)) {
                p.pos = start + kMarkerOpenLength[m - XmlClearTagMarkers];
                return {Tok::ClearTag, start, p.pos, m};
            }
            const Tok kind = t[start + 1] == '/' ? Tok::EndTagOpen : t[start + 1] == '?' ? Tok::DeclOpen : Tok::TagOpen;
            p.pos = start + (kind == Tok::TagOpen ? 1 : 2);
            return {kind, start, p.pos};
        }
        case '"':
        case '\'': {
            const uint8_t stop = (c == '"' ? kDoubleQuoteEnd : kSingleQuoteEnd) | kAmpersand;
            size_t q = start + 1;
            bool ampersand = false;
            for (;;) {
                q = ScanTo(t, q, stop);
                if (t[q] != '&') break;
                ampersand = true;
                ++q;
            }
            if (t[q] == c) {
                p.pos = q + 1;
                return {Tok::Quoted, start, p.pos, nullptr, ampersand};
            }
            break;  // no closing quote before markup: the quote is an ordinary character of a word
        }
        case '/':
            if (t[start + 1] == '>') {
                p.pos = start + 2;
                return {Tok::ShortClose, start, p.pos};
            }
            break;
        case '=':
            p.pos = start + 1;
            return {Tok::Equals, start, p.pos};
        case '>':
            p.pos = start + 1;
            return {Tok::Close, start, p.pos};
        default:
            break;
    }
    // A word: to the next blank, '<', '>', '=', "/>" or the end.
    size_t q = start + 1;
    bool ampersand = c == '&';
    for (;;) {
        q = ScanTo(t, q, kWordEnd | kAmpersand);
        if (t[q] == '&') {
            ampersand = true;
        } else if (!(t[q] == '/' && t[q + 1] != '>')) {
            break;
        }
        ++q;
    }
    p.pos = q;
    return {Tok::Word, start, q, nullptr, ampersand};
}

// Names that the writer could not give back in a form that reads the same: a leading
// quote would open a quoted token, a trailing '/' would close the tag.
bool NameWritable(const char* s, size_t n) { return n > 0 && s[0] != '"' && s[0] != '\'' && s[n - 1] != '/'; }

// An element's name also must not turn its start tag into something else: an end tag
// ("</"), a declaration ("<?") or the opening of a raw section ("<!--").
bool ElementNameWritable(const char* s, size_t n) {
    if (!NameWritable(s, n) || s[0] == '/' || s[0] == '?') return false;
    switch (s[0]) {
        case '!': case 'p': case 'P': case 's': case 'S': break;
        default: return true;
    }
    for (size_t i = 0; i < 5; ++i) {
        const size_t len = kMarkerOpenLength[i] - 1;  // without its '<'
        if (len <= n && strncasecmp(s, XmlClearTagMarkers[i].open + 1, len) == 0) return false;
    }
    return true;
}

int DigitValue(char c, bool hex) {
    if (c >= '0' && c <= '9') return c - '0';
    if (hex && c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (hex && c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Writes a code point as UTF-8, or as its code-page byte ('?' where the code page has
// none); gives the bytes written, at most 4.
size_t PutCodePoint(char* out, uint32_t cp, bool utf8) {
    if (!utf8) {
        int byte = UnicodeToCodePageChar(cp);
        out[0] = byte >= 0 ? static_cast<char>(byte) : '?';
        return 1;
    }
    return PutUtf8(out, cp);
}

void PutCodePoint(std::string& out, uint32_t cp, bool utf8) {
    char bytes[4];
    out.append(bytes, PutCodePoint(bytes, cp, utf8));
}

struct NamedEntity {
    const char* text;
    size_t length;
    char value;
};
constexpr NamedEntity kEntities[] = {
    {"&amp;", 5, '&'}, {"&lt;", 4, '<'}, {"&gt;", 4, '>'}, {"&quot;", 6, '"'}, {"&apos;", 6, '\''}};

// Decodes the references in s[0..n) into out, which has room for n bytes: no reference
// decodes to more bytes than it is spelt with. A numeric reference gives its character in
// the character mode (UTF-8, or the code page with '?' for what it lacks). On a reference
// that is unknown or malformed, gives false with the offset of its '&' in bad.
bool DecodeEntities(const char* s, size_t n, char* out, size_t& length, size_t& bad) {
    const bool utf8 = XmlCharacterModeIsUtf8();
    size_t i = 0, o = 0;
    while (i < n) {
        // Values and texts are short: a plain loop beats a library call here.
        if (s[i] != '&') {
            out[o++] = s[i++];
            continue;
        }
        bad = i;
        if (i + 1 < n && s[i + 1] == '#') {
            size_t j = i + 2;
            const bool hex = j < n && (s[j] == 'x' || s[j] == 'X');
            if (hex) ++j;
            uint32_t value = 0;
            size_t digits = 0;
            for (; j < n && s[j] != ';'; ++j, ++digits) {
                const int d = DigitValue(s[j], hex);
                if (d < 0) return false;
                value = value * (hex ? 16 : 10) + static_cast<uint32_t>(d);
                if (value > 0x10FFFF) value = 0x110000;  // held past the range, refused below
            }
            if (j >= n || digits == 0 || value == 0 || value > 0x10FFFF || platform::IsSurrogate(value))
                return false;
            o += PutCodePoint(out + o, value, utf8);
            i = j + 1;
            continue;
        }
        bool known = false;
        for (const NamedEntity& e : kEntities) {
            if (e.length <= n - i &&
                (std::memcmp(s + i, e.text, e.length) == 0 || strncasecmp(s + i, e.text, e.length) == 0)) {
                out[o++] = e.value;
                i += e.length;
                known = true;
                break;
            }
        }
        if (!known) return false;
    }
    length = o;
    return true;
}

// The text's bytes [s, e) as a text of the tree: terminated in the copy, its references
// decoded when it holds any. False with error 14 at a bad reference.
VD_ALWAYS_INLINE bool Keep(Parser& p, size_t s, size_t e, bool decode, XmlText& out) {
    char* at = p.copy + s;
    size_t length = e - s;
    if (decode) {
        size_t bad = 0;
        if (!DecodeEntities(p.text + s, e - s, at, length, bad)) return p.Fail(XmlErrorUnknownEntity, s + bad);
    }
    at[length] = '\0';
    out = XmlText(at, length);
    return true;
}

// A name: the bytes [s, e) as they stand.
XmlText KeepName(Parser& p, size_t s, size_t e) {
    p.copy[e] = '\0';
    return XmlText(p.copy + s, e - s);
}

// The attributes of a start tag, from just after the element's name. finished tells
// whether the tag closed the element ("/>") or content follows ('>').
bool ParseStartTag(Parser& p, XmlNodeData* node, bool& finished) {
    const bool declaration = node->declaration != 0;
    const char* t = p.text;
    int state = 1;  // 1 expecting a name, 2 a name is pending, 3 after '='
    Token name{};
    // The attributes are built at the end of the document's current block.
    XmlDocument* document = p.document;
    size_t room = 0, count = 0;
    XmlAttribute* attributes = document->Room<XmlAttribute>(room);
    auto add = [&](XmlText attributeName, XmlValue value) {
        if (count == room) attributes = document->Grow(attributes, count, room);
        attributes[count++] = XmlAttribute{attributeName, value};
    };
    auto done = [&](bool shortClose) {
        finished = shortClose;
        if (count) {
            document->Claim(attributes + count);
            node->attributes = attributes;
            node->attributeCount = node->attributeCapacity = static_cast<int32_t>(count);
        }
        return true;
    };
    auto addBare = [&](size_t end) -> bool {
        if (end == name.start) return true;
        if (!NameWritable(t + name.start, end - name.start)) return p.Fail(XmlErrorInvalidTag, name.start);
        add(KeepName(p, name.start, end), XmlValue());
        return true;
    };
    for (;;) {
        Token tok = NextToken(p);
        if (state == 1) {
            if (tok.kind == Tok::Word) {
                name = tok;
                state = 2;
            } else if (tok.kind == Tok::Close || tok.kind == Tok::ShortClose) {
                return done(tok.kind == Tok::ShortClose);
            } else {
                return p.Fail(XmlErrorUnexpectedToken, tok.start);
            }
        } else if (state == 2) {
            if (tok.kind == Tok::Equals) {
                state = 3;
            } else if (tok.kind == Tok::Word) {
                if (!addBare(name.end)) return false;
                name = tok;
            } else if (tok.kind == Tok::Close || tok.kind == Tok::ShortClose) {
                size_t end = name.end;
                if (declaration && t[end - 1] == '?') --end;  // the '?' of "?>"
                if (!addBare(end)) return false;
                return done(tok.kind == Tok::ShortClose);
            } else {
                return p.Fail(XmlErrorUnexpectedToken, tok.start);
            }
        } else {
            if (tok.kind != Tok::Word && tok.kind != Tok::Quoted) return p.Fail(XmlErrorUnexpectedToken, tok.start);
            // A value that opens a quote and meets markup or the end before the quote closes is
            // refused, not kept with its quote as part of the value.
            if (tok.kind == Tok::Word && (t[tok.start] == '"' || t[tok.start] == '\''))
                return p.Fail(XmlErrorUnmatchedQuote, tok.start);
            size_t vs = tok.start, ve = tok.end;
            if (declaration && t[ve - 1] == '?') --ve;
            if (tok.kind == Tok::Quoted) {
                ++vs;
                --ve;
            }
            XmlText value;
            if (!Keep(p, vs, ve, tok.ampersand, value)) return false;
            if (!NameWritable(t + name.start, name.end - name.start)) return p.Fail(XmlErrorInvalidTag, name.start);
            add(KeepName(p, name.start, name.end), XmlValue(value));
            state = 1;
        }
    }
}

bool PendingNames(const Parser& p, const XmlNodeData* node) {
    if (!node->name.data()) return false;
    const size_t len = p.pendingEnd - p.pendingStart;
    if (len != node->name.size()) return false;
    const char* pending = p.text + p.pendingStart;
    return std::memcmp(pending, node->name.data(), len) == 0 || strncasecmp(pending, node->name.data(), len) == 0;
}

// The whole text, as the content of the document root. Elements are opened and closed on
// a stack of their own, so nesting costs no call stack in any build.
bool ParseTree(Parser& p, XmlNodeData* root) {
    const char* t = p.text;
    std::vector<Open>& open = p.open;
    open.push_back(Open{root, MarkOf(p)});
    for (;;) {
        XmlNodeData* node = open.back().node;
        const Marks& m = open.back().marks;
        const bool isRoot = open.size() == 1;
        const bool declaration = node->declaration != 0;
        // Set when the element finishes: by an end tag, or by the end of the text.
        bool finished = false;
        size_t pos = SkipBlanks(t, p.pos);
        if (t[pos] != '<') {
            // A text run: words, quoted texts and stray '>', '=' and "/>" up to the next
            // markup, kept raw with its trailing blanks trimmed. Run out at the end, it is
            // dropped with the element it is in.
            const size_t runStart = pos;
            bool ampersand = false;
            for (;;) {
                pos = ScanTo(t, pos, kTextEnd | kAmpersand);
                if (t[pos] != '&') break;
                ampersand = true;
                ++pos;
            }
            p.pos = pos;
            if (t[pos] == '\0') {
                if (!isRoot && !declaration) p.Warn(pos);
                finished = true;
            } else {
                size_t end = pos;
                while (end > runStart && IsBlank(t[end - 1])) --end;
                XmlText text;
                if (!Keep(p, runStart, end, ampersand, text)) return false;
                if (!text.empty()) AddText(p, m, text);
            }
        }
        if (finished) {
            // fall through to closing below
        } else if (const XmlClearTagMarker* marker = ClearTagAt(t + pos)) {
            const size_t index = static_cast<size_t>(marker - XmlClearTagMarkers);
            const size_t rawStart = pos + kMarkerOpenLength[index];
            const char* found = std::strstr(t + rawStart, marker->close);
            if (!found) return p.Fail(XmlErrorUnmatchedClearTagEnd, pos);
            const size_t rawEnd = static_cast<size_t>(found - t);
            AddClearTag(p, m, KeepName(p, rawStart, rawEnd), marker);
            p.pos = rawEnd + kMarkerCloseLength[index];
            continue;
        } else if (t[pos + 1] == '/') {
            p.pos = pos + 2;
            Token name = NextToken(p);
            if (name.kind != Tok::Word) return p.Fail(XmlErrorMissingEndTagName, name.start);
            Token close = NextToken(p);
            if (close.kind != Tok::Close) return p.Fail(XmlErrorMissingEndTagName, close.start);
            // The document root has no end tag, so any end tag here matches nothing.
            if (isRoot) return p.Fail(XmlErrorUnmatchedEndTag, p.pos);
            p.pendingStart = name.start;
            p.pendingEnd = name.end;
            p.pendingAfter = p.pos;
            // A declaration has no end tag of its own: the end tag belongs to an ancestor.
            if (declaration) {
                p.endPending = true;
            } else if (!PendingNames(p, node)) {
                p.endPending = true;
                p.Warn(p.pos);
            }
            finished = true;
        } else {
            const bool childDeclaration = t[pos + 1] == '?';
            p.pos = pos + (childDeclaration ? 2 : 1);
            Token name = NextToken(p);
            if (name.kind != Tok::Word) return p.Fail(XmlErrorMissingStartTagName, name.start);
            size_t nameEnd = name.end;
            // The '?' of "?>" right after the name, as in "<?xml?>".
            if (childDeclaration && t[nameEnd - 1] == '?' && t[nameEnd] == '>') --nameEnd;
            if (nameEnd == name.start) return p.Fail(XmlErrorMissingStartTagName, name.start);
            if (!ElementNameWritable(t + name.start, nameEnd - name.start))
                return p.Fail(XmlErrorInvalidTag, name.start);
            if (open.size() > static_cast<size_t>(XmlMaxDepth)) return p.Fail(XmlErrorTooDeep, pos);
            XmlNodeData* child = NewNodeData(p.document, KeepName(p, name.start, nameEnd), node, childDeclaration);
            AddChild(p, m, child);
            const Marks childMarks = MarkOf(p);
            bool closedByTag = false;
            if (!ParseStartTag(p, child, closedByTag)) return false;
            if (closedByTag)
                Finish(p, child, childMarks);  // "/>": complete, and this element goes on
            else
                open.push_back(Open{child, childMarks});  // its content comes next
            continue;
        }

        // The element is finished. An end tag that named another element finishes its
        // ancestors too, up to the one it names, which uses it up.
        for (;;) {
            Finish(p, open.back().node, open.back().marks);
            open.pop_back();
            if (open.empty()) return true;
            if (!p.endPending) break;
            if (open.size() == 1) return p.Fail(XmlErrorUnmatchedEndTag, p.pos);
            XmlNodeData* ancestor = open.back().node;
            if (!ancestor->declaration) {
                if (PendingNames(p, ancestor))
                    p.endPending = false;
                else
                    p.Warn(p.pendingAfter);
            }
        }
    }
}

void CountPosition(const char* text, size_t at, XmlParseResult& r) {
    int32_t line = 1, column = 1;
    for (size_t i = 0; i < at && text[i];) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
            ++i;
        } else {
            ++column;
            i += CharStep(text + i);
        }
    }
    r.line = line;
    r.column = column;
}

XmlNode FindFirstTag(const XmlNodeData* node, const char* tag) {
    for (int32_t i = 0; i < node->childCount; ++i) {
        XmlNodeData* child = node->children[i];
        if (NamesEqual(child->name, tag)) return XmlNode(child);
        if (child->declaration) {
            XmlNode found = FindFirstTag(child, tag);
            if (!found.IsEmpty()) return found;
        }
    }
    return XmlNode();
}

// UTF-16 by its byte-order mark, or, without one, by an XML file's first two characters
// being ASCII with zero high bytes.
enum class Utf16 { No, LittleEndian, BigEndian };
Utf16 JudgeUtf16(const unsigned char* b, size_t n) {
    if (n >= 2 && b[0] == 0xFF && b[1] == 0xFE) return Utf16::LittleEndian;
    if (n >= 2 && b[0] == 0xFE && b[1] == 0xFF) return Utf16::BigEndian;
    if (n >= 4 && b[0] && !b[1] && b[2] && !b[3] && b[0] < 0x80 && b[2] < 0x80) return Utf16::LittleEndian;
    if (n >= 4 && !b[0] && b[1] && !b[2] && b[3] && b[1] < 0x80 && b[3] < 0x80) return Utf16::BigEndian;
    return Utf16::No;
}

// UTF-16 to UTF-8, up to a zero unit or the end; false on a broken surrogate pair or an
// odd byte at the end.
bool Utf16ToUtf8(const unsigned char* b, size_t n, Utf16 order, std::string& out) {
    size_t i = (n >= 2 && ((b[0] == 0xFF && b[1] == 0xFE) || (b[0] == 0xFE && b[1] == 0xFF))) ? 2 : 0;
    auto unit = [&](size_t at) -> uint32_t {
        return order == Utf16::LittleEndian ? (b[at] | (b[at + 1] << 8)) : ((b[at] << 8) | b[at + 1]);
    };
    bool ok = true;
    for (; i + 1 < n; i += 2) {
        uint32_t u = unit(i);
        if (u == 0) break;
        if (platform::IsLowSurrogate(u)) {
            ok = false;
            break;
        }
        if (platform::IsHighSurrogate(u)) {
            if (i + 3 >= n) {
                ok = false;
                break;
            }
            uint32_t low = unit(i + 2);
            if (!platform::IsLowSurrogate(low)) {
                ok = false;
                break;
            }
            u = platform::JoinSurrogates(u, low);
            i += 2;
        }
        PutCodePoint(out, u, true);
    }
    if (ok && i + 1 == n) ok = false;  // half a code unit left over
    return ok;
}


// A document for a text of this length: its copy and, at a guess, its nodes in one block
// (a tree takes about four times the bytes of its text when its elements are small).
XmlDocument* NewParseDocument(size_t length) {
    constexpr size_t kLargestGuess = size_t{16} << 20;
    return NewDocument(length + 64 + std::min(length * 4, kLargestGuess));
}

}  // namespace

XmlNode ParseXmlString(const char* text, const char* firstTag, XmlParseResult* result) {
    XmlParseResult r;
    XmlNode tree;
    if (!text) {
        r.error = XmlErrorNoElements;
    } else {
        const size_t length = std::strlen(text);
        XmlDocument* document = NewParseDocument(length);
        char* copy = nullptr;
        XmlNodeData* rootData = nullptr;
        try {
            copy = document->AllocateArray<char>(length + 1);
            rootData = NewNodeData(document, XmlText(nullptr, 0), nullptr, false);
        } catch (...) {
            FreeDocument(document);
            throw;
        }
        std::memcpy(copy, text, length + 1);
        // From here the root's handle owns the document: letting it go frees what is not kept.
        XmlNode root(rootData);
        Parser p;
        p.text = text;
        p.copy = copy;
        p.document = document;
        size_t at = 0;
        if (!ParseTree(p, root.Data())) {
            r.error = p.error;
            at = p.errorPos;
        } else if (p.warned) {
            r.error = XmlWarningUnmatchedEndTag;
            at = p.warningPos;
        }
        if (r.error == XmlErrorNone || r.error == XmlWarningUnmatchedEndTag) {
            const XmlNodeData* d = root.Data();
            if (d->orderCount == 1 && (OrderEntry(d, 0) & 3) == XmlContentChild)
                tree = XmlNode(d->children[0]);
            else
                tree = root;
        }
        // Letting go of the root frees what is not kept; a kept child stands as a root.
        root = XmlNode();
        if (r.error != XmlErrorNone) CountPosition(text, at, r);
        // Only a tree that was built is searched, so a real error keeps its own code.
        if (!tree.IsEmpty() && firstTag && *firstTag && !NamesEqual(tree.Data()->name, firstTag)) {
            XmlNode found = FindFirstTag(tree.Data(), firstTag);
            tree = found;
            if (tree.IsEmpty()) r = XmlParseResult{XmlErrorFirstTagNotFound, 0, 0};
        }
    }
    if (result) *result = r;
    return tree;
}

XmlNode ParseXmlFile(const char* path, const char* firstTag, XmlParseResult* result) {
    XmlParseResult failed;
    std::FILE* f = path ? std::fopen(path, "rb") : nullptr;
    std::string data;
    if (f) {
        char chunk[65536];
        size_t n;
        while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) data.append(chunk, n);
        bool readError = std::ferror(f) != 0;
        std::fclose(f);
        if (readError) failed.error = XmlErrorFileNotFound;  // a folder, or unreadable
    } else {
        failed.error = XmlErrorFileNotFound;
    }
    if (!failed.error && data.empty()) failed.error = XmlErrorNoData;
    if (failed.error) {
        if (result) *result = failed;
        return XmlNode();
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    Utf16 utf16 = GuessUtf16() ? JudgeUtf16(bytes, data.size()) : Utf16::No;
    if (utf16 != Utf16::No) {
        std::string converted;
        if (!Utf16ToUtf8(bytes, data.size(), utf16, converted)) {
            if (result) *result = XmlParseResult{XmlErrorCharacterConversion, 0, 0};
            return XmlNode();
        }
        return ParseXmlString(converted.c_str(), firstTag, result);
    }
    size_t skip = data.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF ? 3 : 0;
    return ParseXmlString(data.c_str() + skip, firstTag, result);
}

bool DetectXmlEncoding(const char* buffer, size_t length) {
    if (!buffer || length < 25) return false;
    const auto* b = reinterpret_cast<const unsigned char*>(buffer);
    // UTF-16 files are turned into UTF-8 when read.
    if (JudgeUtf16(b, length) != Utf16::No) return true;
    if (b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) return true;
    for (size_t i = 0; i < length && b[i];) {
        int len = Utf8LeadLength(b[i]);
        for (int k = 1; k < len && i + static_cast<size_t>(k) < length; ++k)
            if ((b[i + static_cast<size_t>(k)] & 0xC0) != 0x80) return false;
        i += static_cast<size_t>(len);
    }
    // The declaration's encoding, looked for in the first 200 bytes.
    static const char kEncoding[] = "encoding";
    const size_t keyLength = sizeof kEncoding - 1;
    const size_t window = length < 200 ? length : 200;
    size_t at = kNone;
    for (size_t i = 0; i + keyLength <= window; ++i) {
        if (std::memcmp(buffer + i, kEncoding, keyLength) == 0) {
            at = i + keyLength;
            break;
        }
    }
    if (at == kNone) return true;
    while (at < length && IsBlank(buffer[at])) ++at;
    if (at >= length || buffer[at] != '=') return true;
    ++at;
    while (at < length && IsBlank(buffer[at])) ++at;
    if (at >= length || (buffer[at] != '"' && buffer[at] != '\'')) return true;
    ++at;
    while (at < length && IsBlank(buffer[at])) ++at;
    auto startsWith = [&](const char* word) {
        size_t n = std::strlen(word);
        return n <= length - at && strncasecmp(buffer + at, word, n) == 0;
    };
    return startsWith("utf-8") || startsWith("utf8");
}

// The tokenizer and the recursive element parser, entity decoding, error positions, the
// first-tag search, file reading with byte-order marks and UTF-16, and encoding detection.
#include <strings.h>

#include <cstdio>
#include <cstring>

#include "xmlParser/XmlInternal.h"

using namespace xmlinternal;

namespace {

constexpr size_t kNone = static_cast<size_t>(-1);

enum class Tok { End, ClearTag, Quoted, ShortClose, EndTagOpen, DeclOpen, TagOpen, Equals, Close, Word };

struct Token {
    Tok kind;
    size_t start;
    size_t end;
    const XmlClearTagMarker* marker = nullptr;
};

struct Parser {
    const char* text;
    size_t pos = 0;
    int depth = 0;
    int32_t error = 0;
    size_t errorPos = 0;
    bool warned = false;
    size_t warningPos = 0;
    // An end tag that closed an element of another name, waiting for an ancestor it names.
    bool endPending = false;
    size_t pendingStart = 0, pendingEnd = 0;
    size_t pendingAfter = 0;  // just past the end tag, where a warning about it points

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

bool IsBlank(char c) { return c == '\n' || c == ' ' || c == '\t' || c == '\r'; }

bool EndsWord(const char* p) {
    char c = *p;
    return c == '\0' || IsBlank(c) || c == '<' || c == '>' || c == '=' || (c == '/' && p[1] == '>');
}

Token NextToken(Parser& p) {
    const char* t = p.text;
    while (IsBlank(t[p.pos])) ++p.pos;
    const size_t start = p.pos;
    const char c = t[start];
    if (c == '\0') return {Tok::End, start, start};
    if (c == '<') {
        for (const XmlClearTagMarker& m : XmlClearTagMarkers) {
            size_t len = std::strlen(m.open);
            if (strncasecmp(t + start, m.open, len) == 0) {
                p.pos = start + len;
                return {Tok::ClearTag, start, p.pos, &m};
            }
        }
    }
    if (c == '"' || c == '\'') {
        size_t q = start + 1;
        while (t[q] && t[q] != c && t[q] != '<') q += CharStep(t + q);
        if (t[q] == c) {
            p.pos = q + 1;
            return {Tok::Quoted, start, p.pos};
        }
        // No closing quote before markup: the quote is an ordinary character of a word.
    } else if (c == '/' && t[start + 1] == '>') {
        p.pos = start + 2;
        return {Tok::ShortClose, start, p.pos};
    } else if (c == '<') {
        Tok kind = t[start + 1] == '/' ? Tok::EndTagOpen : t[start + 1] == '?' ? Tok::DeclOpen : Tok::TagOpen;
        p.pos = start + (kind == Tok::TagOpen ? 1 : 2);
        return {kind, start, p.pos};
    } else if (c == '=' || c == '>') {
        p.pos = start + 1;
        return {c == '=' ? Tok::Equals : Tok::Close, start, p.pos};
    }
    size_t q = start;
    do q += CharStep(t + q);
    while (!EndsWord(t + q));
    p.pos = q;
    return {Tok::Word, start, q};
}

// Names that the writer could not give back in a form that reads the same: a leading
// quote would open a quoted token, a trailing '/' would close the tag.
bool NameWritable(const char* s, size_t n) { return n > 0 && s[0] != '"' && s[0] != '\'' && s[n - 1] != '/'; }

// An element's name also must not turn its start tag into something else: an end tag
// ("</"), a declaration ("<?") or the opening of a raw section ("<!--").
bool ElementNameWritable(const char* s, size_t n) {
    if (!NameWritable(s, n) || s[0] == '/' || s[0] == '?') return false;
    for (const XmlClearTagMarker& m : XmlClearTagMarkers) {
        size_t len = std::strlen(m.open) - 1;  // without its '<'
        if (len <= n && strncasecmp(s, m.open + 1, len) == 0) return false;
    }
    return true;
}

int DigitValue(char c, bool hex) {
    if (c >= '0' && c <= '9') return c - '0';
    if (hex && c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (hex && c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void PutCodePoint(std::string& out, uint32_t cp, bool utf8) {
    if (!utf8) {
        int byte = UnicodeToCodePageChar(cp);
        out += byte >= 0 ? static_cast<char>(byte) : '?';
    } else if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

struct NamedEntity {
    const char* text;
    char value;
};
constexpr NamedEntity kEntities[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};

// Decodes the references in s[0..n). A numeric reference gives its character in the
// character mode (UTF-8, or the code page with '?' for what it lacks). On a reference that
// is unknown or malformed, gives false with the offset of its '&' in bad.
bool DecodeEntities(const char* s, size_t n, std::string& out, size_t& bad) {
    out.clear();
    if (!std::memchr(s, '&', n)) {
        out.assign(s, n);
        return true;
    }
    out.reserve(n);
    size_t i = 0;
    while (i < n) {
        if (s[i] != '&') {
            size_t step = CharStep(s + i);
            if (step == 0 || step > n - i) step = 1;
            out.append(s + i, step);
            i += step;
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
            if (j >= n || digits == 0 || value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
                return false;
            PutCodePoint(out, value, XmlCharacterModeIsUtf8());
            i = j + 1;
            continue;
        }
        bool known = false;
        for (const NamedEntity& e : kEntities) {
            size_t len = std::strlen(e.text);
            if (len <= n - i && strncasecmp(s + i, e.text, len) == 0) {
                out += e.value;
                i += len;
                known = true;
                break;
            }
        }
        if (!known) return false;
    }
    return true;
}

// Closes an open text run ending at runEnd: trailing blanks go, references are decoded.
bool CloseTextRun(Parser& p, XmlNodeData* node, size_t& runStart, size_t runEnd) {
    if (runStart == kNone) return true;
    size_t end = runEnd;
    while (end > runStart && IsBlank(p.text[end - 1])) --end;
    std::string text;
    size_t bad = 0;
    if (!DecodeEntities(p.text + runStart, end - runStart, text, bad)) return p.Fail(XmlErrorUnknownEntity, runStart + bad);
    runStart = kNone;
    if (!text.empty()) AppendText(node, std::move(text));
    return true;
}

// The attributes of a start tag, from just after the element's name. finished tells
// whether the tag closed the element ("/>") or content follows ('>').
bool ParseStartTag(Parser& p, XmlNodeData* node, bool& finished) {
    const bool declaration = node->declaration != 0;
    const char* t = p.text;
    int state = 1;  // 1 expecting a name, 2 a name is pending, 3 after '='
    Token name{};
    auto addBare = [&](size_t end) -> bool {
        if (end == name.start) return true;
        if (!NameWritable(t + name.start, end - name.start)) return p.Fail(XmlErrorInvalidTag, name.start);
        AppendAttribute(node, std::string(t + name.start, end - name.start), std::nullopt);
        return true;
    };
    for (;;) {
        Token tok = NextToken(p);
        if (state == 1) {
            if (tok.kind == Tok::Word) {
                name = tok;
                state = 2;
            } else if (tok.kind == Tok::Close || tok.kind == Tok::ShortClose) {
                finished = tok.kind == Tok::ShortClose;
                return true;
            } else {
                return p.Fail(XmlErrorUnexpectedToken, tok.start);
            }
        } else if (state == 2) {
            if (tok.kind == Tok::Word) {
                if (!addBare(name.end)) return false;
                name = tok;
            } else if (tok.kind == Tok::Close || tok.kind == Tok::ShortClose) {
                size_t end = name.end;
                if (declaration && t[end - 1] == '?') --end;  // the '?' of "?>"
                if (!addBare(end)) return false;
                finished = tok.kind == Tok::ShortClose;
                return true;
            } else if (tok.kind == Tok::Equals) {
                state = 3;
            } else {
                return p.Fail(XmlErrorUnexpectedToken, tok.start);
            }
        } else {
            if (tok.kind != Tok::Word && tok.kind != Tok::Quoted) return p.Fail(XmlErrorUnexpectedToken, tok.start);
            size_t vs = tok.start, ve = tok.end;
            if (declaration && t[ve - 1] == '?') --ve;
            if (tok.kind == Tok::Quoted) {
                ++vs;
                --ve;
            }
            std::string value;
            size_t bad = 0;
            if (!DecodeEntities(t + vs, ve - vs, value, bad)) return p.Fail(XmlErrorUnknownEntity, vs + bad);
            if (!NameWritable(t + name.start, name.end - name.start)) return p.Fail(XmlErrorInvalidTag, name.start);
            AppendAttribute(node, std::string(t + name.start, name.end - name.start), std::move(value));
            state = 1;
        }
    }
}

bool PendingNames(const Parser& p, const XmlNodeData* node) {
    if (!node->name) return false;
    const std::string& name = *node->name;
    size_t len = p.pendingEnd - p.pendingStart;
    return len == name.size() && strncasecmp(p.text + p.pendingStart, name.c_str(), len) == 0;
}

// One element: for a child, the rest of its start tag and then its content; for the
// document root (outside any tag) the whole text.
bool ParseElement(Parser& p, XmlNodeData* node, bool inStartTag) {
    const bool isRoot = !inStartTag;
    const bool declaration = node->declaration != 0;
    if (inStartTag) {
        bool finished = false;
        if (!ParseStartTag(p, node, finished)) return false;
        if (finished) return true;
    }
    const char* t = p.text;
    size_t runStart = kNone;
    for (;;) {
        Token tok = NextToken(p);
        switch (tok.kind) {
            case Tok::Word:
            case Tok::Quoted:
            case Tok::Close:
            case Tok::Equals:
            case Tok::ShortClose:
                if (runStart == kNone) runStart = tok.start;
                break;

            case Tok::TagOpen:
            case Tok::DeclOpen: {
                if (!CloseTextRun(p, node, runStart, tok.start)) return false;
                Token name = NextToken(p);
                if (name.kind != Tok::Word) return p.Fail(XmlErrorMissingStartTagName, name.start);
                const bool childDeclaration = tok.kind == Tok::DeclOpen;
                size_t nameEnd = name.end;
                // The '?' of "?>" right after the name, as in "<?xml?>".
                if (childDeclaration && t[nameEnd - 1] == '?' && t[nameEnd] == '>') --nameEnd;
                if (nameEnd == name.start) return p.Fail(XmlErrorMissingStartTagName, name.start);
                if (!ElementNameWritable(t + name.start, nameEnd - name.start))
                    return p.Fail(XmlErrorInvalidTag, name.start);
                if (p.depth >= XmlMaxDepth) return p.Fail(XmlErrorTooDeep, tok.start);
                std::string childName(t + name.start, nameEnd - name.start);
                XmlNodeData* child = AppendChild(node, NewNodeData(childName.c_str(), node, childDeclaration));
                ++p.depth;
                bool ok = ParseElement(p, child, true);
                --p.depth;
                if (!ok) return false;
                if (p.endPending) {
                    // An end tag that closed a descendant of another name: it ends this
                    // element too, and is used up here when it names this element.
                    if (isRoot) return p.Fail(XmlErrorUnmatchedEndTag, p.pos);
                    if (declaration) return true;
                    if (PendingNames(p, node))
                        p.endPending = false;
                    else
                        p.Warn(p.pendingAfter);
                    return true;
                }
                break;
            }

            case Tok::EndTagOpen: {
                if (!CloseTextRun(p, node, runStart, tok.start)) return false;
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
                return true;
            }

            case Tok::ClearTag: {
                if (!CloseTextRun(p, node, runStart, tok.start)) return false;
                const char* found = std::strstr(t + p.pos, tok.marker->close);
                if (!found) return p.Fail(XmlErrorUnmatchedClearTagEnd, tok.start);
                AppendClearTag(node, std::string(t + p.pos, found), tok.marker);
                p.pos = static_cast<size_t>(found - t) + std::strlen(tok.marker->close);
                break;
            }

            case Tok::End:
                // A text run still open at the end is dropped with the element it is in.
                if (!isRoot && !declaration) p.Warn(tok.start);
                return true;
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
    for (XmlNodeData* child : node->children) {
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
        if (u >= 0xDC00 && u <= 0xDFFF) {
            ok = false;
            break;
        }
        if (u >= 0xD800 && u <= 0xDBFF) {
            if (i + 3 >= n) {
                ok = false;
                break;
            }
            uint32_t low = unit(i + 2);
            if (low < 0xDC00 || low > 0xDFFF) {
                ok = false;
                break;
            }
            u = 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
            i += 2;
        }
        PutCodePoint(out, u, true);
    }
    if (ok && i + 1 == n) ok = false;  // half a code unit left over
    return ok;
}

}  // namespace

XmlNode ParseXmlString(const char* text, const char* firstTag, XmlParseResult* result) {
    XmlParseResult r;
    XmlNode tree;
    if (!text) {
        r.error = XmlErrorNoElements;
    } else {
        XmlNode root(NewNodeData(nullptr, nullptr, false));
        Parser p{text};
        size_t at = 0;
        if (!ParseElement(p, root.Data(), false)) {
            r.error = p.error;
            at = p.errorPos;
        } else if (p.warned) {
            r.error = XmlWarningUnmatchedEndTag;
            at = p.warningPos;
        }
        if (r.error == XmlErrorNone || r.error == XmlWarningUnmatchedEndTag) {
            const XmlNodeData* d = root.Data();
            if (d->order.size() == 1 && (d->order[0] & 3) == XmlContentChild)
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

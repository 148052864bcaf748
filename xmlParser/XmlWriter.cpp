// Tree builders, the one-element-per-line text form and the file writer.
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/posix/Files.h"
#include "xmlParser/XmlInternal.h"

using namespace xmlinternal;

const char XmlDeclarationLine[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";

XmlNode CreateXmlTopNode(const char* name) {
    if (!name || !*name) return XmlNode();
    XmlDocument* document = NewDocument(0);
    XmlNodeData* top = nullptr;
    try {
        top = NewNodeData(document, document->CopyText(name, std::strlen(name)), nullptr, false);
    } catch (...) {
        FreeDocument(document);
        throw;
    }
    return XmlNode(top);
}

XmlNode AddXmlChild(const XmlNode& node, const char* name) {
    // An element without a name could not be written back.
    if (node.IsEmpty() || !name || !*name) return XmlNode();
    XmlDocument* document = node.Data()->document;
    XmlNodeData* child = NewNodeData(document, document->CopyText(name, std::strlen(name)), node.Data(), false);
    return XmlNode(AppendChild(node.Data(), child));
}

void AddXmlAttribute(const XmlNode& node, const char* name, const char* value) {
    if (node.IsEmpty() || !name) return;
    XmlDocument* document = node.Data()->document;
    XmlText nameText = document->CopyText(name, std::strlen(name));
    XmlValue valueText = value ? XmlValue(document->CopyText(value, std::strlen(value))) : XmlValue();
    AppendAttribute(node.Data(), nameText, valueText);
}

namespace {

bool IsBlank(char c) { return c == '\n' || c == ' ' || c == '\t' || c == '\r'; }

void AppendEscapedChar(std::string& out, const char* p, size_t step) {
    switch (*p) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out.append(p, step);
    }
}

// Copies a text with the five markup characters escaped, whole characters at a time.
// For an element text, blanks at either end are written as references: the reader skips
// blanks before a text and trims them after it, so written plainly they would be lost.
void AppendEscaped(std::string& out, const XmlText& s, bool guardEnds) {
    size_t first = 0, last = s.size();
    if (guardEnds) {
        while (first < last && IsBlank(s[first])) ++first;
        while (last > first && IsBlank(s[last - 1])) --last;
    }
    for (size_t i = 0; i < s.size();) {
        if (i < first || i >= last) {
            char reference[8];
            std::snprintf(reference, sizeof reference, "&#%d;", s[i]);
            out += reference;
            ++i;
            continue;
        }
        size_t step = CharStep(s.c_str() + i);
        if (step == 0 || step > s.size() - i) step = 1;
        AppendEscapedChar(out, s.c_str() + i, step);
        i += step;
    }
}

// "<PRE>" and "<Script>" open raw sections when read, so a start tag that would spell one
// of them keeps its space before '>' and stays an element.
bool SpellsClearTag(const XmlText& name) {
    for (const XmlClearTagMarker& m : XmlClearTagMarkers) {
        size_t len = std::strlen(m.open);
        if (m.open[len - 1] == '>' && len == name.size() + 2 && strncasecmp(m.open + 1, name.c_str(), name.size()) == 0)
            return true;
    }
    return false;
}

struct Frame {
    const XmlNodeData* node;
    int depth;       // of its own tags
    int innerDepth;  // of its content
    size_t next;     // next position in its document order
};

// Writes the start tag (or the whole element, when it has no content) and gives back
// whether its content is still to come.
bool WriteStart(std::string& out, const XmlNodeData* n, int depth, std::vector<Frame>& stack) {
    if (!n->name.data()) {  // the parser's document root: content only, at its own depth
        stack.push_back({n, depth, depth, 0});
        return true;
    }
    const bool hasContent = n->orderCount > n->attributeCount;
    out.append(static_cast<size_t>(depth), '\t');
    out += '<';
    if (n->declaration) out += '?';
    out.append(n->name.data(), n->name.size());
    out += ' ';
    bool wroteAttribute = false;
    for (int32_t i = 0; i < n->attributeCount; ++i) {
        const XmlAttribute& a = n->attributes[i];
        if (a.name.empty()) continue;
        out.append(a.name.data(), a.name.size());
        if (a.value) {
            out += "=\"";
            AppendEscaped(out, *a.value, false);
            out += '"';
        }
        out += ' ';
        wroteAttribute = true;
    }
    out.pop_back();
    if (n->declaration) {
        // A declaration has no end tag: what follows it is its content, at its own depth.
        out += "?>\n";
        stack.push_back({n, depth, depth, 0});
        return true;
    }
    if (!hasContent) {
        out += "/>\n";
        return false;
    }
    if (!wroteAttribute && SpellsClearTag(n->name)) out += ' ';
    out += ">\n";
    stack.push_back({n, depth, depth + 1, 0});
    return true;
}

}  // namespace

std::string WriteXmlNodeText(const XmlNode& tree) {
    std::string out;
    if (tree.IsEmpty()) return out;
    // Walked with a stack of its own: a built tree may nest deeper than the call stack.
    std::vector<Frame> stack;
    WriteStart(out, tree.Data(), 0, stack);
    while (!stack.empty()) {
        Frame& f = stack.back();
        const XmlNodeData* n = f.node;
        if (f.next < static_cast<size_t>(n->orderCount)) {
            const int32_t entry = OrderEntry(n, static_cast<int32_t>(f.next++));
            const size_t index = static_cast<size_t>(entry >> 2);
            const int inner = f.innerDepth;
            switch (entry & 3) {
                case XmlContentChild:
                    WriteStart(out, n->children[index], inner, stack);  // may move the frames
                    break;
                case XmlContentText:
                    if (!n->texts[index].empty()) {
                        out.append(static_cast<size_t>(inner), '\t');
                        AppendEscaped(out, n->texts[index], true);
                        out += '\n';
                    }
                    break;
                case XmlContentClearTag: {
                    const XmlClearTag& c = n->clearTags[index];
                    if (!c.marker) break;
                    out.append(static_cast<size_t>(inner), '\t');
                    out += c.marker->open;
                    out.append(c.text.data(), c.text.size());
                    out += c.marker->close;
                    out += '\n';
                    break;
                }
                default:  // attributes are in the start tag
                    break;
            }
        } else {
            if (n->name.data() && !n->declaration) {
                out.append(static_cast<size_t>(f.depth), '\t');
                out += "</";
                out.append(n->name.data(), n->name.size());
                out += ">\n";
            }
            stack.pop_back();
        }
    }
    return out;
}

namespace {

bool WriteAll(int fd, const std::string& data) {
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Straight into the file: appends, and targets that are links or devices, which a rename
// would replace instead of writing through.
int WriteDirect(const char* path, const std::string& data, bool append) {
    int fd = ::open(path, O_WRONLY | O_CREAT | (append ? O_APPEND : O_TRUNC), 0666);
    if (fd < 0) return XmlErrorCannotOpenForWriting;
    bool ok = WriteAll(fd, data);
    if (::close(fd) != 0) ok = false;
    return ok ? 0 : XmlErrorCannotWrite;
}

// Through a temporary file beside the target, renamed over it when complete (keeping the old
// file's permissions), so a failed write never leaves a half-written side file in place of a good one.
int WriteReplacing(const char* path, const std::string& data) {
    platform::CAtomicFile file(path);
    if (!file.Opened()) return XmlErrorCannotOpenForWriting;
    return file.Write(data.data(), data.size()) && file.Commit() ? 0 : XmlErrorCannotWrite;
}

}  // namespace

int WriteXmlFile(const XmlNode& tree, const char* path, const char* mode) {
    if (!path || !*path || !mode || (mode[0] != 'w' && mode[0] != 'a')) return XmlErrorCannotOpenForWriting;
    std::string data;
    if (tree.IsEmpty() || !tree.Data()->declaration) {
        data = "\xEF\xBB\xBF";
        data += XmlDeclarationLine;
    } else if (XmlCharacterModeIsUtf8()) {
        data = "\xEF\xBB\xBF";
    }
    data += WriteXmlNodeText(tree);
    if (std::strchr(mode, 't')) {
        // Text mode: every line feed reaches the file as carriage return and line feed.
        std::string crlf;
        crlf.reserve(data.size() + data.size() / 16);
        for (char c : data) {
            if (c == '\n') crlf += '\r';
            crlf += c;
        }
        data.swap(crlf);
    }
    struct stat st;
    const bool exists = ::lstat(path, &st) == 0;
    if (mode[0] == 'a' || (exists && !S_ISREG(st.st_mode))) return WriteDirect(path, data, mode[0] == 'a');
    return WriteReplacing(path, data);
}

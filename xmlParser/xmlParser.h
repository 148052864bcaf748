// The small XML parser and writer behind the side files (order of battle, events, map,
// equipment database): a tree of reference-counted element nodes queried by element and
// attribute name, a writer that gives the one-element-per-line text form, value accessors
// with defaults, and the file open that reports a parse error to the user.
//
// The parser is forgiving where hand-edited files need it (a mismatched end tag is a
// warning, text is kept raw between tags) and strict where input could hurt: every error
// carries its line and column, nesting is capped, and no scan passes the end of the text.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "xmlParser/CodePage.h"

// ---------------------------------------------------------------------------------------
// Errors

enum XmlError : int32_t {
    XmlErrorNone = 0,
    XmlWarningUnmatchedEndTag = 1,
    XmlErrorNoData = 2,
    XmlErrorFirstTokenNotStartTag = 3,
    XmlErrorMissingStartTagName = 4,
    XmlErrorMissingEndTagName = 5,
    XmlErrorUnmatchedQuote = 6,
    XmlErrorUnmatchedEndTag = 7,
    XmlErrorUnmatchedClearTagEnd = 8,
    XmlErrorUnexpectedToken = 9,
    XmlErrorInvalidTag = 10,
    XmlErrorNoElements = 11,
    XmlErrorFileNotFound = 12,
    XmlErrorFirstTagNotFound = 13,
    XmlErrorUnknownEntity = 14,
    XmlErrorCharacterConversion = 15,
    XmlErrorCannotOpenForWriting = 16,
    XmlErrorCannotWrite = 17,
    XmlWarningBase64Length = 18,
    XmlErrorBase64Character = 19,
    XmlWarningBase64Truncated = 20,
    XmlErrorBase64BufferTooSmall = 21,
    // Elements nested deeper than XmlMaxDepth; the parser stops instead of exhausting the stack.
    XmlErrorTooDeep = 22,
};

// Deepest element nesting the parser accepts. The side files nest five levels.
constexpr int XmlMaxDepth = 1000;

struct XmlParseResult {
    int32_t error = 0;
    int32_t line = 0;    // from 1; 0 when the error has no position
    int32_t column = 0;  // from 1, counted in characters
};

// The text of an error code; "Unknown" for a code outside the table.
const char* XmlErrorText(int32_t code);

// ---------------------------------------------------------------------------------------
// Document model

struct XmlClearTagMarker {
    const char* open;
    const char* close;
};
// Raw sections, tried in this order and matched without regard to letter case.
extern const XmlClearTagMarker XmlClearTagMarkers[5];

// A text held by a document: an element or attribute name, a value, a text or the raw
// text of a section. NUL-terminated and with its length; it lives as long as the node that
// holds it. Compares with and converts to the standard string types.
class XmlText {
public:
    constexpr XmlText() = default;  // the empty text
    constexpr XmlText(const char* data, size_t size) : data_(data), size_(size) {}

    constexpr const char* c_str() const { return data_; }
    constexpr const char* data() const { return data_; }
    constexpr size_t size() const { return size_; }
    constexpr size_t length() const { return size_; }
    constexpr bool empty() const { return size_ == 0; }
    constexpr char operator[](size_t i) const { return data_[i]; }
    constexpr std::string_view view() const { return {data_, size_}; }
    constexpr operator std::string_view() const { return view(); }
    operator std::string() const { return std::string(data_, size_); }

    friend bool operator==(const XmlText& a, const XmlText& b) { return a.view() == b.view(); }
    friend bool operator==(const XmlText& a, const char* b) { return b && a.view() == std::string_view(b); }
    friend bool operator==(const XmlText& a, std::string_view b) { return a.view() == b; }

private:
    const char* data_ = "";
    size_t size_ = 0;
};
std::ostream& operator<<(std::ostream& out, const XmlText& text);

// An attribute's value, or none for an attribute that stood without "=" and a value. Reads
// like an optional text.
class XmlValue {
public:
    constexpr XmlValue() : text_(nullptr, 0) {}  // none
    constexpr explicit XmlValue(XmlText text) : text_(text.data() ? text : XmlText()) {}

    constexpr bool has_value() const { return text_.data() != nullptr; }
    constexpr explicit operator bool() const { return has_value(); }
    constexpr const XmlText& operator*() const { return text_; }
    constexpr const XmlText* operator->() const { return &text_; }
    constexpr const XmlText& value() const { return text_; }

private:
    XmlText text_;  // null data for none
};

struct XmlAttribute {
    XmlText name;
    XmlValue value;
};

struct XmlClearTag {
    XmlText text;  // raw, between the markers
    const XmlClearTagMarker* marker;
};

// Kinds of the content items in a node's document order.
enum XmlContentKind : int32_t {
    XmlContentChild = 0,
    XmlContentAttribute = 1,
    XmlContentText = 2,
    XmlContentClearTag = 3,
};

namespace xmlinternal {
struct XmlDocument;
}

// One element. Every node, its arrays and its texts live in the memory of the document it
// was parsed or built in, which is given back when the last node of it is let go.
struct XmlNodeData {
    XmlText name;  // null data for the document root the parser creates
    int32_t childCount = 0;
    int32_t textCount = 0;
    int32_t clearTagCount = 0;
    int32_t attributeCount = 0;
    int32_t declaration = 0;        // 1 for a node opened by "<?"
    XmlNodeData* parent = nullptr;  // none for a root
    XmlNodeData** children = nullptr;  // each holds one reference from this node
    XmlText* texts = nullptr;
    XmlClearTag* clearTags = nullptr;
    XmlAttribute* attributes = nullptr;
    // One entry per content item in document order: index in its own array << 2 | kind.
    // Null while that order is simply the attributes, then the children (most elements);
    // XmlContentAt answers for either form.
    int32_t* order = nullptr;
    int32_t orderCount = 0;
    int32_t references = 0;  // one from the parent, one from every handle
    xmlinternal::XmlDocument* document = nullptr;
    // Room in the arrays; a parsed node's arrays are exactly full, a built node's grow.
    int32_t childCapacity = 0;
    int32_t textCapacity = 0;
    int32_t clearTagCapacity = 0;
    int32_t attributeCapacity = 0;
    int32_t orderCapacity = 0;
};

// Handle of one element. Copies count references on the shared data; the last handle or
// parent to let go ends it, and the document's memory goes back once none of its nodes is
// left. The empty handle answers every query with nothing.
class XmlNode {
public:
    XmlNode() = default;
    // Takes one more reference on the data.
    explicit XmlNode(XmlNodeData* data);
    XmlNode(const XmlNode& other);
    XmlNode(XmlNode&& other) noexcept;
    XmlNode& operator=(const XmlNode& other);
    XmlNode& operator=(XmlNode&& other) noexcept;
    ~XmlNode();

    bool IsEmpty() const { return data_ == nullptr; }
    explicit operator bool() const { return data_ != nullptr; }
    XmlNodeData* Data() const { return data_; }

private:
    XmlNodeData* data_ = nullptr;
};

// The one empty handle that lookups finding nothing give back.
const XmlNode& XmlEmptyNode();

// Makes target hold source's data (nothing happens when they already share it).
void AssignXmlNode(XmlNode& target, const XmlNode& source);
// Drops the handle's reference and leaves it empty. A node whose count reaches zero is
// detached from its parent and freed; its children lose their parent and are released
// in turn, so a child still held elsewhere lives on as a root.
void ReleaseXmlNode(XmlNode& node);
// References now counted on the node's data; 0 for the empty node.
int32_t XmlReferenceCount(const XmlNode& node);

// ---------------------------------------------------------------------------------------
// Queries. Every name comparison ignores letter case. Texts returned point into the node
// and live as long as it does; the empty node answers null, 0 or the empty node.

const char* XmlNodeName(const XmlNode& node);
XmlNode XmlNodeParent(const XmlNode& node);
bool XmlIsDeclaration(const XmlNode& node);
int XmlChildCount(const XmlNode& node);
int XmlTextCount(const XmlNode& node);
int XmlClearTagCount(const XmlNode& node);
int XmlAttributeCount(const XmlNode& node);
int XmlContentCount(const XmlNode& node);  // all content items, attributes included

XmlNode XmlChildAt(const XmlNode& node, int index);
// The next child of that name, searching from *index when index is given (then set past
// the child found, so a loop walks all children of the name in document order).
XmlNode XmlChildByName(const XmlNode& node, const char* name, int* index = nullptr);
// The next child of that name holding an attribute of attributeName whose value equals
// attributeValue exactly; index as above.
XmlNode XmlChildWithAttribute(const XmlNode& node, const char* name, const char* attributeName,
                              const char* attributeValue, int* index = nullptr);

const XmlAttribute* XmlAttributeAt(const XmlNode& node, int index);
bool XmlHasAttribute(const XmlNode& node, const char* name);
// The next attribute of that name at or after *index (set past it); null when none is left.
const XmlAttribute* XmlNextAttribute(const XmlNode& node, const char* name, int* index);

const char* XmlTextAt(const XmlNode& node, int index);
const char* XmlFirstText(const XmlNode& node);
const XmlClearTag* XmlClearTagAt(const XmlNode& node, int index);

struct XmlContentItem {
    XmlContentKind kind;
    int index;  // in the array of its kind
};
// The content item at a position of the document order; false past the end.
bool XmlContentAt(const XmlNode& node, int position, XmlContentItem* item);

// ---------------------------------------------------------------------------------------
// Character mode. Every scan of the parser and writer steps whole characters: in UTF-8
// mode by the lead byte (a sequence never runs past a byte that cannot continue it), in
// single-byte mode one byte at a time. UTF-8 mode at start; OpenXmlFile picks per file.

void SetXmlCharacterMode(bool utf8);
bool XmlCharacterModeIsUtf8();
// Whether file reading looks for UTF-16 text (set at start; OpenXmlFile sets it).
void SetXmlGuessUtf16(bool guess);

// Whether a file starting with these bytes should be read in UTF-8 mode. Never looks past
// length.
bool DetectXmlEncoding(const char* buffer, size_t length);
// Picks the character mode from the first bytes of the file at path and turns on the UTF-16
// guess, as OpenXmlFile does before its parse; a file that cannot be opened changes nothing.
void PrepareXmlFileEncoding(const char* path);

// ---------------------------------------------------------------------------------------
// Parsing

// Parses a NUL-terminated text. With a first tag, the tree is the first element of that
// name (found at the top or inside a leading declaration), else error 13. The tree is the
// empty node on an error; warning 1 keeps what was built. Names that could not be written
// back as the same markup (opening with a quote, '/', '?' or "!--", or ending in '/') give
// error 10, so whatever parses also writes and reads back the same.
XmlNode ParseXmlString(const char* text, const char* firstTag, XmlParseResult* result);
// Reads a whole file (skipping a byte-order mark; UTF-16 text is turned into UTF-8) and
// parses it. A missing file gives error 12, an empty one error 2.
XmlNode ParseXmlFile(const char* path, const char* firstTag, XmlParseResult* result);

// ---------------------------------------------------------------------------------------
// Building and writing

// A new root element (no parent, not a declaration). Written with WriteXmlFile it follows
// the byte-order mark and the declaration line, with its end tag after its content.
XmlNode CreateXmlTopNode(const char* name);
// Appends a child element; on the empty node, or without a name, gives the empty node.
XmlNode AddXmlChild(const XmlNode& node, const char* name);
// Appends an attribute; a null value makes an attribute without value.
void AddXmlAttribute(const XmlNode& node, const char* name, const char* value);

// The text form: one element per line, one tab per depth, elements without content
// closed with "/>", line feeds as line ends.
std::string WriteXmlNodeText(const XmlNode& tree);

// Writes the tree to a file: the byte-order mark and the declaration line unless the tree
// is itself a declaration, then the text form. A mode with 't' writes every line feed as
// carriage return and line feed. A file in "w" mode is written beside the target and
// renamed over it, so a failed write leaves the old file. Returns 0, 16 when the file
// cannot be opened, or 17 when a write fails.
int WriteXmlFile(const XmlNode& tree, const char* path, const char* mode);

// The declaration line that WriteXmlFile puts before a root element.
extern const char XmlDeclarationLine[];

// ---------------------------------------------------------------------------------------
// Values with defaults

// The first attribute of that name read as a signed decimal integer the way strtol reads
// (leading blanks and a sign, stops at the first other character, held to 32 bits); an
// empty value gives 0; missing, without value or on the empty node the default.
int32_t XmlAttributeInt(const XmlNode& node, const char* name, int32_t defaultValue);
// The first attribute's value; missing or without value the default.
const char* XmlAttributeText(const XmlNode& node, const char* name, const char* defaultValue);
// The first text of the first child element of that name, read as XmlAttributeInt reads;
// no such child, or one without text, gives the default.
int32_t XmlChildInt(const XmlNode& node, const char* name, int32_t defaultValue);
const char* XmlChildText(const XmlNode& node, const char* name, const char* defaultValue);

// ---------------------------------------------------------------------------------------
// Opening side files

// Opens a side file: picks the character mode from its first bytes, parses it and gives
// the element named by firstTag. Any error or warning is reported through the parse-error
// hook and gives the empty node, with the code and position in *result when given.
XmlNode OpenXmlFile(const char* path, const char* firstTag, XmlParseResult* result = nullptr);

// Caption of the parse-error report, and the exit code the game ends with after it.
extern const char XmlParseErrorCaption[];
constexpr int XmlParseErrorExitCode = 255;

// The report's text: "XML Parsing error inside file '<path>'.\n<error text>\nAt line L,
// column C.\n" and, for error 13, "First Tag should be '<tag>'.\n".
std::string FormatXmlParseError(const char* path, const char* firstTag, const XmlParseResult& result);

// Receives the caption and text of a parse-error report. The game installs one that shows
// the system message box and ends the program with XmlParseErrorExitCode; without a hook
// the report goes to standard error and the caller gets the error back.
using XmlParseErrorHook = std::function<void(const char* caption, const char* message)>;
// Installs a hook (an empty one restores the default) and gives back the one before.
XmlParseErrorHook SetXmlParseErrorHook(XmlParseErrorHook hook);
// Formats the report and hands it to the hook.
void ReportXmlParseError(const char* path, const char* firstTag, const XmlParseResult& result);

// Fuzz target for the XML parser and writer. Any input must parse or fail cleanly; a tree
// that parses must be written, read back without error, and written again to the same text.
// The first byte picks the character mode, so both modes are covered. An attribute whose quote
// never closes, followed by the input, must be refused.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "xmlParser/xmlParser.h"

namespace {

void Check(bool ok, const char* what, const std::string& a, const std::string& b) {
    if (ok) return;
    std::fprintf(stderr, "%s\n--- first:\n%s\n--- second:\n%s\n", what, a.c_str(), b.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    SetXmlCharacterMode((data[0] & 1) != 0);
    const char* firstTag = (data[0] & 2) ? "a" : nullptr;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    DetectXmlEncoding(text.data(), text.size());
    Utf8ToCodePage(text.c_str());
    CodePageToUtf8(text.c_str());

    // Whatever follows an attribute's opening quote, with no such quote to close it, the
    // document is refused for its unmatched quote, at that quote.
    const char quote = (data[0] & 4) ? '\'' : '"';
    std::string unclosed = std::string("<x y=") + quote;
    for (char ch : text)
        if (ch != quote && ch != '\0') unclosed += ch;
    XmlParseResult q;
    XmlNode refused = ParseXmlString(unclosed.c_str(), nullptr, &q);
    Check(refused.IsEmpty() && q.error == XmlErrorUnmatchedQuote && q.line == 1 && q.column == 6,
          "an unclosed quote was not refused at the quote", unclosed, XmlErrorText(q.error));

    XmlParseResult r;
    XmlNode tree = ParseXmlString(text.c_str(), firstTag, &r);
    if (r.error != XmlErrorNone && r.error != XmlWarningUnmatchedEndTag) {
        Check(tree.IsEmpty(), "an error left a tree", text, "");
        Check(r.error == XmlErrorFirstTagNotFound || r.line >= 1, "an error without a position", text, "");
        return 0;
    }
    Check(!tree.IsEmpty(), "no tree without an error", text, "");

    const std::string written = WriteXmlNodeText(tree);
    XmlParseResult again;
    XmlNode reread = ParseXmlString(written.c_str(), nullptr, &again);
    Check(again.error == XmlErrorNone, XmlErrorText(again.error), text, written);
    const std::string rewritten = WriteXmlNodeText(reread);
    Check(rewritten == written, "the written text does not read back the same", written, rewritten);
    return 0;
}

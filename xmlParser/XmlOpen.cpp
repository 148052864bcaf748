// Opening a side file: encoding detection, the parse, and the report of a failed parse.
#include <cstdio>
#include <string>

#include "xmlParser/XmlInternal.h"

// Opens an XML file in steps that depend on their order: the file's first bytes choose the
// character mode, the parser builds the tree under that mode, and any result but XmlErrorNone
// becomes one message. That message goes to the hook if one is set, otherwise to stderr.
const char XmlParseErrorCaption[] = "XML Parsing error";

namespace {
XmlParseErrorHook& Hook() {
    // Built on first use, so another file's static initializer can already set a hook.
    static XmlParseErrorHook hook;
    return hook;
}
}  // namespace

XmlParseErrorHook SetXmlParseErrorHook(XmlParseErrorHook hook) {
    XmlParseErrorHook previous = std::move(Hook());
    Hook() = std::move(hook);
    return previous;
}

std::string FormatXmlParseError(const char* path, const char* firstTag, const XmlParseResult& result) {
    const bool firstTagMissing = result.error == XmlErrorFirstTagNotFound;
    std::string text = "XML Parsing error inside file '";
    text += path ? path : "";
    text += "'.\n";
    text += XmlErrorText(result.error);
    text += "\nAt line " + std::to_string(result.line) + ", column " + std::to_string(result.column) + ".\n";
    if (firstTagMissing) {
        text += "First Tag should be '";
        text += firstTag ? firstTag : "";
        text += "'.\n";
    }
    return text;
}

void ReportXmlParseError(const char* path, const char* firstTag, const XmlParseResult& result) {
    const std::string message = FormatXmlParseError(path, firstTag, result);
    if (Hook())
        Hook()(XmlParseErrorCaption, message.c_str());
    else
        std::fprintf(stderr, "%s: %s", XmlParseErrorCaption, message.c_str());
}

void PrepareXmlFileEncoding(const char* path) {
    if (std::FILE* f = path ? std::fopen(path, "rb") : nullptr) {
        char head[200];
        const size_t n = std::fread(head, 1, sizeof head, f);
        // Numeric references and column counts follow this mode, and it stays set after the parse.
        // A head under 25 bytes gives false.
        SetXmlCharacterMode(DetectXmlEncoding(head, n));
        SetXmlGuessUtf16(true);
        std::fclose(f);
    }
}

XmlNode OpenXmlFile(const char* path, const char* firstTag, XmlParseResult* result) {
    PrepareXmlFileEncoding(path);
    XmlParseResult r;
    XmlNode tree = ParseXmlFile(path, firstTag, &r);
    if (result) *result = r;
    // A mismatched end tag counts as an error here too: the file is not what its writer made.
    if (r.error != XmlErrorNone) {
        ReportXmlParseError(path, firstTag, r);
        // Drops the tree that the parser still returns with a mismatched end tag.
        return XmlNode();
    }
    return tree;
}

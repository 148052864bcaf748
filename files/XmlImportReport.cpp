// Catching and showing the parse-error report of a side-file import.
#include "files/XmlImportReport.h"

#include "services/Shell.h"

CXmlImportReport::CXmlImportReport() {
    previous_ = SetXmlParseErrorHook([this](const char* caption, const char* message) {
        // The first report says what went wrong; later ones would only repeat it.
        if (caught_) return;
        caught_ = true;
        caption_ = caption ? caption : "";
        message_ = message ? message : "";
    });
}

CXmlImportReport::~CXmlImportReport() { SetXmlParseErrorHook(previous_); }

void CXmlImportReport::ShowParseError(const char* path, const char* firstTag, const XmlParseResult& result) {
    if (!caught_) {
        caption_ = XmlParseErrorCaption;
        message_ = FormatXmlParseError(path ? path : "", firstTag ? firstTag : "", result);
        caught_ = true;
    }
    SystemMessageBox(caption_.c_str(), message_.c_str());
}

void CXmlImportReport::ShowReason(const char* path, const char* reason) {
    std::string text = "XML Parsing error inside file '";
    text += path ? path : "";
    text += "'.\n";
    text += reason ? reason : "";
    text += "\n";
    SystemMessageBox(XmlParseErrorCaption, text.c_str());
}

// How the side-file imports report a file they refuse: the parse-error report is caught while
// the import runs (so a bad file never ends the program) and shown through the services in a
// system message box, after which the import changes nothing.
#pragma once
#include <string>

#include "xmlParser/xmlParser.h"

class CXmlImportReport {
public:
    // Catches every parse-error report made until the object goes away.
    CXmlImportReport();
    ~CXmlImportReport();
    CXmlImportReport(const CXmlImportReport&) = delete;
    CXmlImportReport& operator=(const CXmlImportReport&) = delete;

    bool Caught() const { return caught_; }
    // Shows the caught report; without one, a report of the parse result (an error that
    // bypassed the hook).
    void ShowParseError(const char* path, const char* firstTag, const XmlParseResult& result);
    // Shows a refusal for a file that parsed but is not of the expected shape.
    void ShowReason(const char* path, const char* reason);

private:
    XmlParseErrorHook previous_;
    bool caught_ = false;
    std::string caption_;
    std::string message_;
};

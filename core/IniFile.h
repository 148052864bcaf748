// Text ini files: sections in square brackets, key=value lines, comment lines starting with
// '#' or ';'. Every operation loads the file afresh and writes it back whole, so the class keeps
// no state between calls; comments and disabled lines survive a rewrite.
#pragma once
#include <string>
#include <vector>

struct IniRecord {
    std::string comments;   // the comment lines that stood directly above, each ending in "\n"
    char commented = ' ';   // ' ' live, else the '#' or ';' that disabled this line
    std::string section;
    std::string key;        // empty for a section header
    std::string value;
    bool trailer = false;   // holds only the comments after the last line of the file
};

class CIniFile {
public:
    virtual ~CIniFile() = default;

    // Removes every listed character from both ends of text.
    static std::string IniTrim(const std::string& text, const char* characters);
    bool IniLoad(const std::string& fileName, std::vector<IniRecord>& records);
    // Rewrites the file from the records, through a temporary file so a failed write keeps the old one.
    bool IniSave(const std::string& fileName, const std::vector<IniRecord>& records);
    // The records of a file's text, and the text a file is written with.
    static void IniParseText(const std::string& content, std::vector<IniRecord>& records);
    static std::string IniWriteText(const std::vector<IniRecord>& records);
    // Sets key in section as IniSetValue does the file's records: a missing section is added
    // before any trailing comments, a missing key after the last line of its section.
    static void IniSetRecord(std::vector<IniRecord>& records, const std::string& key, const std::string& value,
                             const std::string& section);
    // The live record of key in section, nullptr when none.
    static IniRecord* IniFindRecord(std::vector<IniRecord>& records, const std::string& key,
                                    const std::string& section);
    static int IniLookupSection(const std::vector<IniRecord>& records, const std::string& section);
    static int IniLookupKey(const std::vector<IniRecord>& records, const std::string& key,
                            const std::string& section);
    // The value, or "" when the file, the section or the key is missing.
    std::string IniGetValue(const std::string& key, const std::string& section, const std::string& fileName);
    bool IniSetValue(const std::string& key, const std::string& value, const std::string& section,
                     const std::string& fileName);
};

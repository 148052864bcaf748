#include "core/IniFile.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/posix/Files.h"

namespace {

const char* const Blanks = " \t\n\r";

bool IsSectionLine(const std::string& s) { return s.size() >= 2 && s.front() == '[' && s.back() == ']'; }

// Fills a record from a section or key line; false when the line is neither.
bool ParseLine(const std::string& line, const std::string& currentSection, IniRecord& rec) {
    if (IsSectionLine(line)) {
        rec.section = CIniFile::IniTrim(line.substr(1, line.size() - 2), Blanks);
        rec.key.clear();
        rec.value.clear();
        return true;
    }
    size_t eq = line.find('=');
    if (eq == std::string::npos) return false;
    std::string key = CIniFile::IniTrim(line.substr(0, eq), Blanks);
    if (key.empty()) return false;  // "=x" names nothing; it is kept as a stray line
    rec.section = currentSection;
    rec.key = key;
    rec.value = CIniFile::IniTrim(line.substr(eq + 1), Blanks);
    return true;
}

}  // namespace

std::string CIniFile::IniTrim(const std::string& text, const char* characters) {
    size_t b = text.find_first_not_of(characters);
    if (b == std::string::npos) return {};
    size_t e = text.find_last_not_of(characters);
    return text.substr(b, e - b + 1);
}

bool CIniFile::IniLoad(const std::string& fileName, std::vector<IniRecord>& records) {
    records.clear();
    std::string content;
    if (!platform::ReadWholeFile(fileName, content)) return false;
    IniParseText(content, records);
    return true;
}

void CIniFile::IniParseText(const std::string& content, std::vector<IniRecord>& records) {
    records.clear();
    // One record a line at most: no record is moved as the table grows.
    records.reserve(static_cast<size_t>(std::count(content.begin(), content.end(), '\n')) + 2);
    std::string raw, comments, section;
    // Line by line as a stream's getline splits them: at each '\n', the last line with or without it.
    for (size_t start = 0; start < content.size();) {
        size_t end = content.find('\n', start);
        if (end == std::string::npos) end = content.size();
        raw.assign(content, start, end - start);
        start = end + 1;
        std::string line = IniTrim(raw, Blanks);
        IniRecord rec;
        if (!line.empty() && (line[0] == '#' || line[0] == ';')) {
            std::string rest = IniTrim(line.substr(1), Blanks);
            if (ParseLine(rest, section, rec)) {
                rec.commented = line[0];
                rec.comments = comments;
                comments.clear();
                records.push_back(std::move(rec));
            } else {
                comments += line + "\n";
            }
            continue;
        }
        if (ParseLine(line, section, rec)) {
            if (rec.key.empty()) section = rec.section;
            rec.comments = comments;
            comments.clear();
            records.push_back(std::move(rec));
        } else {
            // Blank and stray lines are kept with the comments so that a rewrite keeps them.
            comments += line + "\n";
        }
    }
    if (!comments.empty()) {
        IniRecord tail;
        tail.comments = comments;
        tail.trailer = true;
        records.push_back(tail);
    }
}

bool CIniFile::IniSave(const std::string& fileName, const std::vector<IniRecord>& records) {
    const std::string out = IniWriteText(records);
    return platform::WriteFileAtomically(fileName, out.data(), out.size());
}

std::string CIniFile::IniWriteText(const std::vector<IniRecord>& records) {
    std::string out;
    for (const IniRecord& r : records) {
        out += r.comments;
        if (r.trailer) continue;
        if (r.commented != ' ') out += r.commented;
        if (r.key.empty()) out += "[" + r.section + "]";
        else out += r.key + "=" + r.value;
        out += "\n";
    }
    return out;
}

int CIniFile::IniLookupSection(const std::vector<IniRecord>& records, const std::string& section) {
    for (size_t i = 0; i < records.size(); ++i) {
        const IniRecord& r = records[i];
        if (!r.trailer && r.commented == ' ' && r.key.empty() && r.section == section) return static_cast<int>(i);
    }
    return -1;
}

int CIniFile::IniLookupKey(const std::vector<IniRecord>& records, const std::string& key,
                           const std::string& section) {
    for (size_t i = 0; i < records.size(); ++i) {
        const IniRecord& r = records[i];
        if (!r.trailer && r.commented == ' ' && !r.key.empty() && r.key == key && r.section == section)
            return static_cast<int>(i);
    }
    return -1;
}

IniRecord* CIniFile::IniFindRecord(std::vector<IniRecord>& records, const std::string& key,
                                   const std::string& section) {
    int i = IniLookupKey(records, key, section);
    return i < 0 ? nullptr : &records[static_cast<size_t>(i)];
}

std::string CIniFile::IniGetValue(const std::string& key, const std::string& section, const std::string& fileName) {
    std::vector<IniRecord> records;
    if (!IniLoad(fileName, records)) return {};
    IniRecord* r = IniFindRecord(records, key, section);
    return r ? r->value : std::string();
}

bool CIniFile::IniSetValue(const std::string& key, const std::string& value, const std::string& section,
                           const std::string& fileName) {
    std::vector<IniRecord> records;
    IniLoad(fileName, records);  // a missing file is an empty one
    IniSetRecord(records, key, value, section);
    return IniSave(fileName, records);
}

void CIniFile::IniSetRecord(std::vector<IniRecord>& records, const std::string& key, const std::string& value,
                            const std::string& section) {
    if (IniLookupSection(records, section) < 0) {
        IniRecord header;
        header.section = section;
        // The header goes before trailing comments would be odd; keep them at the very end.
        auto at = records.end();
        if (!records.empty() && records.back().trailer) --at;
        records.insert(at, header);
        // The records as the file with the new header reads back.
        IniParseText(IniWriteText(records), records);
    }
    if (IniRecord* r = IniFindRecord(records, key, section)) {
        r->value = value;
    } else {
        // A new key goes after the last line of its section. A disabled header of the same name
        // further down belongs to the section above it: a key after it would read as that one's.
        size_t pos = 0;
        for (size_t i = 0; i < records.size(); ++i) {
            const IniRecord& r = records[i];
            const bool disabledHeader = r.commented != ' ' && r.key.empty();
            if (!r.trailer && !disabledHeader && r.section == section) pos = i + 1;
        }
        IniRecord rec;
        rec.section = section;
        rec.key = key;
        rec.value = value;
        records.insert(records.begin() + static_cast<long>(pos), rec);
    }
}

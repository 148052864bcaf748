// The sweeps of the screens under the pseudo language: the table's localised texts replaced (the
// pseudo wording, or each text marked by its id), and what was shown looked over for words that
// are neither pseudo nor the scenario's own data. The fixture keeps the table and puts it back.
#pragma once
#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "core/TextTable.h"
#include "core/Utf8.h"
#include "tools/language/Pseudo.h"

namespace pseudosweep {

// Ids kept as they are in every language: the language's name and its date order and separator.
inline bool KeptAsItIs(int id) { return id == 16 || id == 17 || id == 18; }

// The localised ids with their text made by `make` from the English one (empty stays empty).
inline void FillLocalisedTexts(const std::function<std::string(int, const std::string&)>& make) {
    for (int id = 0; id < LocalisedTextCount; ++id) {
        const std::string english = EnglishDefault(id);
        if (english.empty() || KeptAsItIs(id)) continue;
        CopyUtf8Clipped(TextTable[id], TextSlotBytes, make(id, english).c_str());
    }
}
inline void FillPseudoTexts() {
    FillLocalisedTexts([](int, const std::string& english) { return pseudo::PseudoText(english); });
}
// Each text begins with its id in marks, its English wording after them, so that formats keep
// their conversions.
inline void FillMarkedTexts() {
    FillLocalisedTexts([](int id, const std::string& english) {
        return std::string(pseudo::Open) + "#" + std::to_string(id) + pseudo::Close + english;
    });
}
// The ids a text marked by FillMarkedTexts carries.
inline std::vector<int> MarkedIds(const std::string& text) {
    std::vector<int> out;
    const std::string open = std::string(pseudo::Open) + "#";
    for (size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1))
        out.push_back(std::atoi(text.c_str() + at + open.size()));
    return out;
}

// Titles show names in capitals: names are matched whatever their case.
inline std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Whether two letters stand together: a word, not a digit, a sign or a single unit letter.
inline bool HasWord(const std::string& text) {
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (std::isalpha(static_cast<unsigned char>(text[i])) && std::isalpha(static_cast<unsigned char>(text[i + 1])))
            return true;
    return false;
}

// What of a shown text stands outside every « » segment and every data name (names in capitals,
// the longest first), a day's English ordinal read as a number: a language without its own
// suffix (text 19 empty) takes the English one.
inline std::string Unexplained(const std::string& text, const std::vector<std::string>& names) {
    std::string outside;
    size_t at = 0;
    while (at < text.size()) {
        const size_t open = text.find(pseudo::Open, at);
        if (open == std::string::npos) break;
        const size_t close = text.find(pseudo::Close, open);
        if (close == std::string::npos) break;
        outside += text.substr(at, open - at) + " ";
        at = close + std::strlen(pseudo::Close);
    }
    outside = Upper(outside + text.substr(std::min(at, text.size())));
    for (const std::string& name : names)
        for (size_t found; !name.empty() && (found = outside.find(name)) != std::string::npos;)
            outside.replace(found, name.size(), " ");
    outside = std::regex_replace(outside, std::regex("[0-9]+(ST|ND|RD|TH)"), "0");
    return HasWord(outside) ? outside : std::string();
}

}  // namespace pseudosweep

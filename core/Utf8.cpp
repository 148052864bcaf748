#include "core/Utf8.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/posix/Utf16.h"

static bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

size_t PutUtf8(char* out, uint32_t codePoint) {
    const uint32_t c = codePoint;
    if (c < 0x80) {
        out[0] = static_cast<char>(c);
        return 1;
    }
    if (c < 0x800) {
        out[0] = static_cast<char>(0xC0 | c >> 6);
        out[1] = static_cast<char>(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        out[0] = static_cast<char>(0xE0 | c >> 12);
        out[1] = static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out[2] = static_cast<char>(0x80 | (c & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | c >> 18);
    out[1] = static_cast<char>(0x80 | (c >> 12 & 0x3F));
    out[2] = static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out[3] = static_cast<char>(0x80 | (c & 0x3F));
    return 4;
}

void AppendUtf8(std::string& out, uint32_t codePoint) {
    char bytes[4];
    out.append(bytes, PutUtf8(bytes, codePoint));
}

std::string Utf8Of(uint32_t codePoint) {
    std::string out;
    AppendUtf8(out, codePoint);
    return out;
}

using platform::IsHighSurrogate;
using platform::IsLowSurrogate;

std::string Utf8OfUtf16(std::u16string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        uint32_t c = text[i];
        if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]))
            c = platform::JoinSurrogates(c, text[++i]);
        AppendUtf8(out, c);
    }
    return out;
}

bool CUtf16Units::Take(uint32_t unit, uint32_t& codePoint) {
    if (IsHighSurrogate(unit)) {
        high_ = unit;
        return false;
    }
    codePoint = unit;
    if (IsLowSurrogate(unit)) {
        if (!high_) return false;
        codePoint = platform::JoinSurrogates(high_, unit);
    }
    high_ = 0;
    return true;
}

size_t Utf8PrefixLength(const char* text, size_t maxBytes) {
    size_t n = strnlen(text, maxBytes + 1);
    if (n <= maxBytes) return n;
    n = maxBytes;
    // Step back over the continuation bytes of a character that does not fit whole.
    while (n > 0 && IsContinuation(static_cast<unsigned char>(text[n]))) --n;
    return n;
}

size_t Utf8CompleteLength(const char* text, size_t n) {
    // The start of the last character: a lead byte has three continuation bytes at most, so the
    // look goes no further than four bytes back.
    size_t at = n;
    while (at > 0 && n - at < 4 && IsContinuation(static_cast<unsigned char>(text[at - 1]))) --at;
    if (at == 0) return n;  // continuation bytes only: nothing to complete
    const unsigned char lead = static_cast<unsigned char>(text[at - 1]);
    const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return at - 1 + length > n ? at - 1 : n;
}

void CopyUtf8Clipped(char* dest, size_t cap, const char* text) {
    if (cap == 0) return;
    if (!text) {
        dest[0] = 0;
        return;
    }
    size_t n = Utf8PrefixLength(text, cap - 1);
    std::memmove(dest, text, n);
    dest[n] = 0;
}

size_t Utf8Length(const char* text) {
    size_t count = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
        if (!IsContinuation(*p)) ++count;
    return count;
}

size_t Utf8Offset(const char* text, size_t n) {
    size_t i = 0;
    size_t seen = 0;
    while (text[i]) {
        if (!IsContinuation(static_cast<unsigned char>(text[i]))) {
            if (seen == n) return i;
            ++seen;
        }
        ++i;
    }
    return i;
}

bool IsValidUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const uint8_t c = static_cast<uint8_t>(s[i]);
        size_t extra = 0;
        uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + extra >= s.size()) return false;
        for (size_t k = 1; k <= extra; ++k) {
            const uint8_t d = static_cast<uint8_t>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = cp << 6 | (d & 0x3F);
        }
        static const uint32_t least[4] = {0, 0x80, 0x800, 0x10000};
        if (cp < least[extra] || cp > 0x10FFFF || platform::IsSurrogate(cp)) return false;
        i += extra + 1;
    }
    return true;
}

int32_t Utf8Characters(const std::string& text) { return static_cast<int32_t>(Utf8Length(text.c_str())); }

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The figures of a text as [begin, end) byte spans: runs of digits, joined across one separator
// between digits ("1,000", "12:30", "3/5", "2.5"), with a "%" that follows.
std::vector<std::pair<size_t, size_t>> Figures(const std::string& t) {
    std::vector<std::pair<size_t, size_t>> out;
    for (size_t i = 0; i < t.size();) {
        if (!IsDigit(t[i])) {
            ++i;
            continue;
        }
        size_t e = i;
        // A sign directly before the digits, at the text's start or after a blank, is the figure's.
        if (i > 0 && (t[i - 1] == '-' || t[i - 1] == '+') && (i == 1 || t[i - 2] == ' ')) --i;
        while (e < t.size()) {
            if (IsDigit(t[e])) ++e;
            else if (e + 1 < t.size() && (t[e] == '.' || t[e] == ',' || t[e] == ':' || t[e] == '/') && IsDigit(t[e + 1]))
                e += 2;
            else break;
        }
        if (e < t.size() && t[e] == '%') ++e;
        out.emplace_back(i, e);
        i = e;
    }
    return out;
}

std::vector<size_t> CharacterStarts(const std::string& text) {
    std::vector<size_t> starts;
    for (size_t i = 0; i < text.size(); ++i)
        if (!IsContinuation(static_cast<unsigned char>(text[i]))) starts.push_back(i);
    return starts;
}

// A run of words between figures cut to its first keep characters and "...", the spaces at the
// cut dropped; a space that parted it from the figure after it stays unless the cut is compact.
std::string CutWord(const std::string& word, size_t keep, bool figureAfter, bool compact) {
    const std::vector<size_t> starts = CharacterStarts(word);
    std::string kept = keep < starts.size() ? word.substr(0, starts[keep]) : word;
    while (!kept.empty() && kept.back() == ' ') kept.pop_back();
    return kept + (figureAfter && !compact && word.back() == ' ' ? "... " : "...");
}

// The text with its figures whole and its runs of words cut, the last first, each to the most of
// it that lets the whole fit; empty when even the figures with "..." for each run do not fit.
std::string CutKeepingFigures(const std::string& text, const std::vector<std::pair<size_t, size_t>>& figures,
                              int32_t width, const TextMeasure& measure, bool compact) {
    const size_t m = figures.size();
    std::vector<std::string> words(m + 1);
    for (size_t k = 0; k <= m; ++k) {
        const size_t from = k == 0 ? 0 : figures[k - 1].second;
        const size_t to = k == m ? text.size() : figures[k].first;
        words[k] = text.substr(from, to - from);
    }
    std::vector<size_t> length(m + 1);
    for (size_t k = 0; k <= m; ++k) length[k] = Utf8Length(words[k].c_str());
    std::vector<size_t> keep = length;  // a run keeping all its characters stands whole
    const auto shown = [&] {
        std::string out;
        for (size_t k = 0; k <= m; ++k) {
            out += keep[k] == length[k] ? words[k] : CutWord(words[k], keep[k], k < m, compact);
            if (k < m) out += text.substr(figures[k].first, figures[k].second - figures[k].first);
        }
        return out;
    };
    for (size_t k = m + 1; k-- > 0;) {
        if (length[k] == 0) continue;
        // The most of this run that fits with the rest as it stands: a run grows with what it keeps.
        size_t best = 0;
        for (size_t lo = 0, hi = length[k] - 1; lo <= hi;) {
            const size_t mid = lo + (hi - lo) / 2;
            keep[k] = mid;
            if (measure(shown()) <= width) {
                best = mid;
                lo = mid + 1;
            } else {
                if (mid == 0) break;
                hi = mid - 1;
            }
        }
        keep[k] = best;
        const std::string out = shown();
        if (measure(out) <= width) return out;
    }
    return std::string();
}

}  // namespace

std::vector<std::string> FiguresIn(const std::string& text) {
    std::vector<std::string> figures;
    for (const auto& [start, end] : Figures(text)) figures.push_back(text.substr(start, end - start));
    return figures;
}

std::string CutToWidth(const std::string& text, int32_t width, const TextMeasure& measure, bool keepEnd) {
    if (measure(text) <= width) return text;
    // The characters' starts: a cut never falls inside a UTF-8 sequence.
    const std::vector<size_t> starts = CharacterStarts(text);
    // The text kept with its ellipsis: its first keep characters, or its last.
    const auto cutKeeping = [&](size_t keep) {
        if (keepEnd) {
            const size_t from = text.find_first_not_of(' ', starts[starts.size() - keep]);
            return "..." + (from == std::string::npos ? std::string() : text.substr(from));
        }
        std::string cut = text.substr(0, starts[keep]);
        while (!cut.empty() && cut.back() == ' ') cut.pop_back();
        return cut + "...";
    };
    // Fewest characters cut: the most kept that still fits. A cut grows with what it keeps, so the
    // count is halved towards it rather than tried one by one (a help line holds a thousand).
    size_t best = 0;
    if (starts.size() > 1)
        for (size_t lo = 1, hi = starts.size() - 1; lo <= hi;) {
            const size_t mid = lo + (hi - lo) / 2;
            if (measure(cutKeeping(mid)) <= width) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    // The plain cut stands when it keeps every figure whole; else the words give way around them.
    // A path's end says most: there only a figure the cut falls in is dropped, whole.
    const std::vector<std::pair<size_t, size_t>> figures = Figures(text);
    const size_t at = best == 0 ? (keepEnd ? text.size() : 0) : keepEnd ? starts[starts.size() - best] : starts[best];
    if (!keepEnd && !figures.empty() && figures.back().second > at) {
        for (bool compact : {false, true}) {
            std::string kept = CutKeepingFigures(text, figures, width, measure, compact);
            if (!kept.empty()) return kept;
        }
    }
    // Too narrow for the figures: the cut drops a figure it falls in whole, never shows part of it.
    for (const auto& [from, to] : figures)
        if (from < at && at < to) {
            const size_t edge = keepEnd ? to : from;
            const size_t k = static_cast<size_t>(std::lower_bound(starts.begin(), starts.end(), edge) - starts.begin());
            best = keepEnd ? starts.size() - k : k;
        }
    if (best > 0) return cutKeeping(best);
    return measure("...") <= width ? "..." : "";
}

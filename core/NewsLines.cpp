/*
 * Keeps the game's news in one fixed array, filled from index 0 with the oldest line first.
 * AddDebugMessage filters a text and sees to the turn's date line; both lines go through
 * AppendNewsLine, which repairs the count before using it as an index and stores a clipped copy in
 * the last slot.
 */
#include "core/NewsLines.h"

#include <cctype>
#include <cstring>
#include <string>

#include "core/GameContext.h"
#include "core/ProgramState.h"
#include "core/StartupSwitches.h"
#include "core/TextHelpers.h"
#include "core/Utf8.h"

char NewsItems[NewsItemMax][NewsLineBytes];
int32_t NewsItemCount = 0;
int64_t NewsLinesAppended = 0;
int32_t DebugMessagesFlag = 0;

void ClearNewsItems() {
    std::memset(NewsItems, 0, sizeof NewsItems);
    NewsItemCount = 0;
}

void AppendNewsLine(const char* text) {
    RepairRestoredNewsItems();
    if (NewsItemCount == NewsItemMax) {
        // Full: 499 lines move up by one, the count stays 500 and index 499 takes the new line.
        std::memmove(NewsItems[0], NewsItems[1], sizeof NewsItems - NewsLineBytes);
    } else {
        ++NewsItemCount;
    }
    ++NewsLinesAppended;
    CopyUtf8Clipped(NewsItems[NewsItemCount - 1], NewsLineBytes, TruncateWithEllipsis(text ? text : "", 73, NewsLineBytes - 1).c_str());
}

void AddDebugMessage(const char* text) {
    if (!text) return;
    if (!DebugMessagesFlag && !UberdudeSwitch) {
        std::string lower = text;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (lower.find("debug") != std::string::npos) return;
    }
    std::string date = GameContext().CurrentTurnDateLong();
    bool dated = false;
    // The date may stand anywhere in a line; once no line holds it any more, the next item adds it
    // again.
    for (int i = 0; i < NewsItemMax && !dated; ++i) dated = std::strstr(NewsItems[i], date.c_str()) != nullptr;
    if (!dated) AppendNewsLine(date.c_str());
    AppendNewsLine(text);
}

void AddFlaggedDebugMessage(const char* text) {
    if (DebugMessagesFlag) AddDebugMessage(text);
}

void RepairRestoredNewsItems() {
    if (NewsItemCount < 0) NewsItemCount = 0;
    if (NewsItemCount > NewsItemMax) NewsItemCount = NewsItemMax;
    for (auto& line : NewsItems) line[NewsLineBytes - 1] = 0;
}

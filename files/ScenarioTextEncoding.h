// The text encoding of scenario files: in memory every scenario text is UTF-8; in a file the
// texts are in the code page unless the briefing carries the tag "utf-8" or "UTF-8", in which
// case they are stored as they are. The conversions work on a staging image, never on the live
// texts, so a save changes nothing in memory.
#pragma once

struct ScenarioImage;
struct ImageExtent;

// The tag test: "utf-8" or "UTF-8" anywhere in the briefing.
bool IsUtf8TaggedBriefing(const char* briefing);
// Every scenario text of the image to the code page (for writing), or back to UTF-8 (after
// reading); nothing with the tag. Each result is cut to end inside its field.
void ScenarioTextToAnsi(ScenarioImage& image);
void ScenarioTextToUtf8(ScenarioImage& image);
// Back to UTF-8 over the records of the extent only.
void ScenarioTextToUtf8(ScenarioImage& image, const ImageExtent& extent);

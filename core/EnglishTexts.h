// English defaults of the localised texts; the language library replaces them at start-up.
#pragma once
struct EnglishText { int id; const char* text; };
extern const EnglishText EnglishTexts[];
extern const int EnglishTextCount;

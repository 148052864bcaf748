// Language files for the tests, written as a test needs them: a small French one (a few texts,
// every menu with two items, the program's own fonts so that a scenario may bring it) and its
// variants without a menu or a font.
#pragma once
#include <string>

#include "language/LanguageFile.h"

// The French fixture; without the named menu or font when one is given.
language::LanguageFile FrenchLanguage(const std::string& withoutMenu = "", const std::string& withoutFont = "");
// Writes the file; a failure fails the calling test.
void WriteLanguage(const std::string& path, const language::LanguageFile& file);

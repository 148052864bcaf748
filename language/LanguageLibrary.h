// A language file read into a resource module, the form the program's texts, menus, dialogs,
// pictures and cursors are looked up in (platform/posix/Resources.h).
#pragma once
#include <string>

#include "platform/posix/Resources.h"

namespace language {

// Reads a language library from its file; nullptr when the file is missing or refused (why, when
// asked, says which and what was wrong).
platform::ModuleHandle LoadLanguageLibrary(const std::string& path, std::string* why = nullptr);

}  // namespace language

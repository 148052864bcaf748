// A resource table (the program's own set, or a loaded library's) as the contents of a language
// file, entry by entry, in the table's order.
#pragma once
#include "language/LanguageFile.h"
#include "platform/posix/Resources.h"

language::LanguageFile LanguageFromTable(const ResourceTable& table);

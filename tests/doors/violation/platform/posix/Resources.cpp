// A stand-in resource reader that reads the language file itself instead of being handed what was
// read: the include check must find it.
#include "language/LanguageFile.h"

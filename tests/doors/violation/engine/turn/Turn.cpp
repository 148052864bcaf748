// A stand-in rule that writes a file itself instead of asking through the file seam: the include
// check must find it.
#include "files/SavedGame.h"

// A stand-in table that asks the screens a question through a lower room's header: the include
// check must find it.
#include "core/Question.h"

// The desktop's own opener ("xdg-open" on the search path): a document or web address handed to
// the program the user chose for it.
#pragma once
#include <string>

namespace platform {

// True when the opener took the target. False when there is no opener, it could not be started,
// or it ended at once with a failure (nothing could open the target). An opener still running
// after a moment (a browser it started and waits for) is left to run on its own and counts as taken.
bool OpenWithDesktopOpener(const std::string& target);

}  // namespace platform

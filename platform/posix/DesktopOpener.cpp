#include "platform/posix/DesktopOpener.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>

namespace platform {

namespace {

constexpr const char* OpenerName = "xdg-open";
// How long the opener is given to fail before it is taken to have opened the target.
constexpr int WaitSteps = 40;
constexpr long WaitStepNs = 50L * 1000 * 1000;

std::string FindOnSearchPath(const char* name) {
    const char* path = std::getenv("PATH");
    std::string folders = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    while (start <= folders.size()) {
        size_t end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        const std::string folder = end > start ? folders.substr(start, end - start) : ".";
        const std::string candidate = folder + "/" + name;
        struct stat info;
        if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(candidate.c_str(), X_OK) == 0)
            return candidate;
        start = end + 1;
    }
    return {};
}

}  // namespace

bool OpenWithDesktopOpener(const std::string& target) {
    if (target.empty()) return false;
    const std::string opener = FindOnSearchPath(OpenerName);
    if (opener.empty()) return false;
    // A go-between process starts the opener and waits a moment for it: its exit code is the
    // opener's when that ended, 0 when it runs on. The opener then belongs to no one here, so no
    // child is left for this program to reap. Only calls safe after fork are made in the children.
    const char* file = opener.c_str();
    const char* argument = target.c_str();
    const pid_t between = fork();
    if (between < 0) return false;
    if (between == 0) {
        const pid_t child = fork();
        if (child < 0) _exit(126);
        if (child == 0) {
            execl(file, OpenerName, argument, static_cast<char*>(nullptr));
            _exit(127);
        }
        for (int step = 0; step < WaitSteps; ++step) {
            int status = 0;
            const pid_t done = waitpid(child, &status, WNOHANG);
            if (done == child) _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 126);
            if (done < 0 && errno != EINTR) _exit(126);
            const timespec pause{0, WaitStepNs};
            nanosleep(&pause, nullptr);
        }
        _exit(0);
    }
    int status = 0;
    while (waitpid(between, &status, 0) < 0)
        if (errno != EINTR) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace platform

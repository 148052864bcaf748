/*
 * Wraps sysconf, the scheduler's affinity calls, errno and the dynamic loader in plain functions
 * that keep no state of their own. A handle from LoadSharedLibrary is what SharedLibraryFunction
 * searches, and a null one simply finds nothing.
 */
#include "platform/posix/System.h"

#include <dlfcn.h>
#include <sched.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

uint64_t PhysicalMemoryBytes() {
    long pages = sysconf(_SC_PHYS_PAGES);
    long size = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || size <= 0) return 0;
    // Widened before multiplying, so the product is computed in 64 bits.
    return static_cast<uint64_t>(pages) * static_cast<uint64_t>(size);
}

bool GetProcessAffinity(uint64_t& mask) {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0) return false;
    mask = 0;
    for (int i = 0; i < 64; ++i)
        if (CPU_ISSET(i, &set)) mask |= uint64_t{1} << i;
    return true;
}

bool SetProcessAffinity(uint64_t mask) {
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int i = 0; i < 64; ++i)
        if (mask & (uint64_t{1} << i)) CPU_SET(i, &set);
    return sched_setaffinity(0, sizeof set, &set) == 0;
}

// Call it straight after the failure, as later library calls may overwrite errno.
int LastErrorCode() { return errno; }

std::string ErrorText(int code) { return std::strerror(code); }

void* LoadSharedLibrary(const char* name, std::string& error) {
    // RTLD_NOW resolves symbols here, so an unresolved one fails the load instead of a later call.
    void* library = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        error = why ? why : name;
    }
    return library;
}

void* SharedLibraryFunction(void* library, const char* name) { return library ? dlsym(library, name) : nullptr; }

}  // namespace platform

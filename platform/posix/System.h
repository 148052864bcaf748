// The machine: physical memory, processor affinity, system error texts, shared libraries loaded
// when first wanted.
#pragma once
#include <cstdint>
#include <string>

namespace platform {

uint64_t PhysicalMemoryBytes();
// The processors the process may run on, as a bit mask (bit n = processor n, first 64 only).
bool GetProcessAffinity(uint64_t& mask);
bool SetProcessAffinity(uint64_t mask);
int LastErrorCode();
std::string ErrorText(int code);

// A shared library by its file name, loaded for good (nullptr when it cannot be, with the reason
// in error), and a function of it by name (nullptr when it has none).
void* LoadSharedLibrary(const char* name, std::string& error);
void* SharedLibraryFunction(void* library, const char* name);

}  // namespace platform

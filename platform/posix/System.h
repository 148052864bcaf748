// The machine: physical memory, processor affinity, system error texts.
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

}  // namespace platform

// The start-up every headless tool process shares (the scenario builder, the runner).
#pragma once
#include <cstddef>
#include <string>

// Headless services (a fatal error is reported, never thrown as an exit), English texts, the
// built-in equipment kept as the database every import starts from, and every entry's derived
// values (without writing the weapons text). Called once before anything else.
void PrepareToolProcess();
// What the message boxes shown since the first `before` of them said, each as " (title: text)":
// the reason a tool gives when the engine refused a file.
std::string MessageBoxesSince(size_t before);

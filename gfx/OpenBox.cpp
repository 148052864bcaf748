/*
 * Keeps one shared record of the open box; each mark swaps its own in and puts the previous one
 * back when destroyed.
 */
#include "gfx/OpenBox.h"

#include <utility>

namespace gfx::screen {

namespace {
OpenBox g_open;
}

const OpenBox& CurrentOpenBox() { return g_open; }

// The old record is moved into previous_ before g_open is overwritten, so nested marks must end in
// reverse order of creation.
OpenBoxMark::OpenBoxMark(OpenBox box) : previous_(std::move(g_open)) { g_open = std::move(box); }

void OpenBoxMark::Moved(OpenBox box) { g_open = std::move(box); }

OpenBoxMark::~OpenBoxMark() { g_open = std::move(previous_); }

}  // namespace gfx::screen

// The installed toolkit.
#include "gfx/Toolkit.h"

#include <cstdio>
#include <cstdlib>

namespace gfx {

namespace {
CToolkit* g_toolkit = nullptr;
}  // namespace

CToolkit& Toolkit() {
    if (!g_toolkit) {
        std::fprintf(stderr, "vardane3: no drawing toolkit installed\n");
        std::abort();
    }
    return *g_toolkit;
}

void InstallToolkit(CToolkit* toolkit) { g_toolkit = toolkit; }

}  // namespace gfx

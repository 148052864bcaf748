// The shell's own screens behind its seam: the playback viewer, the PBEM hand-over panel, the
// advanced game options and the about box. Everything else goes to the provider installed before.
#pragma once

// Wraps whatever answers the seam at the first call; later calls change nothing.
void InstallShellScreens();

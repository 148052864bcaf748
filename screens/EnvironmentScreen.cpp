// Closing the Set Environment panel.
#include "screens/EnvironmentScreen.h"

#include "gfx/Toolkit.h"

void RestoreEnvironmentScreen() {
    gfx::RestoreSavedScreen();
    gfx::PresentAll();
}

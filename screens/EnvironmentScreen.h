// The Set Environment panel's close: the screen under it put back and shown.
#pragma once

void RestoreEnvironmentScreen();

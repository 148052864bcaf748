// Storage of the shared route buffer.
#include "state/PathSteps.h"

PathStep PathStepList[PathStepCount];

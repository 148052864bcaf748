// Storage of the replacement pool.
#include "state/ReplacementPool.h"

ReplacementPoolEntry ReplacementPool[2 * EquipmentCount];

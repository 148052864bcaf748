// The drawn route record.
#include "engine/movement/DrawnRoute.h"

DrawnRouteRecord DrawnRoute = {};

uint8_t IsRouteDrawn() { return DrawnRoute.Drawn; }

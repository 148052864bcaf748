// The route drawn on the map while a move is planned, shared by the route drawing and the movers
// (whose movement-sound flag it also carries).
#pragma once
#include <cstdint>

constexpr int DrawnRouteSteps = 425;

struct DrawnRouteStep {
    int32_t x;  // 999 ends the route
    int32_t y;
    int32_t spare;  // not read
};

struct DrawnRouteRecord {
    uint32_t SoundPlayed;  // 0 until the current move has played its movement sound
    DrawnRouteStep Steps[DrawnRouteSteps];
    uint8_t Drawn;  // 1 while the route is drawn on the map
};

extern DrawnRouteRecord DrawnRoute;

// Whether a route is drawn on the map.
uint8_t IsRouteDrawn();

// Land areas: which hexes a mover could ever join by its steps, whatever the units, the ownership,
// the ferries, the bridges and the weather do.
//
// A search toward a hex no step sequence can enter explores everything it can reach before it
// says so; the computer asks that of water hexes and of other land masses. The areas label every
// hex by the steps of one kind of mover (the land path finder's, or a unit's by its movement
// class and the facts that close terrain to it), keeping every step that some state of the units,
// the ownership, the bridges or the zone weather could open: two hexes in different areas are
// joined by no route at all. The few things that open a hex whatever its terrain (an enemy stack a
// moving unit may attack, a cease fire) are looked at when asked.
//
// An area also tells whether pricing a step into or out of it may draw dice: only a riverine
// craft's steps may, without the weather in force, where each asks its hex's zone and the zone is
// drawn. A search that can only reach areas without such steps draws nothing, however far it
// wanders.
//
// The areas are kept only while a LandAreaScope is open: its opener promises that nothing edits
// the map meanwhile (terrain, hex flags, exclusion zones; moves, ownership, blown bridges, cut
// rails and mud may come and go, as no area depends on them). They are labelled afresh in every
// scope, kind by kind when first asked.
#pragma once
#include <cstdint>

class LandAreaScope {
public:
    LandAreaScope();
    ~LandAreaScope();
    LandAreaScope(const LandAreaScope&) = delete;
    LandAreaScope& operator=(const LandAreaScope&) = delete;
};

bool LandAreasOpen();

// What the areas say of a search from start toward target before it is made.
struct AreaVerdict {
    bool known = false;         // false: no scope is open or a cease fire opens every hex
    bool drawsNothing = false;  // no step the search could ever price may draw dice
    bool unreachable = false;   // no step sequence from start enters target
};

// For the land path finder's steps (both hexes on the map).
AreaVerdict LandPathAreaVerdict(int32_t startX, int32_t startY, int32_t targetX, int32_t targetY);
// For a unit's route search with its movement class and moving flag (both hexes on the map).
AreaVerdict UnitRouteAreaVerdict(uint32_t unit, int32_t movementClass, uint8_t moving, int32_t startX,
                                 int32_t startY, int32_t targetX, int32_t targetY);

// Which hexes a unit's route search can arrive at within its budget.
//
// A computer-played unit keeps no partial route, so a search for a hex it cannot arrive at gives
// it nothing but that answer, after pricing every step the budget allows, and the tree it leaves in
// its finder (the finders make a spared search when a later request could read that tree). The
// computer's choice of positions asks it of dozens of hexes around one point for every unit, most
// of them out of reach. Two tests answer it without a search:
//  - a hex farther than the budget in hexes: every step counts at least 1 against the budget;
//  - the reach flood: the least budget sum of a route to every hex within the budget, priced
//    once per unit with the search's own step costs. A search expands an entry only when the
//    budget sum of its route back to the start is within the budget, so a hex whose least sum
//    exceeds it is never taken within the budget.
// The search may still wander past the budget once its list runs empty (it expands the last
// entry dropped, and that one's neighbours, one by one); an arrival that way is the only answer
// the tests do not give.
//
// The flood is kept only while a ReachFloodScope is open: its opener promises that nothing
// changes the map or the other units meanwhile, and names the area it will ask about (the hexes
// within radius of a focus hex), so that the flood need not price steps that lead nowhere near
// it. The moving unit's own record is part of the keys (a trial may change it), and
// ForgetPathSearches drops the flood too. A scope with a negative radius names no area: no
// flood is made in it and no step price kept, only a finder's searches; its promise holds for
// the scopes opened within it around areas of their own.
#pragma once
#include <cstdint>

class ReachFloodScope {
public:
    ReachFloodScope(int32_t focusX, int32_t focusY, int32_t radius);
    ~ReachFloodScope();
    ReachFloodScope(const ReachFloodScope&) = delete;
    ReachFloodScope& operator=(const ReachFloodScope&) = delete;

private:
    int32_t savedX_, savedY_, savedRadius_;
};

// True when the unit's route search from start, with these keys and budget, cannot arrive at the
// target within the budget (both hexes on the map). Outside a scope, or for a target outside the
// scope's area, only the distance test is made. False where pricing a step may draw dice, unless
// the caller knows the search draws nothing (drawsNothing: the land areas it can reach hold no
// step that may draw), in which case the flood draws nothing either.
bool RouteCannotArriveWithinBudget(uint32_t unit, int32_t startX, int32_t startY, int32_t targetX, int32_t targetY,
                                   uint8_t moving, int32_t movementClass, int32_t reconnaissance, int32_t budget,
                                   bool drawsNothing = false);

// Drops the kept floods.
void ForgetReachFloods();
// Nonzero while a scope is open: the same value for as long as what its opener promised holds (no
// change to the map or the units), so that what was priced under it may be kept and read again.
uint32_t ReachScopeGeneration();
// Whether the innermost open scope names an area: the scans within one ask many routes of a unit
// from one hex to nearby hexes, each pricing much the same steps.
bool ReachScopeNamesArea();

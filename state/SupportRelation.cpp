// Support relations between units and the nearby headquarters test.
#include "state/SupportRelation.h"

#include "core/SettingsFile.h"
#include "state/Formations.h"
#include "state/HexGeometry.h"
#include "state/MapGrid.h"
#include "state/UnitClasses.h"
#include "state/UnitTable.h"

namespace {

// The relation as the formation of `from` sees it. A unit in no formation has no support scope
// to offer: none. Free support (scope 3) supports everyone.
int RelationFrom(uint32_t from, uint32_t formation, uint32_t other) {
    const FormationRecord* f = Formation(UnitForce(from), formation);
    if (!f) return 2;
    uint32_t a = UnitTable[from].IconWord, b = UnitTable[other].IconWord;
    bool sameColour = a / 128 == b / 128;
    bool sameGroup = a / 1280 == b / 1280;
    switch (f->supportScope) {
    case 0: return sameColour ? 1 : 2;
    case 1: return sameColour ? 0 : sameGroup ? 1 : 2;
    case 2: return sameGroup ? 0 : 1;
    default: return 0;
    }
}

// SupportRelation of two units of one force with items, their formations known.
int RelationOfFormations(uint32_t a, uint32_t fa, uint32_t b, uint32_t fb) {
    if (StandardRules) return 0;
    if (fa < NoFormation && fa == fb) return 0;
    int ra = RelationFrom(a, fa, b), rb = RelationFrom(b, fb, a);
    return ra < rb ? ra : rb;
}

// The units of the unit's hex and of its neighbours, each stack from the top, until one of the
// kind asked whose relation to the unit is full support.
template <typename Relation>
bool HasSupportAtHand(uint32_t unit, int kind, Relation relation) {
    if (!UnitHasEquipment(unit, true)) return false;
    const UnitRecord& u = UnitTable[unit];
    int32_t hx[HexSideCount + 1], hy[HexSideCount + 1];
    hx[0] = u.X;
    hy[0] = u.Y;
    int n = 1 + HexNeighboursOnMap(u.X, u.Y, hx + 1, hy + 1);
    for (int i = 0; i < n; ++i) {
        uint32_t stack[StackLimit];
        int height = CollectStackUnits(hx[i], hy[i], stack);
        for (int k = 0; k < height && UnitHasEquipment(stack[k], false); ++k) {
            uint32_t s = stack[k];
            int type = UnitType(s);
            bool fits = kind == 0 ? IsUnitDefined(s) && (type == TypeHeadquarters || type == TypeHeadquarters2)
                                  : type == TypeSupply;
            if (fits && relation(s) == 0) return true;
        }
    }
    return false;
}

}  // namespace

int SupportRelation(uint32_t a, uint32_t b) {
    if (!UnitHasEquipment(a, false) || !UnitHasEquipment(b, false) || UnitForce(a) != UnitForce(b)) return 2;
    if (StandardRules) return 0;
    return RelationOfFormations(a, FormationOfUnit(a), b, FormationOfUnit(b));
}

bool IsUnitNextToOwnHQ(uint32_t unit, int kind) {
    return HasSupportAtHand(unit, kind, [unit](uint32_t s) { return SupportRelation(s, unit); });
}

bool IsUnitNextToOwnHQ(uint32_t unit, int kind, const std::vector<uint32_t>& formationOf) {
    if (!IsUnitIndexValid(unit)) return false;
    const int force = UnitForce(unit);
    const uint32_t first = static_cast<uint32_t>(force) * UnitsPerForce;
    const uint32_t own = formationOf[unit - first];
    // The candidate has items (the walk stops before one without) and so has the unit.
    return HasSupportAtHand(unit, kind, [&](uint32_t s) {
        if (UnitForce(s) != force) return 2;
        return RelationOfFormations(s, formationOf[s - first], unit, own);
    });
}

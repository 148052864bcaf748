// Unit numbering of the standard layout, both ways, and its body reader.
#include "files/StandardLayout.h"

#include <limits>

#include "files/ScenarioBody.h"
#include "files/ScenarioImage.h"
#include "state/EventRules.h"

namespace {

constexpr uint32_t kStandardSide = 100;
constexpr uint32_t kForceOneShift = 1500;  // force 1's units start at 500 here and at 2,000 in the huge tables
constexpr uint32_t kFormationShift = 300;  // force 1's formations start at 100 here and at 400

bool InStandardRange(uint32_t unit) { return unit < 500 || (unit >= 2000 && unit < 2500); }

// A unit link for the standard layout; a unit it leaves out becomes none.
uint32_t LinkToStandard(uint32_t unit, int& cut) {
    if (unit == NoUnit) return StandardNoUnit;
    if (unit < NoUnit && !InStandardRange(unit)) {
        ++cut;
        return StandardNoUnit;
    }
    return unit >= 2000 ? unit - kForceOneShift : unit;
}

uint32_t LinkFromStandard(uint32_t unit) {
    if (unit == StandardNoUnit) return NoUnit;
    return unit >= 500 ? unit + kForceOneShift : unit;
}

bool IsUnitEffect(uint32_t effect) { return effect == 12 || effect == 64 || effect == 36; }

bool EventInUse(const EventRecord& e) {
    return e.TRIGGER > 0 && e.TRIGGER < EventTriggerKinds && e.EFFECT > 0 && e.EFFECT < EventEffectKinds;
}

// An event's unit number for the standard layout: 4,000 ("none") and the numbers above keep the
// plain arithmetic, so that reading adds back what writing took.
int32_t EventUnitToStandard(int32_t value, int& cut) {
    if (value < 0) return value;
    const auto unit = static_cast<uint32_t>(value);
    if (unit < NoUnit && !InStandardRange(unit)) {
        ++cut;
        return static_cast<int32_t>(NoUnit - kForceOneShift);
    }
    return unit >= 2000 ? value - static_cast<int32_t>(kForceOneShift) : value;
}

template <typename Each>
void ForStandardUnits(ScenarioImage& image, Each each) {
    for (uint32_t u = 0; u < 500; ++u) each(image.units[u]);
    for (uint32_t u = 2000; u < 2500; ++u) each(image.units[u]);
}

template <typename Each>
void ForStandardHexes(Each each) {
    for (uint32_t x = 0; x < kStandardSide; ++x)
        for (uint32_t y = 0; y < kStandardSide; ++y) each(x * MapGridSize + y);
}

}  // namespace

int ToStandardNumbering(ScenarioImage& image) {
    int cut = 0;
    ForStandardUnits(image, [&](UnitRecord& u) {
        u.NextInStack = LinkToStandard(u.NextInStack, cut);
        u.PARENT = LinkToStandard(u.PARENT, cut);
    });
    for (int force = 0; force < 2; ++force)
        for (int j = 0; j < 100; ++j)
            for (uint32_t& member : image.formations[force * FormationsPerForce + j].units)
                member = LinkToStandard(member, cut);
    ForStandardHexes([&](size_t i) {
        const int16_t top = image.hexIndex[i];
        const uint32_t unit = top < 0 || top >= static_cast<int16_t>(NoUnit) ? NoUnit : static_cast<uint32_t>(top);
        image.hexIndex[i] = static_cast<int16_t>(LinkToStandard(unit, cut));
    });
    for (int i = 0; i < 200; ++i) {
        PlaceName& p = image.placeNames[i];
        if (p.x > 99 || p.y > 99) p.x = NoHex;
    }
    if (image.values.mapMaxX > 99) image.values.mapMaxX = 99;
    if (image.values.mapMaxY > 99) image.values.mapMaxY = 99;
    for (EventRecord& e : image.events) {
        if (!EventInUse(e)) continue;
        if (IsUnitEffect(e.EFFECT)) {
            e.VALUE = EventUnitToStandard(e.VALUE, cut);
        } else if (e.EFFECT == 51) {
            if (e.VALUE >= 400) e.VALUE -= kFormationShift;
        } else if (e.TRIGGER == 15) {
            e.VALUE = EventUnitToStandard(e.VALUE, cut);
        }
    }
    return cut;
}

void FromStandardNumbering(ScenarioImage& image) {
    ForStandardUnits(image, [](UnitRecord& u) {
        u.NextInStack = LinkFromStandard(u.NextInStack);
        u.PARENT = LinkFromStandard(u.PARENT);
    });
    for (int force = 0; force < 2; ++force)
        for (int j = 0; j < 100; ++j)
            for (uint32_t& member : image.formations[force * FormationsPerForce + j].units) {
                if (member == StandardNoUnit)
                    member = NoUnit;
                else if (force == 1)
                    member += kForceOneShift;
            }
    ForStandardHexes([&](size_t i) {
        const int16_t top = image.hexIndex[i];
        if (top < 0) return;
        image.hexIndex[i] = static_cast<int16_t>(LinkFromStandard(static_cast<uint32_t>(top)));
    });
    // The writer lowered the events' unit and formation numbers; add back what it took. A number
    // too large to have been lowered names nothing and is kept, not wrapped round to a negative.
    auto raise = [](int32_t& value, int32_t from, uint32_t shift) {
        if (value >= from && value <= std::numeric_limits<int32_t>::max() - static_cast<int32_t>(shift))
            value += static_cast<int32_t>(shift);
    };
    for (EventRecord& e : image.events) {
        if (!EventInUse(e)) continue;
        if (IsUnitEffect(e.EFFECT))
            raise(e.VALUE, 500, kForceOneShift);
        else if (e.EFFECT == 51)
            raise(e.VALUE, 100, kFormationShift);
        else if (e.TRIGGER == 15)
            raise(e.VALUE, 500, kForceOneShift);
    }
}

bool LoadLegacyScenarioBody(ByteSource& file, ScenarioImage& image, uint32_t version, FileDamage* damage) {
    if (version < StandardFirstVersion) return false;
    const BodyContext context{version, BodyLayout::Standard, false};
    if (!ReadBodyPieces(file, image, context, FirstScenarioPiece, LastScenarioPiece, damage)) return false;
    FromStandardNumbering(image);
    return true;
}

// The unit strength calculator.
#include "state/UnitStrength.h"

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "core/TextIds.h"
#include "state/Calendar.h"
#include "state/Environment.h"
#include "state/EquipmentTable.h"
#include "core/TextTable.h"
#include "state/FormationRules.h"
#include "state/HexGeometry.h"
#include "state/HexLookdown.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"
#include "state/Weather.h"

namespace {

// Every count and field comes from files: 128-bit sums keep even absurd values from wrapping
// (a product of counts, values and percentages can pass 64 bits).
using Wide = __int128;
// Sums are held within 2^62 before they are multiplied again, so no product passes 128 bits.
Wide Bound(Wide v) {
    // Two bounded values multiply to at most 2^124, which still fits a signed 128-bit number; the
    // final product of condition and sum relies on this.
    const Wide limit = Wide{1} << 62;
    return v > limit ? limit : v < -limit ? -limit : v;
}

}  // namespace

namespace {

// Indexed by a unit's SIZE; the headquarters supply kind divides by it, and sizes of 9 or more use
// the last entry.
constexpr int SizeTable[9] = {1, 1, 3, 5, 15, 20, 40, 80, 120};

// Terrain and posture multipliers in tenths.
struct Multipliers {
    // A value of 10 leaves a strength unchanged, 35 makes it three and a half times as large, and
    // 7 cuts it to 70 percent. The first two scale the anti-armour and anti-personnel kinds; the
    // other three are picked by item class for the defence kinds.
    Wide at = 10, ap = 10, heavy = 10, motor = 10, foot = 10;
};

void DefendingMultipliers(const UnitRecord& u, StrengthKind kind, Multipliers& m) {
    const uint32_t s = u.STATUS;
    const int32_t x = u.X, y = u.Y;
    const bool fort = IsFortifiedHex(x, y);
    const bool sr = StandardRules != 0;
    // This chain stops at its first match, so the order runs from the largest value down. An
    // entrenched unit on open ground without StandardRules gets at 35, and from the tests below
    // motor 15, heavy 30, ap 30 and foot 20.
    if (fort || s == StatusFortified)
        m.at = 50;
    else if (IsDenseUrbanHex(x, y) || IsMountainHex(x, y) || s == StatusEntrenched)
        m.at = 35;
    else if (IsUrbanHex(x, y) || IsBocageHex(x, y) || IsMarshHex(x, y) || sr || s == StatusDefending)
        m.at = 20;
    // For the other four a later match replaces an earlier one.
    if (s == StatusFortified || fort) m.motor = 30;
    if (s == StatusEntrenched || IsDenseUrbanHex(x, y)) m.motor = 15;
    if (s == StatusFortified || fort) m.heavy = 80;
    if (IsDenseUrbanHex(x, y) || IsBadlandsHex(x, y)) m.heavy = 40;
    if (s == StatusEntrenched || IsUrbanHex(x, y) || IsDunesHex(x, y) || IsBocageHex(x, y) || IsMountainHex(x, y))
        m.heavy = 30;
    if (s == StatusDefending || sr || IsDenseForestHex(x, y) || IsHillsHex(x, y) || IsWadiHex(x, y)) m.heavy = 20;
    if (s == StatusFortified || fort) m.ap = 45;
    if (s == StatusEntrenched || IsBocageHex(x, y)) m.ap = 30;
    if (s == StatusDefending || sr || IsMountainHex(x, y)) m.ap = 15;
    if (s == StatusFortified || fort) m.foot = 60;
    if (IsBadlandsHex(x, y)) m.foot = 30;
    if (s == StatusEntrenched || IsDenseUrbanHex(x, y) || IsDunesHex(x, y) || IsMountainHex(x, y)) m.foot = 20;
    if (s == StatusDefending || sr || IsDenseForestHex(x, y) || IsHillsHex(x, y) || IsUrbanHex(x, y) ||
        IsWadiHex(x, y) || IsBocageHex(x, y))
        m.foot = 15;
    // The class head count uses the hex's entrenchment as a percentage of each class multiplier,
    // held within 10..100. At 50 percent a foot value of 60 becomes 30; at 10 percent it would be
    // 6 and is raised to 10, so digging in never lowers the count. Reading the hex needs a
    // position on the map.
    if (kind == StrengthClassHeadCount && IsHexOnMap(x, y)) {
        Wide e = Hex(x, y).Entrenchment;
        auto scale = [e](Wide v) {
            v = e * v / 100;
            return v < 10 ? 10 : v > 100 ? 100 : v;
        };
        m.foot = scale(m.foot);
        m.heavy = scale(m.heavy);
        m.motor = scale(m.motor);
    }
}

void AttackingMultipliers(uint32_t unit, const UnitRecord& u, Multipliers& m) {
    const int32_t x = u.X, y = u.Y;
    // Evaluated left to right: the frozen tests draw in the game.
    bool crossing = ((HexHasRiver(x, y) || HexHasCanal(x, y)) && !IsHexFrozenGround(x, y)) || IsDeepWaterHex(x, y) ||
                    ((IsShallowWaterHex(x, y) || HexHasMajorRiver(x, y) || HexHasMajorCanal(x, y)) &&
                     !IsHexFrozenCrossable(x, y));
    // A water crossing takes precedence over the guerrilla bonus, and neither case changes foot,
    // which stays at 10.
    if (crossing) {
        m.heavy = m.at = m.ap = m.motor = 7;
    } else if (UnitType(unit) == TypeGuerrilla && IsHexOnMap(x, y) && (Hex(x, y).ChangeBits & 1)) {
        m.heavy = m.at = m.ap = 20;
    }
}

// The air strike in the same weather as a derived-range strike.
StrengthContext WeatherStrike(StrengthContext derived) {
    // The conversion is plain offset arithmetic, so the clear, light and heavy constants of both
    // strike groups must stay in the same order and without gaps.
    return static_cast<StrengthContext>(derived - (ContextDerivedRangeClear - ContextAirStrikeClear));
}

// The strike context of a strike weather code (0..2), at the derived range against ships.
StrengthContext StrikeContext(int weather, bool atShips) {
    return static_cast<StrengthContext>((atShips ? ContextDerivedRangeClear : ContextAirStrikeClear) + weather);
}

// Item multiplier of the air-strike contexts (percent); 0 when the context has none.
Wide ItemMultiplier(StrengthContext context, uint32_t flags1, int dayState) {
    // The derived-range strikes weigh their items as the strikes in the same weather.
    if (context >= ContextDerivedRangeClear) context = WeatherStrike(context);
    // Callers read 0 as "no percentage applies" and keep the full value; it does not mean that the
    // item contributes nothing.
    if (context < ContextAirStrikeClear || context > ContextAirStrikeHeavy) return 0;
    bool night = flags1 & EqAllWeather;
    Wide m = context == ContextAirStrikeClear   ? 100
             : context == ContextAirStrikeLight ? (night ? 100 : 66)
                                                : (night ? 66 : 33);
    // Day state 1 is a night turn and 0 a turn too long to be either day or night; 2 changes
    // nothing. An item without EqAllWeather in light weather has 66 percent by day, 22 at night
    // and 44 in a long turn.
    if (!night) {
        if (dayState == 1) m /= 3;
        if (dayState == 0) m = m * 2 / 3;
    }
    return m;
}

}  // namespace

// Every usable slot adds to one sum by the rule of the kind, after which the sum is scaled by day
// state, rail transport and the unit's condition. R is a distance in hexes: in the kinds that test
// range, items that cannot reach it add nothing, and callers that want the strength regardless of
// distance pass 0.
int32_t UnitStrength(uint32_t unit, StrengthKind kind, StrengthContext context, int32_t R) {
    if (!UnitHasEquipment(unit, false)) return 0;
    const UnitRecord& u = UnitTable[unit];
    const int type = UnitType(unit);
    const int force = UnitForce(unit);
    if (IsAirUnit(unit)) {
        int32_t cls = IsUsableItem(u.EQUIPMENT[0].ItemId) ? EquipmentTable[u.EQUIPMENT[0].ItemId].EQUIP1 : 0;
        // This changes state outside the function: each air unit evaluated sets the flag anew from
        // its first slot, while other units leave the earlier value standing.
        JetAircraftFlag = (cls == 257 || cls == 269) ? 1 : 0;
    }

    Multipliers m;
    int dayState = 2;
    if (context != ContextRaw) {
        // Terrain, crossing and strike rules need a hex, so a unit off the map is counted as
        // plain. The raw context is tested first and stays raw.
        if (!IsHexOnMap(u.X, u.Y)) context = ContextPlain;
        // Only turn length codes 0 and 1 can be a night turn as a whole, and StandardRules
        // switches night off; any other length gets the mixed state 0.
        if (Calendar.turnLengthCode == 0 || Calendar.turnLengthCode == 1)
            dayState = IsNightTurn(Calendar, Calendar.currentTurn) && !StandardRules ? 1 : 2;
        else
            dayState = 0;
    }
    if (context == ContextDefending) DefendingMultipliers(u, kind, m);
    if (context == ContextAttacking && (kind == StrengthAntiArmor || kind == StrengthAntiPersonnel ||
                                        kind == StrengthDefense || kind == StrengthArmoredDefense))
        AttackingMultipliers(unit, u, m);

    // Context 5 strikes from the air only for flying units; any other unit counts as plain.
    if (context == ContextAirStrike && !IsAirUnit(unit) && !IsAttackHelicopter(unit) && !IsReconHelicopter(unit))
        context = ContextPlain;

    Wide sum = 0;
    int firstUsable = -1;
    for (int slot = 0; slot < UnitSlotCount; ++slot) {
        const EquipmentSlot& s = u.EQUIPMENT[slot];
        if (!IsUsableItem(s.ItemId)) continue;
        if (firstUsable < 0) firstUsable = slot;
        const uint32_t item = s.ItemId;
        const EquipmentRecord& e = EquipmentTable[item];
        const uint32_t w = e.Flags1, w2 = e.Flags2;
        const Wide C = s.NUMBER, F = s.MAX;
        const Wide mult = ItemMultiplier(context, w, dayState);

        // The kind and the range play no part here: each item adds 10. The condition scaling at
        // the end still applies.
        if (context == ContextHeadCount) {
            sum += 10 * C;
            continue;
        }
        // The tail shared by anti-armour and anti-personnel.
        auto addWithTail = [&](Wide v) {
            // An attacking item with none of these movement or ranged-fire flags is weakened: 90
            // becomes 30 if it needs transport or is immobile, otherwise 60.
            if (context == ContextAttacking &&
                !(w & (EqMotorized | EqHelicopter | EqRangedFire | EqMotorizedSlow | EqMotorizedFast)))
                v = (w & (EqNeedsTransport | EqImmobile)) ? v / 3 : v * 2 / 3;
            if (w2 & Eq2Guided) v += v * ForceGuidedWeaponsLevel[force] / 100;
            // The strike percentage goes before the armoured transport rule, so an item never gets
            // both. The guided weapons bonus is already in v and is scaled along with it.
            if (mult)
                sum += v * mult / 100;
            else if (IsArmoredTransport(item))
                sum += v * LossTolerancePercent(unit) / 100;
            else
                sum += v;
        };
        // The class rule of the defence kinds: v is DF x C (kinds 4, 5) or 10 x C (kind 19).
        auto addByClass = [&](Wide v, bool withMultiplier) {
            // The first matching class wins, so an item with both a motor flag and
            // EqNeedsTransport uses the motor multiplier.
            if (w & EqAnyMotor)
                sum += v * m.motor / 10;
            else if (w & EqSlow)
                sum += v * m.heavy / 10;
            else if (w & EqNeedsTransport)
                sum += v * m.foot / 10;
            else if (context == ContextDefending && (w & EqAircraft))
                sum += 30 * C;
            else
                sum += (withMultiplier && mult) ? v * mult / 100 : v;
        };

        switch (kind) {
        case StrengthAntiArmor: {
            if (EquipmentRangeInHexes(item, force, 0) < R) break;
            // No particular target hex: the accuracy of "elsewhere" ground.
            Wide v = Wide{EquipmentBaseAccuracy(item, NoHex, NoHex)} * e.AT * C / 25;
            // The division by 25 comes before the posture multiplier. Accuracy 50, AT 10 and 5
            // items give 2500 / 25 = 100, and a multiplier of 35 makes that 350.
            addWithTail(v * m.at / 10);
            break;
        }
        case StrengthAntiPersonnel: {
            if (EquipmentRangeInHexes(item, force, 0) < R) break;
            Wide v = e.AP * C;
            // Raw anti-personnel strength skips the posture multiplier, the guided weapons bonus
            // and the transport rule.
            if (context == ContextRaw)
                sum += v;
            else
                addWithTail(v * m.ap / 10);
            break;
        }
        case StrengthAntiAirHigh:
        case StrengthIntercept: {
            if (EquipmentAntiAirRangeInHexes(item) < R) break;
            if (kind == StrengthIntercept && !(w & EqActiveDefender)) break;
            // Only items flagged for high altitude, any altitude or as aircraft count here;
            // intercepting also demands EqActiveDefender.
            Wide v = (w & (EqHighAltitudeAntiAir | EqAircraft | EqAnyAltitudeAntiAir)) ? e.AA * C : 0;
            sum += mult ? v * mult / 100 : v;
            break;
        }
        case StrengthAntiAirLow: {
            if (EquipmentAntiAirRangeInHexes(item) < R) break;
            Wide v = e.AA * C;
            // A high-altitude weapon that is not an aircraft is worth a third against low targets:
            // 90 counts as 30.
            if ((w & EqHighAltitudeAntiAir) && !(w & EqAircraft)) v /= 3;
            sum += mult ? v * mult / 100 : v;
            break;
        }
        case StrengthDefense:
            if (EquipmentRangeInHexes(item, force, 0) < R) break;
            addByClass(e.DF * C, true);
            break;
        case StrengthArmoredDefense:
            if (EquipmentRangeInHexes(item, force, 0) < R || !(w & EqArmoured)) break;
            addByClass(e.DF * C, false);
            break;
        case StrengthClassHeadCount:
            if (EquipmentRangeInHexes(item, force, 0) < R) break;
            addByClass(10 * C, false);
            break;
        case StrengthArtillery:
        case StrengthShellWeight: {
            if (EquipmentRangeInHexes(item, force, 1) < R) break;
            if (!(w & EqRangedFire)) break;
            Wide v = (kind == StrengthShellWeight ? e.SHELL_W : e.AP) * C;
            // The item passed the range test with last argument 1 above; if it falls short of R
            // with argument 0, it fires at half value.
            if (EquipmentRangeInHexes(item, force, 0) < R) v /= 2;
            if (kind == StrengthArtillery && (w2 & Eq2Guided)) v += v * ForceGuidedWeaponsLevel[force] / 100;
            // The first usable slot of a derived-range strike fires at its derived range.
            if (kind == StrengthArtillery && context >= ContextDerivedRangeClear &&
                context <= ContextDerivedRangeHeavy && slot == firstUsable)
                v = Wide{EquipmentDerivedRange(item)} * C;
            if (kind == StrengthArtillery && context >= ContextAirStrike && u.STATUS == StatusNuclearAttack) {
                // NUKE is added once for the slot, whatever the number of items, and a slot that
                // has it is spared the weather and night percentage.
                v += e.NUKE;
                sum += (e.NUKE == 0 && mult) ? v * mult / 100 : v;
            } else {
                sum += mult ? v * mult / 100 : v;
            }
            break;
        }
        case StrengthReconnaissance:
            if (w & EqRecon) {
                Wide wgt = (w & EqHelicopter) ? 36 * C : (w & EqAnyMotor) ? 18 * C : 9 * C;
                if (R < 2) {
                    sum += wgt;
                } else {
                    Wide r = EquipmentRangeInHexes(item, force, 0);
                    // Beyond one hex the weight fades with distance and reaches 0 at full range.
                    // Five foot items weigh 45; with range 10 and R 4 they add 6 * 45 / 10 = 27.
                    // Here r is at least R, hence at least 2, so the division cannot be by zero.
                    if (r >= R) sum += (r - R) * wgt / r;
                }
            } else if (w & EqActiveDefender) {
                sum += (w & EqAnyMotor) ? C / 2 : C;
            }
            break;
        case StrengthEngineering:
            if (w & EqEngineering) sum += 18 * C;
            break;
        case StrengthRailRepair:
            if (w2 & Eq2RailRepair) sum += 18 * C;
            break;
        case StrengthMinorFerry:
            // The three tests add up: an item with both EqEngineering and EqMajorFording gives 27.
            if (w & EqEngineering) sum += 9 * C;
            if (w & EqMajorFording) sum += 18 * C;
            if ((w & EqTransport) && (w & EqAmphibious)) sum += 9 * C;
            break;
        case StrengthMajorFerry:
            if (w & EqMajorFording) sum += 18 * C;
            break;
        case StrengthAirmobileLift: {
            Wide f = (w2 & Eq2HeavyLift) ? 8 : (w2 & Eq2MediumLift) ? 3 : (w2 & Eq2LightLift) ? 1 : 0;
            // A turn of 28 quarter days gives 29 / 4 = 7 trips; 2 quarter days would give 0, and
            // the lower limit makes it 1.
            Wide trips = (QuarterDaysPerTurn(Calendar.turnLengthCode) + 1) / 4;
            if (trips < 1) trips = 1;
            if (trips > 99) trips = 99;
            sum += C * trips * f;
            break;
        }
        case StrengthHeadquartersSupply:
            if ((w2 & Eq2HeadquartersSupply) && (type == TypeHeadquarters || type == TypeHeadquarters2) &&
                IsUnitDefined(unit)) {
                Wide B = SizeTable[u.SIZE < 9 ? u.SIZE : 8];
                Wide held = C < B ? C : B;
                // The result is a percentage of the size entry B, with half the slot's maximum as
                // a floor. For SIZE 3, B is 5: with 4 items and a maximum of 6, held is 4, the
                // floor is 3, and the result is 80.
                sum = (F / 2 > held ? F / 2 : held) * 100 / B;
            }
            break;
        case StrengthTrafficControl:
            if (w2 & Eq2TrafficControl) sum += 100 * C;
            break;
        default:
            if (EquipmentRangeInHexes(item, force, 0) >= R) sum += (Wide{e.AP} + e.AT) * C;
            break;
        }
    }

    sum = Bound(sum);
    if (kind == StrengthReconnaissance || kind == StrengthEngineering || kind == StrengthRailRepair ||
        kind == StrengthMinorFerry || kind == StrengthMajorFerry || kind == StrengthTrafficControl) {
        if (kind == StrengthReconnaissance && type == TypeSpecialForces) sum *= 2;
        // The bonus is for a force played by the computer, in the game only: level 5 multiplies by
        // 15 / 10. The sum is bounded again before it becomes a double.
        if (AppMode == ModeGame && (ComputerPlayerSetting == 3 || ComputerPlayerSetting == force))
            sum = Bound((Wide{POCheatLevel} + 10) * sum / 10);
        // These kinds are measured against the size of a hex: 360 on hexes of 10 kilometres
        // becomes 36.
        sum = static_cast<Wide>(static_cast<double>(sum) / KilometresPerHex());
    }

    Wide result = sum;
    if (context != ContextRaw) {
        if (kind == StrengthAntiArmor || kind == StrengthAntiPersonnel || kind == StrengthDefense ||
            kind == StrengthArmoredDefense) {
            Wide N = NightCapabilityPercent[force];
            // Night capability weighs a half in a night turn and a quarter in a long one. With a
            // capability of 50 percent, 100 becomes 75 here and 87 below.
            if (dayState == 1) sum = (N * sum / 100 + sum) / 2;
            if (dayState == 0) sum = (N * sum / 100 + 3 * sum) / 4;
        }
        if (u.STATUS == StatusEmbarkedRail) sum /= 4;  // on a train the unit keeps a quarter
        Wide q = 100;
        if (AppMode == ModeGame) q = IsAirUnit(unit) ? ForceAirShock[force] : ForceShock[force];
        // Proficiency counts twice, so readiness, proficiency and supply of 100 each give 400,
        // which the division below turns into full strength. Readiness 80, proficiency 60 and
        // supply 100 give 300, and a sum of 200 becomes 150. Outside the game, shock has no
        // effect.
        Wide condition = Bound((Wide{u.READINESS} + 2 * Wide{u.PROFICIENCY} + u.SUPPLY) * q / 100);
        result = condition * Bound(sum) / 400;
    }
    return static_cast<int32_t>(result < 0 ? 0 : result > INT32_MAX ? INT32_MAX : result);
}

const char* StrengthKindName(int kind) {
    // -1: kinds 5, 14 and 16 have no name.
    static const int ids[18] = {TextId::AntiArmor,   TextId::AntiPersonnel, TextId::AntiAirHigh, TextId::AntiAirLow,
                                TextId::Defense,     -1,                    TextId::Artillery,   TextId::Reconnaissance,
                                TextId::Engineering, TextId::RailRepair,    TextId::Intercept,   TextId::MinorFerry,
                                TextId::MajorFerry,  TextId::Attack,        -1,                  TextId::AirmobileLift,
                                -1,                  TextId::TrafficControl};
    // The table is indexed by the kind's number, so it must follow the order of the kinds; any
    // number outside it also gives an empty name.
    return kind >= 0 && kind < 18 && ids[kind] >= 0 ? Text(ids[kind]) : "";
}

int32_t MaxUnitStrength() {
    int32_t m = 0;
    for (uint32_t u = 0; u < NoUnit; ++u) {
        // Both forces are scanned, since one display scale serves them together. Naval units are
        // left out and so do not stretch it.
        if (!UnitHasEquipment(u, false) || IsNavalUnit(u)) continue;
        int32_t a = UnitStrength(u, StrengthAntiPersonnel, ContextPlain, 0);
        int32_t d = UnitStrength(u, StrengthDefense, ContextPlain, 0);
        if (a > m) m = a;
        if (d > m) m = d;
    }
    return m;
}

void UpdateStrengthScale() {
    int32_t m = MaxUnitStrength();
    // The scale puts the strongest unit near 30: a maximum of 3000 gives 100. It is never below 1,
    // because DisplayedUnitStrength divides by it and takes a smaller value to mean that it has
    // not been worked out yet.
    StrengthDisplayScale = m > 30 ? m / 30 : 1;
}

int32_t DisplayedUnitStrength(uint32_t unit, int asked) {
    if (!UnitHasEquipment(unit, false)) return 0;
    if (StrengthDisplayScale < 1) UpdateStrengthScale();
    StrengthContext context = ContextPlain;
    // A request carries the posture as an offset: values from DefendingStrength upwards ask for
    // the same kind, but for the defending unit. The remainder is then clamped to a valid kind.
    if (asked >= DefendingStrength) {
        asked -= DefendingStrength;
        context = ContextDefending;
    }
    const StrengthKind kind = asked < StrengthAntiArmor        ? StrengthAntiArmor
                              : asked > StrengthTrafficControl ? StrengthTrafficControl
                                                               : static_cast<StrengthKind>(asked);
    // The raw context keeps the supply percentage from being scaled again by readiness,
    // proficiency and supply.
    if (kind == StrengthHeadquartersSupply) context = ContextRaw;
    int64_t s = UnitStrength(unit, kind, context, 0);
    // Defence is shown even at strength 0, where the scaling below still gives 1.
    bool positive = s > 0 || kind == StrengthDefense;
    switch (kind) {
    case StrengthAirmobileLift: return static_cast<int32_t>(s);
    case StrengthReconnaissance:
    case StrengthEngineering:
    case StrengthRailRepair:
    case StrengthMinorFerry:
    case StrengthMajorFerry:
    case StrengthHeadquartersSupply:
    case StrengthTrafficControl:
        if (s > 99) s = 99;
        if (positive && s < 1) s = 1;
        return static_cast<int32_t>(s);
    default: {
        if (!positive) return 0;
        int64_t scale = StrengthDisplayScale;
        // Adding the scale before dividing lets any positive strength show as at least 1: with a
        // scale of 100, 1 shows as 1 and 250 as 3.
        int64_t v = (s + scale) / scale;
        int64_t cap = kind == StrengthAntiArmor ? 999 : 99;
        return static_cast<int32_t>(v > cap ? cap : v < 1 ? 1 : v);
    }
    }
}

bool IsAirUnitReady(uint32_t unit, int32_t x, int32_t y) {
    if (!IsAirUnit(unit) || UnitStrength(unit, StrengthArtillery, ContextDerivedRangeClear, 0) == 0) return false;
    // The pair 999, 999 asks without a target, so being able to strike is enough. With a target,
    // the hex must hold a naval unit or not be playable.
    if (x == 999 && y == 999) return true;
    return StackNavalUnitCount(x, y) > 0 || !IsHexPlayable(x, y);
}

int32_t UnitStrengthAgainstHex(uint32_t unit, int32_t x, int32_t y, StrengthKind kind) {
    if (!UnitHasEquipment(unit, false)) return 0;
    const UnitRecord& u = UnitTable[unit];
    const bool onMap = IsHexOnMap(x, y);
    // A target off the map gives distance 0, so range does not rule out any item that reaches its
    // own hex.
    int32_t d = onMap ? HexDistanceWithEndCosts(u.X, u.Y, x, y) : 0;
    // Artillery against ships fires at its derived range.
    const bool atShips = onMap && kind == StrengthArtillery && IsDeepWaterHex(x, y);
    int64_t s;
    bool flies = CanFlyInterdiction(unit) || IsAirUnitReady(unit, x, y) || CanFlyAirSuperiority(unit) ||
                 IsAttackHelicopter(unit) || IsReconHelicopter(unit);
    bool navalOnWater = IsNavalUnit(unit) && IsDeepWaterHex(x, y) && kind == StrengthArtillery;
    // Units that neither fly nor fire from ships onto deep water have strength only as bombardment
    // units, headquarters or coastal artillery in reach. All the rest go through the strike
    // contexts, where weather counts for ships as well.
    if (!flies && !navalOnWater) {
        if (IsBombardmentUnit(unit) || IsHeadquarters(unit) || CanCoastalArtilleryFireAt(x, y, unit)) {
            // For units that do not fly, UnitStrength turns this context into the plain one.
            s = UnitStrength(unit, kind, ContextAirStrike, d);
            if (HasLookdownBetween(x, y, u.X, u.Y)) s = s * 3 / 2;
        } else {
            s = 0;
        }
    } else {
        s = UnitStrength(unit, kind, StrikeContext(StrikeWeatherCode(unit, x, y), atShips), d);
    }
    // The halving comes after every other factor and spares only high anti-air and defence.
    if (((u.CHARACTERISTICS & CharDemoralised) || u.STATUS == StatusReorganizing) && kind != StrengthAntiAirHigh &&
        kind != StrengthDefense)
        s /= 2;
    return static_cast<int32_t>(s > INT32_MAX ? INT32_MAX : s);
}

int32_t SideUnitStrength(int force, int mode) {
    if (force != 0 && force != 1) return 0;
    int64_t sum = 0;
    // Each unit is rounded to the nearest 200 before adding: 99 gives 0, 100 gives 1 and 300 gives
    // 2. Many weak units can therefore add up to nothing. Mode 4 also counts units that are off
    // the map.
    for (uint32_t u = force * UnitsPerForce; u < static_cast<uint32_t>((force + 1) * UnitsPerForce); ++u)
        if (UnitHasEquipment(u, mode != 4))
            sum += (int64_t{UnitStrength(u, StrengthAntiPersonnel, ContextPlain, 0)} + 100) / 200;
    return static_cast<int32_t>(sum > INT32_MAX ? INT32_MAX : sum);
}

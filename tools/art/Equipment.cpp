// The equipment icons ("equipment256"): a 48 x 10 side view of each kind of equipment, facing
// right, in light khaki with darker detail and a dark outline so that it reads on the dark
// panels. The numbers the equipment database gives its items (gfx/SheetLayout.h) show their own
// picture; every other number shows a variant of its group's picture, so that a database that
// uses more numbers still shows something fitting.
#include <cmath>
#include <string>
#include <vector>

#include "gfx/SheetLayout.h"
#include "tools/art/Families.h"
#include "tools/art/Paint.h"

namespace art {
namespace {

// kBody is the default colour of Rect, Poly, Line and Disc, so a call that names no colour paints
// the light khaki. The pen never uses kOutline; EquipmentSheet hands it to OutlineShape once a
// drawing is finished.
const uint32_t kBody = 0xC8C0A2, kDetail = 0x7E7862, kDark = 0x4A4838, kGlass = 0x6E8494, kOutline = 0x1A1A16;

// A 48 x 10 side-view pen: x grows to the right (the front), y downward, 0 at the top row.
class SidePen {
public:
    // Only a reference is kept, so the canvas must outlive the pen. EquipmentSheet makes a new
    // canvas and pen for each icon and reads the canvas after the pen has drawn on it.
    explicit SidePen(Canvas& c) : c_(c) {}
    void Rect(double x, double y, double w, double h, uint32_t col = kBody) { c_.Rect(x, y, w, h, col); }
    void Poly(std::initializer_list<std::pair<double, double>> pts, uint32_t col = kBody) {
        c_.Polygon(std::vector<std::pair<double, double>>(pts), col);
    }
    // The hub is painted after the tyre and at 0.45 of its radius, so a wheel of radius 2 keeps a
    // dark ring 1.1 wide around a hub of radius 0.9. In the other order the tyre would hide the
    // hub.
    void Wheel(double x, double y, double r) {
        c_.Disc(x, y, r, kDark);
        c_.Disc(x, y, r * 0.45, kDetail);
    }
    void Line(double x0, double y0, double x1, double y1, double w, uint32_t col = kBody) { c_.Line(x0, y0, x1, y1, w, col, false); }
    void Disc(double x, double y, double r, uint32_t col = kBody) { c_.Disc(x, y, r, col); }

    // Composite pieces.
    void Tracks(double x0, double x1, double y) {
        // The band is 3 high and 1.5 shorter at each end along the ground, which gives the sloping
        // ends of a track. The callers pass y = 6.5, so it reaches down to 9.5, inside the ten
        // rows.
        Poly({{x0, y}, {x1, y}, {x1 - 1.5, y + 3}, {x0 + 1.5, y + 3}}, kDark);
        // Road wheels sit 3.2 apart, starting 2.5 in from the rear and stopping 1.5 short of the
        // front. For Tracks(6, 38, 6.5) they run from 8.5 to 34.1, nine in all; the next, at 37.3,
        // would be past the limit of 36.5.
        for (double x = x0 + 2.5; x < x1 - 1.5; x += 3.2) c_.Disc(x, y + 1.6, 1.1, kDetail);
    }
    // turret and hull are heights stacked upward from the top of the tracks at 6.5, while gun is
    // the barrel's length. With hull 2.4 and turret 2.8 the hull's top is at 4.1 and the turret's
    // at 1.3. Their sum must stay below 6.5, or the turret leaves the top of the canvas; the heavy
    // tank's 2.8 + 3.2 leaves half a pixel.
    void Tank(double x0, double len, double turret, double gun, double hull) {
        Tracks(x0, x0 + len, 6.5);
        Poly({{x0 - 0.5, 6.5}, {x0 + 1.5, 6.5 - hull}, {x0 + len - 1, 6.5 - hull}, {x0 + len + 1, 6.5}});
        Poly({{x0 + len * 0.3, 6.5 - hull}, {x0 + len * 0.35, 6.5 - hull - turret}, {x0 + len * 0.7, 6.5 - hull - turret},
              {x0 + len * 0.75, 6.5 - hull}});
        // The barrel starts at 0.68 of the length, just inside the turret's front edge, so that no
        // gap shows between them. A turret higher than 2.6 gets the thicker barrel; one of exactly
        // 2.6, as on the battle tank, keeps the thin one.
        Line(x0 + len * 0.68, 6.5 - hull - turret * 0.55, x0 + len * 0.68 + gun, 6.5 - hull - turret * 0.6, turret > 2.6 ? 1.2 : 0.9);
    }
    // bed is the height of the load bed below its fixed top at 3.5, so a larger value fills the
    // space down towards the wheels. The bed takes the rear 0.68 of the length and the cab begins
    // at 0.7, which leaves a narrow gap between them. The wheels come last and overlap the
    // bodywork.
    void Truck(double x0, double len, double bed) {
        Rect(x0, 3.5, len * 0.68, bed, kDetail);
        Rect(x0, 3.5, len * 0.68, 0.8);
        Poly({{x0 + len * 0.7, 7}, {x0 + len * 0.7, 3}, {x0 + len * 0.9, 3}, {x0 + len, 5}, {x0 + len, 7}});
        Rect(x0 + len * 0.76, 3.6, len * 0.1, 1.4, kGlass);
        Wheel(x0 + len * 0.15, 7.8, 1.6);
        Wheel(x0 + len * 0.42, 7.8, 1.6);
        Wheel(x0 + len * 0.85, 7.8, 1.6);
    }
    // A soldier on the march with his rifle, 6 x 10 (crouched: the lower rows only).
    void Soldier(double x, double tall = 1) {
        static const char* const rows[10] = {"..##..", "..##..", ".####.", "######", "#####.", ".###..", ".##.#.",
                                             ".#...#", "#....#", "#.....#"};
        // A shorter soldier loses the last rows of the pattern, his legs, and the rest moves down
        // by as many rows, so he still ends on the bottom row. At tall = 0.7 skip is 3: pattern
        // rows 0 to 6 land on canvas rows 3 to 9.
        const int skip = tall >= 1 ? 0 : tall >= 0.8 ? 2 : 3;
        // The inner loop runs to the string's terminating null, so the rows may differ in length.
        // Rounding x down puts the figure on whole pixels: the rifle squad's 13.5 and 28.5 become
        // 13 and 28, and the one-pixel details stay sharp.
        for (int r = 0; r < 10 - skip; ++r)
            for (int c = 0; rows[r][c]; ++c)
                if (rows[r][c] == '#') c_.Rect(std::floor(x) + c, skip + r, 1, 1, r < 2 ? kDetail : kBody);
        // The rifle is painted last because its lower half covers a pixel of the body.
        c_.Rect(std::floor(x) + 4, skip + 1, 1, 2, kDark);
    }
    // Elevation is in radians, and the sine is subtracted because y grows downward. len places
    // only the pivot, at 0.45 of it, and the trail's end; the barrel has its own length. Gun(10,
    // 28, 0.28, 16) pivots at x = 22.6 and its muzzle comes to about (38, 1.2).
    void Gun(double x0, double len, double elevation, double barrel) {
        const double px = x0 + len * 0.45;
        Line(px, 5.6, px + barrel * std::cos(elevation), 5.6 - barrel * std::sin(elevation), 1.5);
        // The shield goes on after the barrel and hides its rear end; the trail and the wheel then
        // go over the shield.
        Poly({{px - 2.5, 2.8}, {px + 1.2, 2.8}, {px + 1.2, 7.4}, {px - 2.5, 7.4}}, kDetail);
        Line(x0, 9, px, 6.8, 1.3);
        Wheel(px - 0.5, 7.8, 2);
    }
    // depth is the height of the side above 6.5, and the keel stays at 9. The bow rises 0.6 above
    // the stern and rakes back 3 towards the keel. Hull(4, 40, 3) has its deck at 3.5 and its bow
    // at 2.9. Superstructures are placed by the callers against these heights.
    void Hull(double x0, double len, double depth) {
        Poly({{x0, 6.5 - depth}, {x0 + len, 6.5 - depth - 0.6}, {x0 + len - 3, 9}, {x0 + 1.5, 9}}, kDetail);
        Rect(x0, 6.5 - depth, len, 0.9);
    }
    // wing is the drawn length of a straight wing and is read only when jet is false, so the jets
    // pass 0. engines is a count held in a double and cut to a whole number.
    void Aircraft(double x0, double len, double wing, double engines, bool jet) {
        Poly({{x0, 4.2}, {x0 + len - 2, 4}, {x0 + len, 5}, {x0 + len - 2, 6}, {x0 + 3, 6.2}});
        if (jet) {
            Poly({{x0 + len * 0.35, 5.6}, {x0 + len * 0.7, 5.6}, {x0 + len * 0.35, 9.5}, {x0 + len * 0.25, 9.5}}, kDetail);
            Poly({{x0, 4.2}, {x0 + 3.5, 4.2}, {x0 + 1.5, 0.6}, {x0, 0.6}});
        } else {
            Rect(x0 + len * 0.45, 5.4, wing, 1.1, kDetail);
            Poly({{x0, 4.2}, {x0 + 3, 4.2}, {x0 + 1.5, 1.2}, {x0, 1.2}});
            Line(x0 + len + 0.2, 2.4, x0 + len + 0.2, 7.6, 0.6, kDark);
        }
        // The engines go on after the wing so that they show in front of it, the first at
        // mid-length and each next one 3.2 further forward. The bomber, with x0 = 4 and len = 38,
        // has them at 23 and 26.2.
        for (int k = 0; k < int(engines); ++k) c_.Disc(x0 + len * 0.5 + k * 3.2, 6.8, 1.2, kDark);
        Rect(x0 + len - 5, 3.5, 2.4, 0.9, kGlass);
    }
    // The pattern has eight rows and starts at row 2, so the hooves stand on the bottom row, 9. A
    // rider must be drawn after the horse.
    void Horse(double x) {
        static const char* const rows[8] = {".......##.", "......####", "#######.#.", "#########.", ".#######..",
                                            ".#.#..#.#.", ".#.#..#.#.", ".#.#..#.#."};
        for (int r = 0; r < 8; ++r)
            for (int c = 0; rows[r][c]; ++c)
                if (rows[r][c] == '#') c_.Rect(std::floor(x) + c, 2 + r, 1, 1, kDetail);
    }

private:
    Canvas& c_;
};

enum Group { GInfantry, GGuns, GAntiTank, GTanks, GVehicles, GTransport, GHorses, GRail, GSea, GAir, GHeli, GWarships, GSupport, GJets };

// Groups go by tens and repeat after 130: 137 becomes 7, infantry, and 245 becomes 115, a warship.
// Numbers from 256 up are jets and skip the table. The number must not be negative, since the
// remainder, 0 to 129, indexes the thirteen entries.
Group GroupOf(int icon) {
    if (icon >= 256) return GJets;
    const int base = icon % 130;
    static const Group byTens[13] = {GInfantry, GGuns, GAntiTank, GTanks, GVehicles, GTransport, GHorses,
                                     GRail,     GSea,  GAir,      GHeli,  GWarships, GSupport};
    return byTens[base / 10];
}

// The picture of a named icon number; false for others.
bool Named(SidePen& p, int icon) {
    using namespace sheet;
    // Later shapes cover earlier ones, so the order within a case matters. A case that draws must
    // return true, or EquipmentSheet would paint a variant on top of it.
    switch (icon) {
        case IconRifleSquad: for (int k = 0; k < 5; ++k) p.Soldier(6 + 7.5 * k); return true;
        case IconMachineGun:
            p.Soldier(8);
            p.Poly({{14, 7}, {26, 7}, {26, 9}, {14, 9}}, kDetail);
            p.Line(24, 6.5, 36, 6, 1);
            p.Line(26, 7, 24, 9.5, 0.7, kDark), p.Line(26, 7, 28, 9.5, 0.7, kDark);
            p.Soldier(34, 0.7);
            return true;
        case IconLightMortar:
        case IconMortar:
            p.Soldier(10);
            // Both mortars share one picture; only the thickness of the tube tells them apart.
            p.Line(22, 9, 30, 1.5, icon == IconMortar ? 1.8 : 1.3);
            p.Rect(19, 8.6, 7, 1, kDark);
            p.Line(28, 4.5, 31, 9.4, 0.7, kDark);
            p.Soldier(34);
            return true;
        case IconAntiTankRifle: p.Soldier(8, 0.7); p.Line(10, 7.2, 40, 6.8, 1); p.Soldier(20, 0.7); return true;
        case IconShoulderMissile:
            p.Soldier(14);
            p.Rect(10, 2.2, 14, 1.8, kDetail);
            p.Soldier(28);
            return true;
        case IconRaiders: for (int k = 0; k < 3; ++k) p.Soldier(10 + 10 * k, 0.85); p.Line(4, 9.4, 44, 9.4, 0.5, kDark); return true;
        // Each rider stands 4 to the right of his horse's left edge and is drawn after it. At 0.55
        // he loses three rows of leg, and his head starts at row 3, one above the horse's back.
        case IconCavalry: p.Horse(10); p.Soldier(14, 0.55); p.Horse(26); p.Soldier(30, 0.55); return true;
        case IconFieldGun: p.Gun(8, 30, 0.08, 22); return true;
        case IconLightHowitzer: p.Gun(10, 28, 0.28, 16); return true;
        // Gun puts its own wheel at 19.7, so the second one at 22 overlaps it and the pair reads
        // as a heavier carriage.
        case IconHeavyHowitzer: p.Gun(4, 36, 0.35, 22); p.Wheel(22, 7.8, 2); return true;
        case IconSelfPropelledHowitzer: p.Tank(6, 32, 3.2, 12, 2.6); return true;
        case IconTruckRockets:
            p.Truck(6, 36, 2);
            for (int k = 0; k < 3; ++k) p.Line(8 + 2 * k, 3.4, 22 + 2 * k, 0.6, 1);
            return true;
        case IconTowedRockets:
            p.Wheel(22, 7.8, 1.8);
            for (int k = 0; k < 3; ++k) p.Line(14, 6.5 - 1.3 * k, 30, 3 - 1.3 * k, 1.1);
            p.Line(8, 9, 20, 7, 1);
            return true;
        case IconTacticalMissile:
            p.Truck(4, 40, 1.6);
            p.Poly({{6, 2.6}, {32, 1.6}, {35, 2.4}, {32, 3.2}, {6, 3.2}});
            return true;
        case IconAntiTankGun: p.Gun(6, 26, 0.02, 26); return true;
        case IconTankDestroyer:
            p.Tracks(6, 38, 6.5);
            // One low sloping body takes the place of hull and turret, which is why this case
            // calls Tracks directly and not Tank.
            p.Poly({{5.5, 6.5}, {8, 3}, {30, 3}, {39, 6.5}});
            p.Line(28, 4.2, 46, 4.2, 1.1);
            return true;
        case IconAntiAircraftGun:
            p.Poly({{12, 6}, {30, 6}, {32, 8}, {10, 8}}, kDetail);
            p.Line(21, 6, 31, 0.8, 1.1);
            p.Line(19, 6, 29, 0.8, 1.1);
            p.Wheel(14, 8.6, 1.3), p.Wheel(28, 8.6, 1.3);
            return true;
        case IconMissileCarrier:
            p.Tracks(8, 38, 6.5);
            p.Rect(8, 3.5, 30, 3);
            for (int k = 0; k < 2; ++k) p.Poly({{14 + 8 * k, 3.5}, {24 + 8 * k, 0.6}, {25 + 8 * k, 1.4}, {16 + 8 * k, 3.8}}, kDetail);
            return true;
        case IconLightTank: p.Tank(12, 24, 2.4, 6, 2.2); return true;
        case IconMediumTank: p.Tank(9, 28, 2.8, 10, 2.4); return true;
        case IconHeavyTank: p.Tank(6, 32, 3.2, 13, 2.8); return true;
        case IconBattleTank: p.Tank(5, 33, 2.6, 15, 2.6); return true;
        case IconScoutCar:
            p.Poly({{8, 7}, {10, 3.5}, {30, 3.5}, {36, 6}, {36, 7}});
            p.Rect(18, 2, 6, 1.6, kDetail);
            p.Wheel(13, 7.8, 1.9), p.Wheel(31, 7.8, 1.9);
            return true;
        case IconHalftrack:
            p.Tracks(6, 22, 6.5);
            p.Poly({{6, 6.5}, {7, 3}, {32, 3}, {38, 5}, {38, 6.5}});
            p.Wheel(34, 7.8, 1.8);
            return true;
        case IconFightingVehicle:
            p.Tracks(6, 38, 6.5);
            p.Poly({{5.5, 6.5}, {6.5, 2.8}, {34, 2.8}, {39, 5.2}, {39, 6.5}});
            p.Rect(20, 1.4, 7, 1.6, kDetail);
            p.Line(26, 2, 34, 2, 0.8);
            return true;
        case IconTruck: p.Truck(6, 36, 3); return true;
        case IconLightCar:
            p.Poly({{12, 7}, {13, 4.5}, {20, 4.5}, {22, 3}, {27, 3}, {31, 5}, {34, 5.5}, {34, 7}});
            p.Wheel(16, 7.8, 1.7), p.Wheel(30, 7.8, 1.7);
            return true;
        case IconMotorcycle:
            // The third wheel and the box above it form the sidecar; the rider is added last, over
            // the frame.
            p.Wheel(12, 7.5, 2.2), p.Wheel(24, 7.5, 2.2), p.Wheel(30, 7.5, 2);
            p.Line(12, 6.5, 24, 6.5, 1.2), p.Rect(26, 5, 6, 2.4);
            p.Soldier(16, 0.7);
            return true;
        case IconTractor:
            p.Tracks(8, 30, 6.5);
            p.Poly({{8, 6.5}, {9, 3}, {22, 3}, {22, 1.5}, {28, 1.5}, {31, 4}, {31, 6.5}});
            p.Rect(23, 2.2, 4, 1.6, kGlass);
            return true;
        case IconHorseTeam: p.Horse(8); p.Horse(22); return true;
        case IconWagon:
            p.Rect(6, 3.5, 16, 3.5, kDetail), p.Wheel(9, 8, 1.8), p.Wheel(19, 8, 1.8);
            p.Line(22, 6, 28, 6, 0.8, kDark);
            p.Horse(28);
            return true;
        case IconTrain:
            p.Rect(4, 3, 18, 4.5, kDetail), p.Rect(24, 2.5, 16, 5), p.Rect(34, 0.8, 4, 2), p.Rect(24, 1.6, 6, 1.2);
            for (double x : {7.0, 12.0, 17.0, 27.0, 32.0, 37.0}) p.Wheel(x, 8.3, 1.5);
            return true;
        case IconArmouredTrain:
            p.Poly({{4, 7.5}, {6, 2.5}, {40, 2.5}, {42, 7.5}});
            p.Rect(18, 0.8, 8, 2, kDetail), p.Line(24, 1.6, 34, 1.2, 0.9);
            for (double x : {8.0, 14.0, 30.0, 36.0}) p.Wheel(x, 8.3, 1.5);
            return true;
        case IconRailwayGun:
            p.Rect(4, 5, 36, 2.5, kDetail);
            p.Line(10, 5, 44, 0.6, 1.6);
            for (double x : {7.0, 12.0, 32.0, 37.0}) p.Wheel(x, 8.3, 1.5);
            return true;
        case IconLandingCraft: p.Poly({{6, 4}, {40, 4}, {42, 8.5}, {8, 9}}); p.Rect(8, 2, 5, 2, kDetail); return true;
        case IconFreighter:
            p.Hull(4, 40, 3);
            p.Rect(26, 1.5, 8, 2, kDetail), p.Rect(12, 0.5, 1, 3, kDark), p.Rect(38, 0.5, 1, 3, kDark);
            return true;
        case IconFighter: p.Aircraft(10, 28, 12, 0, false); return true;
        case IconBomber: p.Aircraft(4, 38, 14, 2, false); return true;
        case IconAttackAircraft: p.Aircraft(8, 30, 12, 0, false); p.Disc(22, 8.2, 1.2, kDark); return true;
        case IconTransportAircraft:
            p.Poly({{4, 3}, {38, 2.5}, {42, 5}, {38, 7}, {8, 7}});
            p.Poly({{4, 3}, {8, 3}, {6, 0.4}, {4, 0.4}});
            p.Rect(20, 5.6, 14, 1.1, kDetail), p.Disc(24, 7, 1.2, kDark), p.Disc(30, 7, 1.2, kDark);
            return true;
        case IconReconAircraft: p.Aircraft(6, 34, 16, 1, false); return true;
        case IconCarrierFighter: p.Aircraft(10, 26, 10, 0, false); p.Line(10, 6, 7, 8.5, 0.6, kDark); return true;
        case IconAttackHelicopter:
        case IconTransportHelicopter:
        case IconScoutHelicopter: {
            // The transport has a long body under two rotors. The other two share a small body
            // with one rotor and a tail boom, and the scout differs only in lacking the bar below
            // the fuselage.
            const bool lift = icon == IconTransportHelicopter, scout = icon == IconScoutHelicopter;
            if (lift) {
                p.Poly({{8, 3}, {36, 3}, {40, 5}, {38, 8}, {10, 8}});
                p.Line(2, 1.4, 22, 1.4, 0.6, kDark), p.Line(24, 1.4, 46, 1.4, 0.6, kDark);
                p.Rect(12, 1.4, 1, 1.6, kDark), p.Rect(34, 1.4, 1, 1.6, kDark);
            } else {
                p.Poly({{18, 4}, {30, 3.5}, {34, 6}, {30, 8.5}, {20, 8}}, kBody);
                p.Line(6, 5, 19, 5.5, 1);
                p.Line(8, 1.4, 42, 1.4, 0.6, kDark);
                p.Rect(25, 1.4, 1, 2.2, kDark);
                p.Rect(29, 4, 3, 2, kGlass);
                if (!scout) p.Rect(20, 7.5, 8, 1, kDetail);
            }
            return true;
        }
        case IconGunboat: p.Hull(8, 30, 2.5); p.Rect(20, 2, 6, 2, kDetail); p.Line(28, 3.2, 34, 3, 0.8); return true;
        case IconDestroyer: p.Hull(4, 40, 2.5); p.Rect(24, 1.4, 6, 2.6, kDetail); p.Rect(14, 2.4, 5, 1.6, kDetail); p.Rect(18, 0.6, 1.6, 2, kDark); return true;
        case IconCruiser:
            p.Hull(3, 42, 3);
            p.Rect(20, 0.8, 8, 2.8, kDetail), p.Rect(10, 2.4, 4, 1.2, kDetail), p.Rect(32, 2.4, 4, 1.2, kDetail);
            return true;
        case IconBattleship:
            p.Hull(2, 44, 3.2);
            p.Rect(18, 0.2, 10, 3.4, kDetail), p.Rect(8, 2, 5, 1.6, kDetail), p.Rect(33, 2, 5, 1.6, kDetail);
            p.Line(12, 2.6, 16, 2.4, 0.7), p.Line(38, 2.6, 42, 2.4, 0.7);
            return true;
        case IconCarrier: p.Poly({{2, 3}, {46, 3}, {42, 9}, {6, 9}}, kDetail); p.Rect(2, 2.6, 44, 1); p.Rect(34, 0.4, 4, 2.4); return true;
        case IconRiverBoat: p.Hull(12, 24, 2); p.Rect(22, 3, 6, 1.6, kDetail); return true;
        case IconHeadquarters:
            p.Poly({{8, 9.4}, {18, 2}, {28, 9.4}}, kDetail);
            p.Line(32, 0.4, 32, 9.4, 0.7, kDark);
            p.Poly({{32.4, 0.4}, {40, 1.8}, {32.4, 3.4}}, kBody);
            return true;
        case IconSupplyColumn:
            p.Truck(4, 36, 3);
            p.Rect(6, 1.4, 5, 2, 0xA8885A), p.Rect(12, 1.4, 5, 2, 0xA8885A);
            return true;
        // The red armbands must follow both soldiers, or the bodies would cover them.
        case IconPolice: p.Soldier(14), p.Soldier(24); p.Rect(15, 3.6, 2, 1, 0xB05040), p.Rect(25, 3.6, 2, 1, 0xB05040); return true;
        case IconPioneers: p.Soldier(12); p.Line(16, 2, 20, 9.4, 0.7, kDark); p.Rect(19, 8.6, 3, 1, kDark); p.Soldier(26); return true;
        case IconEngineerVehicle:
            p.Tank(10, 28, 2.4, 4, 2.6);
            p.Poly({{38, 4}, {41, 3.6}, {42, 9.4}, {38, 9.4}}, kDetail);
            return true;
        case IconRailwayTroops:
            p.Rect(4, 8.4, 40, 1, kDark);
            for (double x = 6; x < 44; x += 4) p.Rect(x, 7.6, 1.4, 2.4, kDetail);
            p.Soldier(14), p.Soldier(28);
            return true;
        case IconCoastalBattery:
            p.Poly({{6, 9.4}, {10, 4}, {32, 4}, {36, 9.4}}, kDetail);
            p.Line(26, 5, 44, 3.4, 1.4);
            return true;
        case IconRadar:
            p.Rect(20, 4, 1.6, 5.4, kDark);
            p.Poly({{12, 1}, {28, 0.2}, {24, 4.6}, {16, 4.6}});
            p.Rect(16, 8.4, 10, 1, kDetail);
            return true;
        case IconJetFighter: p.Aircraft(8, 32, 0, 0, true); return true;
        case IconJetBomber: p.Aircraft(2, 42, 0, 0, true); p.Disc(26, 7, 1.3, kDark), p.Disc(30, 7, 1.3, kDark); return true;
        // No case has drawn anything here, so the canvas is still empty for Variant.
        default: return false;
    }
}

// Every other number: its group's picture in a size that varies with the number.
void Variant(SidePen& p, int icon) {
    // v scales every size below and is meant to lie in 0 to 3. It depends on the icon number and
    // constants alone, not on the icons drawn before.
    const int v = Noise(icon, 0, 91) % 4;
    switch (GroupOf(icon)) {
        case GInfantry: for (int k = 0; k < 3 + v; ++k) p.Soldier(8 + 7 * k); break;
        case GGuns: p.Gun(6 + v, 28 + 2 * v, 0.1 + 0.08 * v, 14 + 3 * v); break;
        case GAntiTank: p.Gun(8, 24, 0.03, 20 + 2 * v); break;
        // Each step moves the tail one left and adds two to the length, so the tank grows both
        // ways. At v = 3 hull and turret are 2.8 and 3.1 high, which puts the top at 0.6, still on
        // the canvas.
        case GTanks: p.Tank(8 - v, 26 + 2 * v, 2.2 + 0.3 * v, 8 + 2 * v, 2.2 + 0.2 * v); break;
        case GVehicles: p.Tracks(8, 34 + v, 6.5); p.Poly({{7.5, 6.5}, {9, 3}, {34, 3}, {39 + v, 6}}); break;
        case GTransport: p.Truck(8 - v, 30 + 3 * v, 2 + 0.4 * v); break;
        case GHorses: p.Horse(10 + 2 * v); break;
        case GRail: p.Rect(6, 3, 34, 4.5, kDetail); for (double x : {9.0, 16.0, 30.0, 37.0}) p.Wheel(x, 8.3, 1.5); break;
        case GSea: p.Hull(6, 34 + v * 2, 2.5); p.Rect(20, 2, 6, 2, kDetail); break;
        // The two larger sizes, v = 2 and 3, carry two engines and the smaller ones show none.
        case GAir: p.Aircraft(8 - v, 28 + 3 * v, 10 + 2 * v, v > 1 ? 2 : 0, false); break;
        case GHeli: p.Poly({{18, 4}, {30, 3.5}, {34, 6}, {30, 8.5}, {20, 8}}); p.Line(6, 5, 19, 5.5, 1); p.Line(8, 1.4, 42, 1.4, 0.6, kDark); break;
        case GWarships: p.Hull(4, 38 + v, 2.8); p.Rect(18, 1, 8, 2.6, kDetail); break;
        case GSupport: p.Truck(6, 34, 2.5); break;
        case GJets: p.Aircraft(6 + v, 30 + 3 * v, 0, 0, true); break;
    }
}

Image EquipmentSheet() {
    Image im(sheet::EquipmentSheetWidth, sheet::EquipmentSheetHeight);
    for (int i = 0; i < sheet::EquipmentIconCount; ++i) {
        sheet::Cell cell = sheet::EquipmentIcon(i);
        Canvas c(48, 10, 4);
        SidePen p(c);
        // Exactly one of the two draws: Variant runs only when Named has no picture for the
        // number.
        if (!Named(p, i)) Variant(p, i);
        // The picture stands in rows 1..10 of its cell; the outline may take rows 0 and 11 only
        // where they are the cell's own.
        Image tile(48, 12);
        // The offset of one row leaves a row free above and below the ten of the picture, so
        // OutlineShape has room to work along its edges.
        c.ResolveSolid(tile, 0, 1);
        OutlineShape(tile, 0, 0, 48, 12, kOutline);
        // This must come after the outline, which can reach these rows. Clearing them keeps the
        // dark edge out of the rows shared with neighbouring cells.
        for (int x = 0; x < 48; ++x) tile.Set(x, 0, Transparent), tile.Set(x, 11, Transparent);
        im.Blit(tile, 0, 0, 48, 12, cell.x, cell.y, true);
    }
    return im;
}

}  // namespace

// The whole sheet is a single picture. Its output kind and hot spot stay at Picture's defaults,
// unlike those of the cursors.
std::vector<Picture> MakeEquipment() {
    Picture p;
    p.name = "equipment256";
    p.family = "equipment";
    p.image = EquipmentSheet();
    return {p};
}

}  // namespace art

// The unit counters: for each of the 110 counter sheets a large sheet of 128 counters of 31 x 31
// and a small sheet of 17 x 16, each counter the NATO-style symbol of its unit type in the sheet's
// colours; and the counter bases of the 3-D views, one per colour set.
//
// A symbol is built from parts: the frame, the branch (infantry cross, armour oval, cavalry
// slash, artillery dot, anti-tank chevron, anti-air dome, engineer bridge...), the modifiers of
// movement (wheels under the frame, mountain, parachute, glider, airmobile rotor, water) and, for
// aircraft, ships and embarked units, a silhouette in place of a branch. The large counter leaves
// room above the frame for the size symbol, beside it for the marks and below it for the numbers
// (gfx/SheetLayout.h).
#include <cmath>
#include <string>
#include <vector>

#include "gfx/SheetLayout.h"
#include "tools/art/Counters.h"
#include "tools/art/Families.h"
#include "tools/art/Glyphs.h"
#include "tools/art/Paint.h"

namespace art {
namespace {

// The order matters in one place: IsSilhouette treats Plane and everything after it as a
// silhouette. A new branch or modifier therefore belongs before Plane, and a new silhouette after
// it with a case in SpriteOf. A new non-silhouette part also needs its own case in DrawSymbol, or
// it falls through to the default and draws nothing.
enum Part {
    Inf, Armour, Cav, Dot, Dot2, AT, AT2, AA, Eng, Hq, HqDouble, MG, Mortar, Rocket, Missile, Gun, Heavy,
    Wheels, Cycle, Ski, Mountain, Para, Glider, Airmobile, Wave, Anchor, Rail, Fixed, Dashed, BorderLine,
    Wheel, SupplyBar, Armour2, Rotor, RotorAttack, RotorRecon, RotorLift, NavalMark,
    // Silhouettes.
    Plane, Fighter, FighterBomber, LightBomber, MediumBomber, HeavyBomber, JetFighter, JetBomber, JetHeavy,
    Battleship, Cruiser, Destroyer, RiverBoat, Carrier, TaskForce, EmbarkedHeli, EmbarkedShip, EmbarkedTrain,
    EmbarkedPlane,
};

// Parts and letters can be combined. DrawSymbol draws the parts first and then the text, so type
// 88 gives an armour oval with an A inside it, while type 2 has an empty frame with KG. An empty
// parts list is valid and leaves just the frame and its fill.
struct TypeSymbol {
    std::vector<Part> parts;
    const char* text;  // letters in the frame, or nullptr
};

// The 128 unit types, by type number.
const TypeSymbol& SymbolOf(int type) {
    // The position in the table is the type number, so a row must not be inserted or removed in
    // the middle; that would shift the symbols of all later types. The table is built on the first
    // call and shared afterwards, which is why a reference can be returned.
    static const std::vector<TypeSymbol> table = {
        {{Hq}, nullptr},                        // 0 Headquarters
        {{Hq, HqDouble}, nullptr},              // 1 Headquarters
        {{}, "KG"},                             // 2 Kampfgruppe
        {{Armour}, nullptr},                    // 3 Tank
        {{Inf, Armour}, nullptr},               // 4 Mechanized
        {{Cav, Armour}, nullptr},               // 5 Armored Cavalry
        {{Armour, Gun}, nullptr},               // 6 Assault Gun
        {{Armour, Dot}, nullptr},               // 7 Armored Artillery
        {{Armour, AT}, nullptr},                // 8 Armored Antitank
        {{Cav, Armour, Wheels}, nullptr},       // 9 Armored Recon
        {{Inf}, nullptr},                       // 10 Infantry
        {{Inf, Heavy}, nullptr},                // 11 Infantry Hvy Wpns
        {{MG}, nullptr},                        // 12 Machine Gun
        {{Cav}, nullptr},                       // 13 Cavalry
        {{AT}, nullptr},                        // 14 Antitank
        {{AT, Heavy}, nullptr},                 // 15 Antitank
        {{Dot}, nullptr},                       // 16 Artillery
        {{Dot, Cav}, nullptr},                  // 17 Horse Artillery
        {{Dot, Inf}, nullptr},                  // 18 Inf Artillery
        {{Dot, Rocket}, nullptr},               // 19 Rocket Artillery
        {{AA}, nullptr},                        // 20 Anti Aircraft
        {{Inf, Wheels}, nullptr},               // 21 Motor Infantry
        {{Inf, Heavy, Wheels}, nullptr},        // 22 Motor Hvy Wpns
        {{Cav, Wheels}, nullptr},               // 23 Motor Cavalry
        {{Cav, Cycle}, nullptr},                // 24 Motorcycle
        {{AT, Wheels}, nullptr},                // 25 Motor Antitank
        {{AT, Heavy, Wheels}, nullptr},         // 26 Motor Antitank
        {{Dot, Wheels}, nullptr},               // 27 Motor Artillery
        {{Dot, Rocket, Wheels}, nullptr},       // 28 Motor Rocket
        {{AA, Wheels}, nullptr},                // 29 Motor Anti Air
        {{Inf, Mountain}, nullptr},             // 30 Mountain Infantry
        {{Inf, Heavy, Mountain}, nullptr},      // 31 Mountain Hvy Wpns
        {{Cav, Mountain}, nullptr},             // 32 Mountain Cav
        {{Cav, Heavy, Mountain}, nullptr},      // 33 Mtn Cav Hvy Wpns
        {{Para, Heavy}, nullptr},               // 34 Parachute
        {{AT, Para}, nullptr},                  // 35 Parachute Antitank
        {{Inf, Para}, nullptr},                 // 36 Parachute Infantry
        {{Inf, Heavy, Para}, nullptr},          // 37 Parachute Hvy Wpns
        {{Cav, Para}, nullptr},                 // 38 Airborne Recon
        {{Dot, Para}, nullptr},                 // 39 Airborne Artillery
        {{Plane}, nullptr},                     // 40 Air
        {{Fighter}, nullptr},                   // 41 Fighter
        {{FighterBomber}, nullptr},             // 42 Fighter Bomber
        {{LightBomber}, nullptr},               // 43 Light Bomber
        {{MediumBomber}, nullptr},              // 44 Medium Bomber
        {{HeavyBomber}, nullptr},               // 45 Heavy Bomber
        {{Fighter, NavalMark}, nullptr},        // 46 Naval Fighter
        {{FighterBomber, NavalMark}, nullptr},  // 47 Naval Attack
        {{LightBomber, NavalMark}, nullptr},    // 48 Naval Bomber
        {{Armour, Glider}, nullptr},            // 49 Glider Tank
        {{Inf, Glider}, nullptr},               // 50 Glider Infantry
        {{Inf, Heavy, Glider}, nullptr},        // 51 Glider Hvy Wpns
        {{Dot, Glider}, nullptr},               // 52 Glider Artillery
        {{Cav, Glider}, nullptr},               // 53 Glider Recon
        {{AT, Glider}, nullptr},                // 54 Glider Antitank
        {{Eng}, nullptr},                       // 55 Engineer
        {{Eng, Para}, nullptr},                 // 56 Airborne Engineer
        {{Eng, Armour}, nullptr},               // 57 Armored Engineer
        {{Armour, Wave}, nullptr},              // 58 Amphibious Armor
        {{}, "SF"},                             // 59 Special Forces
        {{Inf, Anchor}, nullptr},               // 60 Marine Infantry
        {{}, "CHM"},                            // 61 Chemical Artillery
        {{Dot, Wave}, nullptr},                 // 62 Coastal Artillery
        {{Dot2, Wave}, nullptr},                // 63 Coastal Artillery
        {{Inf, Wave}, nullptr},                 // 64 Amphibious
        {{TaskForce}, nullptr},                 // 65 Naval Task Force
        {{Fighter}, nullptr},                   // 66 Fighter
        {{FighterBomber}, nullptr},             // 67 Fighter Bomber
        {{LightBomber}, nullptr},               // 68 Light Bomber
        {{HeavyBomber}, nullptr},               // 69 Heavy Bomber
        {{JetFighter}, nullptr},                // 70 Jet Fighter
        {{JetBomber}, nullptr},                 // 71 Jet Bomber
        {{JetHeavy}, nullptr},                  // 72 Jet Heavy Bomber
        {{Battleship}, nullptr},                // 73 Heavy Naval
        {{Cruiser}, nullptr},                   // 74 Medium Naval
        {{Destroyer}, nullptr},                 // 75 Light Naval
        {{RiverBoat}, nullptr},                 // 76 Riverine
        {{Carrier}, nullptr},                   // 77 Carrier Naval
        {{Armour, Rail}, nullptr},              // 78 Armored Train
        {{Dot, Fixed}, nullptr},                // 79 Fixed Artillery
        {{Dot, Rail}, nullptr},                 // 80 Rail Artillery
        {{}, "MP"},                             // 81 Military Police
        {{Wheel}, nullptr},                     // 82 Transport
        {{Inf, Dashed}, nullptr},               // 83 Irregular
        {{Eng, Wave}, nullptr},                 // 84 Ferry Engineer
        {{Wheel, Wave}, nullptr},               // 85 Amphib Transport
        {{Inf, Cycle}, nullptr},                // 86 Bicycle
        {{Inf, Ski}, nullptr},                  // 87 Ski
        {{Armour}, "A"},                        // 88 Combat Command A
        {{Armour}, "B"},                        // 89 Combat Command B
        {{Armour}, "C"},                        // 90 Combat Command C
        {{Armour}, "R"},                        // 91 Combat Command R
        {{}, "TF"},                             // 92 Task Force
        {{Eng, Rail}, nullptr},                 // 93 Railroad Repair
        {{AT, AT2}, nullptr},                   // 94 Hvy Antitank
        {{Inf, BorderLine}, nullptr},           // 95 Border
        {{}, "BG"},                             // 96 Battlegroup
        {{}, "SEC"},                            // 97 Security
        {{Armour, Armour2}, nullptr},           // 98 Hvy Armor
        {{}, "RES"},                            // 99 Reserve
        {{Wheel, SupplyBar}, nullptr},          // 100 Transport
        {{Inf, Fixed}, nullptr},                // 101 Garrison
        {{MG, Wheels}, nullptr},                // 102 Motor Machinegun
        {{Armour, Dot2}, nullptr},              // 103 Armd Hvy Arty
        {{Eng, Wheels}, nullptr},               // 104 Motor Engineer
        {{Dot2}, nullptr},                      // 105 Hvy Artillery
        {{Mortar}, nullptr},                    // 106 Mortar
        {{Mortar, Heavy}, nullptr},             // 107 Hvy Mortar
        {{RotorAttack}, nullptr},               // 108 Attack Helicopter
        {{RotorRecon}, nullptr},                // 109 Recon Helicopter
        {{RotorLift}, nullptr},                 // 110 Trans Helicopter
        {{Dashed}, "G"},                        // 111 Guerrilla
        {{Airmobile, Heavy}, nullptr},          // 112 Airmobile
        {{AT, Airmobile}, nullptr},             // 113 Airmobile Antitank
        {{Inf, Airmobile}, nullptr},            // 114 Airmobile Infantry
        {{Inf, Heavy, Airmobile}, nullptr},     // 115 Airmobile Hvy Wpn
        {{Cav, Airmobile}, nullptr},            // 116 Airmobile Cavalry
        {{Dot, Airmobile}, nullptr},            // 117 Airmobile Arty
        {{Eng, Airmobile}, nullptr},            // 118 Airmobile Engineer
        {{AA, Airmobile}, nullptr},             // 119 Airmobile Anti Air
        {{AA, Para}, nullptr},                  // 120 Parachute Anti Air
        {{Missile}, nullptr},                   // 121 Missile Artillery
        {{}, "CIV"},                            // 122 Civilian
        {{SupplyBar}, nullptr},                 // 123 Supply
        {{EmbarkedHeli}, nullptr},              // 124 (Embarked Heli)
        {{EmbarkedShip}, nullptr},              // 125 (Embarked Naval)
        {{EmbarkedTrain}, nullptr},             // 126 (Embarked Rail)
        {{EmbarkedPlane}, nullptr},             // 127 (Embarked Air)
    };
    // There is no range check, so the type must lie between 0 and 127. CounterSheet meets this by
    // counting from 0 up to sheet::CounterTypes, and that constant must not grow beyond the rows
    // of the table.
    return table[size_t(type)];
}

// A plain scan is enough because the lists hold no more than three parts. DrawSymbol uses it where
// one part changes how another is drawn, as when a modifier at the bottom moves the branch up.
bool Has(const TypeSymbol& s, Part p) {
    for (Part q : s.parts)
        if (q == p) return true;
    return false;
}

// Silhouettes, '#' filled; drawn centred in the frame's main area.
struct Sprite {
    // One string per pixel row, in two separately drawn sizes, as the small frame has too little
    // room for a scaled copy. Its interior is 9 x 6 pixels, so a small row may have at most nine
    // characters, as in the medium and heavy bombers.
    std::vector<std::string> large, small;
};

// The sprites are function statics, built on the first call, so the returned reference stays valid
// for the rest of the run.
const Sprite& SpriteOf(Part p) {
    static const Sprite fighter = {{".....#.....", "....###....", "###########", ".#########.", "....###....", "...#####..."},
                                   {"...#...", "#######", "..###..", ".#####."}};
    static const Sprite fighterBomber = {{".....#.....", "....###....", "###########", ".#########.", "..#.###.#..", "...#####..."},
                                         {"...#...", "#######", ".#.#.#.", ".#####."}};
    static const Sprite lightBomber = {{"......#......", ".#...###...#.", "#############", ".#...###...#.", "......#......", "....#####...."},
                                       {"...#...", "#######", ".#.#.#.", "..###.."}};
    static const Sprite mediumBomber = {{".......#.......", "..#...###...#..", "###############", "..#...###...#..", ".......#.......", ".....#####....."},
                                        {"....#....", "#########", ".#.###.#.", "...###..."}};
    static const Sprite heavyBomber = {{".......#.......", ".#.#..###..#.#.", "###############", ".#.#..###..#.#.", ".......#.......", ".....#####....."},
                                       {"....#....", "#########", "#.#.#.#.#", "...###..."}};
    static const Sprite jetFighter = {{".....#.....", "....###....", "...#####...", "..#######..", ".#########.", "....#.#...."},
                                      {"...#...", "..###..", ".#####.", "#.#.#.#"}};
    static const Sprite jetBomber = {{"......#......", ".....###.....", "...#######...", ".###########.", "#####.#.#####", "....#...#...."},
                                     {"...#...", ".#####.", "#######", "..#.#.."}};
    static const Sprite jetHeavy = {{"......#......", ".....###.....", "..#########..", "#############", "##.##.#.##.##", "....#...#...."},
                                    {"...#...", "#######", "#.###.#", "..#.#.."}};
    static const Sprite battleship = {{"......#........", "..#..###...#...", ".####.#####.##.", "###############", ".#############."},
                                      {"...#....", ".#.##.#.", "########", ".######."}};
    static const Sprite cruiser = {{".......#......", "..#...###..#..", ".###########..", "##############", ".############."},
                                   {"...#...", ".#####.", "#######", ".#####."}};
    static const Sprite destroyer = {{"......#.....", "...#.##..#..", "############", ".##########."},
                                     {"..#....", ".####..", "#######", ".#####."}};
    static const Sprite riverBoat = {{"....##....", "...####...", "##########", ".########."},
                                     {"..##...", "#######", ".#####."}};
    static const Sprite carrier = {{"..........#...", "..........#...", "##############", ".############.", "..##########.."},
                                   {".....#.", "#######", ".#####."}};
    static const Sprite taskForce = {{"..#.......#....", ".###.....###...", "#####...#####..", ".........#.....", "....#...###....", "...###.#####...", "..#####........"},
                                     {".#...#.", "###.###", "...#...", "..###.."}};
    static const Sprite heli = {{"###########", ".....#.....", "..######...", ".########.#", "..#######.#", "...#...#...", "..#######.."},
                                {"#######", "..###..", ".#####.", "..#.#.."}};
    static const Sprite ship = {{"......#......", "....####.....", "..#########..", "#############", ".###########."},
                                {"..##...", "#######", ".#####."}};
    static const Sprite train = {{"##...........", "##..######...", "#############", "#############", ".#.#..#.#..#."},
                                 {"#......", "#######", "#.#.#.#"}};
    static const Sprite plane = {{".......#.......", "......###......", "###############", "......###......", ".....#####....."},
                                 {"...#...", "#######", "..###.."}};
    switch (p) {
        // The general air type shares the fighter's shape, so types 40, 41 and 66 get the same
        // symbol. The sprite called plane is not used for Plane; it is reached through the default
        // below.
        case Fighter: case Plane: return fighter;
        case FighterBomber: return fighterBomber;
        case LightBomber: return lightBomber;
        case MediumBomber: return mediumBomber;
        case HeavyBomber: return heavyBomber;
        case JetFighter: return jetFighter;
        case JetBomber: return jetBomber;
        case JetHeavy: return jetHeavy;
        case Battleship: return battleship;
        case Cruiser: return cruiser;
        case Destroyer: return destroyer;
        case RiverBoat: return riverBoat;
        case Carrier: return carrier;
        case TaskForce: return taskForce;
        case EmbarkedHeli: return heli;
        case EmbarkedShip: return ship;
        case EmbarkedTrain: return train;
        // EmbarkedPlane arrives here, and so would a new silhouette without a case of its own.
        default: return plane;
    }
}

// This relies on Plane being the first silhouette in the enum, with nothing but silhouettes
// following it.
bool IsSilhouette(Part p) { return p >= Plane; }

// Characters other than '#' leave the image untouched, so the frame's fill shows through the gaps.
// The width is that of the longest row; shorter rows stay aligned to the left.
void DrawSprite(Image& im, const std::vector<std::string>& rows, int cx, int cy, uint32_t col) {
    int h = int(rows.size()), w = 0;
    for (auto& r : rows) w = std::max(w, int(r.size()));
    // Halving rounds down, so an odd size is centred on cx and an even one reaches one pixel
    // further to the left or top. A row of 11 covers cx - 5 to cx + 5, a row of 14 covers cx - 7
    // to cx + 6.
    int x0 = cx - w / 2, y0 = cy - h / 2;
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < int(rows[size_t(r)].size()); ++c)
            if (rows[size_t(r)][size_t(c)] == '#') im.Set(x0 + c, y0 + r, col);
}

// The frame, in pixels: left, top, right, bottom (inclusive).
struct Box {
    // Because right and bottom are inclusive, sizes need the extra 1. The small frame runs from x
    // + 3 to x + 13 and from y + 4 to y + 11, which makes it 11 wide and 8 high.
    int x0, y0, x1, y1;
    int W() const { return x1 - x0 + 1; }
    int H() const { return y1 - y0 + 1; }
};

// A rounded rectangle outline (the armour oval).
void Oval(Image& im, int x0, int y0, int x1, int y1, uint32_t col) {
    // The straight runs stop two pixels short of the corners, and the four single pixels set
    // afterwards bridge the gaps diagonally. On a small counter the oval is 7 x 4, so the side
    // runs have length 0 and those corner pixels alone close the ends.
    im.FillRect(x0 + 2, y0, x1 - x0 - 3, 1, col);
    im.FillRect(x0 + 2, y1, x1 - x0 - 3, 1, col);
    im.FillRect(x0, y0 + 2, 1, y1 - y0 - 3, col);
    im.FillRect(x1, y0 + 2, 1, y1 - y0 - 3, col);
    im.Set(x0 + 1, y0 + 1, col);
    im.Set(x1 - 1, y0 + 1, col);
    im.Set(x0 + 1, y1 - 1, col);
    im.Set(x1 - 1, y1 - 1, col);
}

// Draws in a fixed order: fill, frame, parts, then letters. The fill has to come first because it
// would erase anything already inside the frame. All marks share the one ink, so they read as a
// single line drawing. The small form leaves out many modifiers, which means some types look alike
// there although their large counters differ.
void DrawSymbol(Image& im, const Box& b, const TypeSymbol& s, uint32_t col, uint32_t fill, bool small) {
    const bool dashed = Has(s, Dashed);
    im.FillRect(b.x0 + 1, b.y0 + 1, b.W() - 2, b.H() - 2, fill);
    // A dashed frame draws two pixels and skips the third. On the small frame, 11 wide, offsets 2,
    // 5 and 8 are left out, so both corners remain. The gaps show the counter's ground, since the
    // fill covers just the interior.
    for (int x = b.x0; x <= b.x1; ++x)
        if (!dashed || (x - b.x0) % 3 != 2) im.Set(x, b.y0, col), im.Set(x, b.y1, col);
    for (int y = b.y0; y <= b.y1; ++y)
        if (!dashed || (y - b.y0) % 3 != 2) im.Set(b.x0, y, col), im.Set(b.x1, y, col);
    // The second rectangle lies directly inside the first and doubles the thickness of the frame.
    if (Has(s, HqDouble)) {
        im.FrameRect(b.x0 + 1, b.y0 + 1, b.W() - 2, b.H() - 2, col);
    }
    // A modifier along the bottom takes the lowest rows of the frame; the branch stands above it.
    const bool bottom = !small && (Has(s, Mountain) || Has(s, Para) || Has(s, Glider) || Has(s, Airmobile) ||
                                   Has(s, Wave) || Has(s, Rail) || Has(s, Fixed) || Has(s, Anchor) || Has(s, Ski) ||
                                   Has(s, BorderLine));
    const int ix0 = b.x0 + 1, iy0 = b.y0 + 1, ix1 = b.x1 - 1, iy1 = b.y1 - 1;
    // Three rows, iy1 - 2 to iy1, are set aside for the modifier. Parts that measure from my1 or
    // cy shrink or move up with it, while those that use iy1 or the frame's own corners stay where
    // they are.
    const int my1 = bottom ? iy1 - 3 : iy1;  // the main area's bottom
    // The added 1 rounds the middle row down the image. In the small frame the interior is rows y
    // + 5 to y + 10, so cy is y + 8, and a four-row sprite starting at cy - 2 leaves one free row
    // above and one below.
    const int cx = (ix0 + ix1) / 2, cy = (iy0 + my1 + 1) / 2;
    for (Part p : s.parts) {
        switch (p) {
            // The cross runs between the corners of the frame itself, not of the reduced main
            // area, so it keeps its shape when a modifier is present and passes behind or through
            // that modifier. The cavalry slash and the anti-tank legs do the same.
            case Inf:
                im.Line(b.x0, b.y0, b.x1, b.y1, col);
                im.Line(b.x1, b.y0, b.x0, b.y1, col);
                break;
            case Cav: im.Line(b.x0, b.y1, b.x1, b.y0, col); break;
            // The large oval ends above a bottom modifier by using my1. In the small form it sits
            // one pixel inside the interior on all sides.
            case Armour:
                if (small) Oval(im, ix0 + 1, iy0 + 1, ix1 - 1, iy1 - 1, col);
                else Oval(im, ix0 + 3, iy0 + 1, ix1 - 3, my1 - 1, col);
                break;
            // A second oval one pixel inside the first. Without it on the small sheet, heavy
            // armour has the same symbol there as the plain tank.
            case Armour2:
                if (!small) Oval(im, ix0 + 4, iy0 + 2, ix1 - 4, my1 - 2, col);
                break;
            case Dot:
                // The two overlapping squares make a block 3 wide and 2 high, from cx - 1 to cx +
                // 1. That is centred on cx, which a single 2 x 2 square could not be.
                if (small) im.FillRect(cx - 1, cy - 1, 2, 2, col), im.FillRect(cx, cy - 1, 2, 2, col);
                else im.FillCircle(cx, cy, 2, col);
                break;
            case Dot2:
                // The column at cx stays empty between the two small squares, so they read as two
                // dots and not as one bar.
                if (small) im.FillRect(cx - 2, cy - 1, 2, 2, col), im.FillRect(cx + 1, cy - 1, 2, 2, col);
                else im.FillCircle(cx - 3, cy, 2, col), im.FillCircle(cx + 3, cy, 2, col);
                break;
            // The chevron has its point at the middle of the top edge and its feet in the bottom
            // corners of the frame.
            case AT:
                im.Line(b.x0, b.y1, cx, b.y0, col);
                im.Line(b.x1, b.y1, cx, b.y0, col);
                break;
            // A second chevron nested four pixels inside the first. The small frame has no room
            // for it, so types 14 and 94 look the same there.
            case AT2:
                if (!small) im.Line(b.x0 + 4, b.y1, cx, b.y0 + 4, col), im.Line(b.x1 - 4, b.y1, cx, b.y0 + 4, col);
                break;
            case AA: {
                // A dome over the frame's foot.
                const int rx = (b.W() - 2) / 2, ry = small ? b.H() - 3 : my1 - iy0 - 1;
                for (int x = -rx; x <= rx; ++x) {
                    double t = 1.0 - double(x * x) / double(rx * rx);
                    int y = int(std::lround(std::sqrt(std::max(0.0, t)) * ry));
                    // Each column is joined to the height of the next one, because the curve is
                    // steep near its feet and single pixels would leave holes. With rx 4 and ry 5,
                    // column -4 has height 0 and column -3 has height 3, so column -4 is filled
                    // from 0 to 3. The last column has no neighbour and uses its own height.
                    int xn = x + 1 <= rx ? x + 1 : x;
                    int yn = int(std::lround(std::sqrt(std::max(0.0, 1.0 - double(xn * xn) / double(rx * rx))) * ry));
                    for (int k = std::min(y, yn); k <= std::max(y, yn); ++k) im.Set(cx + x, my1 - k, col);
                }
                break;
            }
            case Eng: {
                // A bar with three legs hanging from it. The depth includes the bar's own row, so
                // the large legs show three pixels below it and the small ones a single pixel.
                const int w = small ? 3 : 5, top = small ? cy - 1 : cy - 2, depth = small ? 2 : 4;
                im.FillRect(cx - w, top, 2 * w + 1, 1, col);
                for (int k : {-w, 0, w}) im.FillRect(cx + k, top, 1, depth, col);
                break;
            }
            case Hq: {
                // The pole stands left of the centre so that pole and pennant together look
                // centred.
                const int sx = cx - (small ? 2 : 4), top = small ? iy0 : iy0 + 1, bottomY = small ? iy1 : my1 - 1;
                im.FillRect(sx, top, 1, bottomY - top + 1, col);
                const int pw = small ? 4 : 8, ph = small ? 3 : 5;
                // The pennant is widest in its middle row and narrows above and below it. The
                // large one has rows of 4, 6, 8, 6 and 4 pixels, the small one rows of 3, 4 and 3.
                for (int r = 0; r < ph; ++r) im.FillRect(sx + 1, top + r, pw - std::abs(r - ph / 2) * (small ? 1 : 2), 1, col);
                break;
            }
            // An upright barrel with an arrowhead at the top. The large form widens the head by
            // one more row and adds a foot bar five pixels wide, two rows above the main area's
            // bottom.
            case MG:
                im.FillRect(cx, iy0 + 1, 1, my1 - iy0 - 1, col);
                im.Set(cx - 1, iy0 + 2, col), im.Set(cx + 1, iy0 + 2, col);
                if (!small) im.Set(cx - 2, iy0 + 3, col), im.Set(cx + 2, iy0 + 3, col), im.FillRect(cx - 2, my1 - 2, 5, 1, col);
                break;
            case Mortar:
                if (small) {
                    // A frame only two rows high has no interior, so this is a solid block on the
                    // two lowest rows. The tube runs from the top of the interior to the row just
                    // above it.
                    im.FrameRect(cx - 1, cy + 1, 3, 2, col);
                    im.FillRect(cx, iy0, 1, cy + 1 - iy0, col);
                } else {
                    im.FrameCircle(cx, my1 - 3, 2, col);
                    // The length is chosen so that the tube ends on row my1 - 5, the top of the
                    // circle, whose centre is at my1 - 3 with radius 2. Changing the circle means
                    // changing this too.
                    im.FillRect(cx, iy0 + 1, 1, my1 - 5 - iy0, col);
                    im.Set(cx - 1, iy0 + 2, col), im.Set(cx + 1, iy0 + 2, col);
                }
                break;
            // Two small carets at either side of the artillery dot, high enough to stay clear of
            // it. In the small form each shrinks to one pixel on the top row.
            case Rocket:
                if (!small) {
                    for (int k : {-4, 4}) {
                        im.Set(cx + k, iy0 + 1, col);
                        im.Set(cx + k - 1, iy0 + 2, col), im.Set(cx + k + 1, iy0 + 2, col);
                    }
                } else {
                    im.Set(cx - 3, iy0, col), im.Set(cx + 3, iy0, col);
                }
                break;
            case Missile:
                if (small) {
                    im.FillRect(cx, iy0, 1, iy1 - iy0 + 1, col);
                    im.Set(cx - 1, iy1, col), im.Set(cx + 1, iy1, col);
                } else {
                    // The large body is two columns wide, cx and cx + 1. The base therefore spans
                    // six columns, cx - 2 to cx + 3, to stay symmetrical about it.
                    im.FillRect(cx, iy0 + 1, 2, my1 - iy0 - 1, col);
                    im.Set(cx, iy0, col);
                    im.FillRect(cx - 2, my1 - 2, 6, 2, col);
                }
                break;
            // A barrel from the centre through the right side of the oval, ending one pixel short
            // of the interior's edge. Without it, the small assault gun matches the small tank.
            case Gun:
                if (!small) im.FillRect(cx, cy, ix1 - cx, 1, col);
                break;
            // A short bar at the top centre, placed so that it can be combined with any of the
            // branches below it.
            case Heavy:
                if (small) im.FillRect(cx - 1, iy0, 3, 1, col);
                else im.FillRect(cx - 2, iy0 + 1, 5, 2, col);
                break;
            // Wheels and Cycle draw below the box passed in, so the caller must keep rows free
            // there: one under the small frame and three under the large one.
            case Wheels:
                // The wheeled mark stands under the frame.
                if (small) im.Set(cx - 3, b.y1 + 1, col), im.Set(cx + 3, b.y1 + 1, col);
                else im.FillRect(cx - 5, b.y1 + 2, 2, 2, col), im.FillRect(cx + 4, b.y1 + 2, 2, 2, col);
                break;
            case Cycle:
                if (small) im.FillRect(cx - 3, b.y1 + 1, 7, 1, col);
                else im.FrameRect(cx - 6, b.y1 + 1, 4, 3, col), im.FrameRect(cx + 3, b.y1 + 1, 4, 3, col), im.FillRect(cx - 2, b.y1 + 2, 5, 1, col);
                break;
            case Ski:
                if (!small) im.Line(cx - 5, iy1, cx - 2, iy1 - 2, col), im.Line(cx + 2, iy1, cx + 5, iy1 - 2, col);
                break;
            case Mountain:
                if (!small) {
                    // A solid triangle with rows of 1, 3 and 5 pixels, which fills the three
                    // reserved rows.
                    for (int r = 0; r < 3; ++r) im.FillRect(cx - r, iy1 - 2 + r, 2 * r + 1, 1, col);
                }
                break;
            case Para:
                if (small) {
                    // In a small frame the canopy has to share the middle with the branch, so it
                    // is left out beside the cross, the chevron and the dome. Small parachute
                    // infantry thus looks like plain infantry, while types 34, 38, 39 and 56 keep
                    // the mark.
                    if (!Has(s, Inf) && !Has(s, AT) && !Has(s, AA)) im.FillRect(cx - 2, cy, 5, 1, col), im.Set(cx - 3, cy + 1, col), im.Set(cx + 3, cy + 1, col);
                } else {
                    // A canopy: an arc over its lines.
                    im.FillRect(cx - 2, iy1 - 2, 5, 1, col);
                    im.Set(cx - 3, iy1 - 1, col), im.Set(cx + 3, iy1 - 1, col);
                    im.Set(cx - 4, iy1, col), im.Set(cx + 4, iy1, col);
                    // Of the present types only 34, which has no branch, passes this test. A new
                    // parachute type with a branch that is not named here, such as Armour, would
                    // get the large canopy drawn over that branch.
                    if (!Has(s, Inf) && !Has(s, AT) && !Has(s, AA) && !Has(s, Cav) && !Has(s, Eng) && !Has(s, Dot)) {
                        // The parachute troops' own symbol: a large canopy.
                        for (int x = -6; x <= 6; ++x) {
                            // Half an ellipse, 6 wide to each side and 4 high. At x = 0 the height
                            // is 4 and the pixel falls on cy - 2; at x = -6 and 6 it is 0 and
                            // falls on cy + 2, where the two lines down to the foot begin.
                            int y = int(std::lround(4.0 * std::sqrt(std::max(0.0, 1.0 - x * x / 36.0))));
                            im.Set(cx + x, cy + 2 - y, col);
                        }
                        im.Line(cx - 6, cy + 2, cx, my1, col);
                        im.Line(cx + 6, cy + 2, cx, my1, col);
                    }
                }
                break;
            // A wing seen from the front with a body pixel above and a short skid below. Small
            // glider types show their branch alone.
            case Glider:
                if (!small) im.FillRect(cx - 5, iy1 - 1, 11, 1, col), im.Set(cx, iy1 - 2, col), im.FillRect(cx - 1, iy1, 3, 1, col);
                break;
            case Airmobile:
                if (small) {
                    // The small rotor follows the same rule as the small canopy: it is drawn for
                    // types 112, 116, 117 and 118 and left out where the branch already fills the
                    // middle.
                    if (!Has(s, Inf) && !Has(s, AT) && !Has(s, AA)) im.FillRect(cx - 3, cy, 7, 1, col), im.FillRect(cx, cy, 1, 2, col);
                } else {
                    im.FillRect(cx - 5, iy1 - 2, 11, 1, col);
                    im.FillRect(cx, iy1 - 2, 1, 3, col);
                    im.Set(cx - 1, iy1, col), im.Set(cx + 1, iy1, col);
                }
                break;
            case Wave:
                // A zigzag with a period of four pixels over three rows: crests at x = -4, 0 and
                // 4, troughs at -6, -2, 2 and 6. Adding 12 keeps the operand positive, because in
                // C++ the remainder of a negative number is negative or zero; -6 % 4 is -2 and
                // would match neither test.
                if (!small)
                    for (int x = -6; x <= 6; ++x) im.Set(cx + x, iy1 - 1 + ((x + 12) % 4 == 0 ? -1 : (x + 12) % 4 == 2 ? 1 : 0), col);
                break;
            // The anchor is four rows high, so its crossbar lies on my1, one row above the three
            // reserved ones.
            case Anchor:
                if (!small) {
                    im.FillRect(cx, iy1 - 3, 1, 4, col);
                    im.FillRect(cx - 1, iy1 - 3, 3, 1, col);
                    im.Set(cx - 2, iy1 - 1, col), im.Set(cx + 2, iy1 - 1, col);
                    im.FillRect(cx - 1, iy1, 3, 1, col);
                }
                break;
            // One rail with five sleepers, three pixels apart from cx - 6 to cx + 6.
            case Rail:
                if (!small) {
                    im.FillRect(cx - 6, iy1 - 1, 13, 1, col);
                    for (int x = -6; x <= 6; x += 3) im.FillRect(cx + x, iy1 - 2, 1, 3, col);
                }
                break;
            // Two of the three reserved rows are filled, so a clear row remains between this bar
            // and the main area.
            case Fixed:
                if (!small) im.FillRect(ix0, iy1 - 1, ix1 - ix0 + 1, 2, col);
                break;
            // Two pixels on and two off, counted from the interior's left edge.
            case BorderLine:
                if (!small)
                    for (int x = ix0; x <= ix1; ++x)
                        if ((x - ix0) % 4 < 2) im.Set(x, iy1 - 1, col);
                break;
            case Wheel: {
                const int r = small ? 2 : 3, wy = small ? cy : cy;
                im.FrameCircle(cx, wy, r, col);
                im.Set(cx, wy, col);
                if (!small) {
                    im.Line(cx - 2, wy - 2, cx + 2, wy + 2, col);
                    im.Line(cx + 2, wy - 2, cx - 2, wy + 2, col);
                }
                break;
            }
            case SupplyBar:
                if (small) im.FillRect(ix0, iy1 - 1, ix1 - ix0 + 1, 1, col);
                else im.FillRect(ix0, my1 - 2, ix1 - ix0 + 1, 1, col);
                break;
            // This mark sits in the lower right corner and is not in the list of bottom modifiers,
            // so the aircraft keeps its central position. Small naval aircraft look like their
            // land-based counterparts.
            case NavalMark:
                if (!small) {
                    im.FillRect(ix1 - 2, iy1 - 3, 1, 3, col);
                    im.FillRect(ix1 - 3, iy1, 3, 1, col);
                    im.Set(ix1 - 3, iy1 - 3, col), im.Set(ix1 - 1, iy1 - 3, col);
                }
                break;
            case Rotor:
            case RotorAttack:
            case RotorRecon:
            case RotorLift: {
                // The rotary-wing bow tie.
                const int hw = small ? 4 : 7, hh = small ? 2 : 4;
                for (int x = -hw; x <= hw; ++x) {
                    // Integer division gives the wedge its steps. In the large form the column at
                    // distance 7 has a span of 4 and is 9 pixels high, at distance 4 the span is 2
                    // and the height 5, and at distance 0 or 1 one pixel remains.
                    int span = std::abs(x) * hh / hw;
                    im.FillRect(cx + x, cy - span, 1, 2 * span + 1, col);
                }
                // The marks that tell the helicopter roles apart exist only at the large size; the
                // small sheet shows the same bow tie for all three.
                if (!small && p == RotorAttack) im.FillRect(cx - 1, iy0, 3, 1, col), im.Set(cx, iy0 + 1, col);
                if (!small && p == RotorRecon) im.Line(b.x0, b.y1, b.x1, b.y0, col);
                if (!small && p == RotorLift) im.FillRect(ix0 + 1, my1 - 1, ix1 - ix0 - 1, 1, col);
                break;
            }
            // HqDouble and Dashed also come here. They were dealt with while the frame was drawn,
            // so nothing is left to do for them.
            default:
                if (IsSilhouette(p)) {
                    const Sprite& sp = SpriteOf(p);
                    DrawSprite(im, small ? sp.small : sp.large, cx, small ? cy : (iy0 + iy1 + 1) / 2, col);
                }
                break;
        }
    }
    if (s.text) {
        const std::string t = s.text;
        const int w = MiniWidth(t);
        const bool withArmour = Has(s, Armour);
        if (small) {
            // The letters are allowed five rows. The small interior has six, and (6 - 5) / 2 is 0,
            // so they start on its top row and the spare row stays below.
            DrawMini(im, cx - w / 2, iy0 + (iy1 - iy0 + 1 - 5) / 2, t, col);
        } else {
            DrawMini(im, cx - w / 2, withArmour ? cy - 2 : cy - 2, t, col);
        }
    }
}

// One 31 x 31 counter (or a 17 x 16 small one) with its corner pixels clear.
void DrawCounter(Image& im, int x, int y, int w, int h, int type, const CounterInk& ink, bool small) {
    // The layers are painted from back to front, and several overwrite pixels of the one before:
    // ground, band, highlights, shadows, edge, clear corners, then the symbol. Keep this order
    // when adding a layer.
    im.FillRect(x, y, w, h, ink.ground);
    if (ink.banded) im.FillRect(x + 1, y + 1, w - 2, small ? 2 : 6, ink.band);
    // The highlight covers the band's top row, so it is mixed from the band's colour when there is
    // one. The left highlight below is mixed from the ground along its full height.
    im.FillRect(x + 1, y + 1, w - 2, 1, Opaque(Mix(ink.banded ? ink.band : ink.ground, 0xFFFFF0, 50)));
    im.FillRect(x + 1, y + 1, 1, h - 2, Opaque(Mix(ink.ground, 0xFFFFF0, 40)));
    im.FillRect(x + 1, y + h - 2, w - 2, 1, Mix(ink.ground, 0x000000, 50));
    im.FillRect(x + w - 2, y + 1, 1, h - 2, Mix(ink.ground, 0x000000, 50));
    im.FrameRect(x, y, w, h, ink.edge);
    // This must follow FrameRect, which has just painted the corners in the edge colour.
    for (int cy : {y, y + h - 1})
        for (int cx : {x, x + w - 1}) im.Set(cx, cy, Transparent);
    // Fill and ink have to contrast. The near-black ink 0x1C1C1A gets a ground lightened towards
    // cream; other inks get a darkened one. The comparison is exact, so if that ink changes in
    // CounterInkOf, this value must change with it.
    const uint32_t fill = Opaque(Mix(ink.ground, ink.symbol == 0x1C1C1A ? 0xF4F0E4 : 0x101010, 36));
    if (small) {
        // The box leaves three columns free on each side of the 17 x 16 counter and four rows
        // above and below; the first row below takes the wheel marks.
        DrawSymbol(im, {x + 3, y + 4, x + 13, y + 11}, SymbolOf(type), ink.symbol, fill, true);
    } else {
        const sheet::Cell b = sheet::CounterSymbolBox;
        // The layout cell holds a width and a height, while Box wants inclusive edges, hence the -
        // 1.
        DrawSymbol(im, {x + b.x, y + b.y, x + b.x + b.w - 1, y + b.y + b.h - 1}, SymbolOf(type), ink.symbol, fill, false);
    }
}

// The code selects the colours, and the type decides the place and the symbol.
Image CounterSheet(int code, bool small) {
    const CounterInk ink = CounterInkOf(code);
    const int w = small ? sheet::SmallCounterWidth : sheet::CounterSize, h = small ? sheet::SmallCounterHeight : sheet::CounterSize;
    Image im(small ? sheet::SmallCounterSheetWidth : sheet::CounterSheetWidth,
             small ? sheet::SmallCounterSheetHeight : sheet::CounterSheetHeight);
    // Types fill the sheet row by row, 16 to a row. Type 37 is in column 5 of row 2, so its large
    // counter starts at (155, 62) and its small one at (85, 32). The sheet sizes in SheetLayout.h
    // must agree with these 16 columns.
    for (int t = 0; t < sheet::CounterTypes; ++t) DrawCounter(im, w * (t % 16), h * (t / 16), w, h, t, ink, small);
    return im;
}

// A counter base: an oval plinth in the colour set's colour, seen from above at the 3-D views'
// slant, with a darker rim and a shadow below.
Image CounterBases() {
    Image im(sheet::CounterBasesWidth, sheet::CounterBasesHeight);
    for (int set = 0; set < sheet::ColourSetCount; ++set) {
        const uint32_t base = ColourSetBase(set);
        // The bases are stacked in one column, in the order of the colour sets.
        const int y = set * sheet::CounterBaseHeight;
        Canvas c(56, 32, 4);
        // The ellipses go from back to front, each covering most of the last. The shadow reaches
        // down to row 30, the rim to 28 and the top to 25.5, so a strip of rim and then a strip of
        // shadow stay visible below. The final two leave a light ring around the top and a soft
        // highlight towards the upper left.
        c.Ellipse(28, 20, 26, 10, 0x1A1A18);
        c.Ellipse(28, 18.5, 25.5, 9.5, Mix(base, 0x101010, 120));
        c.Ellipse(28, 16.5, 25, 9, Opaque(Mix(base, 0xF8F4E8, 40)));
        c.Ellipse(28, 16.5, 23, 7.6, base);
        c.Ellipse(24, 14.5, 14, 4, Opaque(Mix(base, 0xF8F4E8, 25)));
        c.ResolveSolid(im, 0, y);
    }
    return im;
}

Picture Make(const std::string& name, const std::string& family, Image im) {
    Picture p;
    p.name = name;
    p.family = family;
    p.image = std::move(im);
    return p;
}

}  // namespace

// For each colour set the large sheets are added first and the small ones after them, under the
// same family; the single sheet of bases comes last.
std::vector<Picture> MakeUnits() {
    std::vector<Picture> out;
    for (int set = 0; set < sheet::ColourSetCount; ++set) {
        const std::string word = sheet::ColourSetWords[set], family = std::string("units_") + word;
        // The sheet code is 5 * set + s, so set 2 with s = 3 gives code 13. The 5 must equal
        // sheet::SheetsPerColourSet; otherwise codes would overlap or leave gaps and sheets would
        // get the wrong colours.
        for (int s = 0; s < sheet::SheetsPerColourSet; ++s)
            out.push_back(Make("units_1_" + word + "_" + std::to_string(s), family, CounterSheet(5 * set + s, false)));
        // The same codes are used as for the large sheets, so both sizes of a sheet take their
        // colours from the same CounterInk. Only the s_ prefix of the name tells them apart.
        for (int s = 0; s < sheet::SheetsPerColourSet; ++s)
            out.push_back(Make("s_units_1_" + word + "_" + std::to_string(s), family, CounterSheet(5 * set + s, true)));
    }
    out.push_back(Make("d3_bases", "bases", CounterBases()));
    return out;
}

}  // namespace art

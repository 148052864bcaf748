// The 3-D figures: for every one of the 387 figure numbers, four files ("i#####" and a tint
// letter g, o, t, y), each the figure seen from the 3-D map's slant in six frames, one per facing
// in hexside order (north, north-east, south-east, south, south-west, north-west).
//
// Each figure is a small model of flat-shaded solids (boxes, prisms, cylinders) built from the
// class table of gfx/SheetLayout.h, with sizes varied by the figure's number, turned to each
// facing, projected and drawn far faces first. The model is drawn once per frame into a buffer
// of colour roles and shades; each tint then paints the roles in its own colours.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "gfx/SheetLayout.h"
#include "tools/art/Families.h"
#include "tools/art/Paint.h"

namespace art {
namespace {

// Colour roles: the tint decides the body; the others are shared.
enum Role : int { Body, BodyDark, Track, Metal, Glass, Skin, Wood, Canvas_, Deck, ShipHull, Flag, RoleCount };

// Serves for both points and directions, in the model's axes and, after Project has turned them,
// in the map's.
struct Vec {
    double x, y, z;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec operator*(Vec a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec Cross(Vec a, Vec b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
// A zero vector comes back unchanged, which avoids a division by zero; callers that need a
// direction must pass a vector with some length.
Vec Unit(Vec a) {
    double l = std::sqrt(Dot(a, a));
    return l > 0 ? a * (1 / l) : a;
}

// The points run round the edge in order. The first three must not lie on one line, because Solid
// and Project both take the face's normal from them.
struct Face {
    std::vector<Vec> points;
    Role role;
};

// A model in its own axes: x forward, y to the left, z up; one unit is one pixel.
class Model {
public:
    // Filled through Solid, so that each face is wound to look outward; Project relies on this to
    // drop the faces turned away. Faces of equal depth are painted in the order they stand here.
    std::vector<Face> faces;

    // Adds the faces of a convex solid, turning each to face away from the solid's centre.
    void Solid(std::vector<Face> fs) {
        // The centre is the mean of the corners of all faces, with a shared corner counted once
        // for each face it belongs to. It need not be exact: any point inside a convex solid tells
        // inward from outward. The list must hold at least one point, or the mean divides by zero.
        Vec centre{0, 0, 0};
        int n = 0;
        for (auto& f : fs)
            for (auto& p : f.points) centre = centre + p, ++n;
        centre = centre * (1.0 / n);
        for (auto& f : fs) {
            Vec fc{0, 0, 0};
            for (auto& p : f.points) fc = fc + p;
            fc = fc * (1.0 / double(f.points.size()));
            Vec normal = Cross(f.points[1] - f.points[0], f.points[2] - f.points[0]);
            // A normal that points towards the centre means the face is wound inward, and
            // reversing the points flips it. In Box the bottom face p0, p1, p3 gives a normal
            // pointing up, into the solid, and is reversed; the top face p4, p5, p7 also points up
            // and is kept. Builders can therefore list corners in either direction.
            if (Dot(normal, fc - centre) < 0) std::reverse(f.points.begin(), f.points.end());
            faces.push_back(std::move(f));
        }
    }
    void Box(double x0, double x1, double y0, double y1, double z0, double z1, Role r) {
        Vec p[8];
        // The bits of i choose the corner: bit 0 picks x, bit 1 y and bit 2 z. Corner 5, binary
        // 101, is (x1, y0, z1). The six faces below are written in these numbers, each going round
        // its edge.
        for (int i = 0; i < 8; ++i) p[i] = {i & 1 ? x1 : x0, i & 2 ? y1 : y0, i & 4 ? z1 : z0};
        Solid({{{p[0], p[1], p[3], p[2]}, r}, {{p[4], p[5], p[7], p[6]}, r}, {{p[0], p[1], p[5], p[4]}, r},
               {{p[2], p[3], p[7], p[6]}, r}, {{p[0], p[2], p[6], p[4]}, r}, {{p[1], p[3], p[7], p[5]}, r}});
    }
    // A prism: a convex outline in the (x, z) plane (a side view) extruded across y0..y1.
    void SideProfile(const std::vector<std::pair<double, double>>& xz, double y0, double y1, Role r) {
        // Two end caps share the outline, and each edge of it adds one quad between them; the
        // index wraps so that the last point joins the first. The outline must be convex and in
        // order round the shape, since Solid judges inside and outside by the centre. Either
        // direction round will do.
        std::vector<Face> fs;
        Face a{{}, r}, b{{}, r};
        for (auto& q : xz) a.points.push_back({q.first, y0, q.second}), b.points.push_back({q.first, y1, q.second});
        fs.push_back(a), fs.push_back(b);
        for (size_t i = 0; i < xz.size(); ++i) {
            auto p = xz[i], q = xz[(i + 1) % xz.size()];
            fs.push_back({{{p.first, y0, p.second}, {q.first, y0, q.second}, {q.first, y1, q.second}, {p.first, y1, p.second}}, r});
        }
        Solid(fs);
    }
    // A prism: a convex outline in the (x, y) plane (a plan) from z0 up to z1.
    void Plan(const std::vector<std::pair<double, double>>& xy, double z0, double z1, Role r) {
        // Built as in SideProfile, but the caps are the floor at z0 and the roof at z1, and the
        // quads are the walls.
        std::vector<Face> fs;
        Face a{{}, r}, b{{}, r};
        for (auto& q : xy) a.points.push_back({q.first, q.second, z0}), b.points.push_back({q.first, q.second, z1});
        fs.push_back(a), fs.push_back(b);
        for (size_t i = 0; i < xy.size(); ++i) {
            auto p = xy[i], q = xy[(i + 1) % xy.size()];
            fs.push_back({{{p.first, p.second, z0}, {q.first, q.second, z0}, {q.first, q.second, z1}, {p.first, p.second, z1}}, r});
        }
        Solid(fs);
    }
    // A cylinder of eight sides from a to b.
    void Cylinder(Vec a, Vec b, double radius, Role r, int sides = 8) {
        // a and b must differ, or there is no axis to build the ring around.
        Vec axis = Unit(b - a);
        // The helper must not be nearly parallel to the axis, because their cross product would
        // then shrink to nothing and the ring with it. Upright cylinders such as masts and funnels
        // therefore use the x axis, and the others use z.
        Vec helper = std::abs(axis.z) < 0.9 ? Vec{0, 0, 1} : Vec{1, 0, 0};
        Vec u = Unit(Cross(axis, helper)), v = Cross(axis, u);
        std::vector<Face> fs;
        Face ca{{}, r}, cb{{}, r};
        std::vector<Vec> ring;
        for (int k = 0; k < sides; ++k) {
            // The half step turns the ring so that flat sides, not corners, lie across u and v.
            // With four sides the corners fall at 45, 135, 225 and 315 degrees, which makes a
            // square bar such as a gun's trail.
            double t = 2 * M_PI * (k + 0.5) / sides;
            ring.push_back(u * (std::cos(t) * radius) + v * (std::sin(t) * radius));
        }
        for (auto& o : ring) ca.points.push_back(a + o), cb.points.push_back(b + o);
        fs.push_back(ca), fs.push_back(cb);
        for (int k = 0; k < sides; ++k) {
            Vec o1 = ring[size_t(k)], o2 = ring[size_t((k + 1) % sides)];
            fs.push_back({{a + o1, a + o2, b + o2, b + o1}, r});
        }
        Solid(fs);
    }
    // A wheel across the vehicle at (x, y), its rim touching the ground.
    void Wheel(double x, double y, double radius, double width) {
        // The axle runs along y, across the vehicle, at a height of one radius, so a wheel needs
        // no z of its own. The role is Track, whose colour is the same in all tints.
        Cylinder({x, y - width / 2, radius}, {x, y + width / 2, radius}, radius, Track);
    }
    // A soldier standing at (x, y), about 12 units tall, facing forward, rifle at the ready:
    // dark legs, broad shoulders, a light face under a helmet with a brim.
    void Soldier(double x, double y, bool rifle = true) {
        // The boxes stack upward, each starting where the last one stops, except the helmet's
        // brim, which begins 0.2 below the top of the face so that no gap shows. The rifle lies at
        // negative y, which is the soldier's right because y grows to the left.
        Box(x - 0.8, x + 0.8, y - 1.3, y + 1.3, 0, 4.6, BodyDark);
        Box(x - 1.3, x + 1.3, y - 2.2, y + 2.2, 4.6, 8.8, Body);
        Box(x - 1.1, x + 1.1, y - 1.1, y + 1.1, 8.8, 10.4, Skin);
        Box(x - 1.6, x + 1.6, y - 1.6, y + 1.6, 10.2, 10.9, BodyDark);
        Box(x - 1.1, x + 1.1, y - 1.1, y + 1.1, 10.9, 11.9, BodyDark);
        if (rifle) Box(x + 1.3, x + 5.4, y - 2.6, y - 2, 6.4, 7.1, Wood);
    }
    void Horse(double x, double y) {
        // The back is at z = 7, the height at which Cavalry seats its rider. The neck is a slanted
        // prism that starts inside the body and leans forward.
        Box(x - 4, x + 3, y - 1.3, y + 1.3, 4, 7, Wood);
        for (double lx : {x - 3.4, x + 2.2})
            for (double ly : {y - 1, y + 0.4}) Box(lx, lx + 1, ly, ly + 0.8, 0, 4, Wood);
        SideProfile({{x + 2.5, 6}, {x + 5, 9.5}, {x + 6.5, 9}, {x + 4, 5.5}}, y - 0.9, y + 0.9, Wood);
    }

    // Tracks and hull of a tracked vehicle, hull top at z.
    void TrackedHull(double len, double width, double z, double slope) {
        // Each track is 2.2 wide and the hull starts 1.2 in from the outer edge, so it overhangs
        // each track by 1. slope shortens the roof at the front and lowers the nose: with length
        // 24, z = 6 and slope 3 the roof ends at x = 9 and the nose is at x = 12, z = 4.2.
        const double h = len / 2, w = width / 2;
        Box(-h, h, -w, -w + 2.2, 0, 3.2, Track);
        Box(-h, h, w - 2.2, w, 0, 3.2, Track);
        SideProfile({{-h, 2}, {h - slope, 2}, {h, z - slope * 0.6}, {h - slope, z}, {-h + 0.5, z}, {-h, z - 1}}, -w + 1.2, w - 1.2, Body);
    }
};

// ---- The models of each class; v (0..3) varies sizes and details.

void Tank(Model& m, int v, double scale, bool destroyer, bool spg) {
    // scale multiplies the main measures, and v adds length before scaling: a medium tank with v =
    // 0 is 22 x 0.92 = 20.24 long. The small fixed insets below are not scaled. If both flags were
    // set, destroyer would win because it is tested first and returns.
    const double len = (22 + 2 * v) * scale, width = 12 * scale, z = 6 * scale;
    m.TrackedHull(len, width, z, 3 * scale);
    if (destroyer) {
        m.SideProfile({{-len / 2 + 2, z}, {len / 2 - 5, z}, {len / 2 - 8, z + 3.5 * scale}, {-len / 2 + 3, z + 3.5 * scale}}, -width / 2 + 2, width / 2 - 2, Body);
        m.Cylinder({len / 2 - 6, 0, z + 2 * scale}, {len / 2 + (9 + 2 * v) * scale, 0, z + 2 * scale}, 0.8 * scale, Metal, 6);
        return;
    }
    if (spg) {
        m.Box(-len / 2 + 1, len / 8, -width / 2 + 1.5, width / 2 - 1.5, z, z + 5 * scale, Body);
        // The barrel climbs 4.5 units times the scale from breech to muzzle, unlike the level guns
        // of the other two forms.
        m.Cylinder({0, 0, z + 3.5 * scale}, {len / 2 + 6 * scale, 0, z + 8 * scale}, 1.1 * scale, Metal, 6);
        return;
    }
    const double tl = (8 + v) * scale, tw = (7 + 0.5 * v) * scale, th = (3 + 0.3 * v) * scale;
    // The front corners of the turret are cut off, so it narrows to half its width at the front.
    // The gun then starts 1 unit inside that front, which keeps the joint closed.
    m.Plan({{-tl / 2, -tw / 2}, {tl / 2 - 1.5, -tw / 2}, {tl / 2, -tw / 4}, {tl / 2, tw / 4}, {tl / 2 - 1.5, tw / 2}, {-tl / 2, tw / 2}}, z, z + th, Body);
    m.Cylinder({tl / 2 - 1, 0, z + th / 2}, {tl / 2 + (8 + 3 * v) * scale, 0, z + th / 2}, (0.6 + 0.1 * v) * scale, Metal, 6);
}

// A wheeled hull of len x width, its top at z, centred at (dx, dy).
void WheeledHull(Model& m, double len, double width, double z, int axles, Role hull, double dx = 0, double dy = 0) {
    for (int k = 0; k < axles; ++k) {
        // The axles are spread evenly between points 3 units in from each end: length 20 with
        // three axles gives -7, 0 and 7. The lower limit of 1 on the divisor lets a single axle
        // work, and puts it at the rear.
        double x = dx - len / 2 + 3 + (len - 6) * k / std::max(1, axles - 1);
        m.Wheel(x, dy - width / 2, 2.2, 1.6);
        m.Wheel(x, dy + width / 2, 2.2, 1.6);
    }
    // The wheels are centred on the full width and are 1.6 wide, so their inner faces lie exactly
    // where the hull's sides do, 0.8 in from the edge.
    m.SideProfile({{dx - len / 2, 2}, {dx + len / 2 - 3, 2}, {dx + len / 2, z - 2}, {dx + len / 2 - 3, z}, {dx - len / 2, z}},
                  dy - width / 2 + 0.8, dy + width / 2 - 0.8, hull);
}

void Truck(Model& m, int v, bool rockets, bool missile) {
    const double len = 22 + 2 * v, w = 9;
    // Two axles stand close together under the load and one under the cab, all measured from the
    // ends so that they follow the length.
    for (double x : {-len / 2 + 3, -len / 2 + 7, len / 2 - 4}) m.Wheel(x, -w / 2, 2, 1.4), m.Wheel(x, w / 2, 2, 1.4);
    m.Box(-len / 2, len / 2, -w / 2 + 0.8, w / 2 - 0.8, 2, 3.4, BodyDark);
    m.SideProfile({{len / 2 - 7, 3.4}, {len / 2, 3.4}, {len / 2, 6.5}, {len / 2 - 2, 8.5}, {len / 2 - 7, 8.5}}, -w / 2, w / 2, Body);
    m.Box(len / 2 - 1.2, len / 2 - 0.2, -w / 2 + 1, w / 2 - 1, 6.4, 8.2, Glass);
    // missile is tested before rockets and takes precedence; with neither set the truck gets a
    // canvas cover, whose height is the part v varies besides the length.
    if (missile) {
        m.Cylinder({-len / 2 - 2, 0, 5}, {len / 2 - 4, 0, 9}, 1.6, Metal, 8);
        m.Cylinder({len / 2 - 4, 0, 9}, {len / 2 - 1, 0, 9.9}, 0.9, Metal, 6);
    } else if (rockets) {
        m.Box(-len / 2 + 1, len / 2 - 8, -w / 2 + 1, w / 2 - 1, 3.4, 4.5, Metal);
        // Two layers of three tubes, 2.2 apart across and 1.8 apart in height, all rising towards
        // the cab.
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c) m.Cylinder({-len / 2 + 1, -2.2 + 2.2 * c, 5 + 1.8 * r}, {len / 2 - 9, -2.2 + 2.2 * c, 9 + 1.8 * r}, 0.8, Metal, 6);
    } else {
        m.Box(-len / 2, len / 2 - 7.5, -w / 2, w / 2, 3.4, 8 + 0.5 * v, Canvas_);
    }
}

void TowedGun(Model& m, int v, double barrel, double elevation, bool aa) {
    m.Wheel(0, -4, 2.4, 1.2);
    m.Wheel(0, 4, 2.4, 1.2);
    m.Box(-1.5, 1.5, -4, 4, 2, 3, Body);
    // The two trail legs run backward from the axle and spread as they near the ground; v makes
    // them longer.
    m.Cylinder({0, -1, 2.5}, {-12.0 - v, -3, 0.4}, 0.6, Body, 4);
    m.Cylinder({0, 1, 2.5}, {-12.0 - v, 3, 0.4}, 0.6, Body, 4);
    if (!aa) m.Box(1.2, 2, -4.5, 4.5, 2, 7, Body);
    const double c = std::cos(elevation), s = std::sin(elevation);
    // Elevation is in radians and lifts the muzzle as it shortens the reach. A howitzer with v = 0
    // has a barrel of 12 at 0.45, so its muzzle is near x = 8.8, z = 8.7. The anti-aircraft form
    // has two thinner barrels side by side and, in place of the shield, a block around the
    // mounting.
    for (double y : aa ? std::vector<double>{-1, 1} : std::vector<double>{0})
        m.Cylinder({-2, y, 3.5}, {-2 + barrel * c, y, 3.5 + barrel * s}, aa ? 0.55 : 0.9, Metal, 6);
    if (aa) m.Box(-3, 1, -2.5, 2.5, 2, 4, Body);
}

void Infantry(Model& m, int v) {
    const double places[5][2] = {{2, 0}, {-6, -7}, {-6, 7}, {-14, 0}, {4, -12}};
    // An odd v adds a fourth soldier behind the first three.
    for (int k = 0; k < 3 + (v % 2); ++k) m.Soldier(places[k][0], places[k][1]);
}

void Cavalry(Model& m, int v) {
    // An odd v adds a second rider, behind and to the left of the first. Each rider is a body, a
    // face and a helmet without legs, starting at z = 7 on the horse's back.
    for (int k = 0; k < 1 + (v % 2); ++k) {
        const double y = k ? 5 : -2, x = k ? -6 : 0;
        m.Horse(x, y);
        m.Box(x - 1.5, x + 0.8, y - 1, y + 1, 7, 10.5, Body);
        m.Box(x - 1, x + 0.6, y - 0.7, y + 0.7, 10.5, 12, Skin);
        m.Box(x - 1.2, x + 0.8, y - 0.9, y + 0.9, 11.8, 12.8, BodyDark);
    }
}

void Wagon(Model& m, int v) {
    m.Wheel(-6, -4, 2.6, 1), m.Wheel(-6, 4, 2.6, 1), m.Wheel(2, -4, 2.6, 1), m.Wheel(2, 4, 2.6, 1);
    m.Box(-9, 5, -3.8, 3.8, 2.6, 5, Wood);
    // Only an odd v has the canvas cover; the others show the open bed.
    if (v % 2) m.SideProfile({{-9, 5}, {5, 5}, {4, 9}, {-8, 9}}, -3.8, 3.8, Canvas_);
    m.Horse(10, 0);
}

void Train(Model& m, int v) {
    // The wheels stand in two groups, one under each vehicle, with the engine in front. v changes
    // only the height of the rear car.
    for (double x : {-14.0, -9.0, -4.0, 4.0, 9.0, 14.0}) m.Wheel(x, -3, 1.6, 1), m.Wheel(x, 3, 1.6, 1);
    m.Box(-17, 0, -3.5, 3.5, 1.6, 3, BodyDark);
    m.Box(-17, -1, -3.5, 3.5, 3, 9 + v * 0.5, Body);
    m.Box(1, 17, -3.5, 3.5, 1.6, 3, BodyDark);
    m.Cylinder({4, 0, 6}, {17, 0, 6}, 3, Body, 8);
    m.Box(1, 5, -3.5, 3.5, 3, 10, Body);
    m.Cylinder({14, 0, 8}, {14, 0, 11.5}, 0.9, Metal, 6);
}

void Aircraft(Model& m, int v, int kind) {
    // kind 0 fighter, 1 bomber, 2 transport.
    const double len = kind == 0 ? 22 + v : kind == 1 ? 32 + 2 * v : 30 + v, span = kind == 0 ? 26 + v : kind == 1 ? 44 + 2 * v : 42;
    // z = 12 lifts the aircraft off the ground, and all its parts are placed relative to it.
    const double z = 12, r = kind == 0 ? 1.8 : 2.6;
    m.Cylinder({-len / 2, 0, z + 0.6}, {len / 2 - 3, 0, z}, r, Body, 8);
    m.Cylinder({len / 2 - 3, 0, z}, {len / 2, 0, z - 0.2}, r * 0.6, Body, 8);
    // The transport carries its wing on top of the fuselage, at 12 + 2.6 - 0.4 = 14.2; the others
    // have it low, at 11.4. The engines use the same wx and wz and so follow the wing.
    const double wx = kind == 2 ? 2 : 0, wz = kind == 2 ? z + r - 0.4 : z - 0.6;
    m.Plan({{wx + 2.5, -span / 2}, {wx + 5, -span / 2}, {wx + 6, 0}, {wx + 5, span / 2}, {wx + 2.5, span / 2}, {wx - 2, 0}}, wz - 0.4, wz + 0.3, Body);
    m.Plan({{-len / 2, -span / 5}, {-len / 2 + 3, -span / 5}, {-len / 2 + 4, 0}, {-len / 2 + 3, span / 5}, {-len / 2, span / 5}}, z, z + 0.5, Body);
    m.SideProfile({{-len / 2, z}, {-len / 2 + 4, z}, {-len / 2 + 1, z + 5}, {-len / 2 - 0.5, z + 5}}, -0.4, 0.4, Body);
    m.Box(len / 2 - 8, len / 2 - 4.5, -r * 0.55, r * 0.55, z + r * 0.6, z + r * 0.6 + 1, Glass);
    // Fighters have no wing engines. A bomber with v of 2 or more has four, and the smaller
    // bombers and the transports have two.
    if (kind >= 1)
        for (double ey : kind == 1 && v >= 2 ? std::vector<double>{-14, -7, 7, 14} : std::vector<double>{-8, 8})
            m.Cylinder({wx, ey, wz - 0.8}, {wx + 6, ey, wz - 0.8}, 1.2, BodyDark, 6);
}

void Helicopter(Model& m, int v) {
    const double z = 9;
    m.Plan({{-5, -2.5}, {5, -2.5}, {8, -1}, {8, 1}, {5, 2.5}, {-5, 2.5}}, z - 3, z + 2, Body);
    m.Box(4.5, 7.5, -2, 2, z - 1, z + 1.5, Glass);
    m.Cylinder({-5, 0, z}, {-18, 0, z + 1.5}, 0.9, Body, 6);
    m.SideProfile({{-18.5, z}, {-16.5, z}, {-17, z + 4}, {-18.5, z + 4}}, -0.3, 0.3, Body);
    m.Box(-1, 1, -1, 1, z + 2, z + 3, Metal);
    // Two crossed bars make a four-bladed rotor, which stays recognisable from all six facings.
    m.Box(-15, 15, -0.7, 0.7, z + 3, z + 3.4, Metal);
    m.Box(-0.7, 0.7, -15, 15, z + 3, z + 3.4, Metal);
    m.Box(-4, 5, -3.4, -2.8, z - 5, z - 4.5, Metal);
    m.Box(-4, 5, 2.8, 3.4, z - 5, z - 4.5, Metal);
    if (v % 2) m.Box(-1, 2, -5, 5, z - 2, z - 1.4, BodyDark);
}

void Ship(Model& m, int v, int kind) {
    // kind 0 small boat, 1 destroyer, 2 cruiser, 3 battleship, 4 carrier, 5 transport.
    const double lens[6] = {26, 48, 58, 66, 70, 56}, beams[6] = {7, 9, 11, 13, 14, 12};
    // kind indexes both tables and must be 0 to 5. v adds length only, so the beam stays fixed for
    // a kind.
    const double len = lens[kind] + 2 * v, beam = beams[kind], h = kind == 0 ? 3 : 4.5;
    const double b = beam / 2;
    m.Plan({{-len / 2, -b * 0.8}, {len / 2 - len * 0.2, -b}, {len / 2, 0}, {len / 2 - len * 0.2, b}, {-len / 2, b * 0.8}}, 0, h, ShipHull);
    // The carrier and the transport finish here with their own upper works and return, so the
    // bridge, funnel and turrets below belong to kinds 0 to 3 alone.
    if (kind == 4) {
        m.Box(-len / 2 - 1, len / 2 - 2, -b - 1.5, b + 1.5, h, h + 1, Deck);
        m.Box(-4, 6, b - 2.5, b + 1, h + 1, h + 7, ShipHull);
        return;
    }
    if (kind == 5) {
        m.Box(-len / 2 + 2, -len / 2 + 12, -b + 1.5, b - 1.5, h, h + 6, ShipHull);
        m.Cylinder({-len / 2 + 8, 0, h + 6}, {-len / 2 + 8, 0, h + 10}, 1.4, BodyDark, 8);
        for (double x : {0.0, len / 4}) m.Box(x - 0.5, x + 0.5, -0.5, 0.5, h, h + 9, Metal);
        m.Box(-len / 2 + 14, len / 2 - 10, -b + 1.5, b - 1.5, h, h + 1.5, Deck);
        return;
    }
    const double bridge = kind == 0 ? 4 : 6 + kind;
    m.Box(-bridge / 2, bridge / 2, -b + 2, b - 2, h, h + 3 + kind, ShipHull);
    m.Box(-bridge / 2 + 1, bridge / 2 - 1, -b + 3, b - 3, h + 3 + kind, h + 5 + kind, ShipHull);
    if (kind >= 1) m.Cylinder({-bridge / 2 - 2.5, 0, h}, {-bridge / 2 - 2.5, 0, h + 5 + kind}, 1.4, BodyDark, 8);
    const int turrets = kind == 0 ? 1 : kind == 1 ? 2 : kind == 2 ? 3 : 4;
    // The order matters, because a ship takes the first few entries: the boat has one turret
    // forward, the destroyer one forward and one aft, the cruiser gains a second forward and the
    // battleship a second aft. The sign of x also decides which way the gun points, so each faces
    // its own end of the ship.
    const double spots[4] = {len * 0.28, -len * 0.3, len * 0.16, -len * 0.18};
    for (int t = 0; t < turrets; ++t) {
        const double x = spots[t], dir = x > 0 ? 1 : -1, size = 1.4 + 0.5 * kind;
        m.Plan({{x - size, -size}, {x + size, -size}, {x + size, size}, {x - size, size}}, h, h + 1.5 + 0.3 * kind, ShipHull);
        m.Cylinder({x, 0, h + 1}, {x + dir * (4 + kind), 0, h + 1.2}, 0.5, Metal, 6);
    }
}

// A command post: a tent, a radio car with its aerial and the headquarters flag.
void Headquarters(Model& m, int v) {
    m.SideProfile({{-9, 0}, {3, 0}, {-3, 8}}, -6, 2, Canvas_);
    // The offset moves the whole car, wheels included, to x = 4, y = 7, clear of the tent. The
    // aerial's base stands on its roof at z = 5.
    WheeledHull(m, 12, 7, 5, 2, Body, 4, 7);
    m.Box(7, 8, 8.5, 9.5, 5, 6, Metal);
    m.Cylinder({7.5, 9, 6}, {7.5, 9, 16}, 0.3, Metal, 4);
    m.Cylinder({-10, -6, 0}, {-10, -6, 17}, 0.7, Metal, 6);
    // The flag is centred on the pole's y of -6 and starts inside the pole's thickness, so no gap
    // shows from any side.
    m.SideProfile({{-9.8, 17}, {-1, 15.4}, {-9.8, 13.2}}, -6.6, -5.4, Flag);
    if (v % 2) m.Soldier(4, -5, false);
}

void Supply(Model& m, int v) {
    for (int k = 0; k < 3 + v % 2; ++k) {
        // Crates fill a row of three, and a fourth, present when v is odd, wraps round to the
        // first x in a second row at y = 4.
        const double x = -6 + 5 * (k % 3), y = k >= 3 ? 4 : -1;
        m.Box(x - 2, x + 2, y - 2, y + 2, 0, 4, Wood);
    }
    m.Box(-4, 0, -1, 3, 4, 8, Wood);
    for (double y : {-6.0, -3.0}) m.Cylinder({8, y, 0}, {8, y, 5}, 1.4, BodyDark, 8);
}

void Fortification(Model& m, int v) {
    m.Plan({{-9, -8}, {7, -8}, {10, 0}, {7, 8}, {-9, 8}}, 0, 4, Deck);
    m.Plan({{-7, -6}, {5, -6}, {7.5, 0}, {5, 6}, {-7, 6}}, 4, 6.5, Deck);
    m.Box(5, 7.6, -3, 3, 2.6, 3.6, BodyDark);
    // The barrel reaches out past the front of the slabs, and v makes it longer.
    m.Cylinder({6, 0, 3.2}, {14.0 + v, 0, 3.8}, 0.8, Metal, 6);
}

void Radar(Model& m, int v) {
    m.Box(-8, 6, -4, 4, 1.5, 6, Body);
    m.Wheel(-5, -4, 1.6, 1), m.Wheel(-5, 4, 1.6, 1), m.Wheel(3, -4, 1.6, 1), m.Wheel(3, 4, 1.6, 1);
    m.Cylinder({0, 0, 6}, {0, 0, 11}, 0.6, Metal, 6);
    // The dish is a thin leaning profile stretched 12 units across, which makes it a broad slab
    // from the front and a narrow one from the side.
    m.SideProfile({{-1, 10}, {1.5, 10}, {2.5, 17 + v}, {0, 18 + v}}, -6, 6, Metal);
}

void EngineerVehicle(Model& m, int v) {
    m.TrackedHull(24, 12, 6, 3);
    m.Box(-4, 4, -3.5, 3.5, 6, 9, Body);
    // The blade stands 1 unit or more ahead of the hull, whose front is at 12, and reaches 1 unit
    // beyond it on each side.
    m.SideProfile({{13, 0.5}, {15, 0.5}, {15.5, 5}, {13.5, 5}}, -7, 7, Metal);
    m.Cylinder({-2, 2, 9}, {-12.0 - 2 * v, 2, 15}, 0.7, Metal, 6);
}

// Builds the model of figure i.
Model Build(int figure) {
    Model m;
    // v depends only on the figure's number and constants, so the size does not change with the
    // order in which figures are drawn.
    const int v = Noise(figure, 1, 211) % 4;
    switch (sheet::FigureClassOf(figure)) {
        case sheet::FigureInfantry: Infantry(m, v); break;
        case sheet::FigureCavalry: Cavalry(m, v); break;
        case sheet::FigureFieldGun: TowedGun(m, v, 14 + 2 * v, 0.1, false); break;
        case sheet::FigureHowitzer: TowedGun(m, v, 12 + v, 0.45, false); break;
        case sheet::FigureAntiAircraftGun: TowedGun(m, v, 11, 1.0, true); break;
        case sheet::FigureRocketLauncher: Truck(m, v, true, false); break;
        case sheet::FigureLightTank: Tank(m, v, 0.8, false, false); break;
        case sheet::FigureMediumTank: Tank(m, v, 0.92, false, false); break;
        case sheet::FigureHeavyTank: Tank(m, v, 1.05, false, false); break;
        case sheet::FigureTankDestroyer: Tank(m, v, 0.95, true, false); break;
        case sheet::FigureSelfPropelledGun: Tank(m, v, 0.95, false, true); break;
        case sheet::FigureArmouredCar:
            WheeledHull(m, 20 + v, 10, 6.5, 2 + v % 2, Body);
            m.Box(-3, 3, -3, 3, 6.5, 9, Body);
            m.Cylinder({2, 0, 7.8}, {10, 0, 7.8}, 0.5, Metal, 6);
            break;
        case sheet::FigureHalftrack:
            m.Box(-11, 2, -5, -3, 0, 3, Track), m.Box(-11, 2, 3, 5, 0, 3, Track);
            m.Wheel(8, -4.2, 2, 1.2), m.Wheel(8, 4.2, 2, 1.2);
            m.SideProfile({{-11, 2}, {8, 2}, {11, 4.5}, {9, 6.5}, {-11, 6.5}}, -4, 4, Body);
            m.Box(-10, 3, -3, 3, 5.8, 6.6, BodyDark);
            break;
        case sheet::FigureTrackedCarrier:
            m.TrackedHull(22 + v, 12, 8, 4);
            m.Box(-2, 3, -2, 2, 8, 9.8, Body);
            m.Cylinder({2, 0, 9}, {8.0 + v, 0, 9}, 0.4, Metal, 6);
            break;
        case sheet::FigureTruck: Truck(m, v, false, false); break;
        case sheet::FigureLightCar:
            WheeledHull(m, 14 + v, 8, 4.5, 2, Body);
            m.Box(2, 2.6, -3.5, 3.5, 4.5, 7, Glass);
            break;
        case sheet::FigureWagon: Wagon(m, v); break;
        case sheet::FigureTrain: Train(m, v); break;
        case sheet::FigureFighter: Aircraft(m, v, 0); break;
        case sheet::FigureBomber: Aircraft(m, v, 1); break;
        case sheet::FigureTransportAircraft: Aircraft(m, v, 2); break;
        case sheet::FigureHelicopter: Helicopter(m, v); break;
        case sheet::FigureSmallBoat: Ship(m, v, 0); break;
        case sheet::FigureDestroyer: Ship(m, v, 1); break;
        case sheet::FigureCruiser: Ship(m, v, 2); break;
        case sheet::FigureBattleship: Ship(m, v, 3); break;
        case sheet::FigureCarrier: Ship(m, v, 4); break;
        case sheet::FigureTransportShip: Ship(m, v, 5); break;
        case sheet::FigureHeadquarters: Headquarters(m, v); break;
        case sheet::FigureSupply: Supply(m, v); break;
        case sheet::FigureFortification: Fortification(m, v); break;
        case sheet::FigureRadar: Radar(m, v); break;
        case sheet::FigureMissileLauncher: Truck(m, v, false, true); break;
        case sheet::FigureEngineerVehicle: EngineerVehicle(m, v); break;
        // An unlisted class still gets a model. An empty one would leave the Extent in FigureFiles
        // at its starting values and make its size meaningless.
        default: Infantry(m, v); break;
    }
    return m;
}

// ---- Projection: the map seen from the south, above; north is up the screen.
constexpr double kGround = 0.5;   // how much the ground's depth shows
constexpr double kUpright = 0.86; // how much height shows
// A step along this direction does not move a point on the screen: Project takes y * 0.5 + z *
// 0.86 off the row, and (-0.86, 0.5) makes that sum zero. Depth measured along it is therefore
// true to the projection, and both follow if the two constants change.
const Vec kToViewer = Unit({0, -kUpright, kGround});
// The light comes from the left, the viewer's side and above. It is fixed to the map, not the
// model, so a figure's shading changes as it turns.
const Vec kToLight = Unit({-0.55, -0.35, 0.78});

// Points are in screen pixels with y downward and the model's origin at 0, 0. A greater depth is
// nearer the viewer.
struct Projected {
    std::vector<std::pair<double, double>> points;
    double depth;
    Role role;
    int shade;  // 0..255
};

// The model turned to hexside k (0 north, clockwise in sixths), projected.
std::vector<Projected> Project(const Model& m, int k) {
    const double a = k * M_PI / 3, s = std::sin(a), c = std::cos(a);
    // Forward maps to (s, c) and left to (-c, s). At k = 0 that is north and west, and at k = 1
    // forward becomes (0.87, 0.5), north-east. It is a pure turn without mirroring, so the outward
    // winding made by Solid still holds.
    auto world = [&](Vec p) { return Vec{p.x * s - p.y * c, p.x * c + p.y * s, p.z}; };
    std::vector<Projected> out;
    for (const Face& f : m.faces) {
        std::vector<Vec> w;
        for (auto& p : f.points) w.push_back(world(p));
        Vec n = Unit(Cross(w[1] - w[0], w[2] - w[0]));
        // Faces turned away from the viewer, or seen exactly edge on, are dropped. The small
        // margin absorbs rounding.
        if (Dot(n, kToViewer) <= 1e-6) continue;
        Projected p;
        double depth = 0;
        for (auto& q : w) {
            p.points.push_back({q.x, -q.y * kGround - q.z * kUpright});
            depth += Dot(q, kToViewer);
        }
        p.depth = depth / double(w.size());
        p.role = f.role;
        const double light = std::max(0.0, Dot(n, kToLight));
        // A face turned from the light keeps 0.42 of its colour, a shade of 107; a light value of
        // 0.5 gives 0.73, or 186. Full light would come to 1.04, and the cap keeps the shade
        // within 255 so that it fits the low byte of the buffer code.
        p.shade = int(std::lround(255 * std::min(1.0, 0.42 + 0.62 * light)));
        // Faces stay light from every side, so that a soldier's head reads at a glance.
        if (f.role == Skin) p.shade = std::max(p.shade, 235);
        out.push_back(std::move(p));
    }
    // Far faces come first, so that FillPolygon paints nearer ones over them. The stable sort
    // leaves equal depths in model order. Depth is a mean over the corners, so large faces that
    // pass through one another are ordered only roughly.
    std::stable_sort(out.begin(), out.end(), [](const Projected& x, const Projected& y) { return x.depth < y.depth; });
    return out;
}

// The starting values are inside out, so the first point replaces all four.
struct Extent {
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
};

// The colours of the roles in a tint.
uint32_t RoleColour(Role r, int tint) {
    // The tint, 0 to 3, indexes this table and sheet::FigureTintLetters alike, so the two orders
    // must agree. Roles built with Mix below shift with the tint; the plain constants stay the
    // same in all four files.
    static const uint32_t bodies[4] = {0x8C908C, 0x70764A, 0xB49C6C, 0xC8AC52};
    const uint32_t body = bodies[tint];
    switch (r) {
        case Body: return body;
        case BodyDark: return Mix(body, 0x181810, 130);
        case Track: return 0x3C3C36;
        case Metal: return Mix(body, 0x2A2C2C, 150);
        case Glass: return 0x5A7488;
        case Skin: return 0xF0CCA4;
        case Wood: return 0x7A5C3C;
        case Canvas_: return Mix(body, 0xD8CCA8, 90);
        case Deck: return Mix(body, 0x8C8C84, 150);
        case ShipHull: return Mix(body, 0x7E8488, 170);
        case Flag: return 0xB8483A;
        default: return body;
    }
}

constexpr int kSupersample = 3;
// Marks a sample no face covers. Codes reach at most 10 * 256 + 255 = 2815, so none can equal it.
// Zero would not do, since it is the code of Body at shade 0.
constexpr uint32_t kEmpty = 0xFFFFFF;

// One figure file per tint.
std::vector<Picture> FigureFiles(int figure) {
    const Model m = Build(figure);
    std::vector<std::vector<Projected>> frames;
    Extent e;
    for (int k = 0; k < sheet::FigureFrames; ++k) {
        frames.push_back(Project(m, k));
        for (auto& f : frames.back())
            for (auto& p : f.points) {
                e.left = std::min(e.left, p.first), e.right = std::max(e.right, p.first);
                e.top = std::min(e.top, p.second), e.bottom = std::max(e.bottom, p.second);
            }
    }
    // Every frame has the same size and the model's ground centre at the same place, with a
    // pixel of room for the outline.
    const double half = std::max(-e.left, e.right);
    // If the sides reach 20.3 the width is 41 + 4 = 45. Widths stop at 150.
    const int w = std::min(150, int(std::ceil(2 * half)) + 4), h = int(std::ceil(e.bottom - e.top)) + 4;
    const double ox = w / 2.0, oy = -e.top + 2;
    // Colour roles and shades at the supersampled size, per frame: role * 256 + shade.
    std::vector<Image> buffers;
    for (int k = 0; k < sheet::FigureFrames; ++k) {
        Image hi(w * kSupersample, h * kSupersample, kEmpty);
        for (auto& f : frames[size_t(k)]) {
            std::vector<std::pair<double, double>> pts;
            // The shift into the frame comes before the scaling, so both w and the offsets stay in
            // final pixels.
            for (auto& p : f.points) pts.push_back({(p.first + ox) * kSupersample, (p.second + oy) * kSupersample});
            hi.FillPolygon(pts, uint32_t(f.role) * 256u + uint32_t(f.shade));
        }
        buffers.push_back(std::move(hi));
    }
    std::vector<Picture> out;
    // The tints reuse the six buffers, so geometry, sorting and filling are done once and only the
    // colours are worked out four times.
    for (int tint = 0; tint < 4; ++tint) {
        Image im(w * sheet::FigureFrames, h);
        for (int k = 0; k < sheet::FigureFrames; ++k) {
            const Image& hi = buffers[size_t(k)];
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    int covered = 0, r = 0, g = 0, b = 0;
                    for (int v = 0; v < kSupersample; ++v)
                        for (int u = 0; u < kSupersample; ++u) {
                            uint32_t code = hi.Get(x * kSupersample + u, y * kSupersample + v);
                            // Empty samples are left out of the average, so the buffer's
                            // background never lightens the figure's edges.
                            if (code == kEmpty) continue;
                            uint32_t base = RoleColour(Role(code / 256), tint);
                            int shade = int(code % 256);
                            ++covered;
                            // Each sample is shaded on its own before averaging: a red of 140 at
                            // shade 186 gives 102.
                            r += Red(base) * shade / 255, g += Green(base) * shade / 255, b += Blue(base) * shade / 255;
                        }
                    // A pixel is painted when at least five of its nine samples are covered, and
                    // is otherwise left clear. This also means covered is never zero in the
                    // divisions.
                    if (2 * covered >= kSupersample * kSupersample)
                        im.Set(k * w + x, y, Opaque(Rgb(r / covered, g / covered, b / covered)));
                }
            // Runs once per frame, after all its pixels are set, and is given that frame's
            // rectangle because the neighbouring frames share the image.
            OutlineShape(im, k * w, 0, w, h, 0x161614);
        }
        Picture p;
        p.name = std::string(sheet::FigureNames[figure]) + sheet::FigureTintLetters[tint];
        p.family = std::string("figures_") + sheet::FigureTintLetters[tint];
        p.image = std::move(im);
        out.push_back(std::move(p));
    }
    return out;
}

}  // namespace

// Gives access to one figure's four pictures without drawing the rest. It does not look for
// repeated names; MakeFigures does that.
std::vector<Picture> MakeFigureFiles(int figure) { return FigureFiles(figure); }

// The figure names repeat three numbers (i00008, i07008, i07009): a repeated name is one file,
// drawn for its first entry.
std::vector<Picture> MakeFigures() {
    std::vector<Picture> out;
    std::vector<std::string> done;
    for (int i = 0; i < sheet::FigureCount; ++i) {
        const std::string name = sheet::FigureNames[i];
        // The name is checked before any drawing, so a repeat costs only the search. Without it
        // two sets of pictures would carry the same names.
        if (std::find(done.begin(), done.end(), name) != done.end()) continue;
        done.push_back(name);
        for (Picture& p : FigureFiles(i)) out.push_back(std::move(p));
    }
    return out;
}

}  // namespace art

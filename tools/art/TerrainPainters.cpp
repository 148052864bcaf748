// The painters of the terrain tile sets.
#include "tools/art/TerrainPainters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>

#include "tools/art/TerrainObjects.h"
#include "tools/art/TerrainPalette.h"

namespace art::terrainpainters {
namespace {

using namespace hexcell;
using namespace terrainobjects;
namespace mc = mapcolour;

// The mean of the two view scales, for lengths that have no direction of their own, such as line
// widths and distances. Multiplying by it turns large 2-D pixels into view pixels; dividing goes
// back.
double Flat(const HexGeometry& g) { return (g.sx + g.sy) / 2; }
Vec PixelCentre(int px, int py) { return {px + 0.5, py + 0.5}; }
// Floor rather than a cast to int, so negative input still gives 0 up to 1: -0.25 yields 0.75.
// Patterns built on it run on evenly through zero instead of mirroring there.
double Fraction(double v) { return v - std::floor(v); }

// ---------------------------------------------------------------------------------------------
// Area layers: a ground the layer lays down where it covers the hex, and objects on it.

using Floor = std::function<uint32_t(const HexGeometry&, Vec p, int px, int py, double depth)>;
using ExtentOf = std::function<ObjectExtent(const HexGeometry&, const Scattered&)>;
using DrawObject = std::function<void(Cell&, const Scattered&, const Shape&)>;

// What one area layer looks like. AreaPainter copies it into the painter it returns, so whatever
// the functions in here capture must stay valid as long as that painter; the looks below capture
// by value or through shared pointers for that reason.
struct AreaLook {
    double depth = 4.5, wander = 2.5;  // the band along unlinked sides, large 2-D pixels
    uint32_t seed = 1;
    // May stay empty, and then only objects are drawn. Returning Transparent for a pixel leaves
    // whatever the cell already holds there.
    Floor floor;
    // The floor looks at the depth only this near the edge of the covered part; deeper in, it
    // is the same in every cell and drawn once.
    double floorDepthReach = 0;
    // Above 0 it makes AreaPainter call both extent and object, so the two have to be set along
    // with it.
    double spacing = 0;  // of the objects; 0 for none
    // Must cover whatever object draws for the same Scattered, because it sets the size of the
    // sprite canvas as well as guiding the scatter and the choice of objects for a cell.
    ExtentOf extent;
    // Called once for each scattered object while the painter is being made, on a small canvas and
    // with the position relative to that canvas, not to the hex.
    DrawObject object;
    // Drawn last on the palette icon cell (rocky draws it over its own whole-hex cells).
    std::function<void(Cell&)> icon;
};

// What an area painter works out once per view size: the distance of every pixel from each
// side's band, the floor deep inside, and each object drawn on a canvas of its own.
using SideBands = std::array<std::vector<double>, Sides>;

// The ragged bands of one depth and wander, shared by every layer that uses them: the band's
// wobble belongs to the side, not to the layer.
std::shared_ptr<const SideBands> BandsFor(const HexGeometry& g, double depth, double wander) {
    // Keyed by the geometry's address, not its contents, and entries are never dropped. A geometry
    // must therefore stay unchanged at its address for as long as painters are made for it.
    static std::map<std::tuple<const HexGeometry*, double, double>, std::shared_ptr<const SideBands>> cache;
    auto key = std::make_tuple(&g, depth, wander);
    auto found = cache.find(key);
    if (found != cache.end()) return found->second;
    auto bands = std::make_shared<SideBands>();
    Shape none;
    none.kind = Shape::Isolated;
    AreaRegion region(g, none, depth, wander, 0);
    const size_t n = size_t(g.width) * size_t(g.height);
    // One array per side, laid out row by row, so pixel (px, py) sits at py * width + px. The
    // painting loops below walk the same order with a single running index.
    for (int k = 0; k < Sides; ++k) {
        (*bands)[size_t(k)].assign(n, 1e9);
        for (int py = 0; py < g.height; ++py)
            for (int px = 0; px < g.width; ++px)
                (*bands)[size_t(k)][size_t(py) * size_t(g.width) + size_t(px)] = region.SideDepth(k, PixelCentre(px, py));
    }
    return cache.emplace(key, bands).first->second;
}

// Held through a shared pointer, so copies of a painter use the same data. The arrays objects,
// sprites and spriteCorner run in parallel: index k means the same object in all three.
struct AreaCache {
    std::shared_ptr<const SideBands> bands;
    std::vector<uint32_t> floor;
    std::vector<Scattered> objects;
    std::vector<Image> sprites;
    std::vector<Vec> spriteCorner;  // where each sprite's top-left pixel lies, by object
    std::function<ObjectExtent(const Scattered&)> extent;
};

// Works in two stages. The costly part (bands, deep floor, sprites) runs here once; the returned
// function then only picks floor pixels and pastes sprites for each cell. It keeps a reference to
// g, so the geometry has to outlive the painter.
Painter AreaPainter(const HexGeometry& g, const AreaLook& look) {
    auto cache = std::make_shared<AreaCache>();
    const size_t n = size_t(g.width) * size_t(g.height);
    cache->bands = BandsFor(g, look.depth, look.wander);
    if (look.floor) {
        // The floor as it looks far from any edge, which is what the depth of 1e9 stands for.
        // Pixels outside the hex stay Transparent and the floor function is not called for them.
        cache->floor.assign(n, Transparent);
        for (int py = 0; py < g.height; ++py)
            for (int px = 0; px < g.width; ++px)
                if (g.Inside(px, py)) cache->floor[size_t(py) * size_t(g.width) + size_t(px)] = look.floor(g, PixelCentre(px, py), px, py, 1e9);
    }
    if (look.spacing > 0) {
        // Binds the geometry, so the scatter here and the choice of objects in the painter measure
        // objects in the same way.
        cache->extent = [&g, of = look.extent](const Scattered& o) { return of(g, o); };
        cache->objects = ScatterObjects(g, look.spacing, look.seed, cache->extent);
        Shape whole;
        whole.kind = Shape::Whole;
        for (const Scattered& o : cache->objects) {
            ObjectExtent e = cache->extent(o);
            // The canvas starts a whole pixel before the object and ends at least one after it.
            // With x 10.3 and 2.5 to each side the object spans 7.8 to 12.8; the corner is 7 - 1 =
            // 6 and the width 13 + 2 - 6 = 9, so columns 6 to 14 are there.
            Vec corner{std::floor(o.at.x - e.left) - 1, std::floor(o.at.y - e.up) - 1};
            int w = int(std::ceil(o.at.x + e.right)) + 2 - int(corner.x), h = int(std::ceil(o.at.y + e.down)) + 2 - int(corner.y);
            Cell canvas(g, w, h);
            Scattered local = o;
            // The corner is a whole number of pixels, so the object keeps its fractional position
            // and gets the same pixels it would get if drawn straight into the hex.
            local.at = o.at - corner;
            look.object(canvas, local, whole);
            // An image is stored even when the object function chose to draw nothing, which keeps
            // the index in step with objects and spriteCorner.
            cache->sprites.push_back(std::move(canvas.image));
            cache->spriteCorner.push_back(corner);
        }
    }
    // Both numbers are ignored, so a cell of an area layer depends on its shape alone.
    return [&g, look, cache](Cell& cell, const Shape& s, int, int) {
        // A look with an icon function gets nothing else on the icon cell: the return skips both
        // floor and objects. Without one, the icon cell is painted like any other shape.
        if (s.kind == Shape::Icon && look.icon) {
            look.icon(cell);
            return;
        }
        // The layer ends at a side the shape does not link, so only those sides cut their ragged
        // band out of the floor.
        std::array<bool, Sides> open{};
        for (int k = 0; k < Sides; ++k) open[size_t(k)] = !s.Has(k);
        if (look.floor) {
            // Packs the bands of the open sides together so that the pixel loop visits no others.
            // With no open side, d stays at 1e9 and the floor fills the whole hex.
            const double* band[Sides];
            int openCount = 0;
            for (int k = 0; k < Sides; ++k)
                if (open[size_t(k)]) band[openCount++] = (*cache->bands)[size_t(k)].data();
            const uint8_t* inside = g.inside.data();
            const uint32_t* floor = cache->floor.data();
            size_t i = 0;
            for (int py = 0; py < g.height; ++py)
                for (int px = 0; px < g.width; ++px, ++i) {
                    if (!inside[i]) continue;
                    double d = 1e9;
                    for (int k = 0; k < openCount; ++k)
                        if (band[k][i] < d) d = band[k][i];
                    // A negative depth lies inside the band, beyond the ragged edge of the cover,
                    // so the ground below stays visible there.
                    if (d < 0) continue;
                    // Only pixels near the edge pay for a call to the floor function. With a reach
                    // of 5, a pixel at depth 3 is worked out afresh and one at depth 6 is copied.
                    // With a reach of 0 everything is copied, since d is not negative here. A
                    // floor that uses its depth beyond the reach would show a seam at that
                    // distance.
                    uint32_t c = d < look.floorDepthReach ? look.floor(g, PixelCentre(px, py), px, py, d) : floor[i];
                    if (c != Transparent) cell.Put(i, c);
                }
        }
        // Objects come after the floor so that they stand on it. They are pasted whole, and the
        // region made from this cell's shape decides which of them appear.
        if (!cache->objects.empty()) {
            AreaRegion region(g, s, look.depth, look.wander, 0);
            for (const Scattered& o : ObjectsForCell(g, s, cache->objects, region, cache->extent)) {
                // Finds the sprite by the object's id, as the list for the cell has its own order
                // and length. The search has no end test: it relies on the ids coming from
                // cache->objects, which is the list handed in above.
                size_t k = 0;
                while (cache->objects[k].id != o.id) ++k;
                // How far the returned object lies from the one the sprite was drawn for; zero
                // when it is the same place. The sprite is moved by that much and rounded once,
                // after the sum, because pasting works in whole pixels.
                Vec shift = o.at - cache->objects[k].at;
                cell.Paste(cache->sprites[k], int(std::lround(cache->spriteCorner[k].x + shift.x)),
                           int(std::lround(cache->spriteCorner[k].y + shift.y)));
            }
        }
    };
}

// A ground of one colour with a slow tone that repeats with the map and a grain.
Floor TonedFloor(const HexGeometry& g, uint32_t base, uint32_t toward, uint32_t seed, int grain) {
    // Shared rather than owned by the function below, because copying a std::function copies what
    // it captures. The field belongs to this geometry, so the floor must be used with the same
    // one.
    auto field = std::make_shared<PeriodicField>(g, seed, 7, 3);
    return [field, base, toward, seed, grain](const HexGeometry&, Vec p, int px, int py, double) {
        double f = field->At(p);
        // The field moves the colour smoothly: -1 gives an amount of 0, 0 gives 55 and 1 gives
        // 110. The clamp holds values outside that range at the ends.
        uint32_t c = Mix(base, toward, int(std::clamp(f * 0.5 + 0.5, 0.0, 1.0) * 110));
        return Grain(c, px, py, seed, grain);
    };
}

// Trees ------------------------------------------------------------------------------------------

AreaLook ForestLook(uint32_t seed, TreeLook tree, double spacing, double mixedConifers, uint32_t floorColour) {
    AreaLook look;
    look.seed = seed;
    look.depth = 4.0;
    look.wander = 2.5;
    look.spacing = spacing;
    // Whether a tree becomes a conifer is only settled when it is drawn, so the extent takes the
    // larger of both forms on each side. Using one form alone could clip the other on its canvas.
    look.extent = [tree](const HexGeometry& g, const Scattered& o) {
        TreeLook t = tree;
        t.conifer = true;
        ObjectExtent a = TreeExtent(g, o.size, t);
        t.conifer = false;
        ObjectExtent b = TreeExtent(g, o.size, t);
        return ObjectExtent{std::max(a.left, b.left), std::max(a.right, b.right), std::max(a.up, b.up), std::max(a.down, b.down)};
    };
    look.object = [tree, mixedConifers](Cell& c, const Scattered& o, const Shape&) {
        TreeLook t = tree;
        // The object's own random number decides, so a tree is the same in every cell that shows
        // it. A value of 0.05 turns conifer in both Forest (0.12) and LightWoods (0.3), a value of
        // 0.2 only in LightWoods. The radius stays that of the look.
        if (o.random < mixedConifers) {
            t.conifer = true;
            t.base = mc::Conifer;
            t.dark = mc::ConiferDark;
            t.light = mc::ConiferLight;
        }
        DrawTree(c, o.at, o.size, o.random, t);
    };
    // Left unset for a transparent colour, which makes AreaPainter skip the floor pass and lets
    // the ground below show between the trees.
    if (floorColour != Transparent)
        look.floor = [floorColour, seed](const HexGeometry&, Vec, int px, int py, double) { return Grain(floorColour, px, py, seed, 4); };
    return look;
}

Painter EvergreenForest(const HexGeometry& g) {
    return AreaPainter(g, ForestLook(26, {mc::ConiferDark, mc::Conifer, mc::ConiferLight, 3.0, true}, 5.6, 0, Transparent));
}
Painter Forest(const HexGeometry& g) {
    return AreaPainter(g, ForestLook(27, {mc::BroadleafDark, mc::Broadleaf, mc::BroadleafLight, 3.3, false}, 6.0, 0.12, Transparent));
}
Painter LightWoods(const HexGeometry& g) {
    return AreaPainter(g, ForestLook(28, {mc::WoodsDark, mc::Woods, mc::WoodsLight, 2.7, false}, 8.6, 0.3, Transparent));
}
// The only forest here with a floor of its own, so no other ground shows through between its
// crowns.
Painter Jungle(const HexGeometry& g) {
    return AreaPainter(g, ForestLook(29, {mc::JungleDark, mc::Jungle, mc::JungleLight, 3.7, false}, 5.4, 0, mc::JungleDark));
}

// Relief ------------------------------------------------------------------------------------------

// Relief: a height field that repeats with the map, lit from the north-west, with a few
// contour lines; it fades into the ground below near the sides where the relief ends.
struct ReliefLook {
    // The colour fade is what the relief starts from at its edge, and callers pass the base of the
    // next lower ground: Open for hills, Hill for mountains, Mountain for alpine.
    uint32_t base, light, shadow, line, fade;
    int waves;         // the largest wave number of the height field: how busy the relief is
    bool ridged;       // sharp crests instead of rounded ones
    double strength;   // how hard the light falls
    double contours;   // lines per unit of height (0: none)
    double snowline;   // height above which snow lies (above 1: none)
};

Floor ReliefFloor(const HexGeometry& g, uint32_t seed, ReliefLook r) {
    // Height and slope of every pixel, worked out once.
    struct Slopes {
        // Height and its change per large 2-D pixel along x and y, indexed like the other pixel
        // arrays. Pixels outside the hex keep 0.
        std::vector<double> h, hx, hy;
    };
    auto s = std::make_shared<Slopes>();
    // Needed only while the arrays are filled. The function returned below reads the stored
    // slopes, so it must not capture this local field.
    const PeriodicField field(g, seed, 10, r.waves);
    auto height = [&](Vec q) {
        double f = field.At(q);
        // Folding the field at zero turns its zero lines into sharp crests: 0 gives 0.8, 0.5 or
        // -0.5 gives 0, and 1 or -1 gives -0.8.
        return r.ridged ? 0.8 - 1.6 * std::fabs(f) : f;
    };
    const size_t n = size_t(g.width) * size_t(g.height);
    s->h.assign(n, 0);
    s->hx.assign(n, 0);
    s->hy.assign(n, 0);
    for (int py = 0; py < g.height; ++py)
        for (int px = 0; px < g.width; ++px) {
            if (!g.Inside(px, py)) continue;
            size_t i = size_t(py) * size_t(g.width) + size_t(px);
            Vec p = PixelCentre(px, py);
            s->h[i] = height(p);
            // The difference is taken one large 2-D pixel to each side and halved. As the step
            // grows with the view scale, the same strength gives about the same shading at every
            // size.
            s->hx[i] = (height({p.x + g.sx, p.y}) - height({p.x - g.sx, p.y})) / 2;
            s->hy[i] = (height({p.x, p.y + g.sy}) - height({p.x, p.y - g.sy})) / 2;
        }
    return [s, r, seed](const HexGeometry& g, Vec, int px, int py, double depth) {
        size_t i = size_t(py) * size_t(g.width) + size_t(px);
        double hx = s->hx[i], hy = s->hy[i], h = s->h[i];
        // Grows from 0 at the edge to 1 at depth 5, and from there on the depth no longer matters.
        // This is why the callers set floorDepthReach to 5; a longer ramp needs a larger reach
        // there, or the precomputed floor would meet it with a step.
        double ramp = std::clamp(depth / 5.0, 0.0, 1.0);
        // The ramp scales the slope too, so the relief flattens as it fades. With strength 7 and
        // slopes adding up to -0.1 the shade is 0.7 deep inside and 0.35 at half the ramp.
        double shade = std::clamp(-(hx + hy) * r.strength * ramp, -1.0, 1.0);
        uint32_t c = Mix(r.fade, r.base, int(ramp * 255));
        // Snow replaces the blended ground before the light is applied, so it is shaded like the
        // rest. The ramp test keeps it more than 3 large 2-D pixels away from the edge.
        if (h > r.snowline && ramp > 0.6) c = shade > -0.2 ? mc::Snowcap : mc::SnowcapShade;
        c = shade > 0 ? Mix(c, r.light, int(shade * 220)) : Mix(c, r.shadow, int(-shade * 220));
        // Contours wait for the full ramp, so they stop where the relief starts to fade instead of
        // running into the ground below.
        if (r.contours > 0 && ramp >= 1) {
            // How many contour steps the ground climbs in one large 2-D pixel. Comparing against
            // 0.55 of it keeps a line about equally wide on steep and gentle ground, and the
            // minimum of 0.015 keeps it from vanishing on the flat. At 1.7 lines per unit, a
            // height of 0.3 gives 1.01, whose fraction 0.01 lies on a line.
            double slope = std::sqrt(hx * hx + hy * hy) * r.contours;
            if (Fraction(h * r.contours + 0.5) < std::max(slope * 0.55, 0.015)) c = Mix(c, r.line, 150);
        }
        return Grain(c, px, py, seed, 3);
    };
}

Painter Hills(const HexGeometry& g) {
    AreaLook look;
    look.seed = 5;
    look.depth = 3.0;
    // Has to match the length of the ramp in ReliefFloor; the same goes for Mountains and Alpine.
    look.floorDepthReach = 5;
    look.floor = ReliefFloor(g, 5, {mc::Hill, mc::HillLight, mc::HillShadow, mc::HillLine, mc::Open, 2, false, 7.0, 1.7, 2.0});
    // Standing mounds appear only in the oblique views. Elsewhere the spacing stays 0 and the
    // shaded floor alone shows the hills.
    if (g.oblique) {
        MoundLook mound{mc::Hill, mc::HillLight, mc::HillShadow, mc::HillLine, 6.0, 4.0};
        look.spacing = 14;
        look.extent = [mound](const HexGeometry& g, const Scattered& o) { return MoundExtent(g, o.size, mound); };
        look.object = [mound](Cell& c, const Scattered& o, const Shape&) { DrawMound(c, o.at, o.size, o.random, mound); };
    }
    return AreaPainter(g, look);
}

Painter Mountains(const HexGeometry& g) {
    AreaLook look;
    look.seed = 6;
    look.depth = 3.0;
    look.floorDepthReach = 5;
    // The snowline of 2.0 is out of reach, since ridged heights go no higher than 0.8. The contour
    // count of 0 turns the lines off.
    look.floor = ReliefFloor(g, 6, {mc::Mountain, mc::MountainLight, mc::MountainShadow, mc::MountainLine, mc::Hill, 4, true, 4.5, 0, 2.0});
    PeakLook peak{mc::MountainLight, mc::MountainShadow, mc::MountainLine, 6.0, 8.5, false};
    look.spacing = g.oblique ? 11.5 : 14;
    look.extent = [peak](const HexGeometry& g, const Scattered& o) { return PeakExtent(g, o.size, peak); };
    look.object = [peak](Cell& c, const Scattered& o, const Shape&) { DrawPeak(c, o.at, o.size, o.random, peak); };
    return AreaPainter(g, look);
}

Painter Alpine(const HexGeometry& g) {
    AreaLook look;
    look.seed = 7;
    look.depth = 3.0;
    look.floorDepthReach = 5;
    // A snowline of 0.45 on ridged heights means snow wherever the field lies within about 0.22 of
    // zero, that is along the crests: 0.8 - 1.6 * 0.22 is just under 0.45.
    look.floor = ReliefFloor(g, 7, {mc::Alpine, mc::AlpineLight, mc::AlpineShadow, mc::AlpineLine, mc::Mountain, 4, true, 5.5, 0, 0.45});
    PeakLook peak{mc::AlpinePeak, mc::AlpineShadow, mc::AlpineLine, 7.0, 12.0, true};
    look.spacing = g.oblique ? 11 : 13;
    look.extent = [peak](const HexGeometry& g, const Scattered& o) { return PeakExtent(g, o.size, peak); };
    look.object = [peak](Cell& c, const Scattered& o, const Shape&) { DrawPeak(c, o.at, o.size, o.random, peak); };
    return AreaPainter(g, look);
}

Painter Rocky(const HexGeometry& g) {
    AreaLook look;
    look.seed = 18;
    look.depth = 3.0;
    // No floor is set, so the stones lie directly on whatever ground was painted before.
    look.spacing = 4.6;
    look.extent = [](const HexGeometry& g, const Scattered& o) { return StoneExtent(g, o.size, 2.0); };
    look.object = [](Cell& c, const Scattered& o, const Shape&) {
        // Leaves an empty sprite, which makes gaps in the otherwise even scatter.
        if (o.random < 0.15) return;
        DrawStone(c, o.at, o.size, o.random, o.random > 0.85 ? 2.6 : 1.8);
    };
    // Drawn over the whole-hex cells too: a few boulders only.
    look.icon = [](Cell& c) {
        const HexGeometry& g = c.geometry;
        // Offsets from the centre, taken as fractions of 60 percent of the cell's width and
        // height, so the boulders spread the same way at each view size.
        const Vec spots[4] = {{-0.3, -0.2}, {0.25, -0.3}, {0.05, 0.3}, {-0.35, 0.35}};
        for (int i = 0; i < 4; ++i) {
            Vec at{g.centre.x + spots[i].x * g.width * 0.6, g.centre.y + spots[i].y * g.height * 0.6};
            // Fixed random values of 0.1, 0.3, 0.5 and 0.7 give four different stones that come
            // out the same every time.
            DrawStone(c, at, 1.0, 0.2 * i + 0.1, 2.8);
        }
    };
    return AreaPainter(g, look);
}

// Dry ground ------------------------------------------------------------------------------------

Painter Arid(const HexGeometry& g) {
    AreaLook look;
    look.seed = 1;
    Floor tone = TonedFloor(g, mc::Arid, mc::AridDark, 1, 4);
    look.floor = [tone](const HexGeometry& g, Vec p, int px, int py, double d) {
        // Specks are decided before the tone, so they keep their plain dark colour without tone or
        // grain.
        if (Noise(px, py, 101) < 7) return mc::AridDark;
        return tone(g, p, px, py, d);
    };
    return AreaPainter(g, look);
}

Painter Sand(const HexGeometry& g) {
    AreaLook look;
    look.seed = 2;
    Floor tone = TonedFloor(g, mc::Sand, mc::SandLight, 2, 3);
    look.floor = [tone](const HexGeometry& g, Vec p, int px, int py, double d) {
        int n = Noise(px, py, 102);
        // A higher threshold than in Arid, so the dark grains lie denser.
        if (n < 26) return mc::SandDark;
        return tone(g, p, px, py, d);
    };
    return AreaPainter(g, look);
}

Painter Dunes(const HexGeometry& g) {
    AreaLook look;
    look.seed = 3;
    auto warp = std::make_shared<PeriodicField>(g, 303, 5, 2);
    // Ripples across the hex, on a wave of the map's lattice so that they run on.
    const double step = g.lattice2.x, h = g.lattice1.y;
    // For lattice vectors (0, h) and (step, h / 2) these are the reciprocal pair: each gives 1
    // with its own vector and 0 with the other. Whole-number mixes of them therefore make whole
    // turns over any lattice step, so the factors 3 and 1 below may change only to other whole
    // numbers if the ripples are to meet from hex to hex.
    const Vec b1{-1.0 / (2 * step), 1.0 / h}, b2{1.0 / step, 0};
    const Vec k = (b1 * 3.0 + b2 * 1.0) * (2 * Pi);
    look.floor = [warp, k](const HexGeometry&, Vec p, int px, int py, double) {
        // The warp bends the straight wave fronts. It repeats with the map as well, so it does not
        // spoil the match at the hex sides.
        double s = std::sin(Dot(k, p) + warp->At(p) * 1.6);
        uint32_t c = mc::Dune;
        // Light goes on the top of each wave. Shadow takes only the range from -0.85 to -0.55,
        // which the sine passes on the way down and again on the way up, so each trough gets two
        // thin dark lines with plain dune between them.
        if (s > 0.72) c = mc::DuneLight;
        else if (s < -0.55 && s > -0.85) c = mc::DuneShadow;
        return Grain(c, px, py, 103, 3);
    };
    return AreaPainter(g, look);
}

Painter Badlands(const HexGeometry& g) {
    AreaLook look;
    look.seed = 4;
    auto field = std::make_shared<PeriodicField>(g, 404, 9, 4);
    look.floor = [field](const HexGeometry& g, Vec p, int px, int py, double) {
        double f = field->At(p);
        // The field changes less per pixel in larger views, so dividing by the scale keeps the
        // cracks about equally thick in view pixels. Marsh rims and frost lines use the same
        // trick.
        double width = 0.09 / Flat(g);
        uint32_t c = mc::Badlands;
        // Cracks follow two levels of the field: 0, and 0.9, where the second one closes off the
        // upper edge of the light areas that start at 0.45. The crack test comes first so that it
        // wins over the light colour.
        if (std::fabs(f) < width || std::fabs(f - 0.9) < width * 0.8) c = mc::BadlandsDark;
        else if (f > 0.45 && f < 0.9) c = mc::BadlandsLight;
        return Grain(c, px, py, 104, 4);
    };
    return AreaPainter(g, look);
}

// Wet ground ------------------------------------------------------------------------------------

AreaLook MarshLook(const HexGeometry& g, uint32_t seed, double poolLevel, uint32_t pool, double reedSpacing) {
    AreaLook look;
    look.seed = seed;
    look.depth = 3.5;
    auto field = std::make_shared<PeriodicField>(g, seed * 11, 8, 4);
    look.floor = [field, poolLevel, pool](const HexGeometry& g, Vec p, int px, int py, double) {
        double f = field->At(p);
        // Three steps by height of the field. At scale 1 with a pool level of 0.3, a value of 0.4
        // is open pool, 0.35 its dark rim and 0.2 marsh ground. The rim is narrowed by the scale
        // so that it stays a thin line.
        if (f > poolLevel + 0.08 / Flat(g)) return Grain(pool, px, py, 105, 2);
        if (f > poolLevel) return mc::MarshPoolDark;
        return Grain(mc::MarshGround, px, py, 106, 4);
    };
    look.spacing = reedSpacing;
    look.extent = [](const HexGeometry& g, const Scattered& o) { return ReedsExtent(g, o.size); };
    look.object = [field, poolLevel](Cell& c, const Scattered& o, const Shape&) {
        if (field->At(o.at) > poolLevel - 0.05) return;
        DrawReeds(c, o.at, o.size, o.random, mc::MarshReed);
    };
    return look;
}
Painter Marsh(const HexGeometry& g) { return AreaPainter(g, MarshLook(g, 8, 0.3, mc::MarshPool, 5.5)); }
// The lower pool level turns far more of the field into water: at scale 1 a field value of 0 is
// ground in Marsh and pool here.
Painter FloodedMarsh(const HexGeometry& g) { return AreaPainter(g, MarshLook(g, 9, -0.35, mc::FloodPool, 6.5)); }

// Fields: a patchwork that repeats with the map ---------------------------------------------------

struct FieldPatch {
    Vec at;
    uint32_t colour;
    // In radians, over half a turn only, since furrows turned by a full half look the same again.
    double furrowAngle;
};

// Divides the plane among scattered centres: each point belongs to the nearest one. The search
// runs through all centres for each point, which is affordable because the floor is worked out
// once per view size and not per cell.
class Patchwork {
  public:
    Patchwork(const HexGeometry& g, uint32_t seed, double spacing) {
        // The centres are not drawn, so they take up no room in the scatter.
        auto none = [](const Scattered&) { return ObjectExtent{0, 0, 0, 0}; };
        const uint32_t colours[4] = {mc::FieldA, mc::FieldB, mc::FieldC, mc::FieldD};
        for (const Scattered& o : ScatterObjects(g, spacing, seed, none)) {
            FieldPatch f{o.at, colours[o.id % 4], Pi * o.random};
            // Each centre is repeated one lattice step away in all directions, nine in total, with
            // the same colour and furrow angle. Points near the hex side then find the patch that
            // continues from the neighbour, and the patchwork joins up.
            for (int j = -1; j <= 1; ++j)
                for (int i = -1; i <= 1; ++i) {
                    FieldPatch m = f;
                    m.at = o.at + g.lattice1 * double(j) + g.lattice2 * double(i);
                    patches_.push_back(m);
                }
        }
    }
    // The patch a point lies in and how far it is from the patch's edge.
    const FieldPatch& Nearest(Vec p, double& margin) const {
        double best = 1e18, second = 1e18;
        // Takes for granted that the scatter gave at least one centre; with none there would be no
        // element to point at.
        const FieldPatch* found = &patches_[0];
        for (const FieldPatch& f : patches_) {
            double d = Length(p - f.at);
            if (d < best) {
                // The former nearest becomes the second nearest. Forgetting this step would leave
                // the second distance, and with it the margin, too large.
                second = best;
                best = d;
                found = &f;
            } else if (d < second) {
                second = d;
            }
        }
        // Half the difference of the two distances is zero on the border between patches. With
        // centres 10 apart and a point 3 from one on the line between them it gives (7 - 3) / 2 =
        // 2, the true distance to the border; off that line it is never more than the true one.
        margin = (second - best) / 2;
        return *found;
    }

  private:
    std::vector<FieldPatch> patches_;
};

AreaLook FieldsLook(const HexGeometry& g, uint32_t seed, double spacing, bool hedges) {
    AreaLook look;
    look.seed = seed;
    look.depth = 3.5;
    auto patches = std::make_shared<Patchwork>(g, seed, spacing);
    look.floor = [patches, hedges](const HexGeometry& g, Vec p, int px, int py, double) {
        // Undoes the view scale, so the furrows keep their spacing and are foreshortened together
        // with the ground in the oblique views.
        Vec even{p.x / g.sx, p.y / g.sy};
        double margin;
        const FieldPatch& f = patches->Nearest(p, margin);
        margin /= Flat(g);
        // The margin counts from both sides of a border, so a hedge comes out about 1.8 large 2-D
        // pixels wide and the plain furrow between fields about 0.9.
        if (hedges && margin < 0.9) return Grain(mc::Hedge, px, py, 107, 5);
        if (!hedges && margin < 0.45) return mc::Furrow;
        double across = even.x * std::cos(f.furrowAngle) + even.y * std::sin(f.furrowAngle);
        uint32_t c = f.colour;
        // A stripe every 2.2 large 2-D pixels, dark for about a third of it. At scales of 0.7 or
        // less a whole period would be about one and a half view pixels, too fine to draw, so the
        // field stays plain.
        if (Flat(g) > 0.7 && Fraction(across / 2.2) < 0.34) c = Mix(c, mc::Furrow, 120);
        return Grain(c, px, py, 108, 3);
    };
    if (hedges) {
        look.spacing = 7.0;
        look.extent = [](const HexGeometry& g, const Scattered& o) {
            // The same look that is passed to DrawTree below. A larger crown has to be entered in
            // both places, or the canvas will not fit it.
            return TreeExtent(g, o.size, {mc::HedgeDark, mc::Hedge, mc::BroadleafLight, 1.6, false});
        };
        look.object = [patches](Cell& c, const Scattered& o, const Shape&) {
            double margin;
            patches->Nearest(o.at, margin);
            if (margin / Flat(c.geometry) > 1.6 || o.random < 0.3) return;
            DrawTree(c, o.at, o.size, o.random, {mc::HedgeDark, mc::Hedge, mc::BroadleafLight, 1.6, false});
        };
    }
    return look;
}
Painter Cropland(const HexGeometry& g) { return AreaPainter(g, FieldsLook(g, 12, 10.5, false)); }
Painter Bocage(const HexGeometry& g) { return AreaPainter(g, FieldsLook(g, 13, 9.0, true)); }

// Towns ------------------------------------------------------------------------------------------

const HouseLook Cottage{mc::Roof, mc::RoofDark, mc::RoofLight, mc::Wall, mc::WallShade, 4.8, 3.3, 1.0, false};
const HouseLook TownBlock{mc::Block, mc::BlockDark, mc::BlockLight, mc::BlockLight, mc::Block, 6.6, 5.6, 2.4, true};
const HouseLook TownHouse{mc::Roof, mc::RoofDark, mc::RoofLight, mc::Wall, mc::WallShade, 6.2, 5.2, 2.0, false};

Painter Urban(const HexGeometry& g) {
    AreaLook look;
    look.seed = 14;
    look.depth = 4.0;
    look.floor = [](const HexGeometry&, Vec, int px, int py, double) { return Grain(mc::BuiltUp, px, py, 114, 4); };
    look.spacing = 7.4;
    look.extent = [](const HexGeometry& g, const Scattered& o) { return HouseExtent(g, o.size, Cottage); };
    look.object = [](Cell& c, const Scattered& o, const Shape&) {
        // Drops the upper part of the random range, which leaves open plots between the houses.
        if (o.random > 0.82) return;
        // Stretches the remaining range back to 0 to 1, so the houses still vary fully: 0.41
        // becomes 0.5.
        DrawHouse(c, o.at, o.size, o.random / 0.82, Cottage);
    };
    return AreaPainter(g, look);
}

Painter DenseUrban(const HexGeometry& g) {
    AreaLook look;
    look.seed = 15;
    look.depth = 3.0;
    look.floor = [](const HexGeometry&, Vec, int px, int py, double) { return Grain(mc::Paving, px, py, 115, 3); };
    look.spacing = g.oblique ? 6.4 : 8.2;
    // Measured for TownBlock whichever kind is drawn; it is the larger of the two in length,
    // breadth and storeys. If TownHouse outgrows it, this has to follow.
    look.extent = [](const HexGeometry& g, const Scattered& o) { return HouseExtent(g, o.size * 1.0, TownBlock); };
    look.object = [](Cell& c, const Scattered& o, const Shape&) {
        // The random number already picks the kind, so its raw value would confine town houses to
        // numbers below 0.4. Taking the fraction of seven times the value spreads it again: 0.1
        // gives 0.7 and 0.3 gives 0.1.
        DrawHouse(c, o.at, o.size, Fraction(o.random * 7), o.random < 0.4 ? TownHouse : TownBlock);
    };
    return AreaPainter(g, look);
}

Painter UrbanRuin(const HexGeometry& g) {
    AreaLook look;
    look.seed = 16;
    // The same depth and wander as Urban, so the ruined town gets the same ragged outline from
    // BandsFor. DenseUrbanRuin matches DenseUrban in the same way.
    look.depth = 4.0;
    look.floor = [](const HexGeometry&, Vec, int px, int py, double) {
        return Grain(Mix(mc::BuiltUp, mc::Rubble, 110), px, py, 116, 5);
    };
    look.spacing = 7.4;
    look.extent = [](const HexGeometry& g, const Scattered& o) { return RuinExtent(g, o.size, 2.8); };
    look.object = [](Cell& c, const Scattered& o, const Shape&) {
        // These places stay empty, so only the rubble-coloured floor shows there.
        if (o.random > 0.8) return;
        DrawRuin(c, o.at, o.size, o.random, 2.8, false);
    };
    return AreaPainter(g, look);
}

Painter DenseUrbanRuin(const HexGeometry& g) {
    AreaLook look;
    look.seed = 17;
    look.depth = 3.0;
    look.floor = [](const HexGeometry&, Vec, int px, int py, double) {
        return Grain(Mix(mc::PavingDark, mc::Scorch, 50), px, py, 117, 5);
    };
    look.spacing = 7.6;
    look.extent = [](const HexGeometry& g, const Scattered& o) { return RuinExtent(g, o.size, 3.4); };
    // Unlike UrbanRuin, no place is skipped. The size of 3.4 is the one given to RuinExtent above,
    // and the two have to change together.
    look.object = [](Cell& c, const Scattered& o, const Shape&) { DrawRuin(c, o.at, o.size, o.random, 3.4, true); };
    return AreaPainter(g, look);
}

// Weather cover ------------------------------------------------------------------------------------

Painter Snow(const HexGeometry& g) {
    AreaLook look;
    look.seed = 38;
    look.depth = 3.0;
    auto field = std::make_shared<PeriodicField>(g, 3838, 8, 4);
    look.floor = [field](const HexGeometry&, Vec p, int px, int py, double) {
        double f = field->At(p);
        // The lowest parts of the field are holes through which the ground shows. The next band
        // up, to -0.3, is shaded and forms a rim around each hole; above it the cover is white
        // with scattered shaded pixels.
        if (f < -0.45) return Transparent;
        if (f < -0.3) return mc::SnowShade;
        return Noise(px, py, 138) < 20 ? mc::SnowShade : mc::SnowCover;
    };
    return AreaPainter(g, look);
}

Painter Mud(const HexGeometry& g) {
    AreaLook look;
    look.seed = 39;
    look.depth = 3.0;
    auto field = std::make_shared<PeriodicField>(g, 3939, 8, 4);
    look.floor = [field](const HexGeometry&, Vec p, int px, int py, double) {
        double f = field->At(p);
        // Mud covers more than half the range: holes below -0.1, a dark rim up to 0, plain mud
        // above that and wet patches over 0.62.
        if (f < -0.1) return Transparent;
        if (f > 0.62) return Grain(mc::MudWet, px, py, 139, 3);
        return Grain(f < 0.0 ? mc::MudDark : mc::Mud, px, py, 140, 6);
    };
    return AreaPainter(g, look);
}

Painter Frozen(const HexGeometry& g) {
    AreaLook look;
    look.seed = 40;
    look.depth = 2.5;
    auto field = std::make_shared<PeriodicField>(g, 4040, 9, 5);
    look.floor = [field](const HexGeometry& g, Vec p, int px, int py, double) {
        double f = field->At(p);
        // Thin lines where the field crosses 0 and 0.7. Together with the specks below they are
        // all this layer draws; the rest stays Transparent so the frozen ground keeps its own
        // look.
        if (std::fabs(f) < 0.06 / Flat(g) || std::fabs(f - 0.7) < 0.05 / Flat(g)) return mc::FrostLine;
        if (Noise(px, py, 141) < 46) return mc::Frost;
        return Transparent;
    };
    return AreaPainter(g, look);
}

// ---------------------------------------------------------------------------------------------
// Linear layers: bands of colour around the course from the linked sides to the middle.

struct Band {
    // Measured from the middle of the course, so it is half the width of the line.
    double radius;   // large 2-D pixels
    double minimum;  // pixels, so that thin lines survive the small sizes
    uint32_t colour;
};

// The order of bands matters throughout: the painter lets later bands cover earlier ones, takes
// the first as the outer edge and the last as the core. The list must not be empty, since its
// first and last entries are read without a test.
struct LineLook {
    std::vector<Band> bands;  // outermost first
    double wander = 0;
    uint32_t seed = 1;
    enum Marks { Plain, Ties, BrokenTies, CentreDashes, EdgeDots } marks = Plain;
    // Which picture PaintAlone draws when the shape is isolated; it has no effect on linked cells.
    enum Alone { Pond, Lake, Basin, Crossroads, Halt, Pan } alone = Crossroads;
    bool destroyedBridge = false;
    bool straight = false;  // dug, not grown: straight reaches that meet in the middle
};

// Lines lie on the ground: in the flattened oblique hexes they keep the width of the shorter
// scale, so that roads do not swell.
double Thin(const HexGeometry& g) { return std::min(g.sx, g.sy); }
// In small views the minimum takes over. The inner road band of 1.35 at scale 0.3 would be 0.405,
// so its minimum of 0.55 counts; at scale 1 it is 1.35.
double BandRadius(const HexGeometry& g, const Band& b) { return std::max(b.minimum, b.radius * Thin(g)); }

// A feature on its own, for the code that has no links.
void PaintAlone(Cell& c, const LineLook& look) {
    const HexGeometry& g = c.geometry;
    const Vec m = g.centre;
    const double f = Flat(g);
    switch (look.alone) {
    case LineLook::Pond:
    case LineLook::Lake: {
        // The bank is drawn first and one large 2-D pixel bigger, then the water over it, then a
        // highlight toward the upper left.
        double r = look.alone == LineLook::Lake ? 9.0 : 5.5;
        c.FillEllipse(m.x, m.y, (r + 1) * g.sx, (r * 0.8 + 1) * g.sy, mc::RiverBank);
        c.FillEllipse(m.x, m.y, r * g.sx, r * 0.8 * g.sy, mc::River);
        c.FillEllipse(m.x - r * 0.3 * g.sx, m.y - r * 0.25 * g.sy, r * 0.35 * g.sx, r * 0.2 * g.sy, mc::RiverLight);
        break;
    }
    case LineLook::Basin: {
        // The rim is at least one view pixel wide, so it does not vanish in small views. It takes
        // the colour of the first band and the water that of the last, which makes the basin match
        // its canal.
        double w = 8 * g.sx, h = 5 * g.sy, e = std::max(1.0, 1.2 * f);
        c.FillPolygon({{m.x - w - e, m.y - h - e}, {m.x + w + e, m.y - h - e}, {m.x + w + e, m.y + h + e}, {m.x - w - e, m.y + h + e}},
                      look.bands.front().colour);
        c.FillPolygon({{m.x - w, m.y - h}, {m.x + w, m.y - h}, {m.x + w, m.y + h}, {m.x - w, m.y + h}}, look.bands.back().colour);
        break;
    }
    case LineLook::Pan:
        c.FillEllipse(m.x, m.y, 7 * g.sx, 4.5 * g.sy, mc::WadiEdge);
        c.FillEllipse(m.x, m.y, 6 * g.sx, 3.6 * g.sy, mc::Wadi);
        break;
    case LineLook::Crossroads: {
        // Draws a closed ring of this radius around the middle. Each band goes all the way round
        // before the next one, so the narrower inner band ends up on top of the edge.
        double r = 4.2;
        for (const Band& b : look.bands) {
            double w = BandRadius(g, b);
            for (int py = 0; py < g.height; ++py)
                for (int px = 0; px < g.width; ++px) {
                    Vec p = PixelCentre(px, py);
                    // Distance is taken without the view scale, so the ring becomes an ellipse in
                    // the oblique views; it is then multiplied by the scale because the band
                    // radius is in view pixels.
                    Vec e{(p.x - m.x) / g.sx, (p.y - m.y) / g.sy};
                    if (std::fabs(Length(e) * f - r * f) <= w) c.Plot(px, py, b.colour);
                }
        }
        break;
    }
    case LineLook::Halt: {
        Vec a{m.x - 9 * g.sx, m.y + 2 * g.sy}, b{m.x + 9 * g.sx, m.y + 2 * g.sy};
        // The ties come before the rail so that the rail lies over them.
        for (double x = a.x + 1; x < b.x; x += std::max(3.0, 3.0 * f))
            c.Stroke({x, a.y - 2 * f}, {x, a.y + 2 * f}, std::max(1.0, f), mc::RailTie);
        c.Stroke(a, b, std::max(1.0, 1.4 * f), mc::Rail);
        double w = 5 * g.sx, h = 2.6 * g.sy;
        Vec s{m.x, m.y - 4.5 * g.sy};
        // The whole roof first, then its upper half again in the light colour, which leaves a
        // ridge along the middle.
        c.FillPolygon({{s.x - w, s.y - h}, {s.x + w, s.y - h}, {s.x + w, s.y + h}, {s.x - w, s.y + h}}, mc::Roof);
        c.FillPolygon({{s.x - w, s.y - h}, {s.x + w, s.y - h}, {s.x + w, s.y}, {s.x - w, s.y}}, mc::RoofLight);
        break;
    }
    }
}

// Both the half size r and the width are in view pixels; callers have already scaled them.
void PaintCross(Cell& c, Vec m, double r, double width, uint32_t colour) {
    c.Stroke({m.x - r, m.y - r}, {m.x + r, m.y + r}, width, colour);
    c.Stroke({m.x - r, m.y + r}, {m.x + r, m.y - r}, width, colour);
}

// The distance fields of a line's courses, worked out once per view size: one per side for the
// spokes of a junction or an end, one per pair of sides for a line through the hex.
class CourseFields {
  public:
    // Keeps a reference to the geometry but a copy of the look. The reach has to be the largest
    // distance the painter asks about, as it is passed on when lines are added to a field.
    CourseFields(const HexGeometry& g, const LineLook& look, double reach) : g_(g), look_(look), reach_(reach) {}
    // The field of a shape: the bend through the hex for two sides, else the spokes together.
    const DistanceField& For(const Shape& s) {
        // A shape that is not a code counts as linked on all six sides. Isolated shapes do not get
        // here, because LinePainter handles them first.
        int bits = s.kind == Shape::Code ? s.bits : 63;
        auto found = shapes_.find(bits);
        if (found != shapes_.end()) return found->second;
        DistanceField field(g_);
        // Two links make a single bend through the hex, unless the line is straight. Then, as for
        // ends and junctions, the spokes are merged, so a canal with two links meets in the
        // middle.
        if (__builtin_popcount(unsigned(bits)) == 2 && !look_.straight) {
            for (const auto& line : LinearCourse(g_, s, look_.wander, look_.seed)) field.AddPolyline(line, reach_, true);
        } else {
            for (int k = 0; k < Sides; ++k)
                if ((bits >> k) & 1) field.Merge(Spoke(k));
        }
        // Filled on first use, so only the shapes that occur cost anything. References into a
        // std::map survive later insertions, which lets the caller hold the result.
        return shapes_.emplace(bits, std::move(field)).first->second;
    }

  private:
    // A spoke is computed once and reused in every junction that contains its side, so the reaches
    // of a line look the same whatever else joins them.
    const DistanceField& Spoke(int k) {
        auto found = spokes_.find(k);
        if (found != spokes_.end()) return found->second;
        Shape one;
        one.bits = 1 << k;
        DistanceField field(g_);
        for (const auto& line : LinearCourse(g_, one, look_.wander, look_.seed)) field.AddPolyline(line, reach_, false);
        return spokes_.emplace(k, std::move(field)).first->second;
    }
    const HexGeometry& g_;
    LineLook look_;
    double reach_;
    std::map<int, DistanceField> spokes_, shapes_;
};

// Sets up the shared fields and returns a function that colours each pixel by its distance from
// the course and its place along it. The geometry is kept by reference and has to outlive the
// painter.
Painter LinePainter(const HexGeometry& g, const LineLook& look) {
    const double f = Flat(g);
    // The farthest thing any mark can draw: the outer band, the ends of the ties or the dots
    // beyond the core, plus a margin. For the road at scale 1 that is 2.3 + 1.5 = 3.8. Pixels
    // farther off are skipped, so a wider new mark has to be added here or it will be cut off.
    const double reach = std::max({BandRadius(g, look.bands.front()), std::max(1.5, 2.3 * Thin(g)), BandRadius(g, look.bands.back()) + std::max(0.8, 0.9 * f)}) + 1.5;
    auto fields = std::make_shared<CourseFields>(g, look, reach);
    return [&g, look, fields, reach](Cell& cell, const Shape& s, int, int) {
        const double f = Flat(g);
        if (s.kind == Shape::Isolated) {
            PaintAlone(cell, look);
            if (look.destroyedBridge) PaintCross(cell, g.centre, 3.2 * f, std::max(1.0, 1.5 * f), mc::Damage);
            return;
        }
        const DistanceField& field = fields->For(s);
        const double tieHalf = std::max(1.5, 2.3 * Thin(g)), tieStep = std::max(3.0, 3.3 * f), tieWidth = std::max(1.0, 1.1 * f);
        const double gap = 5.0;  // a destroyed bridge leaves this much of the middle empty
        const uint8_t* inside = g.inside.data();
        for (int py = 0; py < g.height; ++py)
            for (int px = 0; px < g.width; ++px) {
                const size_t i = size_t(py) * size_t(g.width) + size_t(px);
                if (!inside[i]) continue;
                double d = field.Distance(i);
                if (d > reach) continue;
                double along = field.Along(i);
                uint32_t colour = Transparent;
                if (look.marks == LineLook::Ties || look.marks == LineLook::BrokenTies) {
                    // Position within the current tie step. With a step of 3.3 and a width of 1.1,
                    // the ties cover 1.65 to 2.75 along the course, then 4.95 to 6.05, and so on.
                    double phase = Fraction((along + tieStep / 2) / tieStep) * tieStep;
                    bool tie = d <= tieHalf && phase < tieWidth;
                    // Damage comes in cycles of three tie steps: in the last 45 percent of each
                    // cycle the ties shrink to 60 percent of their length.
                    if (look.marks == LineLook::BrokenTies && Fraction(along / (tieStep * 3)) > 0.55) tie = tie && d < tieHalf * 0.6;
                    if (tie) colour = mc::RailTie;
                }
                // The bands go over the ties, and the last one that reaches the pixel wins. For
                // the road at scale 1, distance 2 is edge only, while distance 1 lies in both
                // bands and gets the road colour.
                for (const Band& b : look.bands)
                    if (d <= BandRadius(g, b)) colour = b.colour;
                if (look.marks == LineLook::BrokenTies && colour == look.bands.back().colour && Fraction(along / (tieStep * 3)) > 0.62)
                    colour = mc::RailTie;
                // Dashes need room: below this scale the centre line would swallow the road. Half
                // of each 4.5 large 2-D pixels is painted.
                if (look.marks == LineLook::CentreDashes && Thin(g) > 0.8 && d <= 0.55 * Thin(g) && Fraction(along / (4.5 * f)) < 0.5)
                    colour = mc::HighwayCentre;
                if (look.marks == LineLook::EdgeDots) {
                    // The dots sit just outside the last band. Their spacing of 2.6 is in view
                    // pixels and does not scale, so they stay separate in small views.
                    double core = BandRadius(g, look.bands.back());
                    if (d > core && d <= core + std::max(0.8, 0.9 * f) && Fraction(along / 2.6) < 0.5) colour = mc::WadiEdge;
                }
                if (look.destroyedBridge && colour != Transparent) {
                    Vec p = PixelCentre(px, py);
                    // Measured without the view scale, so the gap is foreshortened with the hex.
                    // Within 5 the line is removed and the ground shows; from there to 6.6 the
                    // line has the damage colour. The test on colour limits this to pixels the
                    // line would have painted.
                    double fromMiddle = Length(Vec{(p.x - g.centre.x) / g.sx, (p.y - g.centre.y) / g.sy});
                    if (fromMiddle < gap) colour = Transparent;
                    else if (fromMiddle < gap + 1.6) colour = mc::Damage;
                }
                if (colour != Transparent) cell.Put(i, colour);
            }
        // Drawn last, over the gap just left in the middle.
        if (look.destroyedBridge) PaintCross(cell, g.centre, 2.6 * f, std::max(1.0, 1.4 * f), mc::Damage);
    };
}

LineLook RoadLook() {
    LineLook l;
    l.bands = {{2.3, 1.0, mc::RoadEdge}, {1.35, 0.55, mc::Road}};
    l.wander = 0.9;
    l.seed = 31;
    l.alone = LineLook::Crossroads;
    return l;
}
LineLook ImprovedRoadLook() {
    LineLook l;
    l.bands = {{2.7, 1.3, mc::HighwayEdge}, {1.95, 0.85, mc::Highway}};
    l.wander = 0.4;
    l.seed = 32;
    l.marks = LineLook::CentreDashes;
    l.alone = LineLook::Crossroads;
    return l;
}
// Both forms share the seed and the zero wander, so broken track follows the same course as whole
// track and the two join.
LineLook RailLook(bool broken) {
    LineLook l;
    l.bands = {{0.8, 0.5, mc::Rail}};
    l.seed = 33;
    l.marks = broken ? LineLook::BrokenTies : LineLook::Ties;
    l.alone = LineLook::Halt;
    return l;
}
// Taking the look as a template argument turns each one into a plain function of the geometry,
// which is what the table at the end needs.
template <LineLook (*Make)()>
Painter Line(const HexGeometry& g) { return LinePainter(g, Make()); }
template <LineLook (*Make)()>
Painter DestroyedBridge(const HexGeometry& g) {
    // Starts from the look of the intact line and changes only the flag, so course and width fit
    // the neighbouring cells.
    LineLook l = Make();
    l.destroyedBridge = true;
    return LinePainter(g, l);
}
// The template above takes functions without arguments, so each value of the flag needs a wrapper.
LineLook Rail() { return RailLook(false); }
LineLook BrokenRail() { return RailLook(true); }
LineLook RiverLook() {
    LineLook l;
    l.bands = {{2.1, 1.2, mc::RiverBank}, {1.5, 0.75, mc::River}};
    l.wander = 2.8;
    l.seed = 22;
    l.alone = LineLook::Pond;
    return l;
}
LineLook MajorRiverLook() {
    LineLook l;
    l.bands = {{3.7, 1.6, mc::RiverBank}, {3.05, 1.15, mc::River}};
    l.wander = 2.0;
    l.seed = 23;
    l.alone = LineLook::Lake;
    return l;
}
LineLook CanalLook() {
    LineLook l;
    l.bands = {{2.1, 1.2, mc::CanalEdge}, {1.35, 0.7, mc::River}};
    l.seed = 24;
    l.straight = true;
    l.alone = LineLook::Basin;
    return l;
}
LineLook MajorCanalLook() {
    LineLook l;
    l.bands = {{3.3, 1.6, mc::CanalEdge}, {2.55, 1.1, mc::River}};
    l.seed = 25;
    l.straight = true;
    l.alone = LineLook::Basin;
    return l;
}
LineLook WadiLook() {
    LineLook l;
    // With one band, the first and the last entry are the same, so the dots along the edge start
    // right outside it.
    l.bands = {{1.7, 0.9, mc::Wadi}};
    l.wander = 3.0;
    l.seed = 21;
    l.marks = LineLook::EdgeDots;
    l.alone = LineLook::Pan;
    return l;
}

// ---------------------------------------------------------------------------------------------
// Edge layers: the edge drawn along each side in the bits.

struct EdgeLook {
    enum Kind { Cliff, MajorCliff, Fortified } kind;
};

// Position along side k in large 2-D pixels, from its first corner.
double EvenAlong(const HexGeometry& g, int k, Vec p) {
    // The remainder brings the last side back to corner 0.
    Vec a = g.evenVertex[k], b = g.evenVertex[(k + 1) % Sides];
    Vec d = b - a;
    double len = Length(d);
    // The projection onto the side, counted from its first corner. For a side from (0, 0) to (10,
    // 0) and a point at (4, 3) it gives 40 / 10 = 4. Points beyond the corners give values below
    // zero or above the length.
    return Dot(Vec{p.x / g.sx, p.y / g.sy} - a, d) / len;
}

// Each pixel's distance from every side (pixels, about) and its place along it (large 2-D
// pixels), worked out once per view size.
struct SideMaps {
    std::array<std::vector<double>, Sides> distance, along;
    explicit SideMaps(const HexGeometry& g) {
        const double f = Flat(g);
        const size_t n = size_t(g.width) * size_t(g.height);
        for (int k = 0; k < Sides; ++k) {
            distance[size_t(k)].assign(n, 1e9);
            along[size_t(k)].assign(n, 0);
            for (int py = 0; py < g.height; ++py)
                for (int px = 0; px < g.width; ++px) {
                    size_t i = size_t(py) * size_t(g.width) + size_t(px);
                    Vec p = PixelCentre(px, py);
                    // Scaled to view pixels here, so the painter can compare with widths that have
                    // a minimum in pixels. The place along the side stays unscaled, because
                    // patterns repeat in large 2-D pixels.
                    distance[size_t(k)][i] = g.EvenSideDistance(k, p) * f;
                    along[size_t(k)][i] = EvenAlong(g, k, p);
                }
        }
    }
};

Painter EdgePainter(const HexGeometry& g, EdgeLook look) {
    auto maps = std::make_shared<SideMaps>(g);
    return [&g, look, maps](Cell& cell, const Shape& s, int, int) {
        const double f = Flat(g);
        const Vec m = g.centre;
        if (s.kind == Shape::Isolated) {
            // Inside an edged area: a faint sign of the feature only.
            if (look.kind == EdgeLook::Fortified) {
                double w = 2.2 * g.sx, h = 1.8 * g.sy;
                cell.FillPolygon({{m.x - w, m.y - h}, {m.x + w, m.y - h}, {m.x + w, m.y + h}, {m.x - w, m.y + h}}, mc::Bunker);
                cell.Plot(int(m.x), int(m.y), mc::FortificationDark);
            } else {
                uint32_t c = look.kind == EdgeLook::MajorCliff ? mc::EscarpmentDark : mc::Escarpment;
                for (int i = -1; i <= 1; ++i)
                    cell.Stroke({m.x + i * 3.5 * g.sx, m.y - 1.5 * g.sy}, {m.x + i * 3.5 * g.sx + 0.8 * g.sx, m.y + 1.8 * g.sy}, std::max(1.0, f), c);
            }
            return;
        }
        // Thresholds in pixels of this size, never thinner than a pixel.
        const double px1 = std::max(0.6, 0.6 * f);
        const uint8_t* inside = g.inside.data();
        // Collects the marked sides once so that the pixel loop does not test all six.
        int sides[Sides], count = 0;
        for (int k = 0; k < Sides; ++k)
            if (s.Has(k)) sides[count++] = k;
        for (size_t i = 0; i < g.inside.size(); ++i) {
                if (!inside[i]) continue;
                uint32_t colour = Transparent;
                // Near a corner, a pixel can belong to two marked sides. The solid line of a later
                // side overwrites, while teeth and merlons fill only pixels that are still empty,
                // so the solid lines run unbroken through the corner.
                for (int j = 0; j < count; ++j) {
                    const int k = sides[j];
                    double d = maps->distance[size_t(k)].data()[i];
                    double along = maps->along[size_t(k)].data()[i];
                    switch (look.kind) {
                    case EdgeLook::Cliff:
                    case EdgeLook::MajorCliff: {
                        bool major = look.kind == EdgeLook::MajorCliff;
                        double line = std::max(major ? 2.0 : 1.3, (major ? 2.9 : 1.9) * f);
                        double tooth = (major ? 5.0 : 3.6) * f;
                        double period = major ? 4.0 : 3.4;
                        // A triangle wave that shapes the teeth: 0 at both ends of a period and 1
                        // in its middle. For a plain cliff with period 3.4, a place 1.7 along
                        // gives the full tooth and 0.85 gives half of it.
                        double t = 1 - std::fabs(2 * Fraction(along / period) - 1);
                        // Starts a fraction of a pixel inside the side rather than on it. The line
                        // itself has a pixel minimum, but the teeth do not and shrink with the
                        // view.
                        if (d >= px1 * 0.3 && d <= line) colour = mc::EscarpmentDark;
                        else if (d > line && d <= line + tooth * t && colour == Transparent)
                            colour = t > 0.55 ? mc::Escarpment : mc::EscarpmentLight;
                        break;
                    }
                    case EdgeLook::Fortified: {
                        // A wall with merlons toward the inside of the line.
                        double wall = std::max(1.5, 2.0 * f), merlon = wall + std::max(1.5, 2.2 * f);
                        // Merlon and gap are each 2.5 large 2-D pixels long.
                        bool square = Fraction(along / 5.0) < 0.5;
                        if (d >= 0 && d <= wall) colour = d < wall * 0.45 ? mc::Fortification : mc::FortificationDark;
                        else if (d > wall && d <= merlon && square && colour == Transparent) colour = mc::FortificationDark;
                        else if (d > merlon && d <= merlon + std::max(0.8, f) && square && colour == Transparent) colour = mc::Bunker;
                        break;
                    }
                    }
                }
                if (colour != Transparent) cell.Put(i, colour);
            }
    };
}
Painter Escarpment(const HexGeometry& g) { return EdgePainter(g, {EdgeLook::Cliff}); }
Painter MajorEscarpment(const HexGeometry& g) { return EdgePainter(g, {EdgeLook::MajorCliff}); }
Painter Fortified(const HexGeometry& g) { return EdgePainter(g, {EdgeLook::Fortified}); }

// ---------------------------------------------------------------------------------------------
// Water: open water fills the hex; a shore code brings water in from the sides whose bit is
// clear, the land hex's share of a coast.

Painter WaterPainter(const HexGeometry& g, bool deep) {
    // Open water, and how far each side's water reaches past every pixel (large 2-D pixels),
    // worked out once.
    struct Waters {
        std::vector<uint32_t> open;
        // Signed: positive where a side's water covers the pixel, by that many large 2-D pixels,
        // and negative on land.
        std::array<std::vector<double>, Sides> reach;
    };
    auto w = std::make_shared<Waters>();
    const PeriodicField waves(g, deep ? 1111 : 1010, 8, 5);
    const uint32_t water = deep ? mc::Deep : mc::Shallow, light = deep ? mc::DeepLight : mc::ShallowLight;
    const size_t n = size_t(g.width) * size_t(g.height);
    const double reachIn = deep ? 6.5 : 7.5;
    w->open.assign(n, Transparent);
    for (int k = 0; k < Sides; ++k) w->reach[size_t(k)].assign(n, -1e9);
    for (int py = 0; py < g.height; ++py)
        for (int px = 0; px < g.width; ++px) {
            if (!g.Inside(px, py)) continue;
            size_t i = size_t(py) * size_t(g.width) + size_t(px);
            Vec p = PixelCentre(px, py);
            // Used twice for the crests: it must exceed 0.7, and it also shifts the row they fall
            // on. At scale 1 a value of 0.8 shifts by 2, so rows where py + 2 divides by 4 are
            // lit.
            double wave = waves.At(p);
            uint32_t colour = Grain(water, px, py, deep ? 112 : 111, 2);
            // Short crests across the water.
            if (wave > 0.7 && (py + int(std::lround(wave * 3))) % std::max(3, int(std::lround(4 * g.sy))) == 0) colour = light;
            w->open[i] = colour;
            for (int k = 0; k < Sides; ++k) {
                // Depends only on the side and the kind of water, so the shoreline along a given
                // side is the same in every cell.
                double phase = Hash01(deep ? 91 : 90, uint32_t(k)) * 2 * Pi;
                double t = std::clamp(g.SideParam(k, p), 0.0, 1.0);
                // The first sine is zero at both corners, so the reach is exactly reachIn there
                // and the shores of adjoining sides meet without a jump. In between, the second
                // one swings the shore by up to 2.2 in or out, twice along the side.
                double reach = reachIn + 2.2 * std::sin(Pi * t) * std::sin(2 * Pi * 2 * t + phase);
                w->reach[size_t(k)][i] = reach - g.EvenSideDistance(k, p);
            }
        }
    return [&g, deep, w, light](Cell& cell, const Shape& s, int, int) {
        const double f = Flat(g);
        // Only a code has a shore. Any other kind keeps shore at 1e9 and fills the whole hex.
        const bool open = s.kind != Shape::Code;
        const double* reach[Sides];
        int count = 0;
        for (int k = 0; k < Sides; ++k)
            if (!s.Has(k)) reach[count++] = w->reach[size_t(k)].data();
        const uint8_t* inside = g.inside.data();
        for (size_t i = 0; i < g.inside.size(); ++i) {
                if (!inside[i]) continue;
                double shore = 1e9;  // how far the water reaches past the point
                if (!open) {
                    shore = -1e9;
                    // Taking the largest reach joins the waters of all clear sides into one. If
                    // every bit is set there is none, shore stays at -1e9 and nothing is painted.
                    for (int k = 0; k < count; ++k)
                        if (reach[k][i] > shore) shore = reach[k][i];
                }
                uint32_t colour = Transparent;
                if (shore >= 0) {
                    colour = w->open[i];
                    // The line along the shore is at least one view pixel wide: at scale 0.5 the
                    // limit is 2 large 2-D pixels. Shallow water gets a light surf line, deep
                    // water a dark one.
                    if (!open && shore < std::max(1.0, 1.0 / f)) colour = deep ? mc::DeepDark : light;
                } else if (!deep && shore >= -std::max(1.6, 1.6 / f)) {
                    // The strip nearest to the water, 0.8 view pixels wide, is darker and the rest
                    // is plain beach. Deep water has no beach at all.
                    colour = shore > -0.8 / f ? mc::BeachDark : mc::Beach;
                }
                if (colour != Transparent) cell.Put(i, colour);
            }
    };
}
Painter ShallowWater(const HexGeometry& g) { return WaterPainter(g, false); }
Painter DeepWater(const HexGeometry& g) { return WaterPainter(g, true); }

}  // namespace

void PaintOpenGround(Cell& cell, int variant) {
    const HexGeometry& g = cell.geometry;
    // The seed is fixed, so the tone is the same in every variant and continues across hex sides
    // whichever variants lie next to each other.
    const PeriodicField field(g, 4242, 8, 3);
    for (int py = 0; py < g.height; ++py)
        for (int px = 0; px < g.width; ++px) {
            if (!g.Inside(px, py)) continue;
            double t = field.At(PixelCentre(px, py));
            uint32_t c = Mix(mc::Open, t > 0 ? mc::OpenLight : mc::OpenDark, int(std::min(1.0, std::fabs(t)) * 70));
            cell.Plot(px, py, Grain(c, px, py, 4243, 4));
        }
    // A few tufts and bushes that differ by variant, inside the hex only.
    const double f = Flat(g);
    for (int i = 0; i < 7; ++i) {
        // Hashed from the variant and the index, so a variant always gets the same plants.
        double u = Hash01(uint32_t(variant), uint32_t(i), 1), v = Hash01(uint32_t(variant), uint32_t(i), 2);
        // Stays within 30 percent of the cell's width and height from the centre, so plants do not
        // reach the sides, where they would be cut.
        Vec at{g.centre.x + (u - 0.5) * g.width * 0.6, g.centre.y + (v - 0.5) * g.height * 0.6};
        if (i < 2) {
            DrawTree(cell, at, 0.8, u, {mc::OpenDark, mc::Bush, mc::OpenLight, 1.6, false});
        } else {
            int n = f > 0.8 ? 3 : 1;
            // The odd pixel sits one row higher, which makes a small tuft of three; in small views
            // only a single pixel is left.
            for (int j = 0; j < n; ++j) cell.Plot(int(at.x) + j, int(at.y) - (j % 2), i % 2 ? mc::OpenDark : mc::OpenLight);
        }
    }
}

const std::vector<TileSetPainter>& TileSetPainters() {
    // Built on the first call and kept, so the returned reference stays valid. Each entry pairs a
    // tile set's name with the function that makes its painter for a geometry; no painter is made
    // until that function is called.
    static const std::vector<TileSetPainter> all = {
        {"tiles_hills", Hills},
        {"tiles_s_water", ShallowWater},
        {"tiles_h_urban", DenseUrban},
        {"tiles_c_forest", EvergreenForest},
        {"tiles_d_forest", Forest},
        {"tiles_m_forest", LightWoods},
        {"tiles_t_forest", Jungle},
        {"tiles_d_water", DeepWater},
        {"tiles_river", Line<RiverLook>},
        {"tiles_floodedmarsh", FloodedMarsh},
        {"tiles_marsh", Marsh},
        {"tiles_mountainous", Mountains},
        {"tiles_impassable", Alpine},
        {"tiles_improvedroad", Line<ImprovedRoadLook>},
        {"tiles_road", Line<RoadLook>},
        {"tiles_l_cultivated", Cropland},
        {"tiles_h_cultivated", Bocage},
        {"tiles_l_urban", Urban},
        {"tiles_rl_urban", UrbanRuin},
        {"tiles_rh_urban", DenseUrbanRuin},
        {"tiles_railroad", Line<Rail>},
        {"tiles_damaged_railroad", Line<BrokenRail>},
        {"tiles_damaged_railroad_damaged_bridge", DestroyedBridge<BrokenRail>},
        {"tiles_railroad_damaged_bridge", DestroyedBridge<Rail>},
        {"tiles_road_damaged_bridge", DestroyedBridge<RoadLook>},
        {"tiles_improvedroad_damaged_bridge", DestroyedBridge<ImprovedRoadLook>},
        {"tiles_sandy", Sand},
        {"tiles_fortifiedline", Fortified},
        {"tiles_escarpment", Escarpment},
        {"tiles_major_escarpment", MajorEscarpment},
        {"tiles_badlands", Badlands},
        {"tiles_dry_river", Line<WadiLook>},
        {"tiles_canal", Line<CanalLook>},
        {"tiles_major_canal", Line<MajorCanalLook>},
        {"tiles_r_sandy", Dunes},
        {"tiles_arid", Arid},
        {"tiles_rocky", Rocky},
        {"tiles_snow", Snow},
        {"tiles_mud", Mud},
        {"tiles_frozen", Frozen},
        {"tiles_major_river", Line<MajorRiverLook>},
    };
    return all;
}

}  // namespace art::terrainpainters

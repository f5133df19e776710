/*
 * Paints a pictogram for each kind of car part and registers it as a sprite under every unit icon
 * name. A name is reduced to a kind and a badge; Draw picks the kind's drawing routine, and
 * DrawBadge puts a star over the result. The routines work from back to front, so the order of
 * their calls decides what hides what. Their coordinates are fixed numbers, mostly arranged around
 * (64, 64), and are not derived from kUnitPictureSize. Names with the same kind and badge share
 * one texture through a slot held by their factories.
 */
#include "content/units/UnitPictures.h"

#include <map>
#include <vector>

#include "content/paint/Painter.h"
#include "content/units/UnitKinds.h"
#include "engine/resources/Resources.h"
#include "game/catalogues/CarData.h"

namespace content {
namespace {

using namespace paint;
using V = Vector2;

// The picture code names them short.
using Kind = UnitKind;
using Badge = UnitBadge;

// Palette.
constexpr Color kSteel{0.74f, 0.77f, 0.80f, 1.0f};
constexpr Color kSteelLight{0.88f, 0.90f, 0.92f, 1.0f};
constexpr Color kSteelDark{0.45f, 0.48f, 0.52f, 1.0f};
constexpr Color kIron{0.33f, 0.35f, 0.38f, 1.0f};
constexpr Color kRubber{0.19f, 0.20f, 0.22f, 1.0f};
constexpr Color kRubberLight{0.32f, 0.33f, 0.35f, 1.0f};
constexpr Color kGlass{0.56f, 0.80f, 0.95f, 1.0f};
constexpr Color kGlassLight{0.86f, 0.95f, 1.0f, 1.0f};
constexpr Color kRed{0.86f, 0.18f, 0.16f, 1.0f};
constexpr Color kAmber{1.0f, 0.66f, 0.12f, 1.0f};
constexpr Color kYellow{1.0f, 0.93f, 0.55f, 1.0f};
constexpr Color kBlue{0.22f, 0.50f, 0.86f, 1.0f};
constexpr Color kGreen{0.30f, 0.78f, 0.45f, 1.0f};
constexpr Color kBrown{0.48f, 0.34f, 0.24f, 1.0f};
constexpr Color kRust{0.62f, 0.47f, 0.38f, 1.0f};
constexpr Color kWhite{0.97f, 0.97f, 0.97f, 1.0f};

// The dark centre scales with r, so small bolts keep the same proportions.
void Bolt(Painter& p, V at, float r = 5.0f) {
    p.Shape(Circle(at, r), kSteelLight, 2.0f);
    p.Fill(Circle(at, r * 0.4f), kSteelDark);
}

void Gear(Painter& p, V c, float r, int teeth, Color color, float degrees = 0.0f) {
    // The cog starts as a plain disc and gains one tooth per pass, each union wrapping the one
    // before.
    Sdf cog = Circle(c, r);
    for (int i = 0; i < teeth; ++i) {
        const float a = degrees + 360.0f * static_cast<float>(i) / static_cast<float>(teeth);
        // A tooth runs from r - 3 to r + 9: the inner part overlaps the disc so no gap opens at
        // the root. Turning the box by its own angle points its long side outwards.
        cog = Union(cog, Box(Polar(c, r + 3.0f, a), V(6.0f, 3.5f + r * 0.06f), 1.5f, a));
    }
    // The hole is cut after the teeth are joined, so it goes through the whole cog and shows what
    // lies behind it.
    p.Shape(Subtract(cog, Circle(c, r * 0.35f)), color);
    p.Fill(Ring(c, r * 0.62f, 2.0f), kSteelDark);
}

void DrawWheel(Painter& p) {
    const V c(64, 64);
    p.Shape(Circle(c, 57), kRubber);
    // 24 marks, 15 degrees apart, make a full turn. They reach from radius 50.5 to 57.5, out to
    // the tyre's edge at 57.
    for (int i = 0; i < 24; ++i)
        p.Fill(Box(Polar(c, 54, 15.0f * static_cast<float>(i)), V(3.5f, 1.5f), 0.5f, 15.0f * static_cast<float>(i)),
               kRubberLight);
    p.Fill(Ring(c, 45, 2.0f), kRubberLight);
    p.Shape(Circle(c, 37), kSteel, 2.5f);
    p.Fill(Circle(c, 31), kIron);
    // The spokes start straight up and follow every 72 degrees. Their inner ends at radius 12 are
    // hidden by the hub painted next.
    for (int i = 0; i < 5; ++i)
        p.Shape(Capsule(Polar(c, 12, 72.0f * static_cast<float>(i) - 90.0f),
                        Polar(c, 32, 72.0f * static_cast<float>(i) - 90.0f), 5),
                kSteelLight, 1.5f);
    p.Shape(Circle(c, 12), kSteelDark, 2.0f);
    // Starting at -54 puts these dots halfway between the spokes, which stand at -90 and -18.
    for (int i = 0; i < 5; ++i) p.Fill(Circle(Polar(c, 7, 72.0f * static_cast<float>(i) - 54.0f), 2.0f), kInk);
}

void DrawDisc(Painter& p) {
    const V c(64, 64);
    // The centre hole is subtracted both here and from the hub below; a plain circle for the hub
    // would close it again.
    p.Shape(Subtract(Circle(c, 56), Circle(c, 9)), kSteel);
    p.Fill(Ring(c, 42, 1.5f), kSteelDark);
    // 16 holes, 22.5 degrees apart, sit between the line at radius 42 and the rim at 56.
    for (int i = 0; i < 16; ++i) p.Fill(Circle(Polar(c, 48, 22.5f * static_cast<float>(i)), 2.5f), kSteelDark);
    p.Shape(Subtract(Circle(c, 26), Circle(c, 9)), kSteelDark, 2.0f);
    for (int i = 0; i < 5; ++i) p.Fill(Circle(Polar(c, 17, 72.0f * static_cast<float>(i) - 90.0f), 3.0f), kInk);
}

void DrawPad(Painter& p) {
    // The arcs' centre lies far below the pad, and 270 degrees points straight up, so the sectors
    // become shallow arches. On the middle line the plate spans y 38 to 72 and the lining y 46 to
    // 68.
    const V c(64, 150);
    // The tab spans y 26 to 42 and so overlaps the plate's top edge; the union gives both a single
    // outline.
    p.Shape(Union(Sector(c, 78, 112, 236, 304), Box(V(64, 34), V(14, 8), 3)), kSteelDark);
    p.Fill(Circle(V(64, 32), 4), kInk);
    p.Shape(Sector(c, 82, 104, 242, 298), kBrown, 2.0f);
    for (float a : {256.0f, 270.0f, 284.0f}) p.Fill(Capsule(Polar(c, 84, a), Polar(c, 102, a), 1.2f), kInk);
}

void DrawCaliper(Painter& p) {
    const V c(54, 64);
    p.Shape(Circle(c, 48), kSteel);
    p.Fill(Circle(c, 16), kSteelDark);
    // The range crosses 0 degrees, so it is written as -58 to 58 to keep the first angle below the
    // second. Growing by 4 widens the band from 34..56 to 30..60.
    p.Shape(Grow(Sector(c, 34, 56, -58, 58), 4.0f), kRed);
    p.Fill(Box(V(106, 64), V(4, 22), 2), Color(0.70f, 0.12f, 0.10f, 1.0f));
    // Radius 45 is the middle of the 34 to 56 band, which centres both bolts on the red body.
    Bolt(p, Polar(c, 45, -36));
    Bolt(p, Polar(c, 45, 36));
}

void DrawArm(Painter& p) {
    const V a(22, 30), b(22, 98), tip(108, 64);
    // The last corner, at (46, 64), pulls the left side inwards, leaving a notch between the two
    // legs.
    p.Shape(Polygon({a, tip, b, V(46, 64)}), kIron);
    p.Shape(Union(Capsule(a, tip, 9), Capsule(b, tip, 9)), kSteelDark);
    // The bushes have radius 15 against the legs' 9, so painting them afterwards covers the round
    // ends.
    for (V bush : {a, b}) {
        p.Shape(Circle(bush, 15), kRubber);
        p.Fill(Circle(bush, 7), kSteel);
        p.Fill(Circle(bush, 3), kInk);
    }
    p.Shape(Circle(tip, 12), kSteel);
    p.Fill(Circle(tip, 5), kSteelDark);
}

void DrawSteeringRod(Painter& p) {
    const V a(20, 104), b(108, 24);
    p.Shape(Capsule(a, b, 6), kSteel);
    // A unit vector along the rod, so the offsets below are plain distances from a. The rod is
    // about 119 long.
    const V dir = (b - a) / glm::length(b - a);
    // Four discs at 32, 40, 48 and 56 along the rod with radii 10, 9, 8 and 7. They overlap and
    // form a tapering bellows.
    for (int i = 0; i < 4; ++i)
        p.Shape(Circle(a + dir * (32.0f + 8.0f * static_cast<float>(i)), 10.0f - static_cast<float>(i)), kRubber, 2.0f);
    // The -42 degrees is the rod's own slope, from (88, -80), written by hand. If a or b moves, it
    // has to change too.
    p.Shape(Box(a + dir * 82.0f, V(12, 7), 2, -42), kSteelDark, 2.5f);
    p.Shape(Circle(a, 13), kSteelDark);
    p.Fill(Circle(a, 6), kSteelLight);
    p.Shape(Circle(b, 11), kSteelDark);
    p.Fill(Circle(b, 5), kSteelLight);
}

// Shared by the three windows. Everything after the rubber is limited to the pane shrunk by 5, so
// the slanted highlights can be far longer than the glass without running over the seal.
void Glass(Painter& p, const Sdf& pane) {
    p.Shape(pane, kRubber, 3.0f);
    p.Fill(Grow(pane, -5.0f), kGlass);
    p.Fill(Intersect(Grow(pane, -5.0f), Box(V(50, 52), V(7, 80), 0, 35)), kGlassLight);
    p.Fill(Intersect(Grow(pane, -5.0f), Box(V(72, 58), V(3, 80), 0, 35)), kGlassLight);
}

void DrawSideWindow(Painter& p) { Glass(p, Grow(Polygon({V(14, 100), V(46, 26), V(112, 26), V(112, 100)}), 3)); }

void DrawWindscreen(Painter& p) {
    Glass(p, Grow(Polygon({V(8, 102), V(30, 28), V(98, 28), V(120, 102)}), 4));
    // Drawn after Glass, otherwise the pane would cover it.
    p.Shape(Capsule(V(50, 96), V(86, 60), 2.5f), kRubber, 1.5f);
}

void DrawRearWindow(Painter& p) {
    Glass(p, Grow(Polygon({V(14, 96), V(34, 36), V(94, 36), V(114, 96)}), 4));
    // The lines widen with the pane: half widths of 30, 33.6 and 37.2 keep the ends 6 to 7 pixels
    // from its sloping sides.
    for (float y : {54.0f, 66.0f, 78.0f})
        p.Fill(Box(V(64, y), V(30.0f + (y - 54.0f) * 0.3f, 1.2f)), Color(0.85f, 0.35f, 0.25f, 1.0f));
}

void DrawHeadlight(Painter& p) {
    // The left ends spread away from the middle beam: y 40 starts at 30.4 and y 88 at 97.6, while
    // 64 stays level.
    for (float y : {40.0f, 64.0f, 88.0f}) p.Fill(Capsule(V(6, y + (y - 64.0f) * 0.4f), V(26, y), 3.0f), kAmber);
    const Sdf body = Box(V(76, 64), V(44, 32), 18);
    p.Shape(body, kSteelDark);
    p.Fill(Grow(body, -4), kGlassLight);
    p.Shape(Circle(V(60, 64), 18), kYellow, 2.0f);
    p.Fill(Circle(V(60, 64), 8), kWhite);
    p.Shape(Circle(V(96, 64), 11), kYellow, 2.0f);
}

void DrawTailLight(Painter& p) {
    const Sdf body = Box(V(64, 64), V(52, 30), 10);
    p.Shape(body, kIron);
    // Red ends at x 72 and amber begins at x 76, so a strip of the iron body shows between them.
    p.Fill(Box(V(44, 64), V(28, 24), 6), kRed);
    p.Fill(Box(V(94, 64), V(18, 24), 6), kAmber);
    p.Fill(Box(V(40, 52), V(18, 4), 2), Color(1.0f, 0.55f, 0.5f, 1.0f));
}

void DrawCatalytic(Painter& p) {
    // Pipe and cones come before the body, which begins at x 32 and hides the left cone's wide end
    // at x 34. The right cone is its mirror image.
    p.Shape(Union(Capsule(V(6, 64), V(122, 64), 8), Polygon({V(20, 52), V(34, 38), V(34, 90), V(20, 76)})), kSteelDark);
    p.Shape(Polygon({V(108, 52), V(94, 38), V(94, 90), V(108, 76)}), kSteelDark);
    const Sdf body = Box(V(64, 64), V(32, 30), 12);
    p.Shape(body, kSteel);
    for (float x : {48.0f, 64.0f, 80.0f}) p.Fill(Box(V(x, 64), V(1.5f, 22)), kSteelDark);
    p.Fill(Box(V(64, 64), V(26, 1.5f)), kSteelDark);
}

void DrawFuelPump(Painter& p) {
    p.Shape(Capsule(V(94, 24), V(116, 24), 5), kSteelDark);
    p.Shape(Box(V(64, 70), V(30, 46), 12), kIron);
    p.Shape(Box(V(64, 24), V(34, 8), 4), kSteelDark);
    p.Shape(Box(V(84, 12), V(8, 6), 2), kSteel, 2.0f);
    // The triangle's base is 26 wide at y 75, nearly the circle's width at that height, so the two
    // join into a drop without a step.
    p.Shape(Union(Circle(V(64, 82), 15), Polygon({V(51, 75), V(64, 46), V(77, 75)})), kAmber);
    p.Fill(Circle(V(58, 84), 4), kYellow);
}

void DrawPipe(Painter& p) {
    const std::vector<V> path{V(10, 32), V(52, 32), V(76, 56), V(76, 96), V(118, 96)};
    p.Shape(Polyline(path, 10), kSteelDark);
    // The same path at half the thickness leaves 5 pixels of the darker colour on both sides as
    // the pipe's wall.
    p.Fill(Polyline(path, 5), kSteel);
    p.Fill(Polyline({V(10, 28), V(52, 28), V(72, 48)}, 2), kSteelLight);
    p.Shape(Box(V(12, 32), V(4, 17), 2), kSteelDark, 2.5f);
    p.Shape(Box(V(116, 96), V(4, 17), 2), kSteelDark, 2.5f);
}

void DrawSilencer(Painter& p) {
    p.Shape(Capsule(V(4, 58), V(30, 58), 7), kSteelDark);
    p.Shape(Capsule(V(98, 74), V(124, 74), 7), kSteelDark);
    // The body spans x 20 to 108 and covers the inner ends of both pipes, at x 30 and x 98.
    const Sdf body = Box(V(64, 66), V(44, 30), 26);
    p.Shape(body, kSteel);
    p.Fill(Box(V(64, 52), V(36, 4), 3), kSteelLight);
    for (float x : {40.0f, 88.0f}) p.Fill(Box(V(x, 66), V(2, 29)), kSteelDark);
}

void DrawBattery(Painter& p) {
    p.Shape(Box(V(36, 28), V(9, 8), 2), kRed, 2.5f);
    p.Shape(Box(V(92, 28), V(9, 8), 2), kSteelDark, 2.5f);
    // The case begins at y 32 and hides the lowest 4 pixels of the terminals, so it must follow
    // them.
    p.Shape(Box(V(64, 74), V(54, 42), 6), kIron);
    p.Fill(Box(V(64, 40), V(50, 6), 3), kRubberLight);
    // Two crossed bars make the plus under the red terminal; the single bar at x 92 makes the
    // minus under the other.
    p.Fill(Box(V(36, 74), V(12, 3.5f)), kRed);
    p.Fill(Box(V(36, 74), V(3.5f, 12)), kRed);
    p.Fill(Box(V(92, 74), V(12, 3.5f)), kWhite);
}

void DrawAlternator(Painter& p) {
    const V c(58, 64);
    p.Shape(Union(Box(V(58, 14), V(10, 8), 4), Box(V(58, 114), V(10, 8), 4)), kSteelDark);
    p.Shape(Circle(c, 44), kSteel);
    for (int i = 0; i < 12; ++i) {
        const float a = 30.0f * static_cast<float>(i);
        p.Fill(Box(Polar(c, 32, a), V(8, 2.2f), 1, a), kIron);
    }
    // The pulley reaches left to x 82, so it covers the fin that points straight right and has to
    // be painted after the fins.
    p.Shape(Circle(V(102, 64), 20), kIron);
    p.Fill(Ring(V(102, 64), 14, 2), kSteelDark);
    p.Fill(Circle(V(102, 64), 5), kSteelLight);
}

void DrawAirFilter(Painter& p) {
    const Sdf frame = Box(V(64, 64), V(54, 40), 8);
    p.Shape(frame, kAmber);
    p.Fill(Grow(frame, -8), kYellow);
    std::vector<V> zig;
    // 13 points from x 18 to about 110, alternating between y 34 and y 94, fill the yellow area,
    // which spans x 18 to 110 and y 32 to 96.
    for (int i = 0; i <= 12; ++i) zig.emplace_back(18.0f + 7.7f * static_cast<float>(i), i % 2 == 0 ? 34.0f : 94.0f);
    p.Fill(Polyline(zig, 1.6f), kBrown);
}

void DrawHose(Painter& p) {
    const std::vector<V> path{V(16, 98), V(40, 96), V(62, 72), V(82, 44), V(108, 34)};
    p.Shape(Polyline(path, 13), kRubber);
    for (std::size_t i = 1; i < path.size(); ++i)
        for (float t : {0.25f, 0.5f, 0.75f}) {
            const V at = path[i - 1] + (path[i] - path[i - 1]) * t;
            // Neighbouring path points must differ, since a zero-length step has no direction to
            // normalise.
            const V d = glm::normalize(path[i] - path[i - 1]);
            // (-d.y, d.x) is perpendicular to the hose. 11 pixels each way keeps the ribs inside
            // its radius of 13.
            p.Fill(Capsule(at + V(-d.y, d.x) * 11.0f, at - V(-d.y, d.x) * 11.0f, 1.3f), kRubberLight);
        }
    p.Shape(Box(V(24, 98), V(4, 16), 2, 4), kSteel, 2.0f);
    p.Shape(Box(V(100, 36), V(4, 16), 2, -20), kSteel, 2.0f);
}

void DrawCables(Painter& p) {
    const Color colours[] = {kRed, kBlue, Color(0.95f, 0.85f, 0.2f, 1.0f)};
    for (int i = 0; i < 3; ++i) {
        const float y = 30.0f + 34.0f * static_cast<float>(i);
        // The three wires leave one point, and their plugs lie 34 apart at y 30, 64 and 98.
        const std::vector<V> wire{V(10, 64), V(40, y + 10), V(76, y)};
        p.Shape(Polyline(wire, 4.5f), colours[i], 2.0f);
        p.Shape(Box(V(88, y), V(14, 8), 4), kRubber, 2.0f);
        p.Shape(Box(V(110, y), V(9, 4), 2), kSteel, 2.0f);
    }
    // Painted last to hide the place where the wires meet.
    p.Shape(Circle(V(12, 64), 9), kRubber, 2.0f);
}

void DrawManifold(Painter& p) {
    p.Shape(Box(V(64, 20), V(56, 9), 3), kSteelDark);
    // Four runners stand 28 apart, symmetrical about x 64, and meet at (64, 92), where the
    // collector painted next covers the joint.
    for (float x : {22.0f, 50.0f, 78.0f, 106.0f}) p.Shape(Polyline({V(x, 24), V(x, 48), V(64, 92)}, 8), kRust);
    p.Shape(Capsule(V(64, 88), V(64, 110), 11), kRust);
    // The bolts sit halfway between neighbouring runners, such as x 36 between 22 and 50.
    for (float x : {36.0f, 64.0f, 92.0f}) Bolt(p, V(x, 20), 4.0f);
}

void DrawBelt(Painter& p) {
    const V a(38, 40), b(90, 88);
    const Sdf loop = Union(Capsule(a, b, 26), Circle(a, 26));
    // Both bands are centred 27 pixels from the pulley axes: ink from 21 to 33, rubber from 23.5
    // to 30.5. The ink left on either side serves as the outline, so Fill is enough.
    p.Fill(Outline(Grow(loop, 1), 12), kInk);
    p.Fill(Outline(Grow(loop, 1), 7), kRubberLight);
    p.Shape(Circle(a, 20), kSteel, 2.0f);
    p.Shape(Circle(b, 20), kSteel, 2.0f);
    p.Fill(Circle(a, 6), kSteelDark);
    p.Fill(Circle(b, 6), kSteelDark);
}

void DrawCover(Painter& p) {
    const Sdf cover =
        Polygon({V(12, 40), V(32, 18), V(96, 18), V(116, 40), V(116, 92), V(96, 112), V(32, 112), V(12, 92)});
    p.Shape(Grow(cover, 2), kIron);
    for (float x : {40.0f, 64.0f, 88.0f}) p.Fill(Box(V(x, 65), V(5, 30), 4), kRubberLight);
    for (V at : {V(28, 34), V(100, 34), V(28, 96), V(100, 96)}) Bolt(p, at, 5);
}

void DrawRollers(Painter& p) {
    // The bracket goes first so that both rollers lie on top of its ends.
    p.Shape(Capsule(V(40, 44), V(92, 88), 8), kSteelDark);
    for (const auto& [c, r] : {std::pair{V(40, 44), 30.0f}, std::pair{V(94, 90), 24.0f}}) {
        p.Shape(Circle(c, r), kSteel);
        p.Fill(Ring(c, r - 6.0f, 2.0f), kSteelDark);
        p.Shape(Circle(c, r * 0.35f), kSteelLight, 2.0f);
        p.Fill(Circle(c, 3.0f), kInk);
    }
}

void DrawStarter(Painter& p) {
    p.Shape(Box(V(54, 76), V(40, 24), 10), kIron);
    p.Shape(Box(V(56, 36), V(26, 13), 8), kSteel);
    p.Fill(Box(V(56, 36), V(2, 11)), kSteelDark);
    for (float x : {30.0f, 46.0f, 62.0f, 78.0f}) p.Fill(Box(V(x, 76), V(1.5f, 20)), kRubberLight);
    p.Shape(Box(V(100, 76), V(8, 10), 2), kSteelDark);
    // The pinion overlaps the end of the shaft housing, at x 108, and so comes after it.
    Gear(p, V(114, 76), 8, 8, kSteel);
    Bolt(p, V(28, 36), 5);
}

void DrawGearbox(Painter& p) {
    Gear(p, V(52, 58), 34, 14, kSteel);
    // The centres are about 61 apart while the tooth tips reach 43 and 27, so the teeth overlap as
    // if meshed. The 10 degrees turn the small gear's teeth away from their default position.
    Gear(p, V(100, 96), 18, 9, kSteelDark, 10.0f);
}

void DrawFlowMeter(Painter& p) {
    p.Shape(Box(V(64, 80), V(56, 22), 8), kRubber);
    // Same height as the tube but 10 shorter at both ends, which leaves the rubber showing as end
    // collars.
    p.Fill(Box(V(64, 80), V(46, 22)), kIron);
    p.Shape(Box(V(64, 44), V(22, 18), 4), kIron);
    p.Fill(Box(V(64, 44), V(14, 10), 2), kSteelDark);
    for (float x : {56.0f, 64.0f, 72.0f}) p.Fill(Box(V(x, 22), V(2, 6)), kAmber);
    p.Fill(Polygon({V(30, 74), V(88, 74), V(88, 68), V(102, 80), V(88, 92), V(88, 86), V(30, 86)}), kGlass);
}

void DrawRadiator(Painter& p) {
    p.Shape(Box(V(64, 22), V(54, 8), 3), kSteelDark);
    p.Shape(Box(V(64, 106), V(54, 8), 3), kSteelDark);
    p.Shape(Box(V(64, 64), V(50, 34)), kSteel);
    // 12 fins, 8 apart, run from x 20 to 108, leaving 6 pixels of core free at either side.
    for (int i = 0; i < 12; ++i) p.Fill(Box(V(20.0f + 8.0f * static_cast<float>(i), 64), V(1.3f, 33)), kSteelDark);
    p.Shape(Circle(V(100, 14), 7), kSteelLight, 2.0f);
}

void DrawTurbo(Painter& p) {
    const V c(58, 70);
    p.Shape(Union(Circle(c, 44), Box(V(92, 30), V(18, 14), 4)), kSteel);
    p.Shape(Circle(c, 26), kSteelDark, 2.0f);
    for (int i = 0; i < 8; ++i) {
        const float a = 45.0f * static_cast<float>(i);
        // A blade bends by 20 and then 45 degrees as it moves out, so its tip lies on the ray
        // where the next blade starts. With its thickness it ends at about 25, inside the dark
        // circle of 26.
        p.Fill(Polyline({Polar(c, 6, a), Polar(c, 16, a + 20), Polar(c, 23, a + 45)}, 2.2f), kSteelLight);
    }
    p.Fill(Circle(c, 5), kInk);
    p.Fill(Box(V(104, 30), V(3, 12)), kIron);
}

void DrawComputer(Painter& p) {
    p.Shape(Box(V(64, 60), V(54, 42), 8), kIron);
    p.Fill(Box(V(64, 50), V(42, 24), 3), Color(0.15f, 0.32f, 0.25f, 1.0f));
    // The trace stays within the screen, which spans x 22 to 106 and y 26 to 74.
    p.Fill(Polyline({V(28, 60), V(44, 50), V(58, 56), V(74, 38), V(100, 44)}, 2.2f), kGreen);
    for (float x : {34.0f, 54.0f, 74.0f, 94.0f}) p.Shape(Box(V(x, 88), V(7, 4), 2), kSteelLight, 1.5f);
    p.Shape(Capsule(V(64, 104), V(64, 122), 4), kRubber, 2.0f);
}

void DrawAirConditioner(Painter& p) {
    p.Shape(Box(V(64, 64), V(56, 40), 8), kSteel);
    for (float y : {38.0f, 52.0f, 66.0f, 80.0f, 94.0f}) p.Fill(Box(V(40, y), V(20, 2.5f), 1), kSteelDark);
    const V c(90, 66);
    p.Shape(Circle(c, 24), kWhite, 2.0f);
    // Six arms make a snowflake, the first pointing up. Two barbs fork from radius 11 on each arm,
    // 28 degrees to either side.
    for (int i = 0; i < 6; ++i) {
        const float a = 60.0f * static_cast<float>(i) - 90.0f;
        p.Fill(Capsule(c, Polar(c, 18, a), 2.0f), kBlue);
        p.Fill(Capsule(Polar(c, 11, a), Polar(c, 17, a - 28), 1.6f), kBlue);
        p.Fill(Capsule(Polar(c, 11, a), Polar(c, 17, a + 28), 1.6f), kBlue);
    }
}

void DrawPart(Painter& p) {
    std::vector<V> hex;
    // Corners start at 0 degrees, so the hexagon points left and right and is flat at the top and
    // bottom.
    for (int i = 0; i < 6; ++i) hex.push_back(Polar(V(64, 64), 48, 60.0f * static_cast<float>(i)));
    p.Shape(Subtract(Polygon(hex), Circle(V(64, 64), 20)), kSteel);
}

void DrawBadge(Painter& p, Badge badge) {
    if (badge == Badge::None) return;
    const Color fill = badge == Badge::Korvan ? Color(1.0f, 0.80f, 0.15f, 1.0f) : Color(0.25f, 0.85f, 0.80f, 1.0f);
    // With its outline the star reaches 21.5 pixels from (106, 22), to x 127.5 and y 0.5, so there
    // is hardly room to enlarge or move it towards the corner.
    p.Shape(Star(V(106, 22), 19, 8.5f, 5), fill, 2.5f);
}

void Draw(Painter& p, Kind kind) {
    // There is no default branch: a kind without a case paints nothing, so a new kind needs both a
    // routine and an entry here.
    switch (kind) {
        case Kind::Part:
            DrawPart(p);
            break;
        case Kind::Wheel:
            DrawWheel(p);
            break;
        case Kind::Disc:
            DrawDisc(p);
            break;
        case Kind::Pad:
            DrawPad(p);
            break;
        case Kind::Caliper:
            DrawCaliper(p);
            break;
        case Kind::Arm:
            DrawArm(p);
            break;
        case Kind::SteeringRod:
            DrawSteeringRod(p);
            break;
        case Kind::SideWindow:
            DrawSideWindow(p);
            break;
        case Kind::Windscreen:
            DrawWindscreen(p);
            break;
        case Kind::RearWindow:
            DrawRearWindow(p);
            break;
        case Kind::Headlight:
            DrawHeadlight(p);
            break;
        case Kind::TailLight:
            DrawTailLight(p);
            break;
        case Kind::Catalytic:
            DrawCatalytic(p);
            break;
        case Kind::FuelPump:
            DrawFuelPump(p);
            break;
        case Kind::Pipe:
            DrawPipe(p);
            break;
        case Kind::Silencer:
            DrawSilencer(p);
            break;
        case Kind::Battery:
            DrawBattery(p);
            break;
        case Kind::Alternator:
            DrawAlternator(p);
            break;
        case Kind::AirFilter:
            DrawAirFilter(p);
            break;
        case Kind::Hose:
            DrawHose(p);
            break;
        case Kind::Cables:
            DrawCables(p);
            break;
        case Kind::Manifold:
            DrawManifold(p);
            break;
        case Kind::Belt:
            DrawBelt(p);
            break;
        case Kind::Cover:
            DrawCover(p);
            break;
        case Kind::Rollers:
            DrawRollers(p);
            break;
        case Kind::Starter:
            DrawStarter(p);
            break;
        case Kind::Gearbox:
            DrawGearbox(p);
            break;
        case Kind::FlowMeter:
            DrawFlowMeter(p);
            break;
        case Kind::Radiator:
            DrawRadiator(p);
            break;
        case Kind::Turbo:
            DrawTurbo(p);
            break;
        case Kind::Computer:
            DrawComputer(p);
            break;
        case Kind::AirConditioner:
            DrawAirConditioner(p);
            break;
    }
}

std::string TextureName(Kind kind, Badge badge) {
    static const char* const badges[] = {"", "KORVAN", "Ulmarq"};
    // The badge's numeric value is the index, so the array must keep the enum's order and gain an
    // entry with every new badge.
    return std::string("Unit") + UnitKindName(kind) + badges[static_cast<int>(badge)];
}

// Painted when the picture is first drawn or read, not when it is loaded:
// the registry hands out every part's picture at start.
std::shared_ptr<engine::Texture> Render(Kind kind, Badge badge) {
    auto texture = Painter::Deferred(TextureName(kind, badge), kUnitPictureSize, kUnitPictureSize, YAxis::Down,
                                     [kind, badge](Painter& painter) {
                                         // Kind and badge are captured by value because the
                                         // painting may run after Render has returned. The badge
                                         // follows the part so that the star stays on top.
                                         Draw(painter, kind);
                                         DrawBadge(painter, badge);
                                     });
    texture->SetMipmaps(true);
    // Trilinear filtering blends between mipmap levels, so it belongs with the mipmaps switched on
    // above.
    texture->SetFilter(engine::FilterMode::Trilinear);
    return texture;
}

}  // namespace

// Names that give the same text here have the same kind and badge, and therefore the same picture.
std::string UnitPictureKind(std::string_view name) {
    const Badge badge = UnitBadgeOf(name);
    return std::string(UnitKindName(UnitKindOf(name))) + (badge == Badge::None     ? ""
                                                          : badge == Badge::Korvan ? "+KORVAN"
                                                                                   : "+Ulmarq");
}

std::shared_ptr<engine::Texture> DrawUnitPicture(std::string_view name) {
    // Goes straight to Render, so every call makes a texture of its own instead of using the
    // shared ones.
    return Render(UnitKindOf(name), UnitBadgeOf(name));
}

void RegisterUnitPictures() {
    // One texture per kind and badge, drawn when the first of its names loads.
    std::map<std::pair<Kind, Badge>, std::shared_ptr<std::shared_ptr<engine::Texture>>> shared;
    for (const std::string& name : CarData::UnitIcons()) {
        const Kind kind = UnitKindOf(name);
        const Badge badge = UnitBadgeOf(name);
        auto& slot = shared[{kind, badge}];
        // The slot is a pointer to a pointer that is still empty. The factories copy the outer
        // pointer, so they all see the texture once one of them fills it, and the slot outlives
        // this local map.
        if (!slot) slot = std::make_shared<std::shared_ptr<engine::Texture>>();
        engine::Resources::RegisterFactory(std::string(kUnitPictureFolder) + "/" + name,
                                           [name, kind, badge, slot]() -> std::shared_ptr<engine::Asset> {
                                               // Only the first factory to run for a slot renders.
                                               // Two names with the same kind and badge end up with
                                               // two sprites, each under its own name, on one
                                               // texture.
                                               if (!*slot) *slot = Render(kind, badge);
                                               return engine::Sprite::Create(name, *slot);
                                           });
    }
}

}  // namespace content

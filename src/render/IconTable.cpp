/*
 * Draws an icon, chosen by id, as layers of flat shapes. IconTable::Draw sets up a painter for the
 * rect, treats the Panel apart, looks up the other ids in kDrawings and falls back to a plain
 * rect. Each drawing function works back to front in the unit square: a shape covers what was
 * painted before it, so reordering lines changes the picture. A colour holds until the next Color
 * call, which is why many shapes follow without one.
 */
#include "render/IconTable.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/graphics/UiIcon.h"
#include "render/IconPainter.h"

namespace {

using P = IconPainter;

// The first shape is 0.32 high with radius 0.16, so its ends are full half circles. The second is
// longer, 0.03 to 0.97, and sticks out on both sides.
void HotDog(P& p) {
    p.Color(0.93f, 0.7f, 0.4f).Round(0.08f, 0.28f, 0.92f, 0.6f, 0.16f);
    p.Color(0.78f, 0.3f, 0.2f).Round(0.03f, 0.42f, 0.97f, 0.6f, 0.09f);
    // Repaints the lower front, hiding the bottom 0.02 of the layer before it so that it seems to
    // lie inside.
    p.Color(0.98f, 0.72f, 0.42f).Round(0.12f, 0.28f, 0.88f, 0.44f, 0.08f);
    p.Color(1.0f, 0.86f, 0.2f)
        .Polyline({{0.18f, 0.5f},
                   {0.28f, 0.55f},
                   {0.38f, 0.48f},
                   {0.5f, 0.55f},
                   {0.62f, 0.48f},
                   {0.72f, 0.55f},
                   {0.82f, 0.5f}},
                  0.035f);
}

void IceCream(P& p) {
    p.Color(0.9f, 0.66f, 0.36f).Triangle({0.31f, 0.56f}, {0.5f, 0.05f}, {0.69f, 0.56f});
    p.Color(0.75f, 0.5f, 0.25f).Line({0.36f, 0.46f}, {0.58f, 0.25f}, 0.025f);
    p.Line({0.64f, 0.46f}, {0.42f, 0.25f}, 0.025f);
    // At y 0.56, the top of the triangle, this circle is about 0.19 wide to each side, which meets
    // the triangle's corners at 0.31 and 0.69. Change the radius and the two no longer line up.
    p.Color(0.98f, 0.58f, 0.7f).Circle(0.5f, 0.62f, 0.2f);
    p.Color(0.99f, 0.95f, 0.84f).Circle(0.5f, 0.8f, 0.14f);
    p.Color(0.88f, 0.15f, 0.2f).Circle(0.53f, 0.95f, 0.05f);
}

void Coffee(P& p) {
    p.Color(0.96f, 0.96f, 0.94f).Arc(0.7f, 0.4f, 0.07f, 0.13f, -90.0f, 90.0f);
    p.Convex({{0.22f, 0.62f}, {0.28f, 0.12f}, {0.64f, 0.12f}, {0.7f, 0.62f}});
    // The band follows the taper of the body: at y 0.44 the body's left edge is near 0.242 and the
    // band starts at 0.245.
    p.Color(0.62f, 0.4f, 0.24f).Convex({{0.245f, 0.44f}, {0.265f, 0.28f}, {0.655f, 0.28f}, {0.675f, 0.44f}});
    p.Color(0.36f, 0.22f, 0.14f).Round(0.17f, 0.6f, 0.75f, 0.72f, 0.04f);
    // Takes the four-value Color, as the three-value one sets alpha to 1; both wisps are slightly
    // see-through.
    p.Color({0.9f, 0.9f, 0.95f, 0.85f}).Polyline({{0.38f, 0.77f}, {0.42f, 0.84f}, {0.38f, 0.92f}}, 0.035f);
    p.Polyline({{0.54f, 0.77f}, {0.58f, 0.84f}, {0.54f, 0.92f}}, 0.035f);
}

void Taco(P& p) {
    p.Color(0.4f, 0.8f, 0.3f).Pie(0.5f, 0.25f, 0.47f, 8.0f, 172.0f);
    p.Color(0.9f, 0.22f, 0.2f);
    // The dots follow the curve: x 0.24 gives y 0.507 and x 0.42 gives 0.606. All lie about 0.36
    // from the centre of the shell painted next, so with radius 0.05 only a sliver shows past its
    // 0.4.
    for (const float x : {0.24f, 0.42f, 0.6f, 0.76f})
        p.Circle(x, 0.25f + 0.4f - std::abs(x - 0.5f) * 0.55f, 0.05f);
    p.Color(0.98f, 0.78f, 0.3f).Pie(0.5f, 0.25f, 0.4f, 0.0f, 180.0f);
    p.Color(0.9f, 0.64f, 0.22f);
    for (const float x : {0.32f, 0.5f, 0.66f}) p.Circle(x, 0.4f, 0.03f);
    p.Circle(0.42f, 0.52f, 0.025f);
    p.Circle(0.58f, 0.54f, 0.025f);
}

void Burger(P& p) {
    p.Color(0.93f, 0.66f, 0.34f).Round(0.14f, 0.14f, 0.86f, 0.3f, 0.07f);
    p.Color(0.48f, 0.28f, 0.16f).Round(0.1f, 0.3f, 0.9f, 0.44f, 0.06f);
    p.Color(1.0f, 0.8f, 0.2f).Rect(0.12f, 0.42f, 0.88f, 0.47f);
    // A corner hanging from the strip above, painted after the layer it overlaps.
    p.Triangle({0.5f, 0.42f}, {0.56f, 0.36f}, {0.62f, 0.42f});
    p.Color(0.4f, 0.78f, 0.3f).Round(0.09f, 0.46f, 0.91f, 0.52f, 0.03f);
    // The flat side at y 0.5 covers the top 0.02 of the green layer, which still shows at both
    // ends: it spans 0.09 to 0.91, the dome 0.12 to 0.88.
    p.Color(0.95f, 0.7f, 0.38f).Pie(0.5f, 0.5f, 0.38f, 0.0f, 180.0f);
    p.Color(0.99f, 0.95f, 0.84f);
    // The first point names its type because bare nested braces give the loop nothing to deduce
    // the list's type from.
    for (const glm::vec2 s :
         {glm::vec2(0.36f, 0.62f), {0.5f, 0.7f}, {0.64f, 0.63f}, {0.44f, 0.79f}, {0.58f, 0.8f}}) {
        p.Circle(s.x, s.y, 0.022f);
    }
}

void Pizza(P& p) {
    p.Color(1.0f, 0.82f, 0.35f).Triangle({0.5f, 0.06f}, {0.88f, 0.8f}, {0.12f, 0.8f});
    // Painted after the triangle to hide its straight top edge at y 0.8.
    p.Color(0.85f, 0.55f, 0.25f).Round(0.08f, 0.76f, 0.92f, 0.9f, 0.06f);
    p.Color(0.85f, 0.22f, 0.18f);
    p.Circle(0.5f, 0.3f, 0.05f);
    p.Circle(0.38f, 0.6f, 0.065f);
    p.Circle(0.62f, 0.58f, 0.065f);
}

void Ramen(P& p) {
    // The sticks start at y 0.5 and the noodles at 0.52, inside the strip painted later from 0.47
    // to 0.55, which hides their lower ends.
    p.Color(0.55f, 0.34f, 0.18f).Line({0.52f, 0.5f}, {0.82f, 0.96f}, 0.04f);
    p.Line({0.6f, 0.5f}, {0.95f, 0.88f}, 0.04f);
    p.Color(1.0f, 0.88f, 0.5f).Polyline({{0.3f, 0.52f}, {0.34f, 0.62f}, {0.3f, 0.72f}}, 0.03f);
    p.Polyline({{0.42f, 0.52f}, {0.46f, 0.64f}, {0.42f, 0.76f}}, 0.03f);
    p.Color(0.96f, 0.76f, 0.45f).Round(0.1f, 0.47f, 0.9f, 0.55f, 0.04f);
    p.Color(0.98f, 0.98f, 0.96f).Circle(0.68f, 0.54f, 0.07f);
    p.Color(1.0f, 0.62f, 0.1f).Circle(0.68f, 0.54f, 0.035f);
    // The lower half disc cuts off everything below y 0.5, including the bottom of the egg, so
    // what was painted before seems to sit in the bowl.
    p.Color(0.86f, 0.25f, 0.2f).Pie(0.5f, 0.5f, 0.4f, 180.0f, 360.0f);
    // At y 0.4 the bowl reaches from about 0.11 to 0.89, so this stripe stays within its outline.
    p.Color(0.98f, 0.96f, 0.94f).Rect(0.14f, 0.4f, 0.86f, 0.43f);
    p.Color(0.6f, 0.15f, 0.12f).Rect(0.36f, 0.06f, 0.64f, 0.12f);
}

void Cash(P& p) {
    p.Color(0.3f, 0.64f, 0.3f).Round(0.05f, 0.22f, 0.95f, 0.78f, 0.06f);
    p.Color(0.48f, 0.82f, 0.45f).Round(0.11f, 0.28f, 0.89f, 0.72f, 0.04f);
    p.Color(0.3f, 0.64f, 0.3f).Circle(0.5f, 0.5f, 0.15f);
    p.Color(0.76f, 0.95f, 0.7f).Circle(0.5f, 0.5f, 0.08f);
    p.Circle(0.22f, 0.5f, 0.04f);
    p.Circle(0.78f, 0.5f, 0.04f);
}

void Tip(P& p) {
    // Slightly larger and lower than the disc over it: both tops meet at y 0.9, while at the
    // bottom 0.04 of the darker colour shows as a thick edge.
    p.Color(0.86f, 0.6f, 0.1f).Circle(0.5f, 0.48f, 0.42f);
    p.Color(1.0f, 0.8f, 0.22f).Circle(0.5f, 0.5f, 0.4f);
    p.Color(0.88f, 0.62f, 0.12f).Arc(0.5f, 0.5f, 0.3f, 0.34f, 0.0f, 360.0f);
    p.Color(1.0f, 0.95f, 0.6f).Star(0.5f, 0.5f, 0.22f, 0.1f, 5);
}

void Map(P& p) {
    // The three panels share their edges at x 0.36 and 0.64 and slant in turn down and up, which
    // reads as folds. Move a shared corner in both panels or a gap opens.
    p.Color(0.62f, 0.86f, 0.56f).Convex({{0.08f, 0.2f}, {0.36f, 0.12f}, {0.36f, 0.8f}, {0.08f, 0.88f}});
    p.Color(0.5f, 0.76f, 0.46f).Convex({{0.36f, 0.12f}, {0.64f, 0.2f}, {0.64f, 0.88f}, {0.36f, 0.8f}});
    p.Color(0.62f, 0.86f, 0.56f).Convex({{0.64f, 0.2f}, {0.92f, 0.12f}, {0.92f, 0.8f}, {0.64f, 0.88f}});
    p.Color(0.98f, 0.98f, 0.94f)
        .Polyline({{0.12f, 0.36f}, {0.36f, 0.5f}, {0.64f, 0.38f}, {0.88f, 0.56f}}, 0.04f);
    p.Color(0.9f, 0.22f, 0.2f).Circle(0.6f, 0.64f, 0.13f);
    // The triangle starts where the circle is as wide as it is: 0.06 below the centre, radius 0.13
    // leaves about 0.115 to each side. That joins them without a step.
    p.Triangle({0.485f, 0.58f}, {0.6f, 0.36f}, {0.715f, 0.58f});
    p.Color(1.0f, 1.0f, 1.0f).Circle(0.6f, 0.64f, 0.05f);
}

void Hub(P& p) {
    p.Color(0.96f, 0.92f, 0.84f).Rect(0.16f, 0.1f, 0.84f, 0.58f);
    // Its base at 0.56 dips 0.02 below the top of the wall, so no gap shows between them.
    p.Color(0.9f, 0.3f, 0.24f).Triangle({0.06f, 0.56f}, {0.94f, 0.56f}, {0.5f, 0.92f});
    p.Color(0.5f, 0.32f, 0.2f).Rect(0.42f, 0.1f, 0.58f, 0.38f);
    p.Color(0.45f, 0.66f, 0.86f).Rect(0.22f, 0.3f, 0.36f, 0.44f);
    p.Rect(0.64f, 0.3f, 0.78f, 0.44f);
}

void Settings(P& p) {
    p.Color(0.74f, 0.77f, 0.82f);
    // Eight teeth, 45 degrees apart, each reaching from 0.25 to 0.43 out from the centre. The disc
    // of radius 0.32 painted next covers their inner ends.
    for (int i = 0; i < 8; ++i) p.Spin(0.5f, 0.5f, 0.34f, 0.18f, 0.16f, 45.0f * static_cast<float>(i));
    p.Circle(0.5f, 0.5f, 0.32f);
    p.Color(0.36f, 0.39f, 0.44f).Circle(0.5f, 0.5f, 0.13f);
}

void Lock(P& p) {
    p.Color(0.7f, 0.72f, 0.76f).Arc(0.5f, 0.52f, 0.15f, 0.23f, 0.0f, 180.0f);
    // The legs carry on the half ring: 0.5 - 0.23 = 0.27 and 0.5 - 0.15 = 0.35 are its edges at y
    // 0.52. They end at 0.44, behind the body, which reaches up to 0.5.
    p.Rect(0.27f, 0.44f, 0.35f, 0.52f);
    p.Rect(0.65f, 0.44f, 0.73f, 0.52f);
    p.Color(0.98f, 0.75f, 0.2f).Round(0.18f, 0.08f, 0.82f, 0.5f, 0.06f);
    p.Color(0.3f, 0.22f, 0.12f).Circle(0.5f, 0.33f, 0.065f);
    p.Triangle({0.455f, 0.3f}, {0.5f, 0.17f}, {0.545f, 0.3f});
}

void Close(P& p) {
    p.Color(0.92f, 0.3f, 0.26f).Circle(0.5f, 0.5f, 0.45f);
    p.Color(1.0f, 1.0f, 1.0f).Line({0.32f, 0.32f}, {0.68f, 0.68f}, 0.11f);
    p.Line({0.32f, 0.68f}, {0.68f, 0.32f}, 0.11f);
}

void Check(P& p) {
    p.Color(0.3f, 0.78f, 0.34f).Circle(0.5f, 0.5f, 0.45f);
    p.Color(1.0f, 1.0f, 1.0f).Polyline({{0.27f, 0.52f}, {0.44f, 0.34f}, {0.74f, 0.68f}}, 0.1f);
    // Fills the notch Polyline leaves at the bend; its radius is half the stroke's width, so keep
    // the two together.
    p.Circle(0.44f, 0.34f, 0.05f);
}

void VideoAd(P& p) {
    p.Color(0.98f, 0.6f, 0.12f).Round(0.06f, 0.18f, 0.94f, 0.82f, 0.12f);
    p.Color(1.0f, 1.0f, 1.0f).Triangle({0.4f, 0.32f}, {0.68f, 0.5f}, {0.4f, 0.68f});
}

void Star(P& p) {
    // The darker star is bigger and its centre 0.03 lower, so it shows as an outline that is thin
    // at the top point, about 0.01, and thicker at the lower ones, about 0.06.
    p.Color(0.9f, 0.62f, 0.1f).Star(0.5f, 0.47f, 0.46f, 0.2f, 5);
    p.Color(1.0f, 0.82f, 0.22f).Star(0.5f, 0.5f, 0.42f, 0.18f, 5);
}

void Box(P& p) {
    p.Color(0.78f, 0.56f, 0.34f).Rect(0.14f, 0.12f, 0.72f, 0.64f);
    // Depth is one offset, (0.14, 0.16), added to the front's corners. The side face and the tape
    // use it too: 0.38 to 0.48 on the front edge becomes 0.52 to 0.62 at the back.
    p.Color(0.88f, 0.68f, 0.44f).Convex({{0.14f, 0.64f}, {0.72f, 0.64f}, {0.86f, 0.8f}, {0.28f, 0.8f}});
    p.Color(0.64f, 0.44f, 0.26f).Convex({{0.72f, 0.12f}, {0.86f, 0.28f}, {0.86f, 0.8f}, {0.72f, 0.64f}});
    p.Color(0.93f, 0.84f, 0.62f).Convex({{0.38f, 0.64f}, {0.48f, 0.64f}, {0.62f, 0.8f}, {0.52f, 0.8f}});
    p.Rect(0.38f, 0.46f, 0.48f, 0.64f);
}

void Staff(P& p) {
    p.Color(0.2f, 0.45f, 0.85f).Pie(0.5f, 0.08f, 0.38f, 0.0f, 180.0f);
    // The head's lowest point, 0.62 - 0.16 = 0.46, just touches the top of the shoulders, 0.08 +
    // 0.38.
    p.Color(0.96f, 0.78f, 0.62f).Circle(0.5f, 0.62f, 0.16f);
    // The cap is a little wider than the head, so no skin shows round its sides; the rect below
    // adds a peak to the right.
    p.Color(0.2f, 0.45f, 0.85f).Pie(0.5f, 0.68f, 0.165f, 0.0f, 180.0f);
    p.Rect(0.5f, 0.66f, 0.74f, 0.71f);
}

void Speed(P& p) {
    // The bolt looks the same after a half turn about (0.5, 0.5): (0.62, 0.96) answers to (0.38,
    // 0.04). Moving a point means moving its partner; the last shape joins the two halves.
    p.Color(1.0f, 0.8f, 0.15f).Triangle({0.62f, 0.96f}, {0.24f, 0.42f}, {0.56f, 0.5f});
    p.Triangle({0.38f, 0.04f}, {0.76f, 0.58f}, {0.44f, 0.5f});
    p.Convex({{0.24f, 0.42f}, {0.56f, 0.42f}, {0.76f, 0.58f}, {0.44f, 0.58f}});
}

void Vehicle(P& p) {
    p.Color(0.55f, 0.58f, 0.62f).Line({0.68f, 0.36f}, {0.76f, 0.78f}, 0.05f);
    p.Line({0.66f, 0.78f}, {0.88f, 0.78f}, 0.05f);
    p.Color(0.3f, 0.78f, 0.72f).Round(0.16f, 0.3f, 0.74f, 0.46f, 0.06f);
    p.Round(0.14f, 0.4f, 0.42f, 0.56f, 0.05f);
    p.Color(0.18f, 0.18f, 0.2f).Rect(0.18f, 0.54f, 0.42f, 0.6f);
    p.Circle(0.24f, 0.24f, 0.13f);
    p.Circle(0.76f, 0.24f, 0.13f);
    p.Color(0.7f, 0.72f, 0.76f).Circle(0.24f, 0.24f, 0.05f);
    p.Circle(0.76f, 0.24f, 0.05f);
}

// The vehicles face right; their tyres are dark discs with a light hub.
void Tyres(P& p, std::initializer_list<glm::vec2> hubs, float radius) {
    // All the tyres come before all the hubs, because tyres may overlap: the skateboard's lie 0.08
    // apart with radius 0.07, so in a single loop the second tyre would cover part of the first
    // hub.
    for (const glm::vec2 hub : hubs) p.Color(0.18f, 0.18f, 0.2f).Circle(hub.x, hub.y, radius);
    for (const glm::vec2 hub : hubs) p.Color(0.7f, 0.72f, 0.76f).Circle(hub.x, hub.y, radius * 0.4f);
}

void Skateboard(P& p) {
    p.Color(0.9f, 0.45f, 0.2f).Round(0.06f, 0.36f, 0.94f, 0.48f, 0.06f);
    p.Color(0.55f, 0.58f, 0.62f).Rect(0.2f, 0.28f, 0.32f, 0.36f);
    p.Rect(0.68f, 0.28f, 0.8f, 0.36f);
    Tyres(p, {{0.22f, 0.22f}, {0.3f, 0.22f}, {0.7f, 0.22f}, {0.78f, 0.22f}}, 0.07f);
}

void Motorcycle(P& p) {
    p.Color(0.85f, 0.2f, 0.2f).Convex({{0.24f, 0.3f}, {0.76f, 0.3f}, {0.66f, 0.56f}, {0.3f, 0.56f}});
    p.Color(0.18f, 0.18f, 0.2f).Round(0.14f, 0.54f, 0.5f, 0.62f, 0.04f);
    p.Color(0.55f, 0.58f, 0.62f).Line({0.8f, 0.22f}, {0.7f, 0.7f}, 0.05f);
    p.Line({0.62f, 0.72f}, {0.8f, 0.72f}, 0.05f);
    p.Color(1.0f, 0.9f, 0.4f).Circle(0.8f, 0.56f, 0.05f);
    // Tyres come last to hide the body's lower corners; the same order serves the other vehicles.
    Tyres(p, {{0.2f, 0.22f}, {0.8f, 0.22f}}, 0.17f);
}

void Scooter(P& p) {
    p.Color(0.3f, 0.65f, 0.9f).Round(0.18f, 0.2f, 0.76f, 0.3f, 0.04f);
    // Overlaps the floor between y 0.26 and 0.3 in the same colour, so the two read as one body.
    p.Convex({{0.14f, 0.26f}, {0.44f, 0.26f}, {0.42f, 0.5f}, {0.18f, 0.5f}});
    p.Color(0.18f, 0.18f, 0.2f).Round(0.16f, 0.5f, 0.44f, 0.56f, 0.03f);
    p.Color(0.3f, 0.65f, 0.9f).Line({0.74f, 0.26f}, {0.7f, 0.8f}, 0.07f);
    p.Color(0.55f, 0.58f, 0.62f).Line({0.6f, 0.82f}, {0.82f, 0.82f}, 0.05f);
    Tyres(p, {{0.22f, 0.16f}, {0.78f, 0.16f}}, 0.11f);
}

void Bicycle(P& p) {
    // Rings and not Tyres, so that the background shows through the wheels.
    p.Color(0.18f, 0.18f, 0.2f).Arc(0.24f, 0.3f, 0.15f, 0.2f, 0.0f, 360.0f);
    p.Arc(0.76f, 0.3f, 0.15f, 0.2f, 0.0f, 360.0f);
    // Repeats its first point to close the triangle. The next polyline leaves its third side out,
    // since this one has already drawn it.
    p.Color(0.3f, 0.7f, 0.35f).Polyline({{0.24f, 0.3f}, {0.46f, 0.3f}, {0.36f, 0.6f}, {0.24f, 0.3f}}, 0.045f);
    p.Polyline({{0.46f, 0.3f}, {0.68f, 0.6f}, {0.36f, 0.6f}}, 0.045f);
    p.Line({0.76f, 0.3f}, {0.66f, 0.72f}, 0.045f);
    p.Color(0.55f, 0.58f, 0.62f).Line({0.58f, 0.74f}, {0.76f, 0.74f}, 0.04f);
    p.Color(0.18f, 0.18f, 0.2f).Round(0.26f, 0.64f, 0.44f, 0.7f, 0.03f);
}

void Car(P& p) {
    p.Color(0.95f, 0.75f, 0.15f).Round(0.04f, 0.22f, 0.96f, 0.48f, 0.08f);
    // Starts 0.02 below the top of the body to join it, while the window starts at that top, 0.48.
    p.Convex({{0.24f, 0.46f}, {0.72f, 0.46f}, {0.62f, 0.7f}, {0.34f, 0.7f}});
    p.Color(0.7f, 0.88f, 0.98f).Convex({{0.32f, 0.48f}, {0.64f, 0.48f}, {0.57f, 0.64f}, {0.38f, 0.64f}});
    Tyres(p, {{0.24f, 0.2f}, {0.76f, 0.2f}}, 0.12f);
}

void Van(P& p) {
    p.Color(0.95f, 0.95f, 0.95f).Round(0.04f, 0.2f, 0.7f, 0.84f, 0.05f);
    // Begins at 0.68, inside the body's right edge at 0.7, so that the two white parts join.
    p.Convex({{0.68f, 0.2f}, {0.96f, 0.2f}, {0.96f, 0.5f}, {0.86f, 0.68f}, {0.68f, 0.68f}});
    p.Color(0.7f, 0.88f, 0.98f).Convex({{0.72f, 0.5f}, {0.9f, 0.5f}, {0.83f, 0.63f}, {0.72f, 0.63f}});
    p.Color(0.78f, 0.56f, 0.34f).Rect(0.14f, 0.42f, 0.36f, 0.64f);
    Tyres(p, {{0.22f, 0.18f}, {0.8f, 0.18f}}, 0.12f);
}

void Party(P& p) {
    // The three strings meet at (0.5, 0.06). Their upper ends lie on or just inside the balloons'
    // edges, which are painted over them.
    p.Color(0.3f, 0.3f, 0.32f).Polyline({{0.3f, 0.5f}, {0.42f, 0.3f}, {0.5f, 0.06f}}, 0.02f);
    p.Polyline({{0.7f, 0.52f}, {0.58f, 0.3f}, {0.5f, 0.06f}}, 0.02f);
    p.Line({0.5f, 0.6f}, {0.5f, 0.06f}, 0.02f);
    p.Color(0.95f, 0.3f, 0.35f).Circle(0.28f, 0.66f, 0.17f);
    p.Color(0.3f, 0.62f, 0.95f).Circle(0.72f, 0.68f, 0.17f);
    p.Color(1.0f, 0.8f, 0.15f).Circle(0.5f, 0.78f, 0.18f);
    p.Color(1.0f, 1.0f, 1.0f).Circle(0.45f, 0.84f, 0.045f);
}

void Investor(P& p) {
    p.Color(0.35f, 0.22f, 0.12f).Round(0.3f, 0.62f, 0.7f, 0.82f, 0.06f);
    // The opening in the handle is painted pale, not cut out, as the painter can only add. The
    // case covers it up to y 0.68, which leaves 0.06 in sight.
    p.Color(0.98f, 0.96f, 0.9f).Rect(0.38f, 0.62f, 0.62f, 0.74f);
    p.Color(0.52f, 0.32f, 0.16f).Round(0.08f, 0.12f, 0.92f, 0.68f, 0.08f);
    p.Color(0.4f, 0.24f, 0.12f).Rect(0.08f, 0.42f, 0.92f, 0.46f);
    p.Color(1.0f, 0.8f, 0.15f).Round(0.43f, 0.36f, 0.57f, 0.52f, 0.03f);
}

void Refused(P& p) {
    p.Color(0.9f, 0.15f, 0.15f).Arc(0.5f, 0.5f, 0.38f, 0.48f, 0.0f, 360.0f);
    // A distance of 0 centres the bar, which falls from upper left to lower right. It reaches 0.42
    // each way, ending within the ring's 0.38 to 0.48.
    p.Spin(0.5f, 0.5f, 0.0f, 0.84f, 0.1f, 135.0f);
}

void CircleIcon(P& p) {
    // Fills the whole rect, so unlike the other drawings here it stretches with it; white lets the
    // tint alone set the colour.
    p.Color(1.0f, 1.0f, 1.0f).WholeEllipse();
}

void ArrowUp(P& p) {
    p.Color(0.35f, 0.82f, 0.35f).Triangle({0.5f, 0.94f}, {0.12f, 0.5f}, {0.88f, 0.5f});
    // Reaches 0.01 into the triangle, so no gap shows between head and shaft.
    p.Rect(0.34f, 0.08f, 0.66f, 0.51f);
}

using Drawing = void (*)(P&);

// Carries its id, so the order of kDrawings is free and need not follow the enum.
struct Entry {
    UiIcon icon;
    Drawing draw;
};

// Panel is drawn apart (its corners are sized in pixels); None is the plain rect.
constexpr std::array kDrawings{
    Entry{UiIcon::HotDog, HotDog},
    Entry{UiIcon::IceCream, IceCream},
    Entry{UiIcon::Coffee, Coffee},
    Entry{UiIcon::Tace, Taco},
    Entry{UiIcon::Burger, Burger},
    Entry{UiIcon::Pizza, Pizza},
    Entry{UiIcon::Ramen, Ramen},
    Entry{UiIcon::Cash, Cash},
    Entry{UiIcon::Tip, Tip},
    Entry{UiIcon::Map, Map},
    Entry{UiIcon::Hub, Hub},
    Entry{UiIcon::Settings, Settings},
    Entry{UiIcon::Lock, Lock},
    Entry{UiIcon::Close, Close},
    Entry{UiIcon::Check, Check},
    Entry{UiIcon::VideoAd, VideoAd},
    Entry{UiIcon::Star, Star},
    Entry{UiIcon::Box, Box},
    Entry{UiIcon::Staff, Staff},
    Entry{UiIcon::Speed, Speed},
    Entry{UiIcon::Vehicle, Vehicle},
    Entry{UiIcon::Circle, CircleIcon},
    Entry{UiIcon::ArrowUp, ArrowUp},
    Entry{UiIcon::Skateboard, Skateboard},
    Entry{UiIcon::Motorcycle, Motorcycle},
    Entry{UiIcon::Scooter, Scooter},
    Entry{UiIcon::Bicycle, Bicycle},
    Entry{UiIcon::Car, Car},
    Entry{UiIcon::Van, Van},
    Entry{UiIcon::Party, Party},
    Entry{UiIcon::Investor, Investor},
    Entry{UiIcon::Refused, Refused},
};

// Only the number of entries is checked, so each icon must be listed once. A new UiIcon stops the
// build until it has an entry here.
static_assert(kDrawings.size() + 2 == kUiIconCount, "every icon but None and Panel has a drawing");

// Returns null for None, Panel and any id outside the enum; Draw handles the Panel before it asks.
Drawing Find(int iconId) noexcept {
    const auto it = std::find_if(kDrawings.begin(), kDrawings.end(),
                                 [iconId](const Entry& e) { return IconId(e.icon) == iconId; });
    return it == kDrawings.end() ? nullptr : it->draw;
}

}  // namespace

bool IconTable::Has(int iconId) noexcept {
    // Tests the range only, without looking for a drawing.
    return iconId >= 0 && iconId < kUiIconCount;
}

void IconTable::Draw(int iconId, const UiRect& rect, const glm::vec4& tint, std::vector<UiTriangle>& out) {
    IconPainter painter(rect, tint, out);
    // The Panel and the plain rect set no colour of their own; without this call they would ignore
    // the tint.
    painter.Color(1.0f, 1.0f, 1.0f);
    if (iconId == IconId(UiIcon::Panel)) {
        // The corner is a share of the shorter side, so it grows with the rect.
        painter.WholeRound(kPanelCorner * std::min(rect.size().x, rect.size().y));
        return;
    }
    const Drawing drawing = Find(iconId);
    // An id without a drawing still fills its rect with the tint.
    if (drawing == nullptr) {
        painter.WholeRect();
        return;
    }
    drawing(painter);
}

// Signed distances of the basic outlines, and how outlines combine.
#include "game/core/art/Shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {
namespace {

using engine::Vector2;

// Describes an outline as a function that gives a point's distance to the edge, negative inside
// and positive outside, together with a box that holds the shape. Factories make the basic
// outlines; the combining methods wrap copies of earlier functions in a new one, so sampling a
// compound shape runs down that chain. Gear, Star and Saw first bring the point into one tooth and
// measure there. Boxes may be roomy but must not be too small, because Union and Minus skip a
// part's function on the strength of its box.
constexpr float kPi = std::numbers::pi_v<float>;

float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
Vector2 Polar(float radius, float angle) { return {radius * std::cos(angle), radius * std::sin(angle)}; }

Vector2 Turned(Vector2 p, float radians) {
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  return {p.x * c - p.y * s, p.x * s + p.y * c};
}

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 ab = b - a;
  const float length2 = Dot(ab, ab);
  // The projection of p on the line, held to the segment. For a (0, 0), b (2, 0) and p (3, 0) it
  // is 1.5, clamped to 1, and the distance is 1. Equal ends give 0, so the distance to a.
  const float t = length2 > 0.0f ? std::clamp(Dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
  return (p - (a + ab * t)).Length();
}

// An arc of a circle round the origin between two angles of [0, pi], with its end points.
struct ArcPiece {
  float radius;
  // Must not exceed `to`, or the range test in Distance would never hold.
  float from;
  float to;
  Vector2 start;
  Vector2 end;

  ArcPiece(float r, float a, float b) : radius(r), from(a), to(b), start(Polar(r, a)), end(Polar(r, b)) {}

  // p lies at angle `at` and `length` from the origin.
  float Distance(Vector2 p, float at, float length) const {
    // Within the arc's angles the nearest point lies on the same ray from the origin; elsewhere it
    // is one of the ends.
    if (at >= from && at <= to) return std::fabs(length - radius);
    return std::min((p - start).Length(), (p - end).Length());
  }
};

// The point's angle folded into half a sector of a shape with `count` mirror-symmetric sectors whose
// first sector is centred on angle `start`: 0..pi/count.
float Folded(Vector2 p, int count, float start) {
  const float sector = 2.0f * kPi / static_cast<float>(count);
  // Adding half a sector puts the sector's centre in the middle of the range. With 4 sectors and
  // start 0, a point at -100 degrees gives -55, then 35 after the correction below, and so 10
  // degrees from the centre line at -90.
  float angle = std::fmod(std::atan2(p.y, p.x) - start + sector * 0.5f, sector);
  // std::fmod keeps the sign of its first argument, so negative angles need one more sector.
  if (angle < 0.0f) angle += sector;
  return std::fabs(angle - sector * 0.5f);
}

ArtBounds Around(Vector2 center, Vector2 half) { return {center - half, center + half}; }

ArtBounds Joined(const ArtBounds& a, const ArtBounds& b) {
  return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
          {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

ArtBounds Overlap(const ArtBounds& a, const ArtBounds& b) {
  return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
          {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

ArtBounds Widened(const ArtBounds& b, float by) { return {b.min - Vector2{by, by}, b.max + Vector2{by, by}}; }

// How far p lies outside the box: never more than its distance to anything inside. Inside the box
// it is 0 and says nothing.
float OutsideBy(const ArtBounds& b, Vector2 p) {
  // On an axis where p lies between the sides the result is 0. A box from (0, 0) to (1, 1) and p
  // (4, 5) give 3 and 4, hence 5.
  const float dx = std::max({b.min.x - p.x, 0.0f, p.x - b.max.x});
  const float dy = std::max({b.min.y - p.y, 0.0f, p.y - b.max.y});
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

Shape Shape::Circle(Vector2 center, float radius) {
  return {[=](Vector2 p) { return (p - center).Length() - radius; }, Around(center, {radius, radius})};
}

// Not exact away from the edge, but exact enough on it for smooth rims.
Shape Shape::Ellipse(Vector2 center, Vector2 radii) {
  return {[=](Vector2 p) {
            const Vector2 q = p - center;
            // k0 is 1 on the edge, and dividing by k1 turns the scaled excess back into a length.
            // For radii (2, 1) and p (4, 0), k0 is 2, k1 is 1 and the result is 2.
            const float k0 = Vector2{q.x / radii.x, q.y / radii.y}.Length();
            const float k1 = Vector2{q.x / (radii.x * radii.x), q.y / (radii.y * radii.y)}.Length();
            // At the centre both lengths are 0; the smaller radius stands in for 0 / 0.
            return k1 > 0.0f ? k0 * (k0 - 1.0f) / k1 : -std::min(radii.x, radii.y);
          },
          Around(center, radii)};
}

Shape Shape::RoundedBox(Vector2 center, Vector2 half, float cornerRadius) {
  return {[=](Vector2 p) {
            // Symmetry folds the point into one quadrant, measured from the corner of a box
            // smaller by the corner radius.
            const Vector2 q{std::fabs(p.x - center.x) - half.x + cornerRadius,
                            std::fabs(p.y - center.y) - half.y + cornerRadius};
            const Vector2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
            // The first term counts outside that smaller box, the second inside it. With half (1,
            // 1) and radius 0.2 the centre gives 0 - 0.8 - 0.2 = -1.
            return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - cornerRadius;
          },
          Around(center, half)};
}

Shape Shape::Polygon(std::vector<Vector2> corners) {
  // Needs at least one corner, as front() of an empty vector is undefined. The box is also worked
  // out before the corners are moved into the function.
  ArtBounds bounds{corners.front(), corners.front()};
  for (const Vector2 c : corners) bounds = Joined(bounds, {c, c});
  return {[corners = std::move(corners)](Vector2 p) {
            float nearest = (p - corners.front()).Length();
            bool inside = false;
            // j trails i by one and starts at the last corner, so the closing edge is included.
            for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
              const Vector2 a = corners[i];
              const Vector2 b = corners[j];
              nearest = std::min(nearest, SegmentDistance(p, a, b));
              // Counts the edges that a ray to the right of p crosses; an odd number means inside,
              // whichever way the corners wind. The first test drops level edges, so the division
              // never meets a zero.
              if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
            }
            return inside ? -nearest : nearest;
          },
          bounds};
}

Shape Shape::Regular(Vector2 center, float radius, int corners, float turn) {
  // Corners run anticlockwise from the top, shifted by `turn`. A count of 0 would hand Polygon an
  // empty list.
  std::vector<Vector2> points;
  for (int i = 0; i < corners; ++i) {
    points.push_back(
        center + Polar(radius, kPi * 0.5f + turn + 2.0f * kPi * static_cast<float>(i) / static_cast<float>(corners)));
  }
  return Polygon(std::move(points));
}

Shape Shape::Capsule(Vector2 a, Vector2 b, float halfWidth) {
  const ArtBounds bounds = Widened(Joined({a, a}, {b, b}), halfWidth);
  // Taking the half width off the distance to a segment is what makes the ends round.
  return {[=](Vector2 p) { return SegmentDistance(p, a, b) - halfWidth; }, bounds};
}

Shape Shape::Arc(Vector2 center, float radius, float from, float to, float halfWidth) {
  // Measured from the arc's middle, the arc covers the angles -span..span.
  const float middle = (from + to) * 0.5f;
  const float span = std::fabs(to - from) * 0.5f;
  // Angles of 0 to 1.4 become 0 to 0.7 on either side of the middle. The span must stay within pi,
  // the largest angle that the folded point can have.
  const ArcPiece arc(radius, 0.0f, span);
  return {[=](Vector2 p) {
            // Turns the arc's middle onto the x axis; dropping the sign of y then lets one half
            // stand for both.
            const Vector2 q = Turned(p - center, -middle);
            const Vector2 upper{q.x, std::fabs(q.y)};
            return arc.Distance(upper, std::atan2(upper.y, upper.x), upper.Length()) - halfWidth;
          },
          Around(center, {radius + halfWidth, radius + halfWidth})};
}

Shape Shape::Gear(Vector2 center, float outer, float inner, int teeth, float top, float base) {
  const float half = kPi / static_cast<float>(teeth);
  // `top` and `base` are shares of half a tooth, with top below base and base at most 1. For 10
  // teeth half is 18 degrees, so shares of 0.5 and 0.75 end the crest at 9 and start the foot at
  // 13.5.
  const float topEnd = top * half;
  const float footStart = base * half;
  const ArcPiece crest(outer, 0.0f, topEnd);
  const ArcPiece foot(inner, footStart, half);
  const Vector2 flankTop = crest.end;
  const Vector2 flankFoot = foot.start;
  return {[=](Vector2 p) {
            const Vector2 q = p - center;
            const float angle = Folded(q, teeth, 0.0f);
            const float radius = q.Length();
            const Vector2 folded = Polar(radius, angle);
            const float nearest =
                std::min({crest.Distance(folded, angle, radius), SegmentDistance(folded, flankTop, flankFoot),
                          foot.Distance(folded, angle, radius)});
            bool inside = radius < inner || (angle <= topEnd && radius < outer);
            // Between crest and foot the flank decides: the point is inside if it lies on the same
            // side of it as the gear's centre, which makes the two cross products agree in sign.
            if (!inside && angle > topEnd && angle < footStart && radius < outer) {
              inside =
                  Cross(flankFoot - flankTop, folded - flankTop) * Cross(flankFoot - flankTop, Vector2{} - flankTop) >
                  0.0f;
            }
            return inside ? -nearest : nearest;
          },
          Around(center, {outer, outer})};
}

Shape Shape::Saw(Vector2 center, float outer, float inner, int teeth, float slant) {
  const float pitch = 2.0f * kPi / static_cast<float>(teeth);
  const Vector2 tip = Polar(outer, 0.0f);
  // `slant` is the notch's place between two tips, from 0 to 1. With 18 teeth and 0.8 the pitch is
  // 20 degrees and the notch lies at 16.
  const Vector2 notch = Polar(inner, slant * pitch);
  const Vector2 nextTip = Polar(outer, pitch);
  // The edge before the tip, at a negative angle, belongs to the neighbouring tooth but can be the
  // nearest one for points close to angle 0.
  const Vector2 previousNotch = Polar(inner, (slant - 1.0f) * pitch);
  return {[=](Vector2 p) {
            const Vector2 q = p - center;
            // Turned back by whole teeth into the first tooth's sector.
            float angle = std::fmod(std::atan2(q.y, q.x), pitch);
            // The teeth are not mirror-symmetric, so the angle is wrapped into one pitch and not
            // folded as in Gear.
            if (angle < 0.0f) angle += pitch;
            const Vector2 turned = Polar(q.Length(), angle);
            const float nearest =
                std::min({SegmentDistance(turned, previousNotch, tip), SegmentDistance(turned, tip, notch),
                          SegmentDistance(turned, notch, nextTip)});
            // Picks the edge whose range of angles holds the point; the side test against the
            // centre then works as on the gear's flank.
            const Vector2 from = angle <= slant * pitch ? tip : notch;
            const Vector2 to = angle <= slant * pitch ? notch : nextTip;
            const bool inside = Cross(to - from, turned - from) * Cross(to - from, Vector2{} - from) > 0.0f;
            return inside ? -nearest : nearest;
          },
          Around(center, {outer, outer})};
}

Shape Shape::Star(Vector2 center, float outer, float inner, int points) {
  const float half = kPi / static_cast<float>(points);
  const Vector2 tip{outer, 0.0f};
  const Vector2 notch = Polar(inner, half);
  return {[=](Vector2 p) {
            const Vector2 q = p - center;
            // Folding around pi/2 makes the first point of the star face up, while the tip is kept
            // on the x axis for measuring. One edge from tip to notch then stands for the whole
            // outline.
            const float angle = Folded(q, points, kPi * 0.5f);
            const Vector2 folded = Polar(q.Length(), angle);
            const float nearest = SegmentDistance(folded, tip, notch);
            const bool inside = Cross(notch - tip, folded - tip) * Cross(notch - tip, Vector2{} - tip) > 0.0f;
            return inside ? -nearest : nearest;
          },
          Around(center, {outer, outer})};
}

// The second part is measured only where it can be the nearer one (or, for a hole, cut in).
Shape Shape::Union(const Shape& other) const {
  return {[a = distance_, b = other.distance_, box = other.bounds_](Vector2 p) {
            const float first = a(p);
            const float outside = OutsideBy(box, p);
            // `outside` is no more than the other part's distance, so once it reaches `first` that
            // part cannot win and is not evaluated. With first 0.1 and outside 0.5 the answer is
            // 0.1.
            return outside > 0.0f && outside >= first ? first : std::min(first, b(p));
          },
          Joined(bounds_, other.bounds_)};
}

Shape Shape::Intersect(const Shape& other) const {
  // The larger distance is negative only where both are, that is inside both shapes.
  return {[a = distance_, b = other.distance_](Vector2 p) { return std::max(a(p), b(p)); },
          Overlap(bounds_, other.bounds_)};
}

Shape Shape::Minus(const Shape& hole) const {
  return {[a = distance_, b = hole.distance_, box = hole.bounds_](Vector2 p) {
            const float first = a(p);
            const float outside = OutsideBy(box, p);
            // The hole counts with its sign reversed. At 0.5 outside its box it contributes at
            // most -0.5, which cannot raise a `first` of -0.2, so its function is skipped.
            return outside > 0.0f && -outside <= first ? first : std::max(first, -b(p));
          },
          bounds_};
}

Shape Shape::Outline(float width) const {
  // Leaves a band with half the width on each side of the old edge, so the box grows by that half.
  return {[a = distance_, w = width * 0.5f](Vector2 p) { return std::fabs(a(p)) - w; }, Widened(bounds_, width * 0.5f)};
}

Shape Shape::Grown(float by) const {
  // A negative `by` shrinks the shape; the box then keeps its size, which still holds it.
  return {[a = distance_, by](Vector2 p) { return a(p) - by; }, Widened(bounds_, std::max(by, 0.0f))};
}

Shape Shape::Rotated(float radians, Vector2 about) const {
  // The box of the turned box's corners holds the turned shape.
  ArtBounds bounds{Turned(bounds_.min - about, radians) + about, Turned(bounds_.min - about, radians) + about};
  for (const Vector2 corner :
       {bounds_.max, Vector2{bounds_.min.x, bounds_.max.y}, Vector2{bounds_.max.x, bounds_.min.y}}) {
    const Vector2 turned = Turned(corner - about, radians) + about;
    bounds = Joined(bounds, {turned, turned});
  }
  // Turns the sampled point back by the angle instead of turning the outline.
  return {[a = distance_, radians, about](Vector2 p) { return a(Turned(p - about, -radians) + about); }, bounds};
}

Shape Shape::Moved(Vector2 by) const {
  // As in Rotated, the point is moved the opposite way, while the box moves along with the shape.
  return {[a = distance_, by](Vector2 p) { return a(p - by); }, {bounds_.min + by, bounds_.max + by}};
}

}  // namespace game

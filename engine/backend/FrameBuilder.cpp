// Gathering, sorting and vertex filling of a frame's quads.
#include "engine/backend/FrameBuilder.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace engine {
namespace {

// Builds one frame's vertices and texture batches from game objects and draw lists. Begin comes
// first: it sets the view and drops the previous frame's quads. The Add methods then turn pictures
// into quads in clip space, where the view spans -1 to 1; world quads are grouped into sortable
// items, while canvas quads just queue up. Finish sorts the items and emits them, then the canvas
// quads on top, with Emit joining neighbours that share a texture.
constexpr float kPixelsPerUnit = 100.0f;
// CanvasToClip maps (0, 0) to clip (-1, -1) and this size to (1, 1).
constexpr Vector2 kCanvasSize{1080.0f, 1920.0f};
constexpr float kDefaultAspect = 9.0f / 16.0f;

// The procedural burst: dots leave the centre along golden-angle spokes, grow fainter and smaller.
constexpr int kParticleDots = 8;
// In radians, about 137.5 degrees, which gives each of the eight dots its own direction.
constexpr float kGoldenAngle = 2.39996323f;
constexpr float kParticleSpread = 1.5f;  // world units reached at the end of the duration
constexpr float kParticleSize = 0.6f;
constexpr Color kParticleColors[] = {{1.0f, 0.78f, 0.3f, 1.0f}, {1.0f, 0.45f, 0.2f, 1.0f}, {1.0f, 0.95f, 0.8f, 1.0f}};

std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// The picture plane is world x and z; y is left over and serves as the depth for sorting.
Vector2 OnPlane(Vector3 v) { return {v.x, v.z}; }

// The object's turn about y, as the unit vector its local x axis points along on the plane.
Vector2 PlaneRight(const Transform& transform) {
  const Vector2 right = OnPlane(transform.Rotation() * Vector3{1.0f, 0.0f, 0.0f});
  const float length = right.Length();
  // An x axis pointing straight along y leaves nothing on the plane to normalise, so the object
  // then counts as unturned.
  return length > 1e-6f ? right * (1.0f / length) : Vector2{1.0f, 0.0f};
}

}  // namespace

void FrameBuilder::Begin(const WorldView& view, float aspect) {
  WorldView used = view;
  // Written as negated comparisons so that NaN is caught too.
  if (!(view.halfHeight > 0.0f) || !(aspect > 0.0f)) {
    if (!reportedBadView_) {
      Log::Warning("renderer: view half height {} or aspect {} is not positive; default view used", view.halfHeight,
                   aspect);
    }
    // Begin does not reset this, so a view that stays bad does not log a warning every frame.
    reportedBadView_ = true;
    used = WorldView{};
    aspect = kDefaultAspect;
  }
  center_ = used.center;
  // Half height 5 with aspect 0.5 gives {0.4, 0.2}: a point 2.5 units right of the centre lands on
  // the clip edge at 1.
  scale_ = {1.0f / (used.halfHeight * aspect), 1.0f / used.halfHeight};
  worldQuads_.clear();
  canvasQuads_.clear();
  items_.clear();
  stats_ = {};
}

void FrameBuilder::Add(const GameObject& object) {
  if (!object.ActiveInHierarchy() || object.IsDestroying()) return;
  const Transform& transform = object.GetTransform();
  // Only the object's own components are visited; its children need their own Add calls.
  for (int i = 0; i < object.ComponentCount(); ++i) {
    const Component& component = *object.GetComponentAt(i);
    if (!component.Enabled() || component.IsDestroying()) continue;
    // Animators and skeletons carry no pictures: the sprite renderer on their object shows them.
    if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&component)) {
      AddSprite(*sprite, transform);
    } else if (const auto* line = dynamic_cast<const LineRenderer*>(&component)) {
      AddLine(*line, transform.Position().y);
    } else if (const auto* particles = dynamic_cast<const ParticleSystem*>(&component)) {
      AddParticles(*particles, transform);
    }
  }
}

void FrameBuilder::AddSprite(const SpriteRenderer& renderer, const Transform& transform) {
  const Sprite* sprite = renderer.GetSprite();
  if (sprite == nullptr) return;
  if (renderer.OnCanvas()) {
    AddCanvasSprite(renderer, transform);
    return;
  }
  const Vector3 position = transform.Position();
  const Vector3 scale = transform.LossyScale();
  const Vector2 right = PlaneRight(transform);
  // Right turned a quarter turn counterclockwise, so an unturned object has its up along world z.
  const Vector2 up{-right.y, right.x};
  // A negative width mirrors the picture about its pivot.
  const float width = static_cast<float>(sprite->width) / kPixelsPerUnit * scale.x * (renderer.FlipX() ? -1.0f : 1.0f);
  // Height follows scale.z because the plane's vertical axis is z. A picture 200 pixels high at
  // scale 1 is 2 units high.
  const float height = static_cast<float>(sprite->height) / kPixelsPerUnit * scale.z;
  // The pivot is a fraction of the size. Width 2 with pivot 0.5 runs from -1 to 1; a mirrored
  // width of -2 runs from 1 to -1, which swaps the sides.
  const float left = -sprite->pivot.x * width;
  const float bottom = -sprite->pivot.y * height;
  const Vector2 origin = OnPlane(position);
  const auto corner = [&](float across, float along) { return ToClip(origin + right * across + up * along); };
  const bool packed = sprite->atlasPage >= 0;
  const TextureId texture = packed ? sprite->atlasPage : kNoTexture;
  const ClipQuad quad{{corner(left, bottom), corner(left + width, bottom), corner(left + width, bottom + height),
                       corner(left, bottom + height)},
                      packed ? sprite->uvMin : Vector2{0.0f, 0.0f},
                      packed ? sprite->uvMax : Vector2{1.0f, 1.0f},
                      ToBytes(renderer.GetColor()),
                      texture};
  const std::size_t first = worldQuads_.size();
  // A sprite outside the view leaves no item and is not counted in the stats.
  if (!PushWorldQuad(quad)) return;
  PushItem(renderer.SortingLayer(), renderer.SortingOrder(), position.y, texture, first);
  ++stats_.sprites;
}

void FrameBuilder::AddCanvasSprite(const SpriteRenderer& renderer, const Transform& transform) {
  const Sprite& sprite = *renderer.GetSprite();
  const Vector3 position = transform.Position();
  const Vector3 scale = transform.LossyScale();
  // On the canvas one picture pixel is one canvas unit at scale 1, and height follows scale.y
  // instead of scale.z.
  const float width = static_cast<float>(sprite.width) * scale.x;
  const float height = static_cast<float>(sprite.height) * scale.y;
  Quad quad;
  quad.min = {position.x - sprite.pivot.x * width, position.y - sprite.pivot.y * height};
  quad.max = {quad.min.x + width, quad.min.y + height};
  if (sprite.atlasPage >= 0) {
    quad.texture = sprite.atlasPage;
    quad.uvMin = sprite.uvMin;
    quad.uvMax = sprite.uvMax;
  }
  quad.color = renderer.GetColor();
  // Canvas quads are not sorted, so the order of the calls alone decides what covers what.
  PushCanvasQuad(quad);
  ++stats_.sprites;
}

void FrameBuilder::AddLine(const LineRenderer& line, float depth) {
  const std::vector<Vector3>& points = line.Positions();
  const float halfWidth = line.Width() * 0.5f;
  if (points.size() < 2 || !(halfWidth > 0.0f)) return;
  const Rgba color = ToBytes(line.GetColor());
  const std::size_t first = worldQuads_.size();
  for (std::size_t i = 1; i < points.size(); ++i) {
    // Points are used as world positions; the object's transform supplies only the depth.
    const Vector2 a = OnPlane(points[i - 1]);
    const Vector2 b = OnPlane(points[i]);
    const Vector2 along = b - a;
    const float length = along.Length();
    // Repeated points have no direction, and the division by length below would fail on them.
    if (length < 1e-6f) continue;
    // Perpendicular to the segment and half the width long: along (4, 0) with width 1 gives (0,
    // 0.5).
    const Vector2 side = Vector2{-along.y, along.x} * (halfWidth / length);
    PushWorldQuad({{ToClip(a - side), ToClip(b - side), ToClip(b + side), ToClip(a + side)},
                   {0.0f, 0.0f},
                   {1.0f, 1.0f},
                   color,
                   kNoTexture});
  }
  // All segments that are in view form one item, so the line sorts as a whole.
  PushItem(line.SortingLayer(), line.SortingOrder(), depth, kNoTexture, first);
}

void FrameBuilder::AddParticles(const ParticleSystem& system, const Transform& transform) {
  if (!system.IsPlaying()) return;
  // A system without a duration stays at progress 0 instead of dividing by zero.
  const float progress = system.Duration() > 0.0f ? std::clamp(system.Time() / system.Duration(), 0.0f, 1.0f) : 0.0f;
  const Vector3 position = transform.Position();
  const Vector3 worldScale = transform.LossyScale();
  const float scale = std::max(std::fabs(worldScale.x), std::fabs(worldScale.z));
  // At scale 1 this shrinks from 0.3 at the start to 0.15 at the end.
  const float half = kParticleSize * scale * (1.0f - 0.5f * progress) * 0.5f;
  const std::size_t first = worldQuads_.size();
  for (int i = 0; i < kParticleDots; ++i) {
    const float angle = static_cast<float>(i) * kGoldenAngle;
    // i * 5 % 8 takes each value from 0 to 7 once, so the eight speeds spread evenly over 0.55 to
    // 1 in mixed order. Dots depend only on index and progress, so no state is kept per particle.
    const float speed = 0.55f + 0.45f * static_cast<float>((i * 5) % 8) / 7.0f;
    const float reach = kParticleSpread * scale * progress * speed;
    const Vector2 at = OnPlane(position) + Vector2{std::cos(angle), std::sin(angle)} * reach;
    Color color = kParticleColors[i % std::size(kParticleColors)];
    color.a = 1.0f - progress;
    PushWorldQuad({{ToClip(at + Vector2{-half, -half}), ToClip(at + Vector2{half, -half}),
                    ToClip(at + Vector2{half, half}), ToClip(at + Vector2{-half, half})},
                   {0.0f, 0.0f},
                   {1.0f, 1.0f},
                   ToBytes(color),
                   kSoftDotTexture});
  }
  PushItem(system.SortingLayer(), system.SortingOrder(), position.y, kSoftDotTexture, first);
}

bool FrameBuilder::PushWorldQuad(const ClipQuad& quad) {
  Vector2 min = quad.corners[0];
  Vector2 max = quad.corners[0];
  for (const Vector2& c : quad.corners) {
    min = {std::min(min.x, c.x), std::min(min.y, c.y)};
    max = {std::max(max.x, c.x), std::max(max.y, c.y)};
  }
  // Tests the bounding box, so a turned quad near a view corner may be kept although none of it
  // shows.
  if (max.x < -1.0f || min.x > 1.0f || max.y < -1.0f || min.y > 1.0f) return false;
  worldQuads_.push_back(quad);
  return true;
}

void FrameBuilder::PushItem(int layer, int order, float depth, TextureId texture, std::size_t first) {
  // An item covers everything pushed since `first`, so it must be closed before another item's
  // quads are added.
  const std::size_t count = worldQuads_.size() - first;
  if (count == 0) return;
  items_.push_back(
      {layer, order, depth, texture, static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(count)});
}

Vector2 FrameBuilder::ToClip(Vector2 world) const {
  return {(world.x - center_.x) * scale_.x, (world.y - center_.y) * scale_.y};
}

void FrameBuilder::AddCanvas(const DrawList& canvas) {
  for (const Quad& quad : canvas.Quads()) PushCanvasQuad(quad);
}

void FrameBuilder::AddWorldQuads(const DrawList& quads, int layer, int order, float depth) {
  const std::size_t first = worldQuads_.size();
  for (const Quad& quad : quads.Quads()) PushWorldQuad(CanvasToClip(quad));
  // With every quad out of view, worldQuads_[first] below would read past the end.
  if (worldQuads_.size() == first) return;
  // The first quad's texture is only the sort key; each quad is still drawn with its own.
  PushItem(layer, order, depth, worldQuads_[first].texture, first);
}

void FrameBuilder::PushCanvasQuad(const Quad& quad) { canvasQuads_.push_back(CanvasToClip(quad)); }

FrameBuilder::ClipQuad FrameBuilder::CanvasToClip(const Quad& quad) {
  const auto toClip = [](Vector2 p) {
    return Vector2{p.x / kCanvasSize.x * 2.0f - 1.0f, p.y / kCanvasSize.y * 2.0f - 1.0f};
  };
  const Vector2 min = toClip(quad.min);
  const Vector2 max = toClip(quad.max);
  return {{min, {max.x, min.y}, max, {min.x, max.y}}, quad.uvMin, quad.uvMax, ToBytes(quad.color), quad.texture};
}

void FrameBuilder::Finish() {
  // The first quad's index breaks ties, so equal items keep the order they were added in.
  std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    // Greater depth sorts later and so draws on top. Texture comes after depth, so it groups only
    // items that are otherwise level, which lets Emit join them.
    return std::tie(a.layer, a.order, a.depth, a.texture, a.first) <
           std::tie(b.layer, b.order, b.depth, b.texture, b.first);
  });
  vertices_.clear();
  batches_.clear();
  for (const Item& item : items_) {
    for (std::uint32_t i = item.first; i < item.first + item.count; ++i) Emit(worldQuads_[i]);
  }
  for (const ClipQuad& quad : canvasQuads_) Emit(quad);
  stats_.drawCalls = static_cast<int>(batches_.size());
}

void FrameBuilder::Emit(const ClipQuad& quad) {
  // Remembers the last answer so a run of quads with one texture is looked up once. An empty batch
  // list forces a fresh lookup at the start of each frame.
  if (batches_.empty() || quad.texture != lastAsked_) {
    lastAsked_ = quad.texture;
    lastDrawable_ = Drawable(quad.texture);
  }
  // Compares the texture actually drawn, so quads with different missing textures can share one
  // plain batch.
  if (batches_.empty() || batches_.back().texture != lastDrawable_ || batches_.back().quadCount == kMaxBatchQuads) {
    // Four vertices make a quad, so 12 vertices so far mean this batch starts at quad 3.
    batches_.push_back({lastDrawable_, static_cast<int>(vertices_.size() / 4), 0});
  }
  ++batches_.back().quadCount;
  // Corners run bottom left, bottom right, top right, top left. The bottom ones take uvMax.y
  // because v grows downwards in the picture.
  const Vector2 uvs[4] = {{quad.uvMin.x, quad.uvMax.y}, quad.uvMax, {quad.uvMax.x, quad.uvMin.y}, quad.uvMin};
  for (int i = 0; i < 4; ++i) {
    vertices_.push_back({quad.corners[i].x, quad.corners[i].y, uvs[i].x, uvs[i].y, quad.color.r, quad.color.g,
                         quad.color.b, quad.color.a});
  }
}

TextureId FrameBuilder::Drawable(TextureId texture) {
  // Negative ids skip the registry; for the others, version 0 means the texture does not exist.
  if (texture < 0 || TextureRegistry::Version(texture) != 0) return texture;
  if (std::find(reportedMissing_.begin(), reportedMissing_.end(), texture) == reportedMissing_.end()) {
    Log::Warning("renderer: texture {} does not exist; drawn as plain colour", texture);
    reportedMissing_.push_back(texture);
  }
  return kNoTexture;
}

FrameBuilder::Rgba FrameBuilder::ToBytes(Color color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

}  // namespace engine

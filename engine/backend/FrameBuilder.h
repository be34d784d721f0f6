// The CPU half of drawing a frame: gathers the render data of the scene's objects, sorts it, and
// fills one vertex array cut into batches by texture. GlRenderer hands the result to GL.
#pragma once

#include "engine/backend/WorldView.h"
#include "engine/math/Vector.h"
#include "engine/render/TextureRegistry.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class DrawList;
struct Quad;
class GameObject;
class LineRenderer;
class ParticleSystem;
class SpriteRenderer;
class Transform;
struct Color;

// The soft round dot particles are drawn with: the renderer's own texture, not a registry one.
constexpr TextureId kSoftDotTexture = -2;

// Position in clip space (the picture spans -1..1 both ways), texture coordinates with (0, 0) at the
// picture's top left, colour as bytes.
struct Vertex {
  float x;
  float y;
  float u;
  float v;
  std::uint8_t r;
  std::uint8_t g;
  std::uint8_t b;
  std::uint8_t a;
};

// Quads [firstQuad, firstQuad + quadCount) of the vertex array (four vertices each), one draw call.
struct Batch {
  TextureId texture;
  int firstQuad;
  int quadCount;
};

struct RenderStats {
  int drawCalls = 0;
  int sprites = 0;  // sprite renderers drawn
};

// World items are drawn by sorting layer, then sorting order, then world height (higher y later),
// then grouped by texture; the canvas comes last, in its own order, so nothing of the world is ever
// drawn over it. Storage is reused from frame to frame.
class FrameBuilder {
 public:
  // A batch's vertices must stay reachable by 16-bit indices.
  static constexpr int kMaxBatchQuads = 16384;

  // Starts a frame of `view` on a picture `aspect` (width / height) wide.
  void Begin(const WorldView& view, float aspect);
  // The object's sprite renderers, line renderers and playing particle systems; nothing for an
  // inactive object or a disabled component, and no quad that lies wholly outside the view.
  void Add(const GameObject& object);
  // Canvas quads (1080 × 1920 reference pixels over the whole picture), drawn over the world.
  void AddCanvas(const DrawList& canvas);
  // Quads in canvas pixels that belong to the world (a text standing in it): one world item, drawn
  // among the sprites by its layer, order and height.
  void AddWorldQuads(const DrawList& quads, int layer, int order, float depth);
  // Sorts the world and fills the vertex array and the batches.
  void Finish();

  const std::vector<Vertex>& Vertices() const { return vertices_; }
  const std::vector<Batch>& Batches() const { return batches_; }
  const RenderStats& Stats() const { return stats_; }

 private:
  struct Rgba {
    std::uint8_t r, g, b, a;
  };
  // Corners in clip space: bottom left, bottom right, top right, top left of the picture.
  struct ClipQuad {
    Vector2 corners[4];
    Vector2 uvMin;
    Vector2 uvMax;
    Rgba color;
    TextureId texture;
  };
  // One world item: its quads are [first, first + count) of worldQuads_.
  struct Item {
    int layer;
    int order;
    float depth;
    TextureId texture;
    std::uint32_t first;
    std::uint32_t count;
  };

  void AddSprite(const SpriteRenderer& renderer, const Transform& transform);
  void AddCanvasSprite(const SpriteRenderer& renderer, const Transform& transform);
  // A quad in canvas pixels, drawn over the world in the order added.
  void PushCanvasQuad(const Quad& quad);
  void AddLine(const LineRenderer& line, float depth);
  void AddParticles(const ParticleSystem& system, const Transform& transform);
  // Keeps the quad unless it lies wholly outside the picture; false when dropped.
  bool PushWorldQuad(const ClipQuad& quad);
  // Makes the world quads pushed since `first` one item.
  void PushItem(int layer, int order, float depth, TextureId texture, std::size_t first);
  static ClipQuad CanvasToClip(const Quad& quad);
  Vector2 ToClip(Vector2 world) const;
  void Emit(const ClipQuad& quad);
  // The texture itself, or none (logged once) when the registry does not know it.
  TextureId Drawable(TextureId texture);
  static Rgba ToBytes(Color color);

  Vector2 center_;
  Vector2 scale_{1.0f, 1.0f};  // clip units per world unit
  bool reportedBadView_ = false;
  std::vector<ClipQuad> worldQuads_;
  std::vector<ClipQuad> canvasQuads_;
  std::vector<Item> items_;
  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
  std::vector<TextureId> reportedMissing_;
  TextureId lastAsked_ = kNoTexture;  // the previous quad's texture, and what Drawable made of it
  TextureId lastDrawable_ = kNoTexture;
  RenderStats stats_;
};

}  // namespace engine

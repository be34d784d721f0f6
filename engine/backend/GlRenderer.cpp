// The frame's GL passes (GL ES 2 subset only: the web build shares this code).
#include "engine/backend/GlRenderer.h"

#include "engine/Log.h"
#include "engine/backend/Window.h"
#include "engine/render/Image.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {
namespace {

// Puts one frame on screen through GL: black bars, the field colour, then the quads built by
// FrameBuilder. The constructor makes what every frame shares: two small textures, the program and
// an index buffer that fits any batch. Render clears, uploads the whole vertex array once and
// draws it batch by batch in the builder's order. For each batch, Texture turns an id into a GL
// name, uploading registry pictures when needed, and a picture that cannot be used becomes a white
// pixel, so the vertex colour shows alone.
constexpr const char* kVertexShader = R"(
attribute vec2 aPosition;
attribute vec2 aUv;
attribute vec4 aColor;
varying vec2 vUv;
varying vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition, 0.0, 1.0);
}
)";

// Texture coordinates want high precision where the GPU has it: a 1024-pixel atlas needs more than mediump's.
constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D uTexture;
varying vec2 vUv;
varying vec4 vColor;
void main() {
  gl_FragColor = texture2D(uTexture, vUv) * vColor;
}
)";

// Side in pixels; each quad's vertices set its size on screen, and linear filtering smooths the
// scaling.
constexpr int kSoftDotSize = 32;

// Returns 0, after logging, when the source does not compile; the log text is cut to 511
// characters and a terminator.
GLuint Compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled == GL_TRUE) return shader;
  char log[512] = {};
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  Log::Error("renderer: {} shader does not compile: {}", kind == GL_VERTEX_SHADER ? "vertex" : "fragment", log);
  glDeleteShader(shader);
  return 0;
}

// 0 (logged) when either shader or the link fails.
GLuint BuildProgram() {
  // Both are compiled before either is tested, so one run reports the errors of both.
  const GLuint vertex = Compile(GL_VERTEX_SHADER, kVertexShader);
  const GLuint fragment = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
  GLuint program = 0;
  if (vertex != 0 && fragment != 0) {
    program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
      char log[512] = {};
      glGetProgramInfoLog(program, sizeof log, nullptr, log);
      Log::Error("renderer: shader program does not link: {}", log);
      glDeleteProgram(program);
      program = 0;
    }
  }
  // A shader attached to a program is only marked here and lives as long as the program; GL
  // ignores the name 0 of a failed one.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  return program;
}

// Leaves the new texture bound, so a caller about to draw must bind its own afterwards. The image
// must hold width × height × 4 bytes, since GL reads that many.
GLuint MakeTexture(const Image& image) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  // Clamped and without mipmaps: what GL ES 2 allows for pictures of any size.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  return name;
}

Image WhitePixel() {
  Image image(1, 1);
  std::fill(image.rgba.begin(), image.rgba.end(), std::uint8_t{255});
  return image;
}

// White, opaque in the middle and fading to nothing at the rim.
Image SoftDot() {
  Image image(kSoftDotSize, kSoftDotSize);
  const float radius = kSoftDotSize * 0.5f;
  for (int y = 0; y < kSoftDotSize; ++y) {
    for (int x = 0; x < kSoftDotSize; ++x) {
      // Measured from pixel centres, which keeps the dot symmetric: column 0 gives -15.5 and
      // column 31 gives 15.5.
      const float dx = static_cast<float>(x) + 0.5f - radius;
      const float dy = static_cast<float>(y) + 0.5f - radius;
      const float distance = std::hypot(dx, dy) / radius;
      const float fade = std::clamp(1.0f - distance, 0.0f, 1.0f);
      std::uint8_t* pixel = image.Pixel(x, y);
      // White even where transparent, so filtering near the rim brings in no dark fringe.
      pixel[0] = pixel[1] = pixel[2] = 255;
      // A smoothstep curve, flat at both ends: a fade of 0.5 gives 0.25 × 2 × 255 = 127.5, stored
      // as 128. Corners lie beyond the radius, where the clamp has made the fade 0.
      pixel[3] = static_cast<std::uint8_t>(std::lround(fade * fade * (3.0f - 2.0f * fade) * 255.0f));
    }
  }
  return image;
}

// Two triangles per quad over its four vertices (bottom left, bottom right, top right, top left).
std::vector<GLushort> QuadIndices() {
  std::vector<GLushort> indices;
  indices.reserve(static_cast<size_t>(FrameBuilder::kMaxBatchQuads) * 6);
  for (int quad = 0; quad < FrameBuilder::kMaxBatchQuads; ++quad) {
    // The last quad starts at 16383 × 4 = 65532 and ends at 65535, the largest 16-bit index; one
    // quad more would wrap round to vertex 0.
    const auto base = static_cast<GLushort>(quad * 4);
    for (const int corner : {0, 1, 2, 2, 3, 0}) indices.push_back(static_cast<GLushort>(base + corner));
  }
  return indices;
}

// Guards the upload, which would read past the end of a short pixel array. The sizes are widened
// before multiplying so that large pictures do not overflow int.
bool WellFormed(const Image& image) {
  return image.width > 0 && image.height > 0 &&
         image.rgba.size() == static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4;
}

}  // namespace

GlRenderer::GlRenderer() {
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize_);
  white_ = MakeTexture(WhitePixel());
  softDot_ = MakeTexture(SoftDot());
  program_ = BuildProgram();
  // The buffers stay 0 and the slots -1 from here on; Render tests program_ before anything uses
  // them.
  if (program_ == 0) return;
  positionSlot_ = glGetAttribLocation(program_, "aPosition");
  uvSlot_ = glGetAttribLocation(program_, "aUv");
  colorSlot_ = glGetAttribLocation(program_, "aColor");
  glUseProgram(program_);
  // Texture unit 0, the one DrawBatches activates. The program keeps the value, so it is set once,
  // but the program must be in use at that moment.
  glUniform1i(glGetUniformLocation(program_, "uTexture"), 0);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  const std::vector<GLushort> indices = QuadIndices();
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
               GL_STATIC_DRAW);
}

// The context must still be current. Names that are 0, from a failed build or upload, are ignored
// by GL.
GlRenderer::~GlRenderer() {
  for (const Uploaded& texture : textures_) glDeleteTextures(1, &texture.name);
  glDeleteTextures(1, &white_);
  glDeleteTextures(1, &softDot_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteProgram(program_);
}

void GlRenderer::Render(int framebufferWidth, int framebufferHeight, const Viewport& picture) {
  Clear(framebufferWidth, framebufferHeight, picture);
  if (program_ == 0 || frame_.Vertices().empty()) return;
  // Maps clip space -1..1 onto the picture; Clear left the viewport on the whole framebuffer.
  glViewport(picture.x, picture.y, picture.width, picture.height);
  DrawBatches();
}

void GlRenderer::Clear(int framebufferWidth, int framebufferHeight, const Viewport& picture) const {
  glViewport(0, 0, framebufferWidth, framebufferHeight);
  // glClear heeds the scissor box but not the viewport, so the box must be off for the bars and on
  // for the field.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  glScissor(picture.x, picture.y, picture.width, picture.height);
  glClearColor(0.12f, 0.14f, 0.22f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::DrawBatches() {
  const std::vector<Vertex>& vertices = frame_.Vertices();
  // Batch order alone decides what covers what, and without culling a quad shows whichever way its
  // corners wind.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(program_);
  glActiveTexture(GL_TEXTURE0);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
               GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glEnableVertexAttribArray(static_cast<GLuint>(positionSlot_));
  glEnableVertexAttribArray(static_cast<GLuint>(uvSlot_));
  glEnableVertexAttribArray(static_cast<GLuint>(colorSlot_));
  for (const Batch& batch : frame_.Batches()) {
    Bind(batch.texture);
    // Without base-vertex draws, each batch points the attributes at its own first vertex.
    const size_t base = static_cast<size_t>(batch.firstQuad) * 4 * sizeof(Vertex);
    // The pointer argument is a byte offset into the bound vertex buffer. A Vertex takes 20 bytes,
    // so a batch with firstQuad 10 starts at 800, its u at 808 and its r at 816.
    const auto point = [base](int slot, GLint size, GLenum type, GLboolean normalized, size_t field) {
      glVertexAttribPointer(static_cast<GLuint>(slot), size, type, normalized, sizeof(Vertex),
                            reinterpret_cast<const void*>(base + field));
    };
    point(positionSlot_, 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, x));
    point(uvSlot_, 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, u));
    point(colorSlot_, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, r));
    // Each batch reads the shared indices from the start, so quadCount must not exceed
    // kMaxBatchQuads.
    glDrawElements(GL_TRIANGLES, batch.quadCount * 6, GL_UNSIGNED_SHORT, nullptr);
  }
  glDisableVertexAttribArray(static_cast<GLuint>(positionSlot_));
  glDisableVertexAttribArray(static_cast<GLuint>(uvSlot_));
  glDisableVertexAttribArray(static_cast<GLuint>(colorSlot_));
}

// Texture runs first and may bind a new texture while uploading; this bind comes after it and
// wins.
void GlRenderer::Bind(TextureId texture) { glBindTexture(GL_TEXTURE_2D, Texture(texture)); }

// The soft dot's negative id and ids of version 0 are answered before the id serves as an index
// into textures_.
unsigned int GlRenderer::Texture(TextureId texture) {
  if (texture == kSoftDotTexture) return softDot_;
  const int version = TextureRegistry::Version(texture);
  if (version == 0) return white_;
  const size_t slot = static_cast<size_t>(texture);
  if (slot >= textures_.size()) textures_.resize(slot + 1);
  Uploaded& uploaded = textures_[slot];
  if (uploaded.version != version) {
    // Stored before the upload is tried, so a picture that fails is logged once per version, not
    // every frame.
    uploaded.version = version;
    Upload(texture, uploaded);
  }
  return uploaded.name != 0 ? uploaded.name : white_;
}

void GlRenderer::Upload(TextureId texture, Uploaded& uploaded) {
  glDeleteTextures(1, &uploaded.name);
  // Cleared at once, so that the early returns below leave no deleted name behind.
  uploaded.name = 0;
  const Image& image = *TextureRegistry::Find(texture);
  if (!WellFormed(image)) {
    Log::Error("renderer: texture {} is empty or malformed ({}x{}, {} bytes); drawn as plain colour", texture,
               image.width, image.height, image.rgba.size());
    return;
  }
  if (image.width > maxTextureSize_ || image.height > maxTextureSize_) {
    Log::Error("renderer: texture {} ({}x{}) is larger than this GPU's {} pixels; drawn as plain colour", texture,
               image.width, image.height, maxTextureSize_);
    return;
  }
  uploaded.name = MakeTexture(image);
}

}  // namespace engine

// Reading back the framebuffer and encoding it with stb_image_write.
#include "engine/backend/Screenshot.h"

#include "engine/Log.h"
#include "engine/backend/Window.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace engine {

// Copies a rectangle of the current framebuffer into memory and encodes it as a PNG.
// SaveScreenshot turns away an empty rectangle before it touches GL, then takes its pixels from
// ReadPixels. A GL context must be current on the calling thread.
Image ReadPixels(const Viewport& area) {
  Image picture(std::max(area.width, 0), std::max(area.height, 0));
  if (picture.rgba.empty()) return picture;
  std::vector<std::uint8_t> rows(picture.rgba.size());
  // Rows are packed with no padding, which the rowBytes offsets in the flip below count on.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  // GL rows run bottom up.
  const size_t rowBytes = static_cast<size_t>(area.width) * 4;
  for (int y = 0; y < area.height; ++y) {
    // With a height of 3, picture row 0 comes from GL row 2 and row 2 from GL row 0.
    std::memcpy(picture.Pixel(0, y), &rows[static_cast<size_t>(area.height - 1 - y) * rowBytes], rowBytes);
  }
  return picture;
}

bool SaveScreenshot(const Viewport& area, const std::string& path) {
  if (area.width <= 0 || area.height <= 0) {
    Log::Error("screenshot {}: nothing drawn", path);
    return false;
  }
  const Image picture = ReadPixels(area);
  if (stbi_write_png(path.c_str(), picture.width, picture.height, 4, picture.rgba.data(), picture.width * 4) == 0) {
    Log::Error("screenshot {}: cannot write the file", path);
    return false;
  }
  Log::Info("screenshot written to {}", path);
  return true;
}

}  // namespace engine

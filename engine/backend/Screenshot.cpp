// Reading back the framebuffer and encoding it with stb_image_write.
#include "engine/backend/Screenshot.h"

#include "engine/Log.h"
#include "engine/backend/Window.h"

#include <GLES2/gl2.h>

#include <cstdint>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace engine {

bool SaveScreenshot(const Viewport& area, const std::string& path) {
  if (area.width <= 0 || area.height <= 0) {
    Log::Error("screenshot {}: nothing drawn", path);
    return false;
  }
  const size_t rowBytes = static_cast<size_t>(area.width) * 4;
  std::vector<std::uint8_t> pixels(rowBytes * static_cast<size_t>(area.height));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL rows run bottom up, PNG rows top down.
  stbi_flip_vertically_on_write(1);
  if (stbi_write_png(path.c_str(), area.width, area.height, 4, pixels.data(), static_cast<int>(rowBytes)) == 0) {
    Log::Error("screenshot {}: cannot write the file", path);
    return false;
  }
  Log::Info("screenshot written to {}", path);
  return true;
}

}  // namespace engine

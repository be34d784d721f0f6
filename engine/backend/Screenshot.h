// Writes what the GL context drew into a rectangle of its framebuffer to a PNG file.
#pragma once

#include <string>

namespace engine {

struct Viewport;

// False, with one log line, when the file cannot be written.
bool SaveScreenshot(const Viewport& area, const std::string& path);

}  // namespace engine

// Reads back what the GL context drew into a rectangle of its framebuffer, and writes it to a PNG file.
#pragma once

#include "engine/render/Image.h"

#include <string>

namespace engine {

struct Viewport;

// What the current GL context drew into the rectangle, first row at the top.
Image ReadPixels(const Viewport& area);

// False, with one log line, when the file cannot be written.
bool SaveScreenshot(const Viewport& area, const std::string& path);

}  // namespace engine

// Screen size; headless runs use the phone-like 1080 × 1920.
#include "engine/Screen.h"

namespace engine {
namespace {
int width = 1080;
int height = 1920;
}  // namespace

int Screen::Width() { return width; }
int Screen::Height() { return height; }

void Screen::SetSize(int w, int h) {
  if (w <= 0 || h <= 0) return;
  width = w;
  height = h;
}

}  // namespace engine

// gearfall_icon FILE.png: draws the program's icon with the game's own art and writes it as a PNG.
#include "game/core/art/AppIconArt.h"
#include "game/core/art/ArtCanvas.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: gearfall_icon FILE.png\n");
    return 2;
  }
  game::ArtCanvas canvas(game::AppIconArt::kPixels);
  game::AppIconArt::Icon(canvas);
  const engine::Image icon = canvas.ToImage();
  if (stbi_write_png(argv[1], icon.width, icon.height, 4, icon.rgba.data(), icon.width * 4) == 0) {
    std::fprintf(stderr, "gearfall_icon: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}

// The catalogue of pictures: name, size where shown, resolution, and the drawing that makes it.
#include "game/core/GameArt.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureAtlas.h"
#include "game/core/art/ArtCanvas.h"
#include "game/core/art/BlockArt.h"
#include "game/core/art/CoreArt.h"
#include "game/core/art/IconArt.h"
#include "game/core/art/LevelArt.h"
#include "game/core/art/PropArt.h"
#include "game/core/art/ShipArt.h"
#include "game/core/art/UiArt.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <utility>

namespace game {
namespace {

using Drawing = std::function<void(ArtCanvas&)>;

// Builds one table that ties each picture name to its shown size, its drawn resolution and the
// function that paints it. The Add functions fill the table on first use, and the public methods
// all read it through Catalogue. Pictures can be registered by name alone and painted later
// through Draw, or painted, packed into an atlas and registered in one pass by PackAll. Both ways
// use the same resource keys, the folder prefix plus the entry name.
struct Entry {
  std::string name;
  int size;        // where shown
  int resolution;  // drawn
  Drawing draw;
};

// A world picture is one world unit wide; screen pictures give their size in canvas pixels.
constexpr int kWorld = GameArt::kWorldSize;

// One picture per type and colour level, so type 3 at level 2 is "enemy03_2". The type is padded
// to two digits and the level is not; a lookup must spell the name the same way.
void AddBlocks(std::vector<Entry>& entries) {
  for (int type = 1; type <= BlockArt::kTypes; ++type) {
    for (int level = 1; level <= BlockArt::kColorLevels; ++level) {
      entries.push_back({fmt::format("enemy{:02}_{}", type, level), kWorld, 96,
                         [type, level](ArtCanvas& c) { BlockArt::Block(c, type, level); }});
    }
    // Outside the level loop because the ornament's drawing takes no level: one picture serves all
    // colour levels of a type.
    entries.push_back(
        {fmt::format("enemy{:02}_ornament", type), kWorld, 128, [type](ArtCanvas& c) { BlockArt::Ornament(c, type); }});
  }
}

void AddShip(std::vector<Entry>& entries) {
  entries.push_back({"ship", kWorld, 128, ShipArt::Ship});
  entries.push_back({"ship2", kWorld, 96, ShipArt::Companion});
  const std::pair<const char*, engine::Color> gears[] = {{"B_gear", ShipArt::kBlueGear},
                                                         {"R_gear", ShipArt::kRedGear},
                                                         {"G_gear", ShipArt::kGoldGear},
                                                         {"O_gear", ShipArt::kOrangeGear}};
  for (const auto& [name, color] : gears) {
    // The init capture copies the colour into the closure, which is kept in the catalogue long
    // after the local array is gone.
    entries.push_back({name, kWorld, 192, [color = color](ArtCanvas& c) { ShipArt::Gear(c, color); }});
  }
  entries.push_back({"gear_speedLine", kWorld, 192, ShipArt::SpeedLines});
  entries.push_back({"shield", kWorld, 160, ShipArt::Shield});
  entries.push_back({"sanjiao", kWorld, 48, ShipArt::Marker});
  for (int id = 0; id < CoreArt::kCores; ++id) {
    entries.push_back({fmt::format("hexin{}", id), kWorld, 96, [id](ArtCanvas& c) { CoreArt::Core(c, id); }});
  }
}

void AddProps(std::vector<Entry>& entries) {
  // There is no number 4, so "prop004" is not in the catalogue and Find returns null for it.
  for (const int number : {1, 2, 3, 5, 6, 7, 8}) {
    entries.push_back(
        {fmt::format("prop{:03}", number), kWorld, 96, [number](ArtCanvas& c) { PropArt::Badge(c, number); }});
  }
  entries.push_back({"prop_box", kWorld, 96, PropArt::DroppedBox});
  entries.push_back({"prop_money", kWorld, 96, PropArt::DroppedMoney});
  entries.push_back({"jinbi", kWorld, 96, PropArt::Coin});
}

void AddLevel(std::vector<Entry>& entries) {
  // All of these have the same shown size, so the resolution alone sets how fine a picture is: 256
  // for "bg_dust" against 32 for "line".
  const Entry level[] = {
      {"floor", kWorld, 128, LevelArt::Floor},       {"border", kWorld, 64, LevelArt::Border},
      {"wall", kWorld, 64, LevelArt::Wall},          {"door", kWorld, 160, LevelArt::Door},
      {"door_glow", kWorld, 64, LevelArt::DoorGlow}, {"spawn", kWorld, 96, LevelArt::Spawn},
      {"line", kWorld, 32, LevelArt::Line},          {"bg_chip", kWorld, 48, LevelArt::Chip},
      {"bg_dust", kWorld, 256, LevelArt::Dust},      {"jupian", kWorld, 192, LevelArt::SawBlade},
      {"huozhu", kWorld, 128, LevelArt::FirePillar}, {"tanqiang", kWorld, 96, LevelArt::BounceWall},
      {"liusha", kWorld, 128, LevelArt::Quicksand},
  };
  entries.insert(entries.end(), std::begin(level), std::end(level));
}

// Pictures the screens show: rewards, weapon icons, fragments and the widgets' own pictures.
void AddScreens(std::vector<Entry>& entries) {
  entries.push_back({"event_point", 128, 128, PropArt::EventPoint});
  entries.push_back({"xiangzi", 128, 128, PropArt::Chest});
  const char* fragments[] = {"jinbi_piece", "zi_piece", "cheng_piece", "lv_piece", "huang_piece"};
  // Fragment ids start at 1 while the array starts at 0, so id 1 is "jinbi_piece" and id 5
  // "huang_piece". The array order therefore decides which drawing each name gets.
  for (int id = 1; id <= 5; ++id) {
    entries.push_back({fragments[id - 1], 128, 128, [id](ArtCanvas& c) { CoreArt::Fragment(c, id); }});
  }
  // Names count from 1 but the drawing takes the type from 0: type 0 is "f1".
  for (int type = 0; type < IconArt::kWeapons; ++type) {
    entries.push_back({fmt::format("f{}", type + 1), 128, 128, [type](ArtCanvas& c) { IconArt::Weapon(c, type); }});
  }
  // Shown size and resolution are independent here: "lottery_wheel" is shown at 640 but drawn at
  // 320. The buttons need lambdas because their drawing also takes a colour, while a Drawing
  // accepts only the canvas.
  const Entry widgets[] = {
      {"ui_panel", 128, 128, UiArt::Panel},
      {"ui_button_green", 128, 128, [](ArtCanvas& c) { UiArt::Button(c, UiArt::kGreen); }},
      {"ui_button_blue", 128, 128, [](ArtCanvas& c) { UiArt::Button(c, UiArt::kBlue); }},
      {"ui_button_yellow", 128, 128, [](ArtCanvas& c) { UiArt::Button(c, UiArt::kYellow); }},
      {"ui_close", 96, 96, UiArt::Close},
      {"ui_star", 96, 96, UiArt::Star},
      {"ui_lock", 96, 96, UiArt::Lock},
      {"ui_new", 96, 96, UiArt::NewMark},
      {"ui_red_point", 48, 48, UiArt::RedPoint},
      {"ui_bar_back", 64, 64, UiArt::BarBack},
      {"ui_bar_fill", 64, 64, UiArt::BarFill},
      {"ui_boss", 96, 96, UiArt::Boss},
      {"ui_settings", 96, 96, UiArt::Settings},
      {"ui_video", 96, 96, UiArt::Video},
      {"ui_home", 96, 96, UiArt::Home},
      {"ui_share", 96, 96, UiArt::Share},
      {"ui_sound", 96, 96, UiArt::Sound},
      {"ui_music", 96, 96, UiArt::Music},
      {"ui_vibrate", 96, 96, UiArt::Vibrate},
      {"ui_hand", 128, 128, UiArt::Hand},
      {"diamond", 96, 96, UiArt::Diamond},
      {"ticket", 96, 96, UiArt::Ticket},
      {"lottery_wheel", 640, 320, UiArt::LotteryWheel},
      {"lottery_selected", 640, 320, UiArt::LotterySelected},
      {"lottery_pointer", 200, 96, UiArt::LotteryPointer},
      {"event_exchange", 128, 128, UiArt::Exchange},
      {"logo", 512, 256, UiArt::Logo},
  };
  entries.insert(entries.end(), std::begin(widgets), std::end(widgets));
}

// Built once, on the first call, and never changed afterwards. Find's pointers and the views from
// Names point into this vector, so they stay valid only because nothing is added later. The order
// of the Add calls is also the order of Names and of packing.
const std::vector<Entry>& Catalogue() {
  static const std::vector<Entry> entries = [] {
    std::vector<Entry> made;
    AddBlocks(made);
    AddShip(made);
    AddProps(made);
    AddLevel(made);
    AddScreens(made);
    return made;
  }();
  return entries;
}

// A linear search by exact name without the folder prefix; if two entries shared a name, the first
// would win. Returns null for an unknown name.
const Entry* Find(std::string_view recipe) {
  const std::vector<Entry>& entries = Catalogue();
  const auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == recipe; });
  return it != entries.end() ? &*it : nullptr;
}

// Describes the picture without painting it. The recipe is the entry's name, the key Draw and
// Resolution look up, and width and height are both the shown size, not the resolution.
engine::Sprite Unpacked(const Entry& entry) {
  engine::Sprite sprite;
  sprite.recipe = entry.name;
  sprite.width = entry.size;
  sprite.height = entry.size;
  return sprite;
}

// Each call paints on a new canvas, so nothing carries over from one picture to the next; the
// result is not cached, and calling again paints again.
engine::Image Drawn(const Entry& entry) {
  ArtCanvas canvas(entry.resolution);
  entry.draw(canvas);
  return canvas.ToImage();
}

}  // namespace

// The views refer to the catalogue's own strings, so the caller need not keep anything alive for
// them.
std::vector<std::string_view> GameArt::Names() {
  std::vector<std::string_view> names;
  for (const Entry& entry : Catalogue()) names.push_back(entry.name);
  return names;
}

// Cheap compared with PackAll, since no drawing runs here.
void GameArt::RegisterAll() {
  for (const Entry& entry : Catalogue())
    engine::Resources::RegisterSprite(std::string(kFolder) + entry.name, Unpacked(entry));
}

// An unknown name is logged and yields a default-constructed image, so callers get a value in
// either case.
engine::Image GameArt::Draw(std::string_view recipe) {
  const Entry* entry = Find(recipe);
  if (entry == nullptr) {
    engine::Log::Error("art: no recipe '{}'; nothing drawn", recipe);
    return {};
  }
  return Drawn(*entry);
}

// An unknown name gives 0 and, unlike Draw, logs nothing.
int GameArt::Resolution(std::string_view recipe) {
  const Entry* entry = Find(recipe);
  return entry != nullptr ? entry->resolution : 0;
}

void GameArt::PackAll(engine::TextureAtlas& atlas) {
  for (const Entry& entry : Catalogue()) {
    engine::Sprite sprite = Unpacked(entry);
    atlas.Pack(Drawn(entry), sprite);
    // Registered after Pack, so whatever Pack sets on the sprite is part of what is stored; the
    // move is fine because the sprite is not used again.
    engine::Resources::RegisterSprite(std::string(kFolder) + entry.name, std::move(sprite));
  }
  // Runs once, after the last picture has been packed.
  atlas.Commit();
  engine::Log::Info("art: {} pictures on {} atlas pages", Catalogue().size(), atlas.PageCount());
}

}  // namespace game

// Level badges: the number and one of five marks by the level's type.
#include "game/level/LevelTag.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "game/data/ConfigLoadManager.h"

#include <string>

namespace game {

// The component goes on the holder, not on the badge inside it. If the layout cannot be built, the
// tag is still returned with its fields empty, and SetTag skips what is empty.
LevelTag& LevelTag::Create(engine::GameObject& holder) {
  engine::GameObject* badge = engine::UiLayout::Build("LevelTag", holder);
  LevelTag& tag = *holder.AddComponent<LevelTag>();
  holder.SetActive(false);  // no number until a strip gives it one
  if (badge == nullptr) return tag;
  tag.textLevel = engine::UiLayout::Find<engine::Text>(*badge, "textLevel");
  tag.tag_normal = engine::UiLayout::FindObject(*badge, "tag_normal");
  tag.tag_gold = engine::UiLayout::FindObject(*badge, "tag_gold");
  tag.tag_smallBoss = engine::UiLayout::FindObject(*badge, "tag_smallBoss");
  tag.tag_boss = engine::UiLayout::FindObject(*badge, "tag_boss");
  tag.tag_special = engine::UiLayout::FindObject(*badge, "tag_special");
  return tag;
}

void LevelTag::SetTag(int32_t p_level) {
  const LevelConfigManager& levels = ConfigLoadManager::levelConfig();
  // The row count doubles as the highest level number, which supposes that the table numbers its
  // levels from 1 without gaps.
  const int32_t rows = static_cast<int32_t>(levels.dict().size());
  if (p_level < 1 || p_level > rows) {
    shownLevel_ = 0;
    GetGameObject().SetActive(false);
    return;
  }
  shownLevel_ = p_level;
  GetGameObject().SetActive(true);
  if (textLevel) textLevel->SetText(std::to_string(p_level));
  // The position in this array is the level's type: 0 normal, 1 gold, 2 special, 3 small boss, 4
  // boss. This is not the order of the fields in the header, so do not sort it to match.
  const std::array<engine::GameObject*, 5> marks = {tag_normal.Get(), tag_gold.Get(), tag_special.Get(),
                                                    tag_smallBoss.Get(), tag_boss.Get()};
  // A badge can be set again for another level, so the earlier mark has to go first.
  for (engine::GameObject* mark : marks) {
    if (mark != nullptr) mark->SetActive(false);
  }
  const LevelConfig* const row = levels.GetData(p_level);
  // A missing row becomes -1, which fails the range check below: the badge then shows its number
  // without a mark.
  const int32_t type = row != nullptr ? row->type : -1;
  if (type >= 0 && type < static_cast<int32_t>(marks.size()) && marks[type] != nullptr) marks[type]->SetActive(true);
}

}  // namespace game

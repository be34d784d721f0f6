// The screen texts. "{0}" marks where a screen fills in a number or a coloured count.
#include "tools/tables/StringTable.h"

#include <fmt/core.h>

namespace tools {
namespace {

struct Text {
  int id;
  const char* chinese;
  const char* english;
  const char* traditional;
};

constexpr Text kTexts[] = {
    {4, "射速", "Fire rate", "射速"},
    {5, "攻击力", "Attack", "攻擊力"},
    {7, "强度", "Strength", "強度"},
    {11, "金币价值", "Gold value", "金幣價值"},
    {13, "收益", "Income", "收益"},
    {18, "离线收益：", "Idle income:", "離線收益："},
    {21, "剩余:", "Left:", "剩餘:"},
    {44, "大波敌人正在接近！", "A big wave is coming!", "大波敵人正在接近！"},
    {45, "首领来袭！", "The boss is coming!", "首領來襲！"},
    {59, "失败了，还剩{0}%的敌人", "Failed: {0}% of the blocks were left", "失敗了，還剩{0}%的敵人"},
    {62, "通关第{0}关可获得三星宝箱", "Clear level {0} for a three-star box", "通關第{0}關可獲得三星寶箱"},
    {95, "剩余时间：", "Time left: ", "剩餘時間："},
    {97, "在关卡中收集现金，充实你的余额！", "Collect cash in the levels to fill your balance!",
     "在關卡中收集現金，充實你的餘額！"},
    {103, "点这里查看你的现金", "Tap here to see your cash", "點這裡查看你的現金"},
    {112, "礼品卡阶段：继续收集现金！", "Gift card stage: keep collecting cash!", "禮品卡階段：繼續收集現金！"},
    {116, "碎片{0}", "Fragments {0}", "碎片{0}"},
    {117, "拥有其他全部核心后解锁", "Unlocks when you own all other cores", "擁有其他全部核心後解鎖"},
    {118, "金币核心：每个敌人多掉30%金币", "Gold core: 30% more gold from every block",
     "金幣核心：每個敵人多掉30%金幣"},
    {119, "范围核心：锯齿范围+20%", "Reach core: saw reach +20%", "範圍核心：鋸齒範圍+20%"},
    {120, "力量核心：每次攻击有20%几率多造成50点伤害", "Power core: a 20% chance of 50 extra damage per tick",
     "力量核心：每次攻擊有20%機率多造成50點傷害"},
    {121, "守护核心：多一次复活，敌人速度降低30%", "Guard core: one more revive, blocks 30% slower",
     "守護核心：多一次復活，敵人速度降低30%"},
    {122, "收藏核心：为你的飞船换上稀有外观", "Collector's core: a rare look for your ship",
     "收藏核心：為你的飛船換上稀有外觀"},
    {123, "大师核心：同时拥有所有核心的加成", "Master core: every bonus at once", "大師核心：同時擁有所有核心的加成"},
    {124, "基础核心：没有加成", "Basic core: no bonus", "基礎核心：沒有加成"},
    {125, "{0}天后解锁", "Unlocks in {0} days", "{0}天後解鎖"},
    {200, "点击开始第{0}关", "Tap to play level {0}", "點擊開始第{0}關"},
    {201, "点击继续", "Tap to continue", "點擊繼續"},
    {202, "已暂停：点击继续游戏", "Paused: tap to play on", "已暫停：點擊繼續遊戲"},
    // Titles of the screens whose content comes later.
    {210, "奖励", "Reward", "獎勵"},
    {211, "每日登录奖励", "Daily login reward", "每日登錄獎勵"},
    {212, "幸运转盘", "Lucky wheel", "幸運轉盤"},
    {213, "现金", "Cash", "現金"},
    {214, "礼品卡", "Gift card", "禮品卡"},
    {215, "核心宝箱", "Core box", "核心寶箱"},
    {216, "出售这件武器？", "Sell this weapon?", "出售這件武器？"},
    {217, "即将开放", "Coming soon", "即將開放"},
};

}  // namespace

TableWriter StringTable::Build() {
  TableWriter table("StringConfig");
  for (const Text& text : kTexts) {
    table.Add({{"id", fmt::format("{}", text.id)},
               {"chinese_text", text.chinese},
               {"english_text", text.english},
               {"traditionalchinese_text", text.traditional}});
  }
  return table;
}

}  // namespace tools

// The screen texts. "{0}" marks where a screen fills in a number or a coloured count.
#include "tools/tables/StringTable.h"

#include <fmt/core.h>

namespace tools {
namespace {

// Holds the screen texts as a fixed array of rows, one per id with the same text in three
// languages, and turns that array into the StringConfig table. Build walks the rows in the order
// they are written and hands each one to a TableWriter, which the generator's main then saves as
// XML. Nothing is looked up, sorted or checked on the way in this code. The only shared state is
// the constant array, so each call of Build starts from the same rows.
struct Text {
  // Give each row its own id: nothing here rejects a repeated one, and both rows would be added.
  // Gaps are allowed and the order is free, as 299 stands after 356. Equal texts may have separate
  // ids: 230 and 301 both read "Sell", and changing one leaves the other alone.
  int id;
  // The text fields point at string literals, which live as long as the program, so nothing here
  // owns or frees them.
  const char* chinese;
  const char* english;
  // As the last field, this would be null in a row written with only two texts, and that row would
  // still compile. Build would then make a std::string from a null pointer, which is undefined. So
  // every row spells out all three texts, even where two are equal, as in row 4.
  const char* traditional;
};

// Fields are filled by position, so swapping two texts compiles and puts them in the wrong
// language. A row with "{0}" needs it in all three texts, as 59 has, or one language loses its
// number. Figures written out, such as the 30% in 118 or the 33 in 296, are plain text and do not
// follow a change to the rules they describe. Neighbouring literals join without a space, so the
// first English half of 401 ends in one: "and the " plus "points you collect".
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
    {97, "活动积分：看完视频即可领取本关收集的积分", "Event points: watch a video to keep the points of this level",
     "活動積分：看完視頻即可領取本關收集的積分"},
    {103, "点这里查看限时活动和你的积分", "Tap here to see the event and your points", "點這裡查看限時活動和你的積分"},
    {112, "兑换阶段：收集积分，再把它们换成金币！", "Exchange stage: collect points, then trade them for gold!",
     "兌換階段：收集積分，再把它們換成金幣！"},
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
    {125, "{0}天后可兑换", "Exchange in {0} days", "{0}天後可兌換"},
    {200, "点击开始第{0}关", "Tap to play level {0}", "點擊開始第{0}關"},
    // Titles of the screens whose content comes later.
    {210, "奖励", "Reward", "獎勵"},
    {211, "每日登录奖励", "Daily login reward", "每日登錄獎勵"},
    {212, "幸运转盘", "Lucky wheel", "幸運轉盤"},
    {213, "积分", "Points", "積分"},
    {214, "兑换", "Exchange", "兌換"},
    {215, "核心宝箱", "Core box", "核心寶箱"},
    {216, "出售这件武器？", "Sell this weapon?", "出售這件武器？"},
    {217, "即将开放", "Coming soon", "即將開放"},
    // The main screen's toggles and buttons.
    {220, "战机", "Ship", "戰機"},
    {221, "武器", "Weapons", "武器"},
    {222, "满级", "MAX", "滿級"},
    {224, "签到", "Daily", "簽到"},
    {225, "转盘", "Spin", "轉盤"},
    {226, "活动", "Events", "活動"},
    {227, "分享", "Share", "分享"},
    {228, "宝箱", "Box", "寶箱"},
    {229, "三星", "3-star", "三星"},
    {230, "出售", "Sell", "出售"},
    {231, "挂机收益", "Idle income", "掛機收益"},
    {232, "排行", "Rank", "排行"},
    // The logo, the slow-motion overlay and the time-level panel.
    {240, "点击开始", "Tap to start", "點擊開始"},
    {241, "按住屏幕继续", "Touch to go on", "按住螢幕繼續"},
    {242, "关卡挑战", "Level challenge", "關卡挑戰"},
    {243, "每一关都比上一关更难一点。", "Every level is a little harder than the last.", "每一關都比上一關更難一點。"},
    {244, "升级你的飞船，跟上它们！", "Upgrade your ship to keep up!", "升級你的飛船，跟上它們！"},
    // The result screen, the revive offer and the reward pop-up.
    {260, "过关！", "Level cleared!", "過關！"},
    {261, "领取", "Collect", "領取"},
    {262, "领取×3", "Collect ×3", "領取×3"},
    {263, "复活", "Revive", "復活"},
    {264, "倒计时结束时，本关失败", "The level ends when the count runs out", "倒計時結束時，本關失敗"},
    {265, "继续游戏？", "Play on?", "繼續遊戲？"},
    {266, "本关金币", "Gold this level", "本關金幣"},
    {267, "领取积分", "Take the points", "領取積分"},
    {268, "不用了", "No thanks", "不用了"},
    {269, "恭喜获得", "You got", "恭喜獲得"},
    {270, "点击任意处关闭", "Tap anywhere to close", "點擊任意處關閉"},
    // Settings, the tutorial pages, sharing and rating.
    {280, "链接已复制：粘贴即可分享", "Link copied: paste it to share", "連結已複製：貼上即可分享"},
    {281, "设置", "Settings", "設定"},
    {282, "声音", "Sound", "聲音"},
    {283, "震动", "Vibration", "震動"},
    {284, "返回主菜单", "Main menu", "返回主選單"},
    {285, "点击空白处关闭", "Tap outside to close", "點擊空白處關閉"},
    {286, "开", "On", "開"},
    {287, "关", "Off", "關"},
    {288, "用金币升级飞船的攻击力和射速，飞船越强，过关越快！",
     "Spend gold on your ship's attack and fire rate: a stronger ship clears levels faster!",
     "用金幣升級飛船的攻擊力和射速，飛船越強，過關越快！"},
    {289, "按住屏幕并拖动，移动你的飞船，用齿轮碾碎方块！",
     "Hold and drag anywhere to move your ship. Its gear grinds the blocks!",
     "按住螢幕並拖動，移動你的飛船，用齒輪碾碎方塊！"},
    {290, "小心！别让方块碰到你的飞船。", "Watch out! Don't let the blocks touch your ship.",
     "小心！別讓方塊碰到你的飛船。"},
    {291, "拾取掉落的道具，短时间内获得强大效果！", "Pick up the power-ups that drop: they help you for a while!",
     "拾取掉落的道具，短時間內獲得強大效果！"},
    {292, "打开宝箱，获得新的武器！", "Open boxes to get new weapons!", "打開寶箱，獲得新的武器！"},
    {293, "装备并升级武器，让它和你并肩作战！", "Equip and upgrade a weapon to fight beside your ship!",
     "裝備並升級武器，讓它和你並肩作戰！"},
    {294, "好的", "OK", "好的"},
    {295, "分享", "Share", "分享"},
    {296, "把游戏分享给朋友，再观看视频即可获得33活动积分！",
     "Share the game with a friend, then watch a video for 33 event points!",
     "把遊戲分享給朋友，再觀看視頻即可獲得33活動積分！"},
    {297, "领取", "Collect", "領取"},
    {298, "给我们评分", "Rate us", "給我們評分"},
    {350, "第{0}天", "Day {0}", "第{0}天"},
    {351, "已领取", "Taken", "已領取"},
    {352, "免费转", "Free spin", "免費轉"},
    {353, "视频转", "Video spin", "視頻轉"},
    {354, "今日还剩{0}次", "{0} left today", "今日還剩{0}次"},
    {355, "明天再来领取下一天的奖励！", "Come back tomorrow for the next day's reward!", "明天再來領取下一天的獎勵！"},
    {356, "充满还需", "Full in", "充滿還需"},
    {299, "喜欢这个游戏吗？去商店给我们评分，再观看视频即可获得99活动积分！",
     "Enjoying the game? Rate it in the store, then watch a video for 99 event points!",
     "喜歡這個遊戲嗎？去商店給我們評分，再觀看視頻即可獲得99活動積分！"},
    // The weapon panel, the sell confirmation, the cores tab and the core box.
    {300, "售价", "Sells for", "售價"},
    {301, "出售", "Sell", "出售"},
    {302, "保留", "Keep", "保留"},
    {303, "看视频打开", "Watch to open", "看視頻打開"},
    {304, "核心", "Cores", "核心"},
    // The limited-time event's screens.
    {400, "活动积分只是游戏内的积分，不是钱，也不能兑付。",
     "Event points are game points only: they are not money and are never paid out.",
     "活動積分只是遊戲內的積分，不是錢，也不能兌付。"},
    {401, "在关卡中收集积分，为期5天。之后是3天的兑换阶段：积分从0重新开始，那时收集的积分可以换成金币。",
     "Collect points in the levels for 5 days. A 3-day exchange stage follows: points start again from 0, and the "
     "points you collect then can be traded for gold.",
     "在關卡中收集積分，為期5天。之後是3天的兌換階段：積分從0重新開始，那時收集的積分可以換成金幣。"},
    {402, "兑换阶段：本阶段开始时积分已清零。继续收集，再把积分换成金币。",
     "Exchange stage: your points were reset to 0 when it began. Collect more and trade them for gold.",
     "兌換階段：本階段開始時積分已清零。繼續收集，再把積分換成金幣。"},
    {403, "兑换{0}金币", "Get {0} gold", "兌換{0}金幣"},
    {404, "暂无积分", "No points yet", "暫無積分"},
    {406, "积分兑换金币", "Points for gold", "積分兌換金幣"},
    {407, "1积分 = {0}金币", "1 point = {0} gold", "1積分 = {0}金幣"},
    {408, "限时活动", "Limited-time event", "限時活動"},
    {450, "要退出游戏吗？", "Quit the game?", "要退出遊戲嗎？"},
    {451, "退出", "Quit", "退出"},
    {452, "继续玩", "Stay", "繼續玩"},
    {480, "无法保存进度：存储空间可能已满或为只读。", "Progress cannot be saved: the storage may be full or read-only.",
     "無法保存進度：儲存空間可能已滿或為唯讀。"},
};

}  // namespace

TableWriter StringTable::Build() {
  // The name also decides the file: Save writes this table to StringConfig.xml in the folder it is
  // given.
  TableWriter table("StringConfig");
  for (const Text& text : kTexts) {
    // Only the id goes through fmt::format, which turns the number 350 into "350" because a Row
    // holds strings. The texts are passed as values, never as format strings, so "Day {0}" keeps
    // its marker for the screen to fill in. Used as a format string, it would need an argument
    // here and the marker would be gone. The order of the pairs sets the order of the attributes.
    table.Add({{"id", fmt::format("{}", text.id)},
               {"chinese_text", text.chinese},
               {"english_text", text.english},
               {"traditionalchinese_text", text.traditional}});
  }
  return table;
}

}  // namespace tools

// options.cpp -- the options.
#include "frame/assets.h"
#include "frame/game_state.h"
#include "frame/mouse.h"
#include "frame/save_file.h"
#include "frame/system.h"
#include "platform/kit.h"
#include "screens/screens.h"
#include "screens/screens_internal.h"

using namespace screens;

int RunOptions() {
  struct RuleRow {
    const char* name;
    int* value;
  };
  const RuleRow rules[] = {{"喰いタン", &g_ruleKuitan},       {"マネ満", &g_ruleManeman},
                           {"連刻", &g_ruleRenkou},           {"大明槓の責任払い", &g_ruleDaiminkanPao},
                           {"裏ドラ", &g_ruleUraDora},         {"カンドラ", &g_ruleKanDora},
                           {"カン裏ドラ", &g_ruleKanUraDora},  {"ダブロン", &g_ruleDoubleRon},
                           {"喰い替え", &g_ruleKuikae},        {"偶然役", &g_ruleChanceYaku},
                           {"５本場以降２翻縛り", &g_ruleTwoHanMinimum}};
  const int ruleCount = static_cast<int>(sizeof rules / sizeof rules[0]);
  const MenuItem back = {"戻る", 600, 520, 760, 570};
  SwallowHeldButtons();
  bool open = false;
  while (ProcessMessage() == 0) {
    PollMouse();
    DrawBackdrop("オプション");
    int hoveredRule = -1;
    for (int i = 0; i < ruleCount; ++i) {
      const int y = 90 + 36 * i;
      const bool hovered = IsMouseInRect(60, y, 460, y + 32) != 0;
      if (hovered) hoveredRule = i;
      DrawRect(60, y, 460, y + 32, hovered ? MakeColor(70, 80, 120) : MakeColor(30, 40, 80), 1);
      DrawTextAt(70, y + 6, rules[i].name, g_colorWhite, g_colorBlack);
      DrawTextAt(380, y + 6, *rules[i].value ? "あり" : "なし",
                 *rules[i].value ? g_colorYellow : g_colorWhite, g_colorBlack);
    }
    const bool onBack = IsMouseInRect(back.x1, back.y1, back.x2, back.y2) != 0;
    DrawItem(back, onBack);
    EndFrame();
    if (IsNewPress(kMouseLeft) && hoveredRule >= 0) {
      *rules[hoveredRule].value = *rules[hoveredRule].value ? 0 : 1;
      PlaySoundHandle(g_seCursor, 1, 1);
    }
    if ((IsNewPress(kMouseLeft) && onBack) || IsNewPress(kMouseRight)) {
      PlaySoundHandle(g_seCancel, 1, 1);
      open = true;
      break;
    }
  }
  g_scene = Scene::BackToMenu;
  if (open) WriteSaveFile();
  DeleteSound(g_bgmHandle, 0);
  return 0;
}

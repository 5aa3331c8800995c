// save_select.cpp -- the save-slot select of the story and the mode select of free play.
#include <cstdio>

#include "frame/assets.h"
#include "frame/game_state.h"
#include "frame/mouse.h"
#include "frame/save_file.h"
#include "frame/system.h"
#include "platform/kit.h"
#include "screens/screens.h"
#include "screens/screens_internal.h"

using namespace screens;

int SelectSaveSlotAndMode() {
  g_saveSlot = 1;
  const bool freePlay = g_scene == Scene::FreePlay;
  MenuItem items[2];
  char labels[2][64];
  if (freePlay) {
    g_saveSlot = 2;
    g_storyProgress[2] = 100;
    items[0] = {"特殊能力麻雀", 250, 220, 550, 280};
    items[1] = {"通常麻雀", 250, 310, 550, 370};
  } else {
    g_abilityMode = 1;
    for (int i = 0; i < 2; ++i) {
      std::snprintf(labels[i], sizeof labels[i], "ファイル%d　進行 %d", i + 1, g_storyProgress[i]);
      items[i] = {labels[i], 250, 220 + 90 * i, 550, 280 + 90 * i};
    }
  }
  SwallowHeldButtons();
  while (ProcessMessage() == 0) {
    PollMouse();
    const int hovered = HoveredItem(items, 2);
    if (hovered >= 0) {
      if (freePlay) g_abilityMode = hovered == 0 ? 1 : 0;
      else g_saveSlot = hovered;
    }
    DrawBackdrop(freePlay ? "フリー対局　モード選択" : "ストーリー　ファイル選択");
    for (int i = 0; i < 2; ++i) {
      const bool lit = freePlay ? (g_abilityMode == (i == 0 ? 1 : 0)) : g_saveSlot == i;
      DrawItem(items[i], lit);
    }
    DrawTextAt(60, 540, "右クリックで戻る", g_colorWhite, g_colorBlack);
    EndFrame();
    if (IsNewPress(kMouseRight)) {
      g_scene = Scene::Options;
      PlaySoundHandle(g_seCancel, 1, 1);
      return 1;
    }
    if (IsNewPress(kMouseLeft)) {
      PlaySoundHandle(g_seConfirm, 1, 1);
      return 0;
    }
  }
  return 0;
}

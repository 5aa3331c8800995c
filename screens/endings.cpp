// endings.cpp -- the two endings of the story.
#include "frame/game_state.h"
#include "frame/save_file.h"
#include "platform/kit.h"
#include "screens/screens_internal.h"

namespace screens {

void RunEnding(int progress) {
  const bool trueEnd = progress == 15;
  const char* lines[] = {trueEnd ? "トゥルーエンド" : "ノーマルエンド", "おめでとう！"};
  ShowTextPage("エンディング", lines, 2);
  const int reached = trueEnd ? 2 : 1;
  if (g_clearState < reached) g_clearState = reached;
  g_storyProgress[g_saveSlot] = 12;
  WriteSaveFile();
  g_scene = Scene::BackToMenu;
  SetDefaultFontSize(20);
}

}  // namespace screens

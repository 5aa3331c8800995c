// game_main.cpp -- start-up, the scene loop between the screens and the matches, shut-down.
#include "frame/game_main.h"

#include "frame/assets.h"
#include "frame/custom_characters.h"
#include "frame/game_state.h"
#include "frame/save_file.h"
#include "frame/system.h"
#include "match/match.h"
#include "platform/kit.h"
#include "screens/screens.h"

// Story steps and matches, while the scene is free play or the story.
void RunMatchLoop() {
  while (ProcessMessage() == 0 && g_scene > 0 && g_scene < 3) {
    if (g_scene == Scene::Story) RunStoryStep();
    // Every after-match talk and both endings leave the scene at 0: no match.
    if (g_scene == Scene::Menu) break;
    LoadMatchAssets();
    const int result = RunMatch();
    if (result != 0) {
      ShowGameOver();
      g_scene = Scene::Menu;
    } else {
      // Free play counts too (100 -> 101); choosing free play puts it back.
      g_storyProgress[g_saveSlot] = SaturatingAdd(g_storyProgress[g_saveSlot], 1);
    }
  }
}

namespace {

void RunSceneLoop() {
  while (ProcessMessage() == 0 && g_scene > Scene::Quit) {
    RunMainMenu();
    if (g_scene == Scene::Options) RunOptions();
    if (g_scene > 0 && g_scene < 10) {
      SelectSaveSlotAndMode();
      SelectCharacters();
    }
    RunMatchLoop();
  }
}

}  // namespace

int GameMain() {
  // The settings and the user characters are read before the platform exists.
  ReadSaveFile();
  LoadCustomCharacters();
  // A failed set-up has printed its cause; the process then ends with 1.
  const bool started = InitSystem() == 0;
  if (started) {
    // Only now, with the one-copy lock held, is a temporary save beside
    // "save.bin" surely a dead game's: a copy refused at the start must not
    // take the one a running game is about to rename.
    RemoveStaleTemporarySaves();
    WarnWhenNoAssetsFound();
    ShowOpening();
    LoadCommonAssets();
    RunSceneLoop();
  }
  // After a failed set-up this deletes nothing real and ends a library that
  // never started; the kit ignores both.
  DeleteAllImages(0);
  DeleteAllSounds(0);
  DeleteFontHandle(g_fontLarge);
  ShutdownLibrary();
  return started ? 0 : 1;
}

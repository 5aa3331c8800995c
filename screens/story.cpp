// story.cpp -- the story between its matches.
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

void RunStoryStep() {
  const int entryTextWait = g_textWait;
  const int progress = g_storyProgress[g_saveSlot];
  if (progress == 13 || progress == 15) {
    RunEnding(progress);
    g_scene = Scene::Options;
    g_textWait = entryTextWait;
    return;
  }
  bool open;
  char heading[64];
  if (progress % 2 == 0) {
    int chapter = progress / 2;
    if (chapter < 0) chapter = 0;
    if (chapter > 7) chapter = 7;
    if (g_clearState == 0) g_seatCharacter[Seat::Player] = 10;
    for (int s = 1; s < kSeatCount; ++s) g_seatCharacter[s] = kChapterOpponents[chapter][s - 1];
    if (chapter == 7) std::snprintf(heading, sizeof heading, "隠し章");
    else if (chapter == 6) std::snprintf(heading, sizeof heading, "最終章");
    else std::snprintf(heading, sizeof heading, "第%d章", chapter + 1);
    const char* lines[] = {heading, "対局が始まる。"};
    open = ShowTextPage("ストーリー", lines, 2);
  } else {
    std::snprintf(heading, sizeof heading, "第%d章　対局の後で", (progress + 1) / 2);
    const char* lines[] = {heading, "次の章へ続く。"};
    open = ShowTextPage("ストーリー", lines, 2);
    g_storyProgress[g_saveSlot] = progress + 1;
    g_scene = Scene::Options;
  }
  if (open && ProcessMessage() == 0) WriteSaveFile();
  g_textWait = entryTextWait;
}

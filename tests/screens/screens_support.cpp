// screens_support.cpp -- the match double of the screens' test program, and
// the story helpers of screens_support.h.
#include "screens_support.h"

#include "match/match.h"
#include "screens/screens_internal.h"

namespace screens_test {

std::function<int()> g_matchDouble;

void ResetStoryScene() {
  for (int& slot : g_portraitSlots) slot = -1;
  g_chapterCardImage = 0;
  g_dialogueCursorImage = 0;
  g_matchDouble = nullptr;
}

std::vector<std::string> SoundTrail() {
  std::vector<std::string> out;
  for (const headless::KitCall& c : headless::CallLog()) {
    if (c.op == "LoadSoundFile") out.push_back("music:" + c.detail);
    if (c.op == "PlaySoundFromFile") out.push_back("clip:" + c.detail);
  }
  return out;
}

}  // namespace screens_test

// The scene loop's match in this test program.
int RunMatch() {
  return screens_test::g_matchDouble ? screens_test::g_matchDouble() : 0;
}

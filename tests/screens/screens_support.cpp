// screens_support.cpp -- the match double of the screens' test program, and
// the story helpers of screens_support.h.
#include "screens_support.h"

#include "match/match.h"
#include "screens/screens_internal.h"

namespace screens_test {

std::function<int()> g_matchDouble;
int g_matchCalls = 0;

void ResetStoryScene() {
  for (int& slot : g_portraitSlots) slot = -1;
  g_chapterCardImage = 0;
  g_dialogueCursorImage = 0;
  g_matchDouble = nullptr;
  g_matchCalls = 0;
}

std::vector<std::string> SoundTrail() {
  std::vector<std::string> out;
  for (const headless::KitCall& c : headless::CallLog()) {
    if (c.op == "LoadSoundFile") out.push_back("music:" + c.detail);
    if (c.op == "PlaySoundFromFile") out.push_back("clip:" + c.detail);
  }
  return out;
}

void ClickEveryOtherFrame() {
  headless::SetFrameHook([](int frame) { headless::SetMouse(400, 300, frame % 2 == 1 ? 1 : 0); });
}

}  // namespace screens_test

// The scene loop's match in this test program.
int RunMatch() {
  ++screens_test::g_matchCalls;
  return screens_test::g_matchDouble ? screens_test::g_matchDouble() : 0;
}

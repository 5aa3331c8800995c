// match_driver.cpp -- one whole match: the seating, the hand loop with its end
// tests, and the end of the match.
#include "board/board.h"
#include "frame/assets.h"
#include "frame/game_state.h"
#include "frame/mouse.h"
#include "match/abilities.h"
#include "match/match.h"
#include "match/match_flow.h"
#include "match/results.h"
#include "platform/kit.h"
#include "rules/hand_result.h"

namespace {

// Only settled points in g_points count here, not g_pendingPoints, and a seat at exactly 0 plays
// on.
bool AnySeatBelowZero() {
  for (int s = 0; s < kSeatCount; ++s)
    if (g_points[s] < 0) return true;
  return false;
}

// After a hand that ended with a penalty: frames until a new left press.
void WaitForClickAfterPenalty() {
  SetActionButtons(InputPhase::Idle);
  g_uiState[ActionButton::Cancel] = 0;
  PollMouse();
  while (ProcessMessage() == 0) {
    DrawBoard();
    PresentBackBuffer();
    ClearDrawTarget();
    PollMouse();
    if (IsNewPress(kMouseLeft)) {
      PlaySoundHandle(g_seConfirm, 1, 1);
      break;
    }
  }
}

// In free play a g_battleMusic outside 0-6 starts nothing, so whatever is playing goes on. Every
// other progress value passed here gets the one fixed track.
void PlayHandMusic(int p) {
  static const char* const kFreeMusic[7] = {
      "image\\battle1.ogg", "image\\battle3.ogg", "image\\last.ogg", "chara1\\music.mp3",
      "chara2\\music.mp3",  "chara3\\music.mp3",  "chara4\\music.mp3"};
  if (p == StoryProgress::FreePlay) {
    if (g_battleMusic >= 0 && g_battleMusic < 7) ReplaceMusic(kFreeMusic[g_battleMusic], g_bgmVolume, 3);
  } else {
    ReplaceMusic("image\\battle1.ogg", g_bgmVolume, 3);
  }
}

}  // namespace

int RunMatch() {
  SetDefaultFontSize(14);
  InitMatch();
  // InitMatch has just set g_dealerOutcome to 0, so this reset clears the hand state without
  // moving the hand number or the winds.
  ResetHand();
  g_turn = 0;
  DecideSeatsAndDealer();
  LoadMatchAssets();
  // g_seatWind turns whenever the deal passes, so the opening winds are kept apart for breaking
  // ties at the end.
  for (int s = 0; s < kSeatCount; ++s) g_startWind[s] = g_seatWind[s];
  const int p = CurrentStoryProgress();
  if (p == StoryProgress::HiddenChapter) ReplaceMusic("image\\battle3.ogg", g_bgmVolume, 3);

  // Counts which 30000-point tests are behind: 0 before hand 9, 1 after it, 2 after hand 13. If
  // nobody has 30000 when hand 9 first comes up, the latch becomes 1; a repeat of hand 9 and hands
  // 10-12 are then not tested, and the next test is at hand 13.
  int latch = 0;
  for (;;) {
    if (ProcessMessage() != 0) break;
    // The flag must be read before ResetHand below, which clears it.
    if (g_chomboFlag == 1) WaitForClickAfterPenalty();
    if (AnySeatBelowZero()) break;
    BuildWall();
    ResetHand();
    int riichiMusicStarted = 0;

    // Read after ResetHand, because that call may advance the hand number and turn the winds for
    // the hand just finished.
    const int h = g_handNumber;
    bool someoneAt30000 = false;
    for (int s = 0; s < kSeatCount; ++s)
      if (g_points[s] >= 30000) someoneAt30000 = true;
    if (((h == 9 && latch == 0) || (h == 13 && latch == 1)) && someoneAt30000) break;
    if (h > 16) break;
    if (h == 9 && latch == 0) latch = 1;
    if (h == 13 && latch == 1) latch = 2;

    SetActionButtons(InputPhase::Idle);
    g_uiState[ActionButton::Cancel] = 0;
    for (int s = 0; s < kSeatCount; ++s)
      if (g_seatWind[s] == Wind::East) g_turn = s;
    if (g_turn < 0 || g_turn > 3) g_turn = 0;
    if (p != StoryProgress::HiddenChapter) PlayHandMusic(p);
    if (p == StoryProgress::HiddenChapter && h == 5 && g_honba == 0)
      ReplaceMusic("image\\last.ogg", g_bgmVolume / 2 + 1, 3);
    DealHands();
    ApplyOnePinDeal();
    g_openHandsMask = 0;
    RunTurnLoop(p, &riichiMusicStarted);
  }

  // The loop can be left with payments still pending, so they are folded in before the ranking.
  for (int s = 0; s < kSeatCount; ++s) {
    g_points[s] += g_pendingPoints[s];
    g_pendingPoints[s] = 0;
  }
  // Adds 3 for opening wind 0 down to 0 for wind 3, so that equal scores rank by opening seat. Two
  // seats at 25000 with opening winds 0 and 2 become 25003 and 25001.
  for (int s = 0; s < kSeatCount; ++s) g_points[s] += 3 - g_startWind[s];
  ShowMatchResult();
  if (p == StoryProgress::FreePlay) {
    g_scene = Scene::Menu;
    return 0;
  }
  const int mine = g_points[0] + 3 - g_startWind[0];
  bool first = true;
  // The seat term goes onto both sides once more, so the order of tied seats stays the same: 25006
  // against 25002 in that example. An equal total still denies the player first place.
  for (int s = 1; s < kSeatCount; ++s)
    if (mine <= g_points[s] + 3 - g_startWind[s]) first = false;
  if (!first) return 1;
  if (p == StoryProgress::FinalChapter) {
    for (int s = 1; s < kSeatCount; ++s)
      if (g_seatCharacter[s] == 20 && g_points[s] < 0) g_storyProgress[g_saveSlot] = StoryProgress::NormalEnd;
  }
  return 0;
}

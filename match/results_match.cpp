// results_match.cpp -- the end of a match: the ranking with the pot to the top
// seat, the result points and the running totals; and the game-over screen
// after a lost match.
#include <cstring>

#include "board/board.h"
#include "frame/assets.h"
#include "frame/game_state.h"
#include "frame/mouse.h"
#include "frame/system.h"
#include "match/results.h"
#include "match/results_draw.h"
#include "platform/kit.h"

namespace {

struct ResultRow {
  char name[17];  // the seat's 16-byte name, always terminated
  int score;
  int result;
};

// The score in thousands, rounded to the nearest with a half rounding up
// (toward plus infinity for negative scores as well).
int RoundedThousands(int score) {
  const long long v = static_cast<long long>(score) + 500;
  long long q = v / 1000;
  if (v % 1000 != 0 && v < 0) --q;
  return static_cast<int>(q);
}

void DrawResultTable(const ResultRow rows[4]) {
  SetDrawTint(100, 100, 100);
  DrawBoard();
  SetDrawTint(255, 255, 255);
  DrawResultPanel();
  DrawResultText(350, 150, "対局結果", g_colorViolet);
  DrawResultText(380, 200, "点棒", g_colorViolet);
  DrawResultText(450, 200, "Ｐ", g_colorViolet);
  for (int r = 0; r < 4; ++r) {
    const int y = 250 + 40 * r;
    DrawResultText(300, y, rows[r].name, g_colorWhite);
    DrawFormattedText(380, y, rows[r].score < 0 ? g_colorRed : g_colorWhite, "%d", rows[r].score);
    if (rows[r].result >= 0) DrawFormattedText(450, y, g_colorWhite, "+%d", rows[r].result);
    else DrawFormattedText(450, y, g_colorRed, "%d", rows[r].result);
  }
}

}  // namespace

void ShowMatchResult() {
  SetDefaultFontSize(16);

  // Rank count: the seats below this one; an equal score ranks the lower
  // seat higher, so every seat has a row of its own.
  int rank[kSeatCount];
  for (int s = 0; s < kSeatCount; ++s) {
    rank[s] = 0;
    for (int o = 0; o < kSeatCount; ++o)
      if (g_points[o] < g_points[s] || (g_points[o] == g_points[s] && o > s)) ++rank[s];
  }
  for (int s = 0; s < kSeatCount; ++s) {
    if (rank[s] == 3) {
      g_points[s] += g_riichiPot;
      g_riichiPot = 0;
    }
  }
  for (int s = 0; s < kSeatCount; ++s) g_points[s] += g_startWind[s] - 3;

  ResultRow rows[4] = {};
  int rowOfSeat[kSeatCount];
  for (int s = 0; s < kSeatCount; ++s) {
    const int r = 3 - rank[s];  // row 1 (index 0) is first place
    rowOfSeat[s] = r;
    std::memcpy(rows[r].name, g_seatName[s], 16);
    rows[r].name[16] = '\0';
    rows[r].score = g_points[s];
  }
  static constexpr int kOffset[4] = {0, 20, 40, 50};
  int others = 0;
  for (int r = 1; r < 4; ++r) {
    rows[r].result = RoundedThousands(rows[r].score) - kOffset[r];
    others += rows[r].result;
  }
  rows[0].result = -others;

  // A click made before the table shows does not end it.
  StartPressWait();
  while (ProcessMessage() == 0 && !IsNewPress(kMouseLeft)) {
    PollMouse();
    DrawResultTable(rows);
    PresentBackBuffer();
    ClearDrawTarget();
  }

  const int mine = rows[rowOfSeat[0]].result;
  // The totals come from "save.bin": held at the int's limits, never wrapped.
  if (g_abilityMode == 0) g_totalPointsNormal = SaturatingAdd(g_totalPointsNormal, mine);
  else if (g_seatAbility[0] != SpecialAbility::OniDraw)
    g_totalPointsAbility = SaturatingAdd(g_totalPointsAbility, mine);

  SetDefaultFontSize(14);
}

void ShowGameOver() {
  const int picture = LoadImageFile("image\\gameover1.png", 0);
  const int caption = LoadImageFile("image\\gameover2.png", 0);

  ReplaceMusic("image\\gameover.ogg", g_bgmVolume, 1);

  // Only a new press ends the screen: neither the click held from the
  // result table nor one made while the pictures and the music loaded.
  StartPressWait();
  // The picture shakes for the first 150 frames, then rests.
  int f = 0;
  while (ProcessMessage() == 0 && !IsNewPress(kMouseLeft)) {
    PollMouse();
    DrawImage(80 + 5 * (f % 2), 170 + 3 * (f % 3), picture, 0);
    DrawImage(0, 350, caption, 0);
    PresentBackBuffer();
    ClearDrawTarget();
    if (f < 150) ++f;
  }

  DeleteImage(picture, 0);
  DeleteImage(caption, 0);
}

// drawn_hand.cpp -- a hand that ends without a winner: the tenpai test, nagashi
// mangan, the illegal-riichi charge and the noten payments of an exhaustive
// draw, the draw screen over the board, and the draw's effects on the deal.
#include "board/board.h"
#include "frame/assets.h"
#include "frame/game_state.h"
#include "frame/mouse.h"
#include "frame/system.h"
#include "match/match_flow.h"
#include "match/results.h"
#include "match/results_draw.h"
#include "platform/kit.h"
#include "rules/hand_result.h"

namespace {

// The line that names an abortive draw on the screen, by DrawKind.
const char* const kKindLine[5] = {"", "九種九牌", "四風連打", "四カン流れ", "三家和"};

// Where each seat's tenpai or noten image stands: seat 0 by its top-left
// corner, the others by their centre, turned toward their side of the table.
struct TenpaiPlace {
  int x, y;
  double angle;
};
const TenpaiPlace kTenpaiPlace[kSeatCount] = {
    {300, 400, 0.0}, {650, 300, -1.57}, {500, 140, 3.14}, {170, 300, 1.57}};

int DealerSeat() {
  for (int s = 0; s < kSeatCount; ++s)
    if (g_seatWind[s] == Wind::East) return s;
  return -1;
}

// Every tile kind as a self-drawn win of each seat in the present situation;
// a seat counts as tenpai once one kind is a valid win.
void TestTenpai(int tenpai[kSeatCount]) {
  for (int tile : kTileKinds) {
    g_testTile = tile;
    for (int s = 0; s < kSeatCount; ++s) {
      if (tenpai[s] != 0) continue;
      const int result = EvaluateHand(s, tile);
      if (s == Seat::Player ? g_chomboFlag == 0 : result == 1) tenpai[s] = 1;
    }
  }
  // The last evaluation (often the player's false win) would otherwise leave a
  // chombo behind, and the next hand would open with a penalty click-wait.
  g_dealerShare = 0;
  g_chomboFlag = 0;
}

// The seat whose discard a meld of `caller` took, or -1 when the meld names none
// (a concealed kan).
int MeldDiscarder(int caller, int code) {
  int t = MeldGroup(code);
  if (t == 11 || t == 14 || t == 17) t -= 10;  // a kan added to a pon
  if (t < 1 || t > 9) return -1;
  const int group = (t - 1) / 3 + 1;
  return group == caller ? Seat::Player : group;
}

// Nagashi: every discard a terminal or an honour, and none of them called.
void TestNagashi(int nagashi[kSeatCount]) {
  for (int s = 0; s < kSeatCount; ++s) {
    nagashi[s] = 1;
    for (int i = 0; i < kRiverSlots; ++i) {
      const int t = g_river[s][i];
      if (t != 0 && !IsTerminalOrHonour(t)) nagashi[s] = 0;
    }
  }
  for (int caller = 0; caller < kSeatCount; ++caller) {
    for (int m = 0; m < kMeldSlots; ++m) {
      if (g_melds[caller][m] == 0) continue;
      const int d = MeldDiscarder(caller, g_melds[caller][m]);
      if (d >= 0) nagashi[d] = 0;
    }
  }
}

// A nagashi mangan is settled and shown as a self-drawn mangan. Only its own
// line and payment are meant to be on the win screen, so what the tenpai test's
// last evaluation left of han, fu, dora, yaku and limits is cleared.
void PayNagashiMangan(int seat) {
  for (int y = 0; y < YakuId::Count; ++y) g_yakuFlags[y] = 0;
  for (int k = 0; k < LimitKind::Count; ++k) g_limitFlags[k] = 0;
  g_han = 0;
  g_fu = 0;
  g_doraCount = 0;
  g_dealerShare = 4000;
  g_nonDealerShare = 2000;
  g_yakuFlags[YakuId::NagashiMangan] = 1;
  g_tsumoFlag = 1;
  g_yakumanFlag = 0;
  g_chomboFlag = 0;
  g_testTile = 0;
  SettleWin(seat, 0);
  ShowWinResult(seat);
}

// A reversed mangan for a riichi that could not stand: 12000 from a dealer,
// 8000 (4000 to the dealer) from a non-dealer.
void ChargeIllegalRiichi(int seat, int dealer) {
  for (int s = 0; s < kSeatCount; ++s) {
    if (s == seat) continue;
    const int share = seat == dealer || s == dealer ? 4000 : 2000;
    g_pendingPoints[s] += share;
    g_pendingPoints[seat] -= share;
  }
}

void PayNoten(const int tenpai[kSeatCount]) {
  int n = 0;
  for (int s = 0; s < kSeatCount; ++s) n += tenpai[s];
  if (n == 0 || n == 4) return;
  const int gain = 3000 / n;
  const int loss = 3000 / (kSeatCount - n);
  for (int s = 0; s < kSeatCount; ++s) g_pendingPoints[s] += tenpai[s] != 0 ? gain : -loss;
}

bool AllFourInRiichi() {
  for (int s = 0; s < kSeatCount; ++s)
    if (g_riichi[s] != 1) return false;
  return true;
}

void DrawDrawScreen(int kind, bool illegal, const int tenpai[kSeatCount], int titleFont) {
  DrawResultPanel();
  DrawTextWithFont(340, 250, "流　局", g_colorViolet, titleFont, 0, 0);
  if (illegal) {
    DrawResultText(300, 290, "違法リーチ", g_colorWhite);
    DrawResultText(300, 310, "(不聴立直or違法カン)", g_colorWhite);
  }
  if (kind >= DrawKind::NineTerminals && kind <= DrawKind::TripleRon)
    DrawResultText(300, 290, kKindLine[kind], g_colorWhite);
  if (AllFourInRiichi()) DrawResultText(300, 320, "四家リーチ", g_colorWhite);
  if (kind != DrawKind::Exhaustive) return;
  for (int s = 0; s < kSeatCount; ++s) {
    const int image = tenpai[s] != 0 ? g_tenpaiImage : g_notenImage;
    const TenpaiPlace& p = kTenpaiPlace[s];
    if (s == Seat::Player) {
      DrawImage(p.x, p.y, image, 1);
    } else {
      DrawImageRotated(p.x, p.y, 1.0, p.angle, image, 1, 0);
    }
  }
}

}  // namespace

void ResolveDrawnHand(int kind) {
  SetDefaultFontSize(16);
  SetActionButtons(InputPhase::Idle);
  g_uiState[ActionButton::Cancel] = 0;
  g_tsumoFlag = 1;
  g_turn = 0;
  const int titleFont = CreateFontToHandle(nullptr, 30, 1, -1, -1, -1, 0, -1, -1);

  int tenpai[kSeatCount] = {};
  int nagashi[kSeatCount] = {};
  bool illegal = false;
  const int dealer = DealerSeat();
  if (kind == DrawKind::Exhaustive) {
    TestTenpai(tenpai);
    TestNagashi(nagashi);
    bool paid = false;
    if (g_wallRemaining <= 0) {
      for (int s = 0; s < kSeatCount; ++s) {
        if (nagashi[s] == 0) continue;
        PayNagashiMangan(s);
        paid = true;
      }
    }
    if (paid) {
      // The win screens have shown and committed every payment.
      DeleteFontHandle(titleFont);
      return;
    }
    for (int s = 0; s < kSeatCount; ++s) {
      const bool charged =
          s == Seat::Player ? g_riichiLegality == 2 : g_riichi[s] == 1 && tenpai[s] == 0;
      if (!charged) continue;
      ChargeIllegalRiichi(s, dealer);
      illegal = true;
    }
    if (!illegal) PayNoten(tenpai);
  }

  PollMouse();
  if (kind != DrawKind::TripleRon) g_openHandsMask = tenpai[1] * 1 + tenpai[2] * 2 + tenpai[3] * 4;
  while (ProcessMessage() == 0) {
    if (IsNewPress(kMouseLeft)) break;
    PollMouse();
    DrawBoard();
    DrawDrawScreen(kind, illegal, tenpai, titleFont);
    PresentBackBuffer();
    ClearDrawTarget();
  }

  if (illegal) {
    for (int s = 0; s < kSeatCount; ++s) {
      if (g_riichi[s] != 1) continue;
      g_riichiPot -= 1000;
      g_pendingPoints[s] += 1000;
    }
  } else {
    if (kind == DrawKind::Exhaustive && dealer >= 0 && tenpai[dealer] == 0) {
      ++g_handNumber;
      for (int s = 0; s < kSeatCount; ++s) g_seatWind[s] = (g_seatWind[s] + 3) % 4;
    }
    ++g_honba;
    g_dealerStreak = 0;
  }
  g_openHandsMask = 0;
  CommitPendingPoints();
  DeleteFontHandle(titleFont);
  SetDefaultFontSize(14);
}

// results_win.cpp -- the win screen: the winner's hand face up with the winning
// tile, the result panel with indicators, figures, limit name and yaku lines
// (or the chombo line and its reason), the commit of the payment on the click,
// and the all-last decision whether the dealer's win ends the match.
#include <cstdio>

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

// The line of every yaku, in flag order; the second text is the one for a
// hand with calls (nullptr: the same as the first).
struct YakuLine {
  const char* closed;
  const char* open;
};
constexpr YakuLine kYakuLines[YakuId::Count] = {
    {"リーチ　　　　　1翻", nullptr},
    {"ダブルリーチ　　2翻", nullptr},
    {"一発　　　　　　1翻", nullptr},
    {"面前ツモ　　　　1翻", nullptr},
    {"混一色　　　　　3翻", "混一色　　　　　2翻"},
    {"清一色　　　　　6翻", "清一色　　　　　5翻"},
    {"チャンタ　　　　2翻", "チャンタ　　　　1翻"},
    {"純チャン　　　　3翻", "純チャン　　　　2翻"},
    {"タンヤオ　　　　1翻", nullptr},
    {"平和　　　　　　1翻", nullptr},
    {"イーペーコー　　1翻", nullptr},
    {"七対子　　　　　2翻", nullptr},
    {"白　　　　　　　1翻", nullptr},
    {"撥　　　　　　　1翻", nullptr},
    {"中　　　　　　　1翻", nullptr},
    {"小三元　　　　　2翻", nullptr},
    {"自風　　　　　　1翻", nullptr},
    {"場風　　　　　　1翻", nullptr},
    {"対々和　　　　　2翻", nullptr},
    {"三色同順　　　　2翻", "三色同順　　　　1翻"},
    {"一気通貫　　　　2翻", "一気通貫　　　　1翻"},
    {"三色同刻　　　　2翻", nullptr},
    {"混老頭　　　　　2翻", nullptr},
    {"三暗刻　　　　　2翻", nullptr},
    {"三連刻　　　　　2翻", nullptr},
    {"嶺上開花　　　　1翻", nullptr},
    {"槍槓　　　　　　1翻", nullptr},
    {"ハイテイ　　　　1翻", nullptr},
    {"三槓子　　　　　2翻", nullptr},
    {"リャンペーコー　3翻", nullptr},
    {"人和　　　　　　倍満", nullptr},
    {"流し満貫　　　　満貫", nullptr},
    {"四暗刻　　　　　役満", nullptr},
    {"大三元　　　　　役満", nullptr},
    {"字一色　　　　　役満", nullptr},
    {"小四喜　　　　　役満", nullptr},
    {"大四喜　　　　　役満", nullptr},
    {"緑一色　　　　　役満", nullptr},
    {"清老頭　　　　　役満", nullptr},
    {"四槓子　　　　　役満", nullptr},
    {"九蓮宝刀　　　　役満", nullptr},
    {"天和　　　　　　役満", nullptr},
    {"地和　　　　　　役満", nullptr},
    {"四連刻　　　　　役満", nullptr},
    {"国士無双　　　　役満", nullptr},
    {"八連荘　　　　　役満", nullptr},
};
// The first yakuman line; lines before it are left out of a yakuman hand.
constexpr int kFirstYakumanLine = YakuId::Suuankou;

// Where the winner's highlight lies, by seat.
constexpr int kBannerX[kSeatCount] = {370, 450, 320, 250};
constexpr int kBannerY[kSeatCount] = {360, 280, 110, 280};

// Prompt values of g_endGamePrompt.
constexpr int kPromptDue = 1;
constexpr int kPromptNo = 2;
constexpr int kPromptYes = 3;

bool IsAllLastHand() { return g_handNumber == 8 || g_handNumber == 12; }

// The score with the start-wind tie-break of the final ranking.
int Standing(int s) { return g_points[s] + 3 - g_startWind[s]; }

// The winning tile into slot 13, then left across the empty slots so that it
// stands right after the last tile of the hand.
void LayWinningTile(int winner) {
  int* hand = g_hand[winner];
  hand[kHandSlots - 1] = g_testTile;
  for (int j = kHandSlots - 2; j >= 0; --j) {
    if (hand[j] == 0) {
      hand[j] = hand[j + 1];
      hand[j + 1] = 0;
    }
  }
}

// The total the winner receives (negative: pays) as the settlement left it.
int PointsFigure(int winner) {
  if (g_tsumoFlag == 0) return g_dealerShare;
  if (g_seatWind[winner] == Wind::East) return 3 * g_dealerShare;
  return g_dealerShare + 2 * g_nonDealerShare;
}

void DrawLimitName(int winner) {
  if (g_limitFlags[LimitKind::DoubleYakuman] == 1) {
    DrawResultText(300, 381, "Ｗ役満", g_colorViolet);
  } else if (g_limitFlags[LimitKind::Yakuman] == 1) {
    DrawResultText(300, 381, "役満", g_colorGreen);
  } else if (g_limitFlags[LimitKind::Sanbaiman] == 1) {
    DrawResultText(300, 381, "三倍満", g_colorLightGreen);
  } else if (g_limitFlags[LimitKind::Baiman] == 1) {
    DrawResultText(300, 381, "倍満", g_colorYellow);
  } else if (g_limitFlags[LimitKind::Haneman] == 1) {
    DrawResultText(300, 381, "跳満", g_colorOrange);
  } else if (g_limitFlags[LimitKind::Mangan] == 1) {
    const bool character4 = g_seatCharacter[winner] / 10 == 4;
    DrawResultText(300, 381, character4 ? "まんかん" : "満貫", g_colorRed);
  }
}

// The reason under the chombo line, or nullptr.
const char* ChomboReason() {
  if (g_han == 0 || (g_han < 2 && g_honba > 4)) return "（役が足りない）";
  if (g_riichiLegality == 2) return "（不聴立直or違法カン）";
  if (g_furitenRon == 1) return "（フリテンロン）";
  return nullptr;
}

void DrawLine(int* n, const char* text) {
  DrawResultText(300, 200 + 20 * *n, text, g_colorWhite);
  ++*n;
}

void DrawYakuLines(int winner, bool nagashi) {
  int n = 0;
  if (g_chomboFlag == 1) {
    DrawLine(&n, "チョンボ　　　　0翻");
    if (const char* reason = ChomboReason()) DrawLine(&n, reason);
    return;
  }
  if (nagashi) {
    // A nagashi mangan is paid without a hand: the last evaluation's yaku
    // and dora are not its own.
    DrawLine(&n, kYakuLines[YakuId::NagashiMangan].closed);
    return;
  }
  const bool open = g_callCount[winner] != 0;
  for (int y = 0; y < YakuId::Count; ++y) {
    if (y < kFirstYakumanLine && g_yakumanFlag != 0) continue;
    if (g_yakuFlags[y] != 1) continue;
    const YakuLine& line = kYakuLines[y];
    DrawLine(&n, open && line.open != nullptr ? line.open : line.closed);
  }
  if (g_yakumanFlag == 0 && g_doraCount > 0 && g_yakuFlags[YakuId::NagashiMangan] == 0) {
    char dora[64];
    std::snprintf(dora, sizeof dora, "ドラ　　　　　　%d翻", g_doraCount);
    DrawLine(&n, dora);
  }
}

void DrawIndicators(bool nagashi) {
  DrawResultText(290, 137, "ドラ表示牌", g_colorWhite);
  DrawImage(296, 155, TileImage(g_doraIndicator), 0);
  for (int i = 1; i <= 4; ++i)
    if (g_kanCount >= i) DrawImage(296 + 24 * i, 155, TileImage(g_kanDoraIndicator[i - 1]), 0);
  const bool riichi = g_yakuFlags[YakuId::Riichi] == 1 || g_yakuFlags[YakuId::DoubleRiichi] == 1;
  if (!riichi || nagashi) return;
  DrawResultText(390, 137, "裏ドラ表示牌", g_colorWhite);
  DrawImage(396, 155, TileImage(g_uraIndicator), 0);
  for (int i = 1; i <= 4; ++i)
    if (g_kanCount >= i) DrawImage(396 + 24 * i, 155, TileImage(g_kanUraIndicator[i - 1]), 0);
}

void DrawWinPanel(int winner) {
  // A nagashi mangan (never a chombo) shows only its own line and figures.
  const bool nagashi = g_chomboFlag == 0 && g_yakuFlags[YakuId::NagashiMangan] == 1;
  DrawImage(kBannerX[winner], kBannerY[winner], g_winBannerImage, 1);
  DrawResultPanel();
  DrawIndicators(nagashi);
  if (!nagashi) {
    DrawFormattedText(300, 360, g_colorWhite, "%d翻", g_han);
    if (g_han < 5) DrawFormattedText(360, 360, g_colorWhite, "%d符", g_fu);
  }
  if (g_honba > 0) DrawFormattedText(420, 360, g_colorWhite, "%d本場", g_honba);
  DrawFormattedText(380, 381, g_colorWhite, "%d点", PointsFigure(winner));
  if (!nagashi) DrawLimitName(winner);
  DrawYakuLines(winner, nagashi);
}

// The player's end prompt is due: a valid win of the player as dealer in an
// all-last hand, 30000 or more, first or second, no computer seat below 0.
bool PlayerMayStop(int winner) {
  if (g_chomboFlag != 0 || !IsAllLastHand() || winner != Seat::Player) return false;
  if (g_points[0] < 30000 || g_seatWind[0] != Wind::East) return false;
  for (int s = 1; s < kSeatCount; ++s)
    if (g_points[s] < 0) return false;
  const int mine = Standing(0);
  int atOrBelow = 0;
  for (int s = 1; s < kSeatCount; ++s)
    if (Standing(s) <= mine) ++atOrBelow;
  return atOrBelow >= 2;
}

// A computer dealer's win in an all-last hand that leaves it strictly first
// with 30000 or more ends the match.
void ComputerDealerStop(int winner) {
  if (g_chomboFlag != 0 || !IsAllLastHand()) return;
  for (int s = 1; s < kSeatCount; ++s) {
    if (winner != s || g_points[s] < 30000 || g_seatWind[s] != Wind::East) continue;
    bool first = true;
    for (int o = 0; o < kSeatCount; ++o)
      if (o != s && Standing(o) >= Standing(s)) first = false;
    if (first) g_dealerOutcome = 2;
  }
}

// "アガリやめしますか？" until a click; the option last hovered is the answer.
void RunEndPrompt() {
  g_endGamePrompt = kPromptYes;
  PollMouse();
  WaitMilliseconds(300);
  while (ProcessMessage() == 0) {
    if (IsNewPress(kMouseLeft)) break;
    PollMouse();
    if (IsMouseInRect(300, 250, 500, 270)) g_endGamePrompt = kPromptYes;
    if (IsMouseInRect(300, 280, 500, 300)) g_endGamePrompt = kPromptNo;
    SetDrawTint(130, 130, 130);
    DrawBoard();
    SetDrawTint(255, 255, 255);
    DrawResultPanel();
    DrawResultText(300, 200, "アガリやめしますか？", g_colorWhite);
    if (g_endGamePrompt == kPromptYes) {
      DrawResultText(300, 250, "はい", g_colorYellow);
      SetDrawTint(130, 130, 130);
      DrawResultText(300, 280, "いいえ", g_colorWhite);
    } else {
      DrawResultText(300, 280, "いいえ", g_colorYellow);
      SetDrawTint(130, 130, 130);
      DrawResultText(300, 250, "はい", g_colorWhite);
    }
    PresentBackBuffer();
    ClearDrawTarget();
  }
  SetDrawTint(255, 255, 255);
}

}  // namespace

void ShowWinResult(int winner) {
  if (winner < 0 || winner >= kSeatCount) {  // no seat to show: settle only
    CommitPendingPoints();
    return;
  }
  SetDefaultFontSize(16);
  const bool ronChosen = g_uiState[ActionButton::Ron] == UiState::Chosen;
  SetActionButtons(InputPhase::Idle);
  g_uiState[ActionButton::Cancel] = 0;
  g_turn = 0;

  LayWinningTile(winner);
  g_openHandsMask = winner == Seat::Player ? 0 : 1 << (winner - 1);

  // The click that led to the win, and any click made while the voices
  // played or a cut-in ran, is no press here: only a new press ends the
  // screen.
  StartPressWait();
  while (ProcessMessage() == 0) {
    if (IsNewPress(kMouseLeft)) break;
    PollMouse();
    DrawBoard();
    DrawWinPanel(winner);
    PresentBackBuffer();
    ClearDrawTarget();
  }
  CommitPendingPoints();

  // Only a prompt made due by this win is asked: a "yes" left by the
  // player's own screen before a second ron on the same tile stands.
  if (PlayerMayStop(winner)) g_endGamePrompt = kPromptDue;
  ComputerDealerStop(winner);
  if (g_endGamePrompt == kPromptDue) {
    RunEndPrompt();
    if (g_endGamePrompt == kPromptNo) g_endGamePrompt = 0;
    else g_dealerOutcome = 2;
  }

  SetDefaultFontSize(14);
  if (ronChosen) g_uiState[ActionButton::Ron] = UiState::Chosen;
}

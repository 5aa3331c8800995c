// settle_win.cpp -- turns one scored win (or one chombo) into pending point
// changes: the reaction voices and the big-win music, the payment sound, the
// responsibility payment, the self-draw and ron payments with their rounding
// and honba, the riichi pot and whether the dealer keeps the deal.
//
// Nothing here touches g_points: every payment goes into g_pendingPoints, which
// the board moves into the scores 100 a frame and the win screen commits.
#include "frame/assets.h"
#include "frame/game_state.h"
#include "platform/kit.h"
#include "rules/hand_result.h"

namespace {

// A value that is not a multiple of 100 goes up to the next one.
int RoundUpToHundred(int v) {
  if (v % 100 != 0) return (v / 100 + 1) * 100;
  return v;
}

// Character index k of a seat: every code from 10k to 10k + 9 is character k.
int CharacterIndex(int seat) { return g_seatCharacter[seat] / 10; }

bool IsDealer(int seat) { return g_seatWind[seat] == Wind::East; }

// Winner and discarder pairs whose winner answers a big ron with its voice.
bool ReactsByVoice(int winner, int payer) {
  const int kw = CharacterIndex(winner);
  const int kp = CharacterIndex(payer);
  if (kw == 3 && (kp == 2 || kp == 10)) return true;  // デクサ off ベズ (either form)
  if (kw == 7 && kp == 4) return true;                // ウェク off フヴォ
  return false;
}

void ClearAllMarkers() {
  for (int s = 0; s < kSeatCount; ++s) g_liableSeat[s] = -1;
}

void PaySelfDraw(int winner, bool chombo) {
  int a = RoundUpToHundred(g_dealerShare);
  int b = RoundUpToHundred(g_nonDealerShare);
  if (!chombo) {
    a += g_honba * 100;
    b += g_honba * 100;
  }
  g_dealerShare = a;
  g_nonDealerShare = b;

  const bool dealerWon = IsDealer(winner);
  for (int i = 0; i < kSeatCount; ++i) {
    if (IsDealer(i)) {
      if (i == winner) {
        g_pendingPoints[i] += 3 * a;
        if (!chombo) g_dealerOutcome = 1;
      } else {
        g_pendingPoints[i] -= a;
      }
    } else if (i == winner) {
      g_pendingPoints[i] += a + 2 * b;
      if (!chombo) g_dealerOutcome = 2;
    } else {
      g_pendingPoints[i] -= dealerWon ? a : b;
    }
  }
}

void PayRon(int winner, int payer) {
  const bool dealerWon = IsDealer(winner);
  const int c = RoundUpToHundred(dealerWon ? 3 * g_dealerShare
                                           : g_dealerShare + 2 * g_nonDealerShare) +
                g_honba * 300;

  // A seat that fed the third dragon or fourth wind pon pays half of the ron
  // with the discarder; the halves may end in 50.
  for (int j = 0; j < kSeatCount; ++j) {
    if (g_liableSeat[winner] == 4 + j) {
      g_pendingPoints[j] -= c / 2;
      g_pendingPoints[payer] += c / 2;
    }
  }

  g_pendingPoints[winner] += c;
  g_pendingPoints[payer] -= c;
  if (dealerWon) {
    g_dealerOutcome = 1;
  } else if (g_dealerOutcome == 0) {
    g_dealerOutcome = 2;
  }
  g_dealerShare = c;
}

}  // namespace

void SettleWin(int winner, int payer) {
  const bool chombo = g_chomboFlag == 1;

  // A chombo is paid like a self-draw of the offender with the negative
  // figures: a reversed mangan.
  if (chombo) g_tsumoFlag = 1;

  const bool bigWin = g_dealerShare >= 6000;
  if (g_tsumoFlag == 0 && bigWin && ReactsByVoice(winner, payer)) {
    DeleteSound(g_bgmHandle, 0);
    WaitMilliseconds(300);
    PlaySoundHandle(g_voiceAbility[winner], 0, 1);
  }

  if (bigWin && CurrentStoryProgress() != StoryProgress::HiddenChapter) {
    ReplaceMusic("image\\tlt.ogg", g_bgmVolume, 3);
    if (g_tsumoFlag == 0 && CharacterIndex(payer) == 4) {
      PlaySoundHandle(g_voicePayerReaction, 1, 1);
    }
  }

  PlaySoundHandle(chombo ? g_seChombo : g_seDamage, 0, 1);

  // Responsibility on a self-draw: with the switch on, the liable seat pays the
  // whole hand as if it had dealt in; either way the markers are used up.
  if (g_tsumoFlag == 1 && !chombo) {
    const int marker = g_liableSeat[winner];
    if (marker >= 0 && marker <= 7) {
      if (g_ruleDaiminkanPao == 1) {
        g_tsumoFlag = 0;
        payer = marker % 4;
      }
      ClearAllMarkers();
    }
  }

  if (g_tsumoFlag == 1) {
    PaySelfDraw(winner, chombo);
  } else {
    PayRon(winner, payer);
  }

  if (chombo) {
    for (int s = 0; s < kSeatCount; ++s) {
      if (g_riichi[s] == 1) {
        g_pendingPoints[s] += 1000;
        g_riichiPot -= 1000;
      }
    }
  } else {
    g_pendingPoints[winner] += g_riichiPot;
    g_riichiPot = 0;
  }
}

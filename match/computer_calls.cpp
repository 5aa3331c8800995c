// computer_calls.cpp -- what a computer seat can do with another seat's tile,
// and whether it pons, chis or open-kans a discard. A computer opens its hand
// only by the pon of a dragon; every later call needs an open first meld.
#include "match/computer.h"

#include "frame/assets.h"
#include "frame/codes.h"
#include "frame/game_state.h"
#include "match/match_flow.h"
#include "platform/kit.h"
#include "rules/hand_result.h"

namespace {

// The first meld is a chi, pon or open kan (a concealed kan keeps the hand closed).
bool HasOpenFirstMeld(int seat) {
  // Only slot 0 is read, and melds fill the first empty slot. A concealed kan in slot 0 therefore
  // makes this false even after a later dragon pon.
  int code = g_melds[seat][0];
  return code != 0 && MeldKind(code) < Meld::ConcealedKan;
}

// The point limits are strict: at level 3, exactly 30000 points with one dora refuses the pon,
// while 30100 points or a second dora allows it.
bool PonAllowed(int seat, int doraCount) {
  int points = g_points[seat];
  switch (g_seatCallLevel[seat]) {
    case 4: return true;
    case 3: return points > 30000 || doraCount >= 2;
    case 2: return points > 40000 || doraCount >= 2;
    case 1: return points > 50000 || doraCount >= 3;
    default: return false;
  }
}

// The caller's number stands for the player when the player discarded.
int CalledFrom(int seat) { return g_turn == 0 ? seat : g_turn; }

void PlayCallVoice(int voice) {
  PlaySoundHandle(g_seCall, 1, 1);
  PlaySoundHandle(voice, 1, 1);
}

bool MakePon(int seat, int t) {
  int* H = g_hand[seat];
  int first = -1, second = -1;
  for (int i = 0; i < kHandSlots && second < 0; ++i) {
    if (H[i] != t) continue;
    for (int j = i + 1; j < kHandSlots; ++j) {
      if (H[j] == t) {
        first = i;
        second = j;
        break;
      }
    }
  }
  // Both checks come before the first write, so a failed pon leaves hand, melds and turn
  // untouched.
  int m = FirstEmptySlot(g_melds[seat], kMeldSlots);
  if (second < 0 || m < 0) return false;
  // The discarder is kept because g_turn is overwritten below, and the liability mark still needs
  // it. CalledFrom also reads g_turn, so the meld code has to be built before that.
  const int d = g_turn;
  g_melds[seat][m] = PonMeldCode(CalledFrom(seat), t);
  // ChooseComputerDiscard gives this tile a very high keep value, so it is not thrown straight
  // back; EndTurn clears the bar.
  g_kuikaeTile[0] = t;
  H[first] = 0;
  H[second] = 0;
  MarkHonourPonLiability(seat, d, t);
  g_turn = seat + 3;
  // Makes RunComputerTurn skip the wall draw, since the claimed tile takes its place.
  g_computerAfterCall = 1;
  g_callCount[seat] += 1;
  PlayCallVoice(g_voicePon[seat]);
  return true;
}

bool MakeChi(int seat, int t) {
  int* H = g_hand[seat];
  int m = FirstEmptySlot(g_melds[seat], kMeldSlots);
  if (m < 0) return false;
  const int from = CalledFrom(seat);
  // Needs the lower tile in the earlier slot; the first fitting pair wins. With t = 15 and 13, 14,
  // 16, 17 in hand, 13 and 14 are used, and 15 and 12 are barred from the next discard, as 12
  // would have completed the same pair.
  for (int i = 0; i < 13; ++i) {
    for (int j = i + 1; j < kHandSlots; ++j) {
      int code = -1;
      if (H[i] == t + 1 && H[j] == t + 2) {
        code = ChiMeldCode(from, t, 0);
        g_kuikaeTile[0] = t;
        g_kuikaeTile[1] = t + 3;
      } else if (H[i] == t - 1 && H[j] == t + 1) {
        code = ChiMeldCode(from, t - 1, 1);
        g_kuikaeTile[0] = t;
      } else if (H[i] == t - 2 && H[j] == t - 1) {
        code = ChiMeldCode(from, t - 2, 2);
        g_kuikaeTile[0] = t;
        g_kuikaeTile[1] = t - 3;
      }
      if (code < 0) continue;
      g_melds[seat][m] = code;
      H[i] = 0;
      H[j] = 0;
      g_turn = seat + 3;
      g_computerAfterCall = 1;
      g_callCount[seat] += 1;
      PlayCallVoice(g_voiceChi[seat]);
      return true;
    }
  }
  return false;
}

bool MakeOpenKan(int seat, int t) {
  int* H = g_hand[seat];
  int m = FirstEmptySlot(g_melds[seat], kMeldSlots);
  if (m < 0) return false;
  // The bounds keep H[j + 1] within slot 13. The second and third copies must be adjacent.
  for (int i = 0; i < 12; ++i) {
    if (H[i] != t) continue;
    for (int j = i + 1; j < 13; ++j) {
      if (H[j] != t || H[j + 1] != t) continue;
      g_melds[seat][m] = OpenKanMeldCode(CalledFrom(seat), t);
      H[i] = 0;
      H[j] = 0;
      H[j + 1] = 0;
      g_turn = seat + 3;
      g_callCount[seat] += 1;
      PlayCallVoice(g_voiceKan[seat]);
      g_rinshanFlag = 1;
      SortHand(seat);
      DrawReplacementTile(seat);
      g_computerAfterCall = 1;
      // Added to g_kanCount only at a self-draw win or at the end of the turn.
      g_kanPending = 1;
      return true;
    }
  }
  return false;
}

}  // namespace

void ScanClaimOptions(int seat, int t) {
  const int* H = g_hand[seat];
  int option = ClaimOption::None;
  // Each later test overwrites the earlier ones, so ron beats kan, kan beats pon and pon beats
  // chi. A seat holding three copies reports only Kan, and TryComputerCall then never considers a
  // pon.
  for (int i = 0; i < 12; ++i) {
    for (int j = 0; j < 13; ++j) {
      if ((H[i] == t + 1 && H[j] == t + 2) || (H[i] == t - 2 && H[j] == t - 1) ||
          (H[i] == t - 1 && H[j] == t + 1)) {
        option = ClaimOption::Chi;
      }
    }
  }
  // Compares neighbouring slots, so equal tiles must lie side by side.
  for (int i = 0; i < 13; ++i) {
    if (H[i] == t && H[i + 1] == t) option = ClaimOption::Pon;
  }
  for (int i = 0; i < 12; ++i) {
    if (H[i] == t && H[i + 1] == t && H[i + 2] == t) option = ClaimOption::Kan;
  }
  // In furiten the evaluation is skipped and the hand result keeps its previous contents.
  if (IsFuriten(seat) == 0 && EvaluateHand(seat, t) != 0) option = ClaimOption::Ron;
  g_claimOption[seat] = option;
}

int TryComputerCall(int seat, int t) {
  if (g_riichi[seat] != 0) return 0;

  // Dora in the concealed tiles, before the probe rewrites the hand result.
  const int dora = NextTile(g_doraIndicator);
  int doraCount = 0;
  for (int i = 0; i < 13; ++i) {
    if (g_hand[seat][i] == dora) ++doraCount;
  }

  // One completing tile kind is enough to count as tenpai, which rules out pon and chi below but
  // not the open kan.
  g_probeMode = 1;
  bool tenpai = false;
  for (int kind : kTileKinds) {
    g_testTile = kind;
    if (EvaluateHand(seat, kind) != 0) {
      tenpai = true;
      break;
    }
  }
  // Undoes the probe's traces on either outcome, so its figures are not taken for a real win and
  // the test tile is the discard again.
  g_probeMode = 0;
  g_dealerShare = 0;
  g_chomboFlag = 0;
  g_testTile = t;

  const bool openFirst = HasOpenFirstMeld(seat);
  if (!tenpai) {
    if (PonAllowed(seat, doraCount) && g_claimOption[seat] == ClaimOption::Pon && (IsDragon(t) || openFirst)) {
      if (MakePon(seat, t)) return 1;
      return 0;
    }
    if (g_claimOption[seat] == ClaimOption::Chi && openFirst) {
      return MakeChi(seat, t) ? 1 : 0;
    }
  }
  if (g_claimOption[seat] == ClaimOption::Kan && g_seatCallLevel[seat] > 2 && openFirst) {
    return MakeOpenKan(seat, t) ? 1 : 0;
  }
  return 0;
}

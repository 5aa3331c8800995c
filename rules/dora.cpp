// dora.cpp -- the dora of one evaluation, counted once before any reading.
#include "frame/codes.h"
#include "frame/game_state.h"
#include "rules/evaluator_internal.h"

namespace eval {
namespace {

// Dora of one shown indicator over the 14 sorted slots and the seat's melds.
// Ura indicators reach only kans among the melds.
int CountForIndicator(int seat, const int sorted[14], int indicator, bool ura) {
  if (indicator == 0) return 0;
  const int dora = NextTile(indicator);
  int count = 0;
  if (dora != 0) {  // an empty slot is never a dora
    for (int i = 0; i < 14; ++i) count += sorted[i] == dora;
  }
  for (int m = 0; m < 4; ++m) {
    const int code = g_melds[seat][m];
    if (code == 0) continue;
    const int kind = MeldKind(code);
    const int low = MeldTile(code);
    if (kind >= Meld::OpenKan) {
      if (low == dora) count += 4;
    } else if (ura) {
      continue;
    } else if (kind == Meld::Pon) {
      if (low == dora) count += 3;
    } else if (kind == Meld::Chi) {
      if (dora == low || dora == low + 1 || dora == low + 2) count += 1;
    }
  }
  return count;
}

}  // namespace

int CountDora(int seat, const int sorted[14]) {
  const bool riichi = g_riichi[seat] == 1;
  int total = CountForIndicator(seat, sorted, g_doraIndicator, false);
  if (riichi) total += CountForIndicator(seat, sorted, g_uraIndicator, true);
  for (int k = 1; k <= 4; ++k) {
    const bool shown = k < 4 ? g_kanCount >= k : g_kanCount == 4;
    if (!shown) continue;
    total += CountForIndicator(seat, sorted, g_kanDoraIndicator[k - 1], false);
    if (riichi) total += CountForIndicator(seat, sorted, g_kanUraIndicator[k - 1], true);
  }
  return total;
}

}  // namespace eval

// evaluation_outcome.h -- everything one evaluation leaves behind, for tests
// that compare two ways of evaluating the same hand.
#pragma once
#include <cstring>

#include "frame/game_state.h"
#include "rules/hand_result.h"

struct EvaluationOutcome {
  int ret;
  int yaku[YakuId::Count];
  int limits[LimitKind::Count];
  int han, fu, dora, yakuman, dealer, nonDealer, chombo, probe;
  int sets[7];
  int pair;
  bool operator==(const EvaluationOutcome& o) const { return std::memcmp(this, &o, sizeof *this) == 0; }
};

// The result fields as the last evaluation left them, with its return value.
inline EvaluationOutcome CaptureEvaluation(int ret) {
  EvaluationOutcome r{};
  r.ret = ret;
  std::memcpy(r.yaku, g_yakuFlags, sizeof r.yaku);
  std::memcpy(r.limits, g_limitFlags, sizeof r.limits);
  r.han = g_han;
  r.fu = g_fu;
  r.dora = g_doraCount;
  r.yakuman = g_yakumanFlag;
  r.dealer = g_dealerShare;
  r.nonDealer = g_nonDealerShare;
  r.chombo = g_chomboFlag;
  r.probe = g_probeMode;
  std::memcpy(r.sets, g_evalSets, sizeof r.sets);
  r.pair = g_evalPair;
  return r;
}

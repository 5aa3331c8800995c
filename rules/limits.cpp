// limits.cpp -- han of a reading, its payment figures and limit, and the
// false-win decision on the best reading.
#include <array>

#include "frame/game_state.h"
#include "rules/evaluator_internal.h"
#include "rules/hand_result.h"

namespace eval {
namespace {

struct YakuHan {
  int id;
  int han;
  int closedBonus;  // one more han when the hand is closed (or seven pairs)
};

// The ordinary yaku and their han, in the order they are added.
constexpr YakuHan kYakuHan[] = {
    {YakuId::Riichi, 1, 0},         {YakuId::DoubleRiichi, 2, 0},
    {YakuId::Ippatsu, 1, 0},        {YakuId::Chankan, 1, 0},
    {YakuId::Rinshan, 1, 0},        {YakuId::Haitei, 1, 0},
    {YakuId::Tanyao, 1, 0},         {YakuId::MenzenTsumo, 1, 0},
    {YakuId::Pinfu, 1, 0},          {YakuId::Iipeikou, 1, 0},
    {YakuId::Haku, 1, 0},           {YakuId::Hatsu, 1, 0},
    {YakuId::Chun, 1, 0},           {YakuId::SeatWind, 1, 0},
    {YakuId::RoundWind, 1, 0},      {YakuId::Toitoi, 2, 0},
    {YakuId::SanshokuDoujun, 1, 1}, {YakuId::Ittsu, 1, 1},
    {YakuId::Chanta, 1, 1},         {YakuId::SanshokuDoukou, 2, 0},
    {YakuId::Junchan, 2, 1},        {YakuId::Shousangen, 2, 0},
    {YakuId::Honroutou, 2, 0},      {YakuId::Sanankou, 2, 0},
    {YakuId::Sanrenkou, 2, 0},      {YakuId::Sankantsu, 2, 0},
    {YakuId::Honitsu, 2, 1},        {YakuId::Chinitsu, 5, 1},
    {YakuId::Ryanpeikou, 3, 0},
};

// The same by yaku id (0 for the yakuman and the rest).
template <int YakuHan::*field>
constexpr std::array<int, YakuId::Count> ById() {
  std::array<int, YakuId::Count> a{};
  for (const YakuHan& h : kYakuHan) a[h.id] = h.*field;
  return a;
}
constexpr auto kHanById = ById<&YakuHan::han>();
constexpr auto kClosedBonusById = ById<&YakuHan::closedBonus>();

// Each of these adds 13 han once the yakuman replace everything else.
constexpr int kYakuman[] = {
    YakuId::Paarenchan, YakuId::Kokushi,    YakuId::Suuankou,  YakuId::Daisangen,
    YakuId::Tsuuiisou,  YakuId::Shousuushii, YakuId::Daisuushii, YakuId::Ryuuiisou,
    YakuId::Chinroutou, YakuId::Suukantsu,  YakuId::Chuuren,   YakuId::Tenhou,
    YakuId::Chiihou,    YakuId::Suurenkou,
};

struct Limit {
  int kind;
  int minHan;  // reached above this han (mangan tests A instead)
  int dealerShare;
};

constexpr Limit kLimits[] = {
    {LimitKind::Mangan, 0, 4000},     {LimitKind::Haneman, 5, 6000},
    {LimitKind::Baiman, 7, 8000},     {LimitKind::Sanbaiman, 10, 12000},
    {LimitKind::Yakuman, 12, 16000},  {LimitKind::DoubleYakuman, 24, 32000},
};

// Above 5 han every hand ends at a limit, so the figures are computed exactly
// only up to there; fu x 2^(han+3) would overflow for the largest hands.
constexpr int kLargestExactHan = 5;

}  // namespace

ReadingValue ScoreReading(int seat, int sevenPairs, int fu) {
  const int* y = g_yakuFlags;
  ReadingValue v{0, 0, 0, -1, 0};
  int han = sevenPairs ? 2 : 0;
  if (g_probeMode == 2) han += 1;
  // Added over every flag without a branch, as most of them are unset.
  const int closedBonus = g_closed ? 1 : 0;
  for (int id = 0; id < YakuId::Count; ++id) {
    han += (y[id] != 0) * (kHanById[id] + closedBonus * kClosedBonusById[id]);
  }

  // Open tanyao alone does not count with the rule off.
  if (y[YakuId::Tanyao] && han == 1 && g_ruleKuitan == 0 && g_callCount[seat] > 0) {
    g_yakuFlags[YakuId::Tanyao] = 0;
    han = 0;
  }

  const bool hasYaku = g_yakumanFlag != 0 || han != 0;
  if (hasYaku && g_yakumanFlag == 0) {
    han += g_doraCount;
    v.doraAdded = g_doraCount;
  }
  if (g_yakumanFlag != 0) {
    han = 0;
    for (int id : kYakuman) {
      if (y[id]) han += 13;
    }
  }
  if (y[YakuId::Renhou] && han < 8) han = 8;

  v.han = han;
  if (han <= 0) return v;
  if (han <= kLargestExactHan) {
    v.dealerShare = fu << (han + 3);
    v.nonDealerShare = fu << (han + 2);
  }
  for (const Limit& l : kLimits) {
    const bool reached = l.kind == LimitKind::Mangan ? v.dealerShare > 4000 : han > l.minHan;
    if (reached) {
      v.limit = l.kind;
      v.dealerShare = l.dealerShare;
      v.nonDealerShare = l.dealerShare / 2;
    }
  }
  return v;
}

int IsFalseWin(int seat, int dealerShare, int han, int doraAdded) {
  if (dealerShare == 0) return 1;
  // Only dora that entered the han are taken off again: a yakuman or a bare
  // renhou counts none.
  if (g_honba > 4 && han - doraAdded < 2 && g_ruleTwoHanMinimum == 1) return 1;
  if (seat == 0 && g_riichiLegality == 2) return 1;
  return 0;
}

}  // namespace eval

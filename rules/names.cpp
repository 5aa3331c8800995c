// names.cpp -- the code names of the yaku and limits, for the tools and the
// tests' messages (the win screen has its own texts).
#include "rules/hand_result.h"

namespace {

// The position is the YakuId value, so entry 19 must stay "SanshokuDoujun". A name too many fails
// to compile, but one too few leaves a null pointer at the end.
constexpr const char* kYakuIdNames[YakuId::Count] = {
    "Riichi",      "DoubleRiichi",   "Ippatsu",        "MenzenTsumo", "Honitsu",
    "Chinitsu",    "Chanta",         "Junchan",        "Tanyao",      "Pinfu",
    "Iipeikou",    "Chiitoitsu",     "Haku",           "Hatsu",       "Chun",
    "Shousangen",  "SeatWind",       "RoundWind",      "Toitoi",      "SanshokuDoujun",
    "Ittsu",       "SanshokuDoukou", "Honroutou",      "Sanankou",    "Sanrenkou",
    "Rinshan",     "Chankan",        "Haitei",         "Sankantsu",   "Ryanpeikou",
    "Renhou",      "NagashiMangan",  "Suuankou",       "Daisangen",   "Tsuuiisou",
    "Shousuushii", "Daisuushii",     "Ryuuiisou",      "Chinroutou",  "Suukantsu",
    "Chuuren",     "Tenhou",         "Chiihou",        "Suurenkou",   "Kokushi",
    "Paarenchan",
};

// Same rule by LimitKind value: entry 3 is "Sanbaiman".
constexpr const char* kLimitNames[LimitKind::Count] = {
    "Mangan", "Haneman", "Baiman", "Sanbaiman", "Yakuman", "DoubleYakuman",
};

}  // namespace

const char* YakuIdName(int yaku) {
  // The lower bound is tested first, so a negative id never indexes the table; 46 already gives
  // "".
  return yaku >= 0 && yaku < YakuId::Count ? kYakuIdNames[yaku] : "";
}

const char* LimitKindName(int limit) {
  // The -1 that ScoreReading leaves for a reading without a limit comes out as "" here.
  return limit >= 0 && limit < LimitKind::Count ? kLimitNames[limit] : "";
}

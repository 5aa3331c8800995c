// names.cpp -- the names of the yaku and limits: their code names and the
// win screen's labels.
#include "rules/hand_result.h"

namespace {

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

constexpr const char* kYakuLabels[YakuId::Count] = {
    "リーチ",   "ダブルリーチ", "一発",     "面前ツモ",     "混一色",
    "清一色",   "チャンタ",     "純チャン", "タンヤオ",     "平和",
    "イーペーコー", "七対子",   "白",       "撥",           "中",
    "小三元",   "自風",         "場風",     "対々和",       "三色同順",
    "一気通貫", "三色同刻",     "混老頭",   "三暗刻",       "三連刻",
    "嶺上開花", "槍槓",         "ハイテイ", "三槓子",       "リャンペーコー",
    "人和",     "流し満貫",     "四暗刻",   "大三元",       "字一色",
    "小四喜",   "大四喜",       "緑一色",   "清老頭",       "四槓子",
    "九蓮宝刀", "天和",         "地和",     "四連刻",       "国士無双",
    "八連荘",
};

constexpr const char* kLimitNames[LimitKind::Count] = {
    "Mangan", "Haneman", "Baiman", "Sanbaiman", "Yakuman", "DoubleYakuman",
};

constexpr const char* kLimitLabels[LimitKind::Count] = {
    "満貫", "跳満", "倍満", "三倍満", "役満", "Ｗ役満",
};

}  // namespace

const char* YakuIdName(int yaku) {
  return yaku >= 0 && yaku < YakuId::Count ? kYakuIdNames[yaku] : "";
}

const char* YakuLabel(int yaku) {
  return yaku >= 0 && yaku < YakuId::Count ? kYakuLabels[yaku] : "";
}

const char* LimitLabel(int limit) {
  return limit >= 0 && limit < LimitKind::Count ? kLimitLabels[limit] : "";
}

const char* LimitKindName(int limit) {
  return limit >= 0 && limit < LimitKind::Count ? kLimitNames[limit] : "";
}

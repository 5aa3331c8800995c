// eval_hand_test.cpp -- table tests of whole evaluations: one row per hand
// and situation, checked for validity, han, fu, both figures, yaku and limit.
#include <gtest/gtest.h>

#include "eval_fixture.h"

namespace {

using evaltest::Situation;

constexpr int kNone = -1;

struct EvalCase {
  const char* name;
  Situation s;
  int valid;
  int han;
  int fu;
  int a;  // g_dealerShare
  int b;  // g_nonDealerShare
  const char* yaku;
  int limit;
};

// Shorthands for the hands used more than once.
constexpr const char* kPinfuHand = "23678m456p99p345s";   // wins on 1m/4m, two-sided
constexpr const char* kKanchanHand = "24678m456p99p345s"; // wins on 3m, kanchan
constexpr const char* kPinHand = "223344567p6799p";       // pin chinitsu, wins on 5p/8p

const EvalCase kCases[] = {
    // ---- Fu and the basic figures ----
    {"pinfu ron", {.hand = kPinfuHand, .win = "4m"}, 1, 1, 30, 480, 240, "Pinfu", kNone},
    {"pinfu tsumo", {.hand = kPinfuHand, .win = "4m", .tsumo = 1}, 1, 2, 20, 640, 320,
     "MenzenTsumo,Pinfu", kNone},
    {"kanchan riichi ron", {.hand = kKanchanHand, .win = "3m", .riichi = 1}, 1, 1, 40, 640, 320,
     "Riichi", kNone},
    {"shanpon ron: the ron triplet counts as called",
     {.hand = "111m55999p345s88s", .win = "5p", .riichi = 1}, 1, 1, 50, 800, 400, "Riichi",
     kNone},
    {"shanpon tsumo: sanankou", {.hand = "111m55999p345s88s", .win = "5p", .tsumo = 1, .riichi = 1},
     1, 4, 50, 4000, 2000, "Riichi,MenzenTsumo,Sanankou", LimitKind::Mangan},
    {"seven pairs tsumo", {.hand = "22m5577p3388s663z", .win = "3z", .tsumo = 1}, 1, 3, 25, 1600,
     800, "MenzenTsumo,Chiitoitsu", kNone},
    {"open tanyao", {.hand = "67m345p88p456s", .melds = "pon 2p", .win = "8m"}, 1, 1, 30, 480, 240,
     "Tanyao", kNone},
    {"open tanyao alone with kuitan off: no win",
     {.hand = "67m345p88p456s", .melds = "pon 2p", .win = "8m", .kuitan = 0}, 0, 0, 0, 0, 0, "", kNone},
    {"open tanyao beside sanshoku keeps its han with kuitan off",
     {.hand = "34567p345s88s", .melds = "chi 345m", .win = "8p", .kuitan = 0}, 1, 2, 30, 960, 480,
     "Tanyao,SanshokuDoujun", kNone},
    {"open tanyao alone with kuitan off counts in a probe",
     {.hand = "67m345p88p456s", .melds = "pon 2p", .win = "8m", .kuitan = 0, .probe = 1}, 1, 2, 30,
     960, 480, "Tanyao", kNone},
    // ---- Re-reading of three consecutive triplets ----
    {"re-read on the triplet tile 1",
     {.hand = "11222333m789s99p", .win = "1m"}, 1, 5, 30, 4000, 2000, "Junchan,Pinfu,Iipeikou",
     LimitKind::Mangan},
    {"no re-read with an honour pair: sanrenkou",
     {.hand = "11222333m789s55z", .win = "1m"}, 1, 2, 50, 1600, 800, "Sanrenkou", kNone},
    {"no re-read, renkou off: no yaku",
     {.hand = "11222333m789s55z", .win = "1m", .renkou = 0}, 0, 0, 0, 0, 0, "", kNone},
    {"re-read on a 7-8-9 won two-sided on the 9",
     {.hand = "111222333m78s99p", .win = "9s"}, 1, 5, 30, 4000, 2000, "Junchan,Pinfu,Iipeikou",
     LimitKind::Mangan},
    {"no re-read on a 7-8-9 won on its 7 (penchan)",
     {.hand = "111222333m89s99p", .win = "7s", .riichi = 1}, 1, 5, 50, 4000, 2000,
     "Riichi,Sanankou,Sanrenkou", LimitKind::Mangan},
    {"no re-read on the triplet tile 7: triplet reading kept",
     {.hand = "12377888999m99p", .win = "7m", .riichi = 1}, 1, 3, 50, 3200, 1600,
     "Riichi,Sanrenkou", kNone},
    {"closed ron adds 10 to a kanchan: 32 rounds to 40",
     {.hand = kKanchanHand, .win = "3m", .tsumo = 1, .riichi = 1}, 1, 2, 30, 960, 480,
     "Riichi,MenzenTsumo", kNone},
    {"single wait and kanchan add up: 50 fu",
     {.hand = "111m4556m345p789s", .win = "5m", .riichi = 1}, 1, 1, 50, 800, 400, "Riichi", kNone},
    {"the first run holding the tile fixes the wait: two-sided, 30 fu",
     {.hand = "1113445699m789s", .win = "5m", .tsumo = 1, .riichi = 1}, 1, 2, 30, 960, 480,
     "Riichi,MenzenTsumo", kNone},
    {"double wind pair adds 4", {.hand = "111m567p678s78s11z", .win = "9s", .seatWind = 0, .riichi = 1},
     1, 1, 50, 800, 400, "Riichi", kNone},
    {"round wind pair adds 2", {.hand = "111m567p678s78s11z", .win = "9s", .riichi = 1}, 1, 1, 40,
     640, 320, "Riichi", kNone},
    {"a yakuhai pair refuses pinfu", {.hand = "23678m456p345s11z", .win = "4m"}, 0, 0, 0, 0, 0, "",
     kNone},
    {"concealed terminal kan 32 fu: 70 fu", 
     {.hand = "999p345s67s22m", .melds = "ankan 1m", .win = "8s", .riichi = 1, .dora = "1m",
      .kanCount = 1}, 1, 3, 70, 4000, 2000, "Riichi", LimitKind::Mangan},
    {"3 han 60 fu stays below mangan",
     {.hand = "999p345s67s55m", .melds = "ankan 2m", .win = "8s", .riichi = 1, .dora = "4m",
      .kanCount = 1}, 1, 3, 60, 3840, 1920, "Riichi", kNone},
    {"open kan and tanki: 70 fu sankantsu",
     {.hand = "456s9p", .melds = "ankan 2m, kan 5p, ankan 8s", .win = "9p", .kanCount = 3}, 1, 2, 70,
     2240, 1120, "Sankantsu", kNone},
    {"open all-run hand by self-draw: 20 becomes 30",
     {.hand = "567p678s99p34s", .melds = "chi 234m", .win = "5s", .tsumo = 1, .dora = "8p"}, 0, 0, 0,
     0, 0, "", kNone},
    // ---- Situation yaku ----
    {"double riichi replaces riichi",
     {.hand = kKanchanHand, .win = "3m", .riichi = 1, .doubleRiichi = 1}, 1, 2, 40, 1280, 640,
     "DoubleRiichi", kNone},
    {"ippatsu", {.hand = kKanchanHand, .win = "3m", .riichi = 1, .ippatsu = 1}, 1, 2, 40, 1280, 640,
     "Riichi,Ippatsu", kNone},
    {"ippatsu with the chance switch off",
     {.hand = kKanchanHand, .win = "3m", .riichi = 1, .ippatsu = 1, .chance = 0}, 1, 1, 40, 640, 320,
     "Riichi", kNone},
    {"rinshan on a concealed kan",
     {.hand = "567p678s99p34s", .melds = "ankan 2m", .win = "5s", .tsumo = 1, .rinshan = 1,
      .kanCount = 1}, 1, 2, 40, 1280, 640, "MenzenTsumo,Rinshan", kNone},
    {"rinshan with the chance switch off",
     {.hand = "567p678s99p34s", .melds = "ankan 2m", .win = "5s", .tsumo = 1, .rinshan = 1,
      .kanCount = 1, .chance = 0}, 1, 1, 40, 640, 320, "MenzenTsumo", kNone},
    {"chankan", {.hand = kPinfuHand, .win = "4m", .kanRob = 1}, 1, 2, 30, 960, 480, "Pinfu,Chankan",
     kNone},
    {"haitei by self-draw", {.hand = kPinfuHand, .win = "4m", .tsumo = 1, .wall = 0}, 1, 3, 20, 1280,
     640, "MenzenTsumo,Pinfu,Haitei", kNone},
    {"haitei on the last discard", {.hand = kPinfuHand, .win = "4m", .wall = 0}, 1, 2, 30, 960, 480,
     "Pinfu,Haitei", kNone},
    {"no haitei on a replacement tile",
     {.hand = "567p678s99p34s", .melds = "ankan 2m", .win = "5s", .tsumo = 1, .wall = 0,
      .rinshan = 1, .kanCount = 1}, 1, 2, 40, 1280, 640, "MenzenTsumo,Rinshan", kNone},
    // ---- Hand yaku ----
    {"open honitsu with ittsu", {.hand = "456789m444z3z", .melds = "chi 123m", .win = "3z"}, 1, 3, 30,
     1920, 960, "Honitsu,Ittsu", kNone},
    {"open honitsu", {.hand = "567789m444z3z", .melds = "chi 123m", .win = "3z"}, 1, 2, 30, 960, 480,
     "Honitsu", kNone},
    {"closed honitsu", {.hand = "123567789m444z3z", .win = "3z"}, 1, 3, 40, 2560, 1280, "Honitsu",
     kNone},
    {"seven pairs honitsu", {.hand = "1133557799m112z", .win = "2z"}, 1, 5, 25, 4000, 2000,
     "Chiitoitsu,Honitsu", LimitKind::Mangan},
    {"chinitsu pinfu iipeikou riichi: baiman", {.hand = kPinHand, .win = "8p", .riichi = 1}, 1, 9,
     30, 8000, 4000, "Riichi,Pinfu,Iipeikou,Chinitsu", LimitKind::Baiman},
    {"the same by self-draw", {.hand = kPinHand, .win = "8p", .tsumo = 1, .riichi = 1}, 1, 10, 20,
     8000, 4000, "Riichi,MenzenTsumo,Pinfu,Iipeikou,Chinitsu", LimitKind::Baiman},
    {"with two dora: sanbaiman", {.hand = kPinHand, .win = "8p", .riichi = 1, .dora = "8p"}, 1, 11, 30,
     12000, 6000, "Riichi,Pinfu,Iipeikou,Chinitsu", LimitKind::Sanbaiman},
    {"13 ordinary han: yakuman without the flag",
     {.hand = kPinHand, .win = "8p", .riichi = 1, .dora = "8p", .ura = "8p"}, 1, 13, 30, 16000, 8000,
     "Riichi,Pinfu,Iipeikou,Chinitsu", LimitKind::Yakuman},
    {"ryanpeikou chinitsu beats seven pairs", {.hand = kPinHand, .win = "5p", .riichi = 1}, 1, 11, 30,
     12000, 6000, "Riichi,Pinfu,Chinitsu,Ryanpeikou", LimitKind::Sanbaiman},
    {"ryanpeikou 3/40 beats seven pairs 2/25", {.hand = "223344p9p667788s", .win = "9p"}, 1, 3, 40,
     2560, 1280, "Ryanpeikou", kNone},
    {"chanta", {.hand = "123789m789s444z9p", .win = "9p"}, 1, 2, 40, 1280, 640, "Chanta", kNone},
    {"junchan", {.hand = "123789m123s999p1s", .win = "1s"}, 1, 3, 40, 2560, 1280, "Junchan", kNone},
    {"haku", {.hand = "234m567p678s9s", .melds = "pon 5z", .win = "9s"}, 1, 1, 30, 480, 240, "Haku",
     kNone},
    {"hatsu", {.hand = "234m567p678s9s", .melds = "pon 6z", .win = "9s"}, 1, 1, 30, 480, 240, "Hatsu",
     kNone},
    {"chun", {.hand = "234m567p678s9s", .melds = "pon 7z", .win = "9s"}, 1, 1, 30, 480, 240, "Chun",
     kNone},
    {"shousangen", {.hand = "234m567p7z", .melds = "pon 5z, pon 6z", .win = "7z"}, 1, 4, 40, 4000,
     2000, "Haku,Hatsu,Shousangen", LimitKind::Mangan},
    {"seat wind", {.hand = "234m567p678s9s", .melds = "pon 2z", .win = "9s"}, 1, 1, 30, 480, 240,
     "SeatWind", kNone},
    {"round wind", {.hand = "234m567p678s9s", .melds = "pon 1z", .win = "9s"}, 1, 1, 30, 480, 240,
     "RoundWind", kNone},
    {"double wind", {.hand = "234m567p678s9s", .melds = "pon 1z", .win = "9s", .seatWind = 0}, 1, 2,
     30, 960, 480, "SeatWind,RoundWind", kNone},
    {"no wind yaku for a guest wind", {.hand = "234m567p678s9s", .melds = "pon 4z", .win = "9s"}, 0,
     0, 0, 0, 0, "", kNone},
    {"toitoi", {.hand = "888s333m4z", .melds = "pon 2m, pon 5p", .win = "4z"}, 1, 2, 40, 1280, 640,
     "Toitoi", kNone},
    {"closed ittsu", {.hand = "123456789p234s5m", .win = "5m"}, 1, 2, 40, 1280, 640, "Ittsu", kNone},
    {"sanshoku doukou", {.hand = "222p222s456m9p", .melds = "pon 2m", .win = "9p"}, 1, 2, 40, 1280,
     640, "SanshokuDoukou", kNone},
    {"sanshoku doukou with sanankou", {.hand = "222m222p222s456m9p", .win = "9p"}, 1, 4, 50, 4000,
     2000, "SanshokuDoukou,Sanankou", LimitKind::Mangan},
    {"two identical runs: iipeikou and pinfu", {.hand = "223344m567p78s99p", .win = "9s"}, 1, 2, 30,
     960, 480, "Pinfu,Iipeikou", kNone},
    {"iipeikou of 1-circle runs", {.hand = "11112233p45678s", .win = "9s"}, 1, 2, 30, 960, 480,
     "Pinfu,Iipeikou", kNone},
    {"one-pin flag (a fifth 1-circle in slot 13) withholds iipeikou",
     {.hand = "11112233p45678s", .win = "9s", .slot13 = 21}, 1, 1, 30, 480, 240, "Pinfu", kNone},
    {"honroutou with toitoi", {.hand = "111s999s1z", .melds = "pon 1m, pon 9p", .win = "1z"}, 1, 4, 50,
     4000, 2000, "Toitoi,Honroutou", LimitKind::Mangan},
    {"seven pairs honroutou", {.hand = "1199m1199p11s112z", .win = "2z"}, 1, 4, 25, 3200, 1600,
     "Chiitoitsu,Honroutou", kNone},
    {"seven pairs tanyao riichi", {.hand = "2266m4488p3355s7s", .win = "7s", .riichi = 1}, 1, 4, 25,
     3200, 1600, "Riichi,Tanyao,Chiitoitsu", kNone},
    {"four of a kind never makes two pairs", {.hand = "2222m4488p3355s7s", .win = "7s", .riichi = 1},
     0, 0, 0, 0, 0, "", kNone},
    {"sanankou and toitoi on a ron triplet, no suuankou", {.hand = "111m444p777s99s11z", .win = "9s"},
     1, 4, 60, 4000, 2000, "Toitoi,Sanankou", LimitKind::Mangan},
    {"suurenkou off: toitoi and sanankou", {.hand = "333444555m9p", .melds = "pon 2m", .win = "9p",
     .renkou = 0}, 1, 4, 40, 4000, 2000, "Toitoi,Sanankou", LimitKind::Mangan},
    // ---- Yakuman ----
    {"suuankou on a single wait", {.hand = "111m444p777s999s1z", .win = "1z"}, 1, 13, 60, 16000, 8000,
     "Toitoi,Suuankou", LimitKind::Yakuman},
    {"daisangen", {.hand = "555z666z777z234m1p", .win = "1p"}, 1, 13, 60, 16000, 8000,
     "Haku,Hatsu,Chun,Sanankou,Daisangen", LimitKind::Yakuman},
    {"tsuuiisou", {.hand = "222z333z555z6z", .melds = "pon 1z", .win = "6z"}, 1, 13, 60, 16000, 8000,
     "Honitsu,Haku,SeatWind,RoundWind,Toitoi,Honroutou,Sanankou,Tsuuiisou", LimitKind::Yakuman},
    {"seven pairs tsuuiisou", {.hand = "1122334455667z", .win = "7z"}, 1, 13, 25, 16000, 8000,
     "Chiitoitsu,Honroutou,Honitsu,Tsuuiisou", LimitKind::Yakuman},
    {"shousuushii", {.hand = "111z222z333z44z23m", .win = "4m"}, 1, 13, 60, 16000, 8000,
     "SeatWind,RoundWind,Sanankou,Honitsu,Shousuushii", LimitKind::Yakuman},
    {"daisuushii with suuankou", {.hand = "111z222z333z444z5m", .win = "5m"}, 1, 26, 70, 32000, 16000,
     "SeatWind,RoundWind,Toitoi,Honitsu,Suuankou,Daisuushii", LimitKind::DoubleYakuman},
    {"ryuuiisou", {.hand = "223344s666s888s6z", .win = "6z"}, 1, 13, 50, 16000, 8000,
     "Iipeikou,Honitsu,Ryuuiisou", LimitKind::Yakuman},
    {"chinroutou", {.hand = "999m111p999s9p", .melds = "pon 1m", .win = "9p"}, 1, 13, 50, 16000, 8000,
     "Junchan,Toitoi,Sanankou,Chinroutou", LimitKind::Yakuman},
    {"suukantsu", {.hand = "5p", .melds = "ankan 1m, kan 2p, ankan 3s, kan 4z", .win = "5p",
     .kanCount = 4}, 1, 13, 100, 16000, 8000, "Toitoi,Suukantsu", LimitKind::Yakuman},
    {"suurenkou", {.hand = "333444555m9p", .melds = "pon 2m", .win = "9p"}, 1, 13, 40, 16000, 8000,
     "Toitoi,Sanankou,Sanrenkou,Suurenkou", LimitKind::Yakuman},
    {"tenhou", {.hand = kPinfuHand, .win = "4m", .tsumo = 1, .seatWind = 0, .wall = 69}, 1, 13, 20,
     16000, 8000, "MenzenTsumo,Pinfu,Tenhou", LimitKind::Yakuman},
    {"tenhou with the chance switch off",
     {.hand = kPinfuHand, .win = "4m", .tsumo = 1, .seatWind = 0, .wall = 69, .chance = 0}, 1, 2, 20,
     640, 320, "MenzenTsumo,Pinfu", kNone},
    {"chiihou", {.hand = kPinfuHand, .win = "4m", .tsumo = 1, .wall = 67}, 1, 13, 20, 16000, 8000,
     "MenzenTsumo,Pinfu,Chiihou", LimitKind::Yakuman},
    {"no chiihou after a call on the table",
     {.hand = kPinfuHand, .win = "4m", .tsumo = 1, .wall = 67, .otherCall = 1}, 1, 2, 20, 640, 320,
     "MenzenTsumo,Pinfu", kNone},
    {"renhou alone: baiman", {.hand = kKanchanHand, .win = "3m", .seatWind = 2, .wall = 68}, 1, 8, 40,
     8000, 4000, "Renhou", LimitKind::Baiman},
    {"renhou with the chance switch off",
     {.hand = kKanchanHand, .win = "3m", .seatWind = 2, .wall = 68, .chance = 0}, 0, 0, 0, 0, 0, "",
     kNone},
    {"renhou beside 10 han of yaku and dora",
     {.hand = kPinHand, .win = "8p", .seatWind = 2, .wall = 68, .dora = "8p"}, 1, 10, 30, 8000, 4000,
     "Pinfu,Iipeikou,Chinitsu,Renhou", LimitKind::Baiman},
    {"paarenchan at a streak of 8", {.hand = kPinfuHand, .win = "4m", .seatWind = 0, .dealerStreak = 8},
     1, 13, 30, 16000, 8000, "Pinfu,Paarenchan", LimitKind::Yakuman},
    {"no paarenchan at a streak of 7",
     {.hand = kPinfuHand, .win = "4m", .seatWind = 0, .dealerStreak = 7}, 1, 1, 30, 480, 240, "Pinfu",
     kNone},
    {"no paarenchan for a non-dealer", {.hand = kPinfuHand, .win = "4m", .dealerStreak = 9}, 1, 1, 30,
     480, 240, "Pinfu", kNone},
    {"five yakuman: 65 han, double yakuman",
     {.hand = "555z666z777z111z2z", .win = "2z", .tsumo = 1, .seatWind = 0, .wall = 69,
      .dealerStreak = 8}, 1, 65, 60, 32000, 16000,
     "MenzenTsumo,Honitsu,Haku,Hatsu,Chun,SeatWind,RoundWind,Toitoi,Honroutou,Suuankou,Daisangen,"
     "Tsuuiisou,Tenhou,Paarenchan", LimitKind::DoubleYakuman},
    // ---- False wins ----
    {"no yaku, player: chombo", {.hand = kKanchanHand, .win = "3m", .seat = 0}, 0, 0, 0, -4000, -2000,
     "", kNone},
    {"no yaku, computer seat: no win", {.hand = kKanchanHand, .win = "3m"}, 0, 0, 0, 0, 0, "", kNone},
    {"incomplete hand", {.hand = kKanchanHand, .win = "5m", .riichi = 1}, 0, 0, 0, 0, 0, "", kNone},
    {"test tile 0", {.hand = kKanchanHand, .win = "", .riichi = 1}, 0, 0, 0, 0, 0, "", kNone},
    {"illegal riichi of the player keeps the reading",
     {.hand = kPinfuHand, .win = "4m", .seat = 0, .seatWind = 0, .riichiLegality = 2}, 0, 1, 30, -4000,
     -2000, "Pinfu", kNone},
    {"illegal-riichi state does not touch a computer seat",
     {.hand = kPinfuHand, .win = "4m", .riichiLegality = 2}, 1, 1, 30, 480, 240, "Pinfu", kNone},
    {"five honba: riichi and two dora is not enough",
     {.hand = kKanchanHand, .win = "3m", .riichi = 1, .dora = "8p", .honba = 5}, 0, 3, 40, 0, 0,
     "Riichi", kNone},
    {"four honba: valid", {.hand = kKanchanHand, .win = "3m", .riichi = 1, .dora = "8p", .honba = 4}, 1,
     3, 40, 2560, 1280, "Riichi", kNone},
    {"five honba with the two-han switch off",
     {.hand = kKanchanHand, .win = "3m", .riichi = 1, .dora = "8p", .honba = 5, .twoHan = 0}, 1, 3, 40,
     2560, 1280, "Riichi", kNone},
    {"five honba, player: chombo keeps han and flags",
     {.hand = kKanchanHand, .win = "3m", .seat = 0, .seatWind = 0, .riichi = 1, .dora = "8p",
      .honba = 5}, 0, 3, 40, -4000, -2000, "Riichi", kNone},
    {"five honba: a yakuman with twenty dora stays valid",
     {.hand = "19m19p19s1234567z", .win = "1m", .riichi = 1, .dora = "9m", .ura = "9m",
      .kanDora = "9m9m9m9m", .kanUra = "9m9m9m9m", .kanCount = 4, .honba = 5}, 1, 13, 0, 16000, 8000,
     "Kokushi", LimitKind::Yakuman},
    {"five honba: renhou alone with eight dora stays valid",
     {.hand = kKanchanHand, .win = "3m", .seatWind = 2, .wall = 68, .dora = "8p", .kanDora = "8p8p8p",
      .kanCount = 3, .honba = 5}, 1, 8, 40, 8000, 4000, "Renhou", LimitKind::Baiman},
    // ---- Probes ----
    {"probe: a complete hand without yaku wins with the extra han",
     {.hand = kKanchanHand, .win = "3m", .probe = 1}, 1, 1, 40, 640, 320, "", kNone},
    {"probe: seven pairs before any four-set reading gets no extra han",
     {.hand = "2266m4488p3355s7s", .win = "7s", .probe = 1}, 1, 3, 25, 1600, 800, "Tanyao,Chiitoitsu",
     kNone},
    {"probe state 2: seven pairs get the extra han",
     {.hand = "2266m4488p3355s7s", .win = "7s", .probe = 2}, 1, 4, 25, 3200, 1600, "Tanyao,Chiitoitsu",
     kNone},
    {"probe: many dora do not complete a hand",
     {.hand = kKanchanHand, .win = "5m", .riichi = 1, .dora = "8p", .probe = 1}, 0, 0, 0, 0, 0, "",
     kNone},
    // ---- Limits ----
    {"kokushi", {.hand = "19m19p19s1234567z", .win = "1m"}, 1, 13, 0, 16000, 8000, "Kokushi",
     LimitKind::Yakuman},
    {"kokushi with tenhou: double yakuman",
     {.hand = "19m19p19s1234567z", .win = "1m", .tsumo = 1, .seatWind = 0, .wall = 69}, 1, 26, 0,
     32000, 16000, "Kokushi,Tenhou", LimitKind::DoubleYakuman},
    {"chuuren on the saved copy", {.hand = "1112345678999m", .win = "5m"}, 1, 13, 50, 16000, 8000,
     "Chinitsu,Chuuren", LimitKind::Yakuman},
};

class EvalTable : public ::testing::TestWithParam<EvalCase> {};

TEST_P(EvalTable, Result) {
  const EvalCase& c = GetParam();
  const int ret = evaltest::Evaluate(c.s);
  const int valid = c.s.seat == 0 ? (g_chomboFlag == 0) : ret;
  EXPECT_EQ(valid, c.valid);
  EXPECT_EQ(g_han, c.han);
  EXPECT_EQ(g_fu, c.fu);
  EXPECT_EQ(g_dealerShare, c.a);
  EXPECT_EQ(g_nonDealerShare, c.b);
  EXPECT_EQ(evaltest::YakuList(), evaltest::Normalised(c.yaku));
  EXPECT_EQ(evaltest::LimitSet(), c.limit);
}

std::string CaseName(const ::testing::TestParamInfo<EvalCase>& info) {
  std::string n;
  for (const char* p = info.param.name; *p; ++p) {
    const char ch = *p;
    if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9')) n += ch;
    else if (!n.empty() && n.back() != '_') n += '_';
  }
  return n + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Hands, EvalTable, ::testing::ValuesIn(kCases), CaseName);

}  // namespace

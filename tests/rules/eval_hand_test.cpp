// eval_hand_test.cpp -- table tests of whole evaluations: one row per hand
// and situation, checked for validity, han, fu, both figures, yaku and limit.
#include <gtest/gtest.h>

#include "case_names.h"
#include "eval_fixture.h"
#include "frame/codes.h"
#include "rules/readings.h"

namespace {

using evaltest::Situation;

// The value LimitSet() returns when it finds no flag. It has to lie outside the LimitKind indices,
// which are scanned from 0, so 0 could not mean "no limit" in a row.
constexpr int kNone = -1;

// One row of the table: a situation to set up and all results it must leave. The initialisers in
// kCases are positional at this level, so a field added or moved here shifts the meaning of the
// numbers in the rows; han, fu, a and b are all int, and the compiler would not notice a swap.
struct EvalCase {
  const char* name;
  // Rows name only what differs from Situation's defaults: seat 1, seat wind 1 (not the dealer),
  // 50 tiles left in the wall, all four rule switches on. Designated initialisers must follow
  // declaration order, so reordering the members of Situation stops the rows from compiling.
  Situation s;
  // 1 for a valid win, 0 otherwise. For seat 0 the test derives it from the chombo flag and not
  // from the return value.
  int valid;
  // Total han with dora included, so it can exceed what the yaku column adds up to. Riichi and
  // pinfu with dora indicator 8p on the 99p pair give 1 + 1 + 2 = 4. A refused win can still have
  // han here, as in the five honba rows.
  int han;
  // Fu after rounding up to the next ten, with seven pairs kept at 25. It is 0 for kokushi and
  // wherever no reading was formed.
  int fu;
  // Below the limits this is fu times 2 to the power han + 3, not rounded to hundreds: 30 fu and 1
  // han give 30 * 16 = 480. A chombo of the player shows as -4000.
  int a;  // g_dealerShare
  // Half of the figure above in every row, negative ones included.
  int b;  // g_nonDealerShare
  // Comma list of the names YakuIdName gives, in any order, since Normalised() sorts it before the
  // comparison. Dora are not listed. An empty string means that no yaku flag may be set.
  const char* yaku;
  // A LimitKind index or kNone. A limit can come from fu as well as han: 3 han at 70 fu would be
  // 70 * 64 = 4480, which is held at 4000 and flagged Mangan, while 3 han at 60 fu gives 3840 and
  // no flag.
  int limit;
};

// Shorthands for the hands used more than once.
constexpr const char* kPinfuHand = "23678m456p99p345s";   // wins on 1m/4m, two-sided
// Complete on 3m but without a yaku by ron, so it wins only when a row adds riichi, a situation
// yaku or a probe. That makes it the base for the false-win rows too. Its ron fu are 20 + 10 for
// the closed ron + 2 for the kanchan = 32, rounded to 40.
constexpr const char* kKanchanHand = "24678m456p99p345s"; // wins on 3m, kanchan
// The two waits lead to different readings. With 8p it splits into 234 234 567 678 99, giving
// pinfu, iipeikou and chinitsu. With 5p it becomes 234 234 567 567 99, which is ryanpeikou and
// could also be read as the seven pairs 22 33 44 55 66 77 99.
constexpr const char* kPinHand = "223344567p6799p";       // pin chinitsu, wins on 5p/8p

// Worked row, "6 han 20 fu": riichi, self-draw and pinfu are 3 han; indicator 3m makes the winning
// 4m a dora (1) and ura indicator 8p makes the 99p pair dora (2), so 6 han and Haneman at 6000 and
// 3000. Several rows come in pairs that differ in one switch or one tile, so a failure in just one
// of them points at that condition. When a rule changes, look for its partner row before editing
// the numbers.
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
    {"re-read on the triplet tile 1 by self-draw: 20 fu",
     {.hand = "11222333m789s99p", .win = "1m", .tsumo = 1}, 1, 6, 20, 6000, 3000,
     "MenzenTsumo,Junchan,Pinfu,Iipeikou", LimitKind::Haneman},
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
    {"4 han 30 fu: no rounding up to mangan",
     {.hand = kPinfuHand, .win = "4m", .riichi = 1, .dora = "8p"}, 1, 4, 30, 3840, 1920,
     "Riichi,Pinfu", kNone},
    {"6 han 20 fu: haneman",
     {.hand = kPinfuHand, .win = "4m", .tsumo = 1, .riichi = 1, .dora = "3m", .ura = "8p"}, 1, 6, 20,
     6000, 3000, "Riichi,MenzenTsumo,Pinfu", LimitKind::Haneman},
    {"3 han 60 fu stays below mangan",
     {.hand = "999p345s67s55m", .melds = "ankan 2m", .win = "8s", .riichi = 1, .dora = "4m",
      .kanCount = 1}, 1, 3, 60, 3840, 1920, "Riichi", kNone},
    {"open kan and tanki: 70 fu sankantsu",
     {.hand = "456s9p", .melds = "ankan 2m, kan 5p, ankan 8s", .win = "9p", .kanCount = 3}, 1, 2, 70,
     2240, 1120, "Sankantsu", kNone},
    {"open tanyao all-run by self-draw: 20 stays 20, then 30 for the called set 0",
     {.hand = "567p678s88p34s", .melds = "chi 234m", .win = "5s", .tsumo = 1}, 1, 1, 30, 480, 240,
     "Tanyao", kNone},
    {"ron triplet beside a two-sided run on the same tile stays concealed: 50 fu",
     {.hand = "78999m234p345s11z", .win = "9m", .seatWind = 0, .riichi = 1}, 1, 1, 50, 800, 400,
     "Riichi", kNone},
    {"three triplets and a run, won on the single wait: the 19 pair reading only",
     {.hand = "1112223339m789s", .win = "9m"}, 1, 4, 50, 4000, 2000, "Sanankou,Sanrenkou",
     LimitKind::Mangan},
    {"222 333 444 with the renkou switch on: sanrenkou",
     {.hand = "222333444p567s9s", .win = "9s"}, 1, 4, 50, 4000, 2000, "Sanankou,Sanrenkou",
     LimitKind::Mangan},
    {"222 333 444 with the renkou switch off: sanankou only",
     {.hand = "222333444p567s9s", .win = "9s", .renkou = 0}, 1, 2, 50, 1600, 800, "Sanankou", kNone},
    {"one-pin flag (five 1-circles) withholds sanshoku doukou",
     {.hand = "111m11111p111s45s", .win = "6s"}, 1, 2, 60, 1920, 960, "Sanankou", kNone},
    {"full tie between two readings: the lower pair candidate stays (30 fu, not 40)",
     {.hand = "1122334678999m", .win = "4m", .tsumo = 1}, 1, 8, 30, 8000, 4000,
     "MenzenTsumo,Iipeikou,Chinitsu", LimitKind::Baiman},
    {"equal figures: the later reading with more han wins (ittsu)",
     {.hand = "1122334445678m", .win = "9m"}, 1, 10, 30, 8000, 4000,
     "Pinfu,Iipeikou,Ittsu,Chinitsu", LimitKind::Baiman},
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
    {"open tanyao alone with kuitan off, player: chombo without a reading",
     {.hand = "67m345p88p456s", .melds = "pon 2p", .win = "8m", .seat = 0, .kuitan = 0}, 0, 0, 0,
     -4000, -2000, "", kNone},
    {"thirteen kinds without a duplicate and an unrelated tile: no reading",
     {.hand = "19m19p19s1234567z", .win = "5m"}, 0, 0, 0, 0, 0, "", kNone},
    {"incomplete hand", {.hand = kKanchanHand, .win = "5m", .riichi = 1}, 0, 0, 0, 0, 0, "", kNone},
    {"incomplete hand, player: chombo without a reading",
     {.hand = kKanchanHand, .win = "5m", .seat = 0, .riichi = 1}, 0, 0, 0, -4000, -2000, "", kNone},
    {"test tile 0, player: chombo", {.hand = kKanchanHand, .win = "", .seat = 0, .riichi = 1}, 0, 0,
     0, -4000, -2000, "", kNone},
    {"no yaku in seat 3: no win", {.hand = kKanchanHand, .win = "3m", .seat = 3}, 0, 0, 0, 0, 0, "",
     kNone},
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

// Googletest finds this overload through the argument's namespace, so it must stay in the same
// namespace as EvalCase. Without it a failure message would dump the raw bytes of the struct
// instead of the row's name.
void PrintTo(const EvalCase& c, std::ostream* os) { *os << c.name; }

// Needs no SetUp or TearDown: Apply() resets the game state and clears the yaku flags before each
// row, so rows do not depend on the order they run in.
class EvalTable : public ::testing::TestWithParam<EvalCase> {};

// Runs once per row of kCases. All checks are EXPECT and not ASSERT, so one run shows every figure
// that is off; han, fu and yaku together usually tell which reading was chosen.
TEST_P(EvalTable, Result) {
  const EvalCase& c = GetParam();
  // Evaluate() writes the globals first and then calls the evaluator for the row's seat. Apart
  // from the return value, all results are read back from globals, so nothing may touch the state
  // between this call and the checks.
  const int ret = evaltest::Evaluate(c.s);
  // A false win of seat 0 also returns 1, with g_chomboFlag set, as SecondCallReplacesTheFirst
  // shows. The return value alone would therefore make a chombo look like a win. The other seats
  // have no such case and simply return 0.
  const int valid = c.s.seat == 0 ? (g_chomboFlag == 0) : ret;
  EXPECT_EQ(valid, c.valid);
  // Checked for refused wins as well: five honba with riichi and two dora must leave 3 han and 40
  // fu although the win does not count and both shares are 0.
  EXPECT_EQ(g_han, c.han);
  EXPECT_EQ(g_fu, c.fu);
  // For the player's chombo rows this is -4000, whatever han and fu the reading left behind.
  EXPECT_EQ(g_dealerShare, c.a);
  EXPECT_EQ(g_nonDealerShare, c.b);
  // Both sides are comma lists in YakuId order, so a plain string comparison works and a failure
  // prints the two lists by name. A misspelt name in a row is reported by ParseYakuList as a
  // failure of its own.
  EXPECT_EQ(evaltest::YakuList(), evaltest::Normalised(c.yaku));
  // LimitSet() also fails the test when more than one limit flag is set, so a flag left over
  // beside the right one does not go unnoticed.
  EXPECT_EQ(evaltest::LimitSet(), c.limit);
}

// Googletest accepts only letters, digits and underscores in a parameter name and refuses
// duplicates, while the row names are free text with spaces and colons. They therefore pass
// through the case_names helpers.
std::string CaseName(const ::testing::TestParamInfo<EvalCase>& info) {
  // info.index is the row's position because the suite is instantiated from this same array in
  // order. Instantiating EvalTable from another array with this function would pick the wrong
  // names.
  return case_names::UniqueIn(kCases, info.index,
                              [](const EvalCase& c) { return case_names::NameOf(c.name); });
}

// Turns each row into a separate test that can be filtered by name. A new row in kCases needs no
// further registration.
INSTANTIATE_TEST_SUITE_P(Hands, EvalTable, ::testing::ValuesIn(kCases), CaseName);

// ---- Dora ----------------------------------------------------------------------

struct DoraCase {
  const char* name;
  // Same defaults as in the table above. Only the count is checked here, so a hand may lack a
  // yaku, or even be short of fourteen tiles, without harming the row.
  Situation s;
  // Some rows write this as a sum to show where the tiles come from: 2 + 4 is a pair of the dora
  // plus a concealed kan of the ura dora.
  int want;  // g_doraCount, counted whether the hand wins or not
};

// An indicator names the tile before the dora, wrapping inside its group: 9m points to 1m, 4z to
// 1z, 7z to 5z. In the first row the 11m pair gives 2 and the called 123m gives 1, so 3. Indicator
// 1z serves as a blank, since it points to 2z and no hand here holds one. In the row with two
// kans, 4m finds three 5m and the first 4p finds one 5p, giving 3 + 1; if the third and fourth
// indicators were read, the result would be 6.
const DoraCase kDoraCases[] = {
    {"indicator 19: the 11 pair and a called run 11-12-13",
     {.hand = "11m456p789s23s", .melds = "chi 123m", .win = "4s", .dora = "9m"}, 3},
    {"indicator 19: a pon of 11 counts 3",
     {.hand = "456p789s23s55m", .melds = "pon 1m", .win = "4s", .dora = "9m"}, 3},
    {"a called run counts once whichever tile is the dora",
     {.hand = "456p789s23s55m", .melds = "chi 345m", .win = "4s", .dora = "3m"}, 1},
    {"a called run whose top tile is the dora",
     {.hand = "456p789s23s11m", .melds = "chi 345m", .win = "4s", .dora = "4m"}, 1},
    {"indicator 51: white is the dora", {.hand = "55z456p789s23s11m", .win = "4s", .dora = "7z"}, 2},
    {"indicator 71: East is the dora", {.hand = "111z456p789s23s1m", .win = "1m", .dora = "4z"}, 3},
    {"indicator 39: the 1 of bamboo", {.hand = "123s456p789s23m1m", .win = "1m", .dora = "9s"}, 1},
    {"the dora twice in the hand and as the test tile",
     {.hand = "55m456p789s234s", .win = "5m", .dora = "4m"}, 3},
    {"without riichi the ura indicator adds nothing",
     {.hand = "55m456p789s234s", .win = "5m", .dora = "1z", .ura = "4m"}, 0},
    {"with riichi the ura indicator counts",
     {.hand = "55m456p789s234s", .win = "5m", .riichi = 1, .dora = "1z", .ura = "4m"}, 3},
    {"kan-dora switch off: indicators 0 add nothing after kans",
     {.hand = "55m456p789s234s", .win = "5m", .dora = "1z", .kanCount = 2}, 0},
    {"two kans: kan-dora 1 and 2 count, 3 and 4 do not",
     {.hand = "55m456p789s234s", .win = "5m", .dora = "1z", .kanDora = "4m4p4p4p",
      .kanCount = 2}, 3 + 1},
    {"kan-dora 4 counts only with four kans",
     {.hand = "55m456p789s234s", .win = "5m", .dora = "1z", .kanDora = "1z1z1z4m",
      .kanCount = 4}, 3},
    {"kan-dora 4 with three kans",
     {.hand = "55m456p789s234s", .win = "5m", .dora = "1z", .kanDora = "1z1z1z4m",
      .kanCount = 3}, 0},
    {"kan ura with its kan-dora and riichi",
     {.hand = "55m456p789s234s", .win = "5m", .riichi = 1, .dora = "1z", .kanDora = "1z",
      .kanUra = "4m", .kanCount = 1}, 3},
    {"kan ura without riichi",
     {.hand = "55m456p789s234s", .win = "5m", .dora = "1z", .kanDora = "1z", .kanUra = "4m",
      .kanCount = 1}, 0},
    {"kan ura whose kan-dora is not shown yet",
     {.hand = "55m456p789s234s", .win = "5m", .riichi = 1, .dora = "1z", .kanDora = "1z1z",
      .kanUra = "1z4m", .kanCount = 1}, 0},
    {"riichi concealed kan of the ura dora: 4 more",
     {.hand = "345p789s234s5m", .melds = "ankan 6p", .win = "5m", .riichi = 1, .dora = "4m",
      .ura = "5p", .kanCount = 1}, 2 + 4},
    {"an open kan of the dora counts 4",
     {.hand = "345p789s234s5m", .melds = "kan 6p", .win = "5m", .dora = "5p", .kanCount = 1}, 4},
    {"the ura indicator reaches no pon",
     {.hand = "345p789s5m", .melds = "pon 6p, chi 234s", .win = "5m", .riichi = 1, .dora = "1z",
      .ura = "5p"}, 0},
    {"the ura indicator reaches no chi",
     {.hand = "345p789s5m", .melds = "pon 6p, chi 234s", .win = "5m", .riichi = 1, .dora = "1z",
      .ura = "2s"}, 0},
    {"the same chi with the dora indicator",
     {.hand = "345p789s5m", .melds = "pon 6p, chi 234s", .win = "5m", .riichi = 1, .dora = "2s"}, 1},
};

// Same purpose as the overload for EvalCase: failures show the row's name and not its bytes.
void PrintTo(const DoraCase& c, std::ostream* os) { *os << c.name; }

// A fixture type of its own, because the parameter type differs from EvalTable's. Here too Apply()
// does the resetting.
class DoraTable : public ::testing::TestWithParam<DoraCase> {};

// Keeps the dora count apart from han, where a wrong count could be hidden by a limit or by a hand
// that does not win.
TEST_P(DoraTable, Counts) {
  const DoraCase& c = GetParam();
  // The return value is dropped on purpose of the table: 55m456p789s234s with 5m is only twelve
  // tiles and cannot win, yet its dora must be counted.
  evaltest::Evaluate(c.s);
  EXPECT_EQ(g_doraCount, c.want);
}

// The names are built as in CaseName, with a lambda bound to kDoraCases. The array named inside it
// must stay the one given to ValuesIn, because the index is used to look up the row.
INSTANTIATE_TEST_SUITE_P(Hands, DoraTable, ::testing::ValuesIn(kDoraCases),
                         [](const ::testing::TestParamInfo<DoraCase>& info) {
                           return case_names::UniqueIn(kDoraCases, info.index, [](const DoraCase& c) {
                             return case_names::NameOf(c.name);
                           });
                         });

// ---- The calling contract ------------------------------------------------------

// The evaluator never touches the nagashi mangan flag, set or not.
TEST(EvaluateHandContract, NagashiManganFlagIsLeftAlone) {
  // Both starting values are needed: with 0 alone an evaluator that clears the flag would pass,
  // with 1 alone one that sets it.
  for (int flag : {0, 1}) {
    Situation s{.hand = kPinfuHand, .win = "4m"};
    // Apply() and EvaluateHand() are called separately here because the flag has to be written
    // between them.
    evaltest::Apply(s);
    // Must come after Apply(), which clears all yaku flags. evaltest::Evaluate() would wipe the
    // value before the evaluator ran.
    g_yakuFlags[YakuId::NagashiMangan] = flag;
    EXPECT_EQ(EvaluateHand(1, evaltest::Tile("4m")), 1);
    EXPECT_EQ(g_yakuFlags[YakuId::NagashiMangan], flag);
    // The second half repeats the check on a refused win, a complete hand without yaku, so that
    // the flag is also covered when the evaluator drops its result. Apply() has cleared the flag
    // again, hence the second assignment.
    evaltest::Apply(Situation{.hand = kKanchanHand, .win = "3m"});
    g_yakuFlags[YakuId::NagashiMangan] = flag;
    EXPECT_EQ(EvaluateHand(1, evaltest::Tile("3m")), 0);
    EXPECT_EQ(g_yakuFlags[YakuId::NagashiMangan], flag);
  }
}

// Two calls in a row for different seats: only the second call's result is left.
TEST(EvaluateHandContract, SecondCallReplacesTheFirst) {
  // The first win is made large on purpose of the comparison: riichi, pinfu, iipeikou and chinitsu
  // are 9 han, and indicator 8p adds 2 for the 99p pair, so 11 han and Sanbaiman. Anything not
  // cleared by the next call then stands out against a 1 han hand.
  evaltest::Apply(Situation{.hand = kPinHand, .win = "8p", .seat = 2, .riichi = 1, .dora = "8p"});
  evaltest::SetHand(3, kPinfuHand);
  // Agrees with what Apply() derives for the seat after seat 2: (3 - 2 + 1 + 4) % 4 = 2.
  g_seatWind[3] = 2;
  // 28 is 8p. ASSERT is used here and on the next line because the rest of the test proves nothing
  // unless the first call really left a large result.
  ASSERT_EQ(EvaluateHand(2, 28), 1);
  ASSERT_EQ(g_limitFlags[LimitKind::Sanbaiman], 1);
  // The winning tile goes in twice, as g_testTile and as the argument, and the two must agree.
  // Apply() normally takes care of that; calling the evaluator directly means setting it by hand.
  // 14 is 4m.
  g_testTile = 14;
  // Seat 3 also holds 99p, so the old indicator 8p would add 2 dora and spoil the expected count
  // of 0.
  g_doraIndicator = 0;
  g_riichi[2] = 0;
  // Pinfu alone by ron: 1 han at 30 fu, hence 480 and 240 below.
  EXPECT_EQ(EvaluateHand(3, 14), 1);
  EXPECT_EQ(evaltest::YakuList(), "Pinfu");
  // The Sanbaiman flag of the first call must be gone, not just joined by another result.
  EXPECT_EQ(evaltest::LimitSet(), -1);
  EXPECT_EQ(g_han, 1);
  EXPECT_EQ(g_fu, 30);
  EXPECT_EQ(g_doraCount, 0);
  EXPECT_EQ(g_dealerShare, 480);
  EXPECT_EQ(g_nonDealerShare, 240);
  // And a false win of the player after a win: the flags of the win are gone.
  evaltest::SetHand(0, kKanchanHand);
  // 13 is 3m, the tile that completes the kanchan hand without giving it a yaku.
  g_testTile = 13;
  // For the player 1 does not mean a win: the next check shows that the call ended in a chombo.
  EXPECT_EQ(EvaluateHand(0, 13), 1);
  EXPECT_EQ(g_chomboFlag, 1);
  // Pinfu from the call before must not survive, nor its han and fu, even though this call found
  // no yaku to put in their place.
  EXPECT_EQ(evaltest::YakuList(), "");
  EXPECT_EQ(g_han, 0);
  EXPECT_EQ(g_fu, 0);
}

// A probe series over the 34 kinds: the state turns 2 at the first complete
// four-set reading and stays 2 until the caller clears it; every later call
// gets the extra han.
TEST(EvaluateHandContract, ProbeSweepTurnsTheStateToTwo) {
  // No winning tile is given, so Apply() sets g_testTile to 0; the loop supplies each candidate.
  evaltest::Apply(Situation{.hand = kKanchanHand});
  // Set after Apply(), which writes the situation's probe value, 0 by default, into g_probeMode.
  // It is set once before the loop and not per tile, so that a change of state carries over to the
  // later kinds.
  g_probeMode = 1;
  int wins = 0;
  int winning = 0;
  for (int k : kTileKinds) {
    // Global and argument are moved together for each kind; leaving the global behind would test a
    // mix of two tiles.
    g_testTile = k;
    if (EvaluateHand(1, k) == 1) {
      ++wins;
      winning = k;
      EXPECT_EQ(g_han, 1) << k;  // the extra han alone
    }
  }
  // Kinds tried after 3m are evaluated in state 2, where the extra han is granted more freely.
  // They must still fail, because that han does not replace a complete hand.
  EXPECT_EQ(wins, 1);
  // 13 is 3m, the kanchan tile.
  EXPECT_EQ(winning, 13);
  EXPECT_EQ(g_probeMode, 2);
  // A later real evaluation while the caller has not cleared it still counts it.
  g_testTile = 13;
  // Succeeds only through the extra han still in force, since the hand has no yaku of its own.
  EXPECT_EQ(EvaluateHand(1, 13), 1);
  EXPECT_EQ(g_han, 1);
  // With the state cleared the same hand and tile are refused, which shows that the win above came
  // from the probe. A caller that forgets this step gets false wins in real evaluations.
  g_probeMode = 0;
  EXPECT_EQ(EvaluateHand(1, 13), 0);
}

// A seven-pairs wait never sees a four-set reading: the state stays 1 and the
// seven pairs get no extra han.
TEST(EvaluateHandContract, SevenPairsProbeStaysAtOne) {
  // Six pairs and a single 7s, so 37 is the only tile that completes it.
  evaltest::Apply(Situation{.hand = "2266m4488p3355s7s"});
  // As above, this has to follow Apply(), which would set it back to 0.
  g_probeMode = 1;
  int wins = 0;
  for (int k : kTileKinds) {
    g_testTile = k;
    if (EvaluateHand(1, k) == 1) {
      ++wins;
      EXPECT_EQ(k, 37);
      // 2 + 1 = 3 han. In state 2 the same hand gets 4, as the table row "probe state 2" checks,
      // so a wrong change of state would show here as well.
      EXPECT_EQ(g_han, 3);  // chiitoitsu and tanyao
    }
  }
  EXPECT_EQ(wins, 1);
  // Still 1 after all 34 kinds, the winning one included: a seven-pairs win must not move the
  // state.
  EXPECT_EQ(g_probeMode, 1);
}

// After the call the work sets are empty and the pair is the last candidate
// tried (0 when the last position held no pair).
TEST(EvaluateHandContract, WorkAreasAfterTheCall) {
  // Sorted with the 4m, this hand ends in 33 34 35, so slots 12 and 13 hold 34 and 35 and the last
  // pair position has no candidate.
  evaltest::Evaluate(Situation{.hand = kPinfuHand, .win = "4m"});
  for (int s : g_evalSets) EXPECT_EQ(s, 0);
  // 0 and not 29: the 99p pair that made the winning reading is overwritten as the later positions
  // are tried. Code that wants the winning pair cannot read it from here after the call.
  EXPECT_EQ(g_evalPair, 0);
  // Slots 12 and 13 of the sorted copy hold the pair of red dragons.
  evaltest::Evaluate(Situation{.hand = "23678m456p345s77z", .win = "4m"});
  // 51 is the code of 7z. The pair sits in the last two slots because honour codes above 39 sort
  // behind the suits.
  EXPECT_EQ(g_evalPair, 51);
  for (int s : g_evalSets) EXPECT_EQ(s, 0);
}

// The seat's melds are the first sets of a reading, in meld-slot order, then
// the hand's sets by their lowest tile.
TEST(Readings, MeldsComeFirstInBuildOrder) {
  // Seven concealed tiles and two melds; with the test tile that leaves a pair and two sets to be
  // found in the hand.
  evaltest::Apply(Situation{.hand = "123m678s2p", .melds = "chi 345s, pon 9p"});
  // saved receives the sorted tiles and is passed again for another pair position; work is the
  // second buffer handed to each reading.
  int saved[14];
  int work[14];
  // Adds 22, the second 2p, to the seat's seven tiles. The melds are not part of the copy, so
  // eight slots are filled and six are 0.
  BuildSortedWorkCopy(1, 22, saved);
  // Sorted: 11 12 13 22 22 36 37 38, empty slots last.
  EXPECT_EQ(saved[0], 11);
  // Slot 7 is the last tile and slot 8 the first empty one. Zeros sorted to the front would shift
  // every pair position used below.
  EXPECT_EQ(saved[7], 38);
  EXPECT_EQ(saved[8], 0);
  EXPECT_EQ(saved[13], 0);
  // The third argument is the slot where the pair starts: 3 takes slots 3 and 4, the two 22s. The
  // result is 1 for a complete reading, 0 when the slots hold no pair and -1 when the remaining
  // tiles do not form sets.
  EXPECT_EQ(FormFourSetReading(1, saved, 3, work), 1);
  EXPECT_EQ(g_evalPair, 22);
  // A set code is kind * 100 plus the lowest tile, so kind 0 leaves the bare tile number.
  EXPECT_EQ(g_evalSets[0], 33);   // the chi 345s, kind 0
  EXPECT_EQ(g_evalSets[1], 229);  // the pon of 9p, kind 2
  // 100 + 11: the run 11 12 13 from the hand has kind 1, which tells it apart from a called run of
  // kind 0.
  EXPECT_EQ(g_evalSets[2], 111);
  // 100 + 36, the run 36 37 38.
  EXPECT_EQ(g_evalSets[3], 136);
  // Slots 0 and 1 differ: no pair candidate, nothing touched.
  EXPECT_EQ(FormFourSetReading(1, saved, 0, work), 0);
  // Still the value from the reading before. After a return of 0 the sets are therefore not a
  // result of that call.
  EXPECT_EQ(g_evalSets[3], 136);
  // With 13 in place of the second 22 the pair of 13s leaves 11 12 22: the
  // third set fails and stays 0.
  BuildSortedWorkCopy(1, 13, saved);
  // Sorted now: 11 12 13 13 22 36 37 38, so position 2 holds the two 13s. Unlike 0, the result -1
  // means that a pair was there and the reading was begun.
  EXPECT_EQ(FormFourSetReading(1, saved, 2, work), -1);
  // The pair is stored even though the reading fails, so g_evalPair alone does not prove a
  // complete hand.
  EXPECT_EQ(g_evalPair, 13);
  // The melds are entered before the hand is split and stay in place after the failure.
  EXPECT_EQ(g_evalSets[1], 229);
  EXPECT_EQ(g_evalSets[2], 0);
  // The 136 of the first reading is gone, although 36 37 38 are still among the tiles: nothing is
  // entered behind the set that failed.
  EXPECT_EQ(g_evalSets[3], 0);
  // The readings were built directly, without EvaluateHand, which leaves the sets empty at its
  // end. The codes 33 and 229 would otherwise remain in the global array for whatever runs next.
  for (int i = 0; i < 7; ++i) g_evalSets[i] = 0;
}

}  // namespace

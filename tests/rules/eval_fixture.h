// eval_fixture.h -- readable hand situations for the evaluator tests.
//
// Tiles are written as in "123m456p789s11z": digits followed by their suit,
// m characters (11-19), p circles (21-29), s bamboo (31-39), z honours with
// 1-4 East South West North and 5-7 white green red. Melds are a comma list
// of "<kind> <tiles>": "pon 2p", "chi 345s" (the lowest tile called),
// "kan 7z" (open kan), "ankan 1m" (concealed), "kakan 5p" (a pon extended).
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "frame/game_state.h"
#include "rules/hand_result.h"

namespace evaltest {

inline int HonourCode(int digit) {
  static constexpr int kHonours[8] = {0, 59, 61, 69, 71, 41, 49, 51};
  return digit >= 1 && digit <= 7 ? kHonours[digit] : -1;
}

// Tile codes of a notation string; an unknown suit letter fails the test.
inline std::vector<int> ParseTiles(const std::string& text) {
  std::vector<int> tiles;
  std::vector<int> digits;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      digits.push_back(c - '0');
    } else if (c == 'm' || c == 'p' || c == 's' || c == 'z') {
      for (int d : digits) {
        if (c == 'z') {
          tiles.push_back(HonourCode(d));
        } else {
          tiles.push_back((c == 'm' ? 10 : c == 'p' ? 20 : 30) + d);
        }
      }
      digits.clear();
    } else if (c != ' ') {
      ADD_FAILURE() << "bad tile notation: " << text;
    }
  }
  if (!digits.empty()) ADD_FAILURE() << "digits without a suit: " << text;
  return tiles;
}

inline int Tile(const std::string& text) {
  if (text.empty()) return 0;
  const std::vector<int> t = ParseTiles(text);
  return t.empty() ? 0 : t[0];
}

// The seat whose discard a call of `seat` takes: the one before it in turn
// order; the caller's own number stands for a discard of seat 0.
inline int FeederNumber(int seat) {
  const int from = (seat + 3) % 4;
  return from == 0 ? seat : from;
}

// MeldCode of one meld description for `seat`; *called counts open calls.
inline int MeldCodeOf(const std::string& description, int seat, int* called) {
  std::istringstream in(description);
  std::string kind, tiles;
  in >> kind >> tiles;
  const int tile = Tile(tiles);
  const int d = FeederNumber(seat);
  if (kind == "pon") {
    ++*called;
    return PonMeldCode(d, tile);
  }
  if (kind == "chi") {
    ++*called;
    return ChiMeldCode(d, tile, 0);
  }
  if (kind == "kan") {
    ++*called;
    return OpenKanMeldCode(d, tile);
  }
  if (kind == "ankan") return ConcealedKanMeldCode(tile);
  if (kind == "kakan") {
    ++*called;
    return AddedKanMeldCode(PonMeldCode(d, tile));
  }
  ADD_FAILURE() << "bad meld: " << description;
  return 0;
}

// Concealed tiles into slots 0-12 of the seat (slot 13 empty).
inline void SetHand(int seat, const std::string& hand) {
  const std::vector<int> tiles = ParseTiles(hand);
  EXPECT_LE(tiles.size(), 13u) << hand;
  for (int i = 0; i < kHandSlots; ++i) g_hand[seat][i] = 0;
  for (size_t i = 0; i < tiles.size() && i < 13; ++i) g_hand[seat][i] = tiles[i];
}

// Melds into the seat's slots from 0; returns the number of open calls.
inline int SetMelds(int seat, const std::string& melds) {
  for (int m = 0; m < kMeldSlots; ++m) g_melds[seat][m] = 0;
  int called = 0;
  int slot = 0;
  std::istringstream in(melds);
  std::string one;
  while (std::getline(in, one, ',')) {
    if (one.find_first_not_of(' ') == std::string::npos) continue;
    if (slot < kMeldSlots) g_melds[seat][slot++] = MeldCodeOf(one, seat, &called);
  }
  return called;
}

// One situation: the evaluated seat's hand and everything the evaluator reads.
struct Situation {
  const char* hand = "";
  const char* melds = "";
  const char* win = "";
  int tsumo = 0;
  int seat = 1;
  int seatWind = 1;
  int handNumber = 1;
  int wall = 50;
  int riichi = 0;
  int doubleRiichi = 0;
  int ippatsu = 0;
  int rinshan = 0;
  int kanRob = 0;
  const char* dora = "";
  const char* ura = "";
  const char* kanDora = "";  // up to four indicators, in order
  const char* kanUra = "";
  int kanCount = 0;
  int honba = 0;
  int dealerStreak = 0;
  int kuitan = 1;
  int renkou = 1;
  int chance = 1;
  int twoHan = 1;
  int probe = 0;
  int riichiLegality = 0;
  int callCount = -1;  // -1: the number of open melds
  int otherCall = 0;   // 1: another seat has called (its meld slot 0 holds a pon)
  int slot13 = 0;      // the seat's own slot 13 (only the one-pin count reads it)
};

// Everything back to start-up values, then the situation applied.
inline void Apply(const Situation& s) {
  ResetGameStateForTest();
  for (int& f : g_yakuFlags) f = 0;
  SetHand(s.seat, s.hand);
  g_hand[s.seat][13] = s.slot13;
  const int called = SetMelds(s.seat, s.melds);
  g_callCount[s.seat] = s.callCount >= 0 ? s.callCount : called;
  if (s.otherCall) g_melds[(s.seat + 1) % 4][0] = 3000 * s.seat + 22 - 1800;
  const int tile = Tile(s.win);
  g_testTile = tile;
  g_tsumoFlag = s.tsumo;
  for (int seat = 0; seat < 4; ++seat) g_seatWind[seat] = (seat - s.seat + s.seatWind + 4) % 4;
  g_handNumber = s.handNumber;
  g_wallRemaining = s.wall;
  g_riichi[s.seat] = s.riichi;
  g_doubleRiichi[s.seat] = s.doubleRiichi;
  g_ippatsu[s.seat] = s.ippatsu;
  g_rinshanFlag = s.rinshan;
  g_kanRobWindow = s.kanRob;
  g_doraIndicator = Tile(s.dora);
  g_uraIndicator = Tile(s.ura);
  const std::vector<int> kd = ParseTiles(s.kanDora);
  const std::vector<int> ku = ParseTiles(s.kanUra);
  for (int k = 0; k < 4; ++k) {
    g_kanDoraIndicator[k] = k < static_cast<int>(kd.size()) ? kd[k] : 0;
    g_kanUraIndicator[k] = k < static_cast<int>(ku.size()) ? ku[k] : 0;
  }
  g_kanCount = s.kanCount;
  g_honba = s.honba;
  g_dealerStreak = s.dealerStreak;
  g_ruleKuitan = s.kuitan;
  g_ruleRenkou = s.renkou;
  g_ruleChanceYaku = s.chance;
  g_ruleTwoHanMinimum = s.twoHan;
  g_probeMode = s.probe;
  g_riichiLegality = s.riichiLegality;
}

// Applies the situation and evaluates it with its winning tile.
inline int Evaluate(const Situation& s) {
  Apply(s);
  return EvaluateHand(s.seat, Tile(s.win));
}

// "Riichi,Pinfu" -> the set yaku ids; names as YakuIdName gives them.
inline std::vector<int> ParseYakuList(const std::string& names) {
  std::vector<int> ids;
  std::istringstream in(names);
  std::string one;
  while (std::getline(in, one, ',')) {
    const size_t a = one.find_first_not_of(' ');
    if (a == std::string::npos) continue;
    one = one.substr(a, one.find_last_not_of(' ') - a + 1);
    int found = -1;
    for (int id = 0; id < YakuId::Count; ++id) {
      if (one == YakuIdName(id)) found = id;
    }
    if (found < 0) ADD_FAILURE() << "unknown yaku name " << one;
    else ids.push_back(found);
  }
  return ids;
}

// The set yaku flags as a comma list in YakuId order.
inline std::string YakuList() {
  std::string out;
  for (int id = 0; id < YakuId::Count; ++id) {
    if (!g_yakuFlags[id]) continue;
    if (!out.empty()) out += ",";
    out += YakuIdName(id);
  }
  return out;
}

inline std::string Normalised(const std::string& names) {
  int flags[YakuId::Count] = {};
  for (int id : ParseYakuList(names)) flags[id] = 1;
  std::string out;
  for (int id = 0; id < YakuId::Count; ++id) {
    if (!flags[id]) continue;
    if (!out.empty()) out += ",";
    out += YakuIdName(id);
  }
  return out;
}

// The limit flag that is set, -1 for none; fails when more than one is set.
inline int LimitSet() {
  int found = -1;
  for (int k = 0; k < LimitKind::Count; ++k) {
    if (!g_limitFlags[k]) continue;
    EXPECT_EQ(found, -1) << "two limit flags";
    found = k;
  }
  return found;
}

}  // namespace evaltest

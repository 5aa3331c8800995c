// hand_lines.cpp -- raimei-hand's answer to one input line: the hand result
// as one JSON line.
//
// Each line is an object naming game-state variables by their names in the
// code, plus "seat" (0-3, the evaluated seat) and "tile" (the test tile). The
// state is reset to its start-up values as in the middle of a hand (50 live
// tiles left, no responsibility marker on any seat), the variables are
// applied, g_testTile is set to the tile unless the line names it, and
// EvaluateHand(seat, tile) runs. With "payer" (0-3) the line also runs SettleWin(seat, payer) on the
// headless back-end (waits and blocking sounds return at once) and prints the
// pending points, the pot, the dealer outcome and the responsibility markers,
// and under "settled" the figures the win screen reads afterwards; a computer
// seat's invalid win is not settled ("settled": null), as in a match.
//
// Values are ints (true/false count as 1/0). Tile-valued variables also take
// the hand notation: "123m456p789s11z" (m characters, p circles, s bamboo, z
// honours 1-4 East South West North, 5-7 white green red); a per-seat
// variable given one value (or one row) sets the evaluated seat's entry, an
// array of four values (or of four rows, each an array) sets every seat; a
// string inside a row may hold several tiles ([["123m"], [], ["55z"], []]). One g_seatWind of 0-3 also gives the other
// seats the winds that follow in turn order, so that one seat is the dealer.
// A bad line gets {"error": "..."} on standard output and the reason on
// standard error, and the tool goes on.
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "frame/codes.h"
#include "frame/game_state.h"
#include "platform/headless.h"
#include "rules/hand_result.h"
#include "tools/hand_lines.h"

namespace {

using nlohmann::json;

// One settable variable: `rows` x `cols` ints at `data`; per-seat variables
// have one row (or one entry) per seat.
struct Variable {
  const char* name;
  int* data;
  int rows;  // 1 for a plain scalar or array
  int cols;  // 1 for a scalar
  bool perSeat;
  bool tiles;  // takes the hand notation
  int min;
  int max;
};

constexpr int kBig = 10000000;

const Variable kVariables[] = {
    // The seat's tiles and melds.
    {"g_hand", &g_hand[0][0], kSeatCount, kHandSlots, true, true, 0, 99},
    {"g_melds", &g_melds[0][0], kSeatCount, kMeldSlots, true, false, 0, 99999},
    // Per-seat situation.
    {"g_seatWind", g_seatWind, kSeatCount, 1, true, false, -100, 100},
    {"g_riichi", g_riichi, kSeatCount, 1, true, false, -100, 100},
    {"g_doubleRiichi", g_doubleRiichi, kSeatCount, 1, true, false, -100, 100},
    {"g_ippatsu", g_ippatsu, kSeatCount, 1, true, false, -100, 100},
    {"g_callCount", g_callCount, kSeatCount, 1, true, false, -100, 100},
    {"g_liableSeat", g_liableSeat, kSeatCount, 1, true, false, -100, 100},
    {"g_pendingPoints", g_pendingPoints, kSeatCount, 1, true, false, -kBig, kBig},
    {"g_points", g_points, kSeatCount, 1, true, false, -kBig, kBig},
    {"g_seatCharacter", g_seatCharacter, kSeatCount, 1, true, false, -1000, 1000},
    // The table and the evaluation's situation.
    {"g_handNumber", &g_handNumber, 1, 1, false, false, -100, 100},
    {"g_tsumoFlag", &g_tsumoFlag, 1, 1, false, false, -100, 100},
    {"g_testTile", &g_testTile, 1, 1, false, true, 0, 99},
    {"g_rinshanFlag", &g_rinshanFlag, 1, 1, false, false, -100, 100},
    {"g_kanRobWindow", &g_kanRobWindow, 1, 1, false, false, -100, 100},
    {"g_wallRemaining", &g_wallRemaining, 1, 1, false, false, -1000, 1000},
    {"g_kanCount", &g_kanCount, 1, 1, false, false, -100, 100},
    {"g_doraIndicator", &g_doraIndicator, 1, 1, false, true, 0, 99},
    {"g_uraIndicator", &g_uraIndicator, 1, 1, false, true, 0, 99},
    {"g_kanDoraIndicator", g_kanDoraIndicator, 1, 4, false, true, 0, 99},
    {"g_kanUraIndicator", g_kanUraIndicator, 1, 4, false, true, 0, 99},
    {"g_honba", &g_honba, 1, 1, false, false, 0, 10000},
    {"g_dealerStreak", &g_dealerStreak, 1, 1, false, false, -10000, 10000},
    {"g_riichiLegality", &g_riichiLegality, 1, 1, false, false, -100, 100},
    {"g_probeMode", &g_probeMode, 1, 1, false, false, -100, 100},
    {"g_riichiPot", &g_riichiPot, 1, 1, false, false, -kBig, kBig},
    {"g_dealerOutcome", &g_dealerOutcome, 1, 1, false, false, -100, 100},
    // Rule switches.
    {"g_ruleKuitan", &g_ruleKuitan, 1, 1, false, false, -100, 100},
    {"g_ruleRenkou", &g_ruleRenkou, 1, 1, false, false, -100, 100},
    {"g_ruleChanceYaku", &g_ruleChanceYaku, 1, 1, false, false, -100, 100},
    {"g_ruleTwoHanMinimum", &g_ruleTwoHanMinimum, 1, 1, false, false, -100, 100},
    {"g_ruleDaiminkanPao", &g_ruleDaiminkanPao, 1, 1, false, false, -100, 100},
    // What the settlement's music and voices read.
    {"g_saveSlot", &g_saveSlot, 1, 1, false, false, 0, 2},
    {"g_storyProgress", g_storyProgress, 1, 3, false, false, -1000, 1000},
    {"g_bgmVolume", &g_bgmVolume, 1, 1, false, false, 0, 255},
};

// A bad line: the message goes to the error line.
struct LineError {
  std::string message;
};

const Variable* FindVariable(const std::string& name) {
  for (const Variable& v : kVariables) {
    if (name == v.name) return &v;
  }
  return nullptr;
}

// Tile codes of a notation string such as "23678m456p11z".
std::vector<int> ParseNotation(const std::string& text, const std::string& what) {
  static constexpr int kHonours[8] = {0, 59, 61, 69, 71, 41, 49, 51};
  std::vector<int> tiles;
  std::string digits;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      digits += c;
    } else if (c == 'm' || c == 'p' || c == 's' || c == 'z') {
      if (digits.empty()) throw LineError{what + ": suit letter without digits in \"" + text + "\""};
      for (char d : digits) {
        const int n = d - '0';
        if (c == 'z') {
          if (n < 1 || n > 7) throw LineError{what + ": honour digit must be 1-7 in \"" + text + "\""};
          tiles.push_back(kHonours[n]);
        } else {
          if (n < 1) throw LineError{what + ": rank must be 1-9 in \"" + text + "\""};
          tiles.push_back((c == 'm' ? 10 : c == 'p' ? 20 : 30) + n);
        }
      }
      digits.clear();
    } else if (c != ' ') {
      throw LineError{what + ": bad tile notation \"" + text + "\""};
    }
  }
  if (!digits.empty()) throw LineError{what + ": digits without a suit in \"" + text + "\""};
  return tiles;
}

int IntValue(const json& value, const Variable& v) {
  const std::string what = v.name;
  long long n = 0;
  if (value.is_boolean()) {
    n = value.get<bool>() ? 1 : 0;
  } else if (value.is_number_integer()) {
    n = value.is_number_unsigned() && value.get<unsigned long long>() > 1ull << 62
            ? 1ll << 62
            : value.get<long long>();
  } else if (value.is_string() && v.tiles) {
    const std::vector<int> t = ParseNotation(value.get<std::string>(), what);
    if (t.size() != 1) throw LineError{what + ": expected one tile, got \"" + value.get<std::string>() + "\""};
    n = t[0];
  } else {
    throw LineError{what + ": expected an integer" + std::string(v.tiles ? " or a tile" : "") +
                    ", got " + value.dump()};
  }
  if (n < v.min || n > v.max) {
    throw LineError{what + ": " + std::to_string(n) + " is outside " + std::to_string(v.min) +
                    " to " + std::to_string(v.max)};
  }
  return static_cast<int>(n);
}

// One row of `cols` values: an array of values or, for tiles, a notation string.
// Entries not given are 0.
void SetRow(const json& value, const Variable& v, int* row) {
  std::vector<int> values;
  if (value.is_string() && v.tiles) {
    values = ParseNotation(value.get<std::string>(), v.name);
  } else if (value.is_array()) {
    for (const json& e : value) {
      if (e.is_string() && v.tiles) {
        for (int t : ParseNotation(e.get<std::string>(), v.name)) values.push_back(t);
      } else {
        values.push_back(IntValue(e, v));
      }
    }
  } else {
    throw LineError{std::string(v.name) + ": expected an array" +
                    (v.tiles ? " or a tile string" : "") + ", got " + value.dump()};
  }
  if (static_cast<int>(values.size()) > v.cols) {
    throw LineError{std::string(v.name) + ": " + std::to_string(values.size()) +
                    " values, at most " + std::to_string(v.cols)};
  }
  for (int i = 0; i < v.cols; ++i) row[i] = i < static_cast<int>(values.size()) ? values[i] : 0;
}

// True when the value is an array of four rows, each an array (a flat array
// is the evaluated seat's row).
bool IsRowPerSeat(const json& value) {
  if (!value.is_array() || value.size() != kSeatCount) return false;
  for (const json& e : value) {
    if (!e.is_array()) return false;
  }
  return true;
}

void Apply(const Variable& v, const json& value, int seat) {
  if (v.cols == 1) {
    if (v.perSeat && value.is_array()) {
      if (value.size() != kSeatCount) {
        throw LineError{std::string(v.name) + ": expected one value or an array of 4"};
      }
      for (int s = 0; s < kSeatCount; ++s) v.data[s] = IntValue(value[s], v);
    } else {
      v.data[v.perSeat ? seat : 0] = IntValue(value, v);
      if (v.data == g_seatWind) {
        const int wind = g_seatWind[seat];
        if (wind >= 0 && wind < 4) {
          for (int k = 1; k < kSeatCount; ++k) g_seatWind[(seat + k) % 4] = (wind + k) % 4;
        }
      }
    }
    return;
  }
  if (v.perSeat) {
    if (IsRowPerSeat(value)) {
      for (int s = 0; s < kSeatCount; ++s) SetRow(value[s], v, v.data + s * v.cols);
    } else {
      SetRow(value, v, v.data + seat * v.cols);
    }
    return;
  }
  SetRow(value, v, v.data);
}

int SeatArgument(const json& line, const char* key, bool required) {
  if (!line.contains(key)) {
    if (required) throw LineError{std::string("missing \"") + key + "\""};
    return -1;
  }
  const json& value = line[key];
  if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() > 3) {
    throw LineError{std::string("\"") + key + "\" must be a seat 0-3, got " + value.dump()};
  }
  return value.get<int>();
}

int TileArgument(const json& line) {
  if (!line.contains("tile")) throw LineError{"missing \"tile\""};
  static const Variable kTile{"tile", nullptr, 1, 1, false, true, 0, 99};
  return IntValue(line["tile"], kTile);
}

void ClearHandResult() {
  for (int& f : g_yakuFlags) f = 0;
  for (int& f : g_limitFlags) f = 0;
  g_han = g_fu = g_doraCount = g_yakumanFlag = 0;
  g_dealerShare = g_nonDealerShare = g_chomboFlag = 0;
}

json SeatArray(const int* values) {
  json a = json::array();
  for (int s = 0; s < kSeatCount; ++s) a.push_back(values[s]);
  return a;
}

json RunLine(const std::string& text) {
  json line;
  try {
    line = json::parse(text);
  } catch (const json::exception& e) {
    throw LineError{std::string("malformed JSON: ") + e.what()};
  }
  if (!line.is_object()) throw LineError{"a line must be a JSON object"};

  const int seat = SeatArgument(line, "seat", true);
  const int tile = TileArgument(line);
  const int payer = SeatArgument(line, "payer", false);

  ResetGameStateForTest();
  ClearHandResult();
  // Only the settlement touches the kit (waits, sounds, the music): a line
  // that settles starts from a fresh one.
  if (payer >= 0) headless::Reset();
  g_wallRemaining = 50;
  for (int& m : g_liableSeat) m = -1;
  g_testTile = tile;
  for (auto it = line.begin(); it != line.end(); ++it) {
    const std::string& key = it.key();
    if (key == "seat" || key == "tile" || key == "payer") continue;
    const Variable* v = FindVariable(key);
    if (v == nullptr) throw LineError{"unknown variable \"" + key + "\""};
    Apply(*v, it.value(), seat);
  }

  json out;
  out["return"] = EvaluateHand(seat, tile);
  out["g_han"] = g_han;
  out["g_fu"] = g_fu;
  out["g_doraCount"] = g_doraCount;
  out["g_dealerShare"] = g_dealerShare;
  out["g_nonDealerShare"] = g_nonDealerShare;
  out["g_chomboFlag"] = g_chomboFlag;
  out["g_yakumanFlag"] = g_yakumanFlag;
  out["g_probeMode"] = g_probeMode;
  json limit = nullptr;
  for (int k = 0; k < LimitKind::Count; ++k) {
    if (g_limitFlags[k]) limit = LimitKindName(k);
  }
  out["limit"] = limit;
  json yaku = json::array();
  for (int id = 0; id < YakuId::Count; ++id) {
    if (g_yakuFlags[id]) yaku.push_back(YakuIdName(id));
  }
  out["yaku"] = yaku;

  if (payer >= 0) {
    // The match settles only a win or the player's false win: a computer
    // seat's invalid win is left unsettled.
    const bool settle = seat == Seat::Player || out["return"] == 1;
    if (settle) SettleWin(seat, payer);
    out["g_pendingPoints"] = SeatArray(g_pendingPoints);
    out["g_riichiPot"] = g_riichiPot;
    out["g_dealerOutcome"] = g_dealerOutcome;
    out["g_liableSeat"] = SeatArray(g_liableSeat);
    // What the win screen reads after the settlement.
    if (settle) {
      out["settled"] = {{"g_dealerShare", g_dealerShare},
                        {"g_nonDealerShare", g_nonDealerShare},
                        {"g_tsumoFlag", g_tsumoFlag}};
    } else {
      out["settled"] = nullptr;
    }
  }
  return out;
}

}  // namespace

std::string AnswerLine(std::string text, long long lineNumber, std::ostream& err) {
  if (!text.empty() && text.back() == '\r') text.pop_back();
  json out;
  try {
    out = RunLine(text);
  } catch (const LineError& e) {
    err << "raimei-hand: line " << lineNumber << ": " << e.message << '\n';
    out = json{{"error", e.message}};
  }
  // Messages may quote bytes of the input that are not UTF-8.
  return out.dump(-1, ' ', false, json::error_handler_t::replace);
}


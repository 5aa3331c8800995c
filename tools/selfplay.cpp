// selfplay.cpp -- raimei-selfplay: plays seeded matches on the headless
// back-end, the player's seat driven by scripted mouse input, and reports what
// happened as JSON lines.
//
//   raimei-selfplay --matches N --seed S [--mode normal|ability|mixed]
//
// The player's seat holds the right button (every question passes), throws
// its drawn tile, picks the first seating lot and clicks every other screen
// away on the empty table, so the game's own code paths are the ones that run.
// Frames are drawn (the board moves the pending points) but nothing waits on
// a clock. One line per match, then a summary line; the exit status is 1 when
// any invariant broke.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <time.h>

#include "frame/codes.h"
#include "frame/game_state.h"
#include "frame/random.h"
#include "match/match.h"
#include "match/match_flow.h"
#include "platform/headless.h"
#include "rules/hand_result.h"

namespace {

constexpr int kCharacters = 12;
constexpr int kFrameCap = 300000;  // a match that needs more has hung
constexpr int kMaxFailures = 8;

// ---- What one frame shows of the hand --------------------------------------

struct Snapshot {
  bool valid = false;
  int total[kSeatCount] = {};  // points + pending
  int pot = 0;
  int tiles[kSeatCount] = {};  // concealed tiles
  int melds[kSeatCount][kMeldSlots] = {};
  int callCount[kSeatCount] = {};
  int riichiDeclared[kSeatCount] = {};
  int riichi[kSeatCount] = {};
  int wallRemaining = 0;
  int dealerShare = 0;
};

Snapshot TakeSnapshot() {
  Snapshot s;
  s.valid = true;
  s.pot = g_riichiPot;
  s.wallRemaining = g_wallRemaining;
  s.dealerShare = g_dealerShare;
  for (int p = 0; p < kSeatCount; ++p) {
    s.total[p] = g_points[p] + g_pendingPoints[p];
    for (int i = 0; i < kHandSlots; ++i)
      if (g_hand[p][i] != 0) ++s.tiles[p];
    for (int m = 0; m < kMeldSlots; ++m) s.melds[p][m] = g_melds[p][m];
    s.callCount[p] = g_callCount[p];
    s.riichiDeclared[p] = g_riichiDeclared[p];
    s.riichi[p] = g_riichi[p];
  }
  return s;
}

int MeldCount(const int* melds) {
  int n = 0;
  for (int m = 0; m < kMeldSlots; ++m)
    if (melds[m] != 0) ++n;
  return n;
}

// ---- Counters ----------------------------------------------------------------

struct SeatStats {
  int tsumo = 0, ron = 0, dealIns = 0, riichi = 0, calls = 0, kans = 0, chombo = 0;
  long long winPoints = 0;
};

struct MatchStats {
  int hands = 0, exhaustive = 0, abortive = 0;
  SeatStats seat[kSeatCount];
  std::vector<std::string> failures;
  int frames = 0;
};

struct CharacterStats {
  int seats = 0;  // computer seats played
  int hands = 0;
  SeatStats s;
  long long finalPoints = 0;
  int firstPlaces = 0;
};

// ---- The watcher: policy, invariants and hand bookkeeping --------------------

struct Watcher {
  MatchStats* stats = nullptr;
  bool inHand = false;
  int lastWall = -100;
  Snapshot last;   // the latest frame of the current hand
  Snapshot start;  // the hand's first frame
  int characterOf[kSeatCount] = {};
};

Watcher g_watch;

void Fail(const std::string& what) {
  MatchStats& m = *g_watch.stats;
  if (m.failures.size() < kMaxFailures) {
    char buf[64];
    std::snprintf(buf, sizeof buf, " (hand %d, frame %d)", g_handNumber, headless::FrameCount());
    m.failures.push_back(what + buf);
  }
}

bool ValidMeld(int v) {
  const int t = v / 1000, k = (v % 1000) / 100, c = v % 100;
  if (!IsTileCode(c)) return false;
  switch (k) {
    case 0: return t >= 1 && t <= 9 && c < 40 && c % 10 <= 7;
    case 2: return t >= 1 && t <= 9;
    case 4: return (t >= 1 && t <= 9) || t == 11 || t == 14 || t == 17;
    case 5: return t == 10;
    default: return false;
  }
}

void CheckTable() {
  char buf[160];
  if (g_probeMode != 0) Fail("probe mode left on");
  if (g_wallRemaining < -1 || g_wallRemaining > 70) {
    std::snprintf(buf, sizeof buf, "live count %d", g_wallRemaining);
    Fail(buf);
  }
  for (int s = 0; s < kSeatCount; ++s) {
    if (g_riverCount[s] < 0 || g_riverCount[s] >= kRiverSlots) {
      std::snprintf(buf, sizeof buf, "seat %d river count %d", s, g_riverCount[s]);
      Fail(buf);
    }
    if (g_missedTiles[s][kMissedSlots - 1] != 0) {
      std::snprintf(buf, sizeof buf, "seat %d missed list full", s);
      Fail(buf);
    }
    bool gap = false;
    int melds = 0;
    for (int m = 0; m < kMeldSlots; ++m) {
      int v = g_melds[s][m];
      if (v == 0) {
        gap = true;
        continue;
      }
      ++melds;
      if (gap || !ValidMeld(v)) {
        std::snprintf(buf, sizeof buf, "seat %d meld slot %d code %d", s, m, v);
        Fail(buf);
      }
    }
    int tiles = 0;
    for (int i = 0; i < kHandSlots; ++i) {
      int t = g_hand[s][i];
      if (t == 0) continue;
      ++tiles;
      if (!IsTileCode(t)) {
        std::snprintf(buf, sizeof buf, "seat %d slot %d holds %d", s, i, t);
        Fail(buf);
      }
    }
    int size = tiles + 3 * melds;
    if (size != 13 && size != 14) {
      std::snprintf(buf, sizeof buf, "seat %d holds %d tiles with %d melds", s, tiles, melds);
      Fail(buf);
    }
  }
  // Every tile four times while no win is being settled (normal mahjong only:
  // abilities make tiles).
  if (g_abilityMode == 0 && g_dealerShare == 0) {
    int count[100] = {};
    auto add = [&](int t, int n) {
      if (t > 0 && t < 100) count[t] += n;
    };
    for (int i = 0; i < kWallSize; ++i) add(g_wall[i], 1);
    for (int s = 0; s < kSeatCount; ++s) {
      for (int i = 0; i < kHandSlots; ++i) add(g_hand[s][i], 1);
      for (int r = 0; r < kRiverSlots; ++r) add(g_river[s][r], 1);
      for (int m = 0; m < kMeldSlots; ++m) {
        int v = g_melds[s][m];
        if (v == 0) continue;
        int c = v % 100, k = (v % 1000) / 100;
        if (k == 0) {
          add(c, 1);
          add(c + 1, 1);
          add(c + 2, 1);
        } else {
          add(c, k == 2 ? 3 : 4);
        }
      }
    }
    for (int t = 0; t < 100; ++t) {
      int want = IsTileCode(t) ? 4 : 0;
      if (count[t] != want) {
        std::snprintf(buf, sizeof buf, "tile %d counted %d", t, count[t]);
        Fail(buf);
        break;
      }
    }
  }
}

void CheckPointsTotal(int expected) {
  int total = g_riichiPot;
  for (int s = 0; s < kSeatCount; ++s) total += g_points[s] + g_pendingPoints[s];
  if (total != expected) {
    char buf[80];
    std::snprintf(buf, sizeof buf, "points total %d, not %d", total, expected);
    Fail(buf);
  }
}

// Books the hand that `last` shows at its end, against its start.
void FinishHand() {
  if (!g_watch.inHand || !g_watch.last.valid) return;
  MatchStats& m = *g_watch.stats;
  const Snapshot& a = g_watch.start;
  const Snapshot& z = g_watch.last;
  ++m.hands;
  int delta[kSeatCount];
  std::vector<int> winners;
  for (int s = 0; s < kSeatCount; ++s) {
    // The deposit of a riichi in force is not a payment.
    delta[s] = z.total[s] - a.total[s] + 1000 * z.riichi[s];
    if (z.riichiDeclared[s]) ++m.seat[s].riichi;
    m.seat[s].calls += z.callCount[s];
    for (int k = 0; k < kMeldSlots; ++k) {
      int kind = (z.melds[s][k] % 1000) / 100;
      if (z.melds[s][k] != 0 && kind >= 4) ++m.seat[s].kans;
    }
    // A winner holds its winning tile: fourteen with its melds.
    if (z.dealerShare != 0 && z.tiles[s] + 3 * MeldCount(z.melds[s]) == 14) winners.push_back(s);
  }
  // A settled win (1 marks an abortive draw) whose winning tile is not in the
  // hand: the winners are the seats that gained.
  if (winners.empty() && z.dealerShare != 0 && z.dealerShare != 1) {
    for (int s = 0; s < kSeatCount; ++s)
      if (delta[s] > 10) winners.push_back(s);
  }
  if (winners.empty()) {
    if (z.wallRemaining <= 0) {
      ++m.exhaustive;
    } else {
      ++m.abortive;
    }
    return;
  }
  std::vector<int> losers;
  for (int s = 0; s < kSeatCount; ++s) {
    bool won = false;
    for (int w : winners) won |= w == s;
    if (!won && delta[s] < -10) losers.push_back(s);
  }
  // A self-draw is paid by all three others; a ron by the discarder (a
  // responsibility payment may add a second payer).
  const bool selfDraw = winners.size() == 1 && losers.size() == 3;
  bool anyRon = false;
  for (int w : winners) {
    if (delta[w] < -10) {
      ++m.seat[w].chombo;
    } else if (selfDraw) {
      ++m.seat[w].tsumo;
      m.seat[w].winPoints += delta[w];
    } else {
      ++m.seat[w].ron;
      m.seat[w].winPoints += delta[w];
      anyRon = true;
    }
  }
  if (anyRon && losers.size() == 1) ++m.seat[losers[0]].dealIns;
}

// The player's hand after every presented frame, and the watch on the table.
void OnFrame(int frame) {
  // Policy: the right button always held; the left pressed every other frame.
  int x = 700, y = 100;
  bool ownTurn = g_uiState[ActionButton::Tsumo] != 0 || g_uiState[ActionButton::Riichi] != 0;
  bool anyButton = false;
  for (int b = ActionButton::Tsumo; b <= ActionButton::Cancel; ++b) anyButton |= g_uiState[b] != 0;
  int target = -1;
  if (ownTurn) {
    for (int i = kHandSlots - 1; i >= 0 && target < 0; --i)
      if (g_uiState[i] == UiState::Enabled && g_hand[0][i] != 0) target = i;
  } else if (!anyButton) {
    for (int i = 8; i <= 12 && target < 0; ++i)
      if (g_uiState[i] != 0 && g_hand[0][i] > 71) target = i;  // the first seating lot
  }
  if (target >= 0) {
    int x1, y1, x2, y2;
    TargetRect(target, &x1, &y1, &x2, &y2);
    x = (x1 + x2) / 2;
    y = (y1 + y2) / 2;
  }
  headless::SetMouse(x, y, 2 | (frame % 2 == 0 ? 1 : 0));

  // A new hand: the live count has gone up since the last frame.
  if (g_wallRemaining > g_watch.lastWall && g_wallRemaining <= 70 && g_wallRemaining >= 60) {
    FinishHand();
    CheckPointsTotal(100000);
    g_watch.inHand = true;
    g_watch.start = TakeSnapshot();
  }
  g_watch.lastWall = g_wallRemaining;
  if (!g_watch.inHand) return;
  CheckTable();
  g_watch.last = TakeSnapshot();
}

// ---- A match -----------------------------------------------------------------------

unsigned MixSeed(unsigned seed, unsigned match) {
  unsigned x = seed * 2654435761u ^ (match + 0x9e3779b9u) * 40503u;
  x ^= x >> 15;
  x *= 2246822519u;
  x ^= x >> 13;
  return x;
}

// Four different roster characters from the match seed (Fisher-Yates on a
// small generator of its own, so the game's random stream is untouched).
void PickCharacters(unsigned seed, int* out) {
  int roster[kCharacters];
  for (int i = 0; i < kCharacters; ++i) roster[i] = i + 1;
  unsigned x = seed | 1u;
  for (int i = kCharacters - 1; i > 0; --i) {
    x = x * 1103515245u + 12345u;
    int j = static_cast<int>((x >> 16) % static_cast<unsigned>(i + 1));
    int t = roster[i];
    roster[i] = roster[j];
    roster[j] = t;
  }
  for (int s = 0; s < kSeatCount; ++s) out[s] = roster[s];
}

struct MatchResult {
  MatchStats stats;
  int characters[kSeatCount];
  int points[kSeatCount];
  int ability;
};

MatchResult PlayMatch(unsigned matchSeed, int ability) {
  MatchResult r;
  headless::Reset();
  ResetGameStateForTest();
  ClearRandomQueue();
  SeedRandom(matchSeed);
  g_saveSlot = 2;
  g_storyProgress[2] = 100;  // a free match
  g_abilityMode = ability;
  g_timeLimit = 300;
  g_wallRemaining = -100;
  r.ability = ability;
  int picks[kSeatCount];
  PickCharacters(matchSeed, picks);
  for (int s = 0; s < kSeatCount; ++s) g_seatCharacter[s] = picks[s] * 10;

  g_watch = Watcher{};
  g_watch.stats = &r.stats;
  headless::SetFrameHook(OnFrame);
  headless::SetAutoCloseFrame(kFrameCap);
  RunMatch();
  headless::SetFrameHook({});
  if (headless::IsWindowClosed()) Fail("the match did not end");
  // The last hand: nothing has been reset since it ended.
  if (g_watch.inHand) {
    g_watch.last = TakeSnapshot();
    FinishHand();
  }
  // The result may leave the tie-break raise of 3 - start wind (6 in all).
  int total = g_riichiPot;
  for (int s = 0; s < kSeatCount; ++s) total += g_points[s] + g_pendingPoints[s];
  if (total != 100006) CheckPointsTotal(100000);
  r.stats.frames = headless::FrameCount();
  for (int s = 0; s < kSeatCount; ++s) {
    r.characters[s] = g_seatCharacter[s] / 10;
    r.points[s] = g_points[s];
  }
  return r;
}

std::string SeatArray(const MatchStats& m, int SeatStats::*field) {
  std::string out = "[";
  for (int s = 0; s < kSeatCount; ++s) {
    if (s) out += ",";
    out += std::to_string(m.seat[s].*field);
  }
  return out + "]";
}

std::string JsonString(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

void PrintMatch(int index, unsigned seed, const MatchResult& r) {
  const MatchStats& m = r.stats;
  std::string line = "{\"match\":" + std::to_string(index) + ",\"seed\":" + std::to_string(seed) +
                     ",\"mode\":\"" + (r.ability ? "ability" : "normal") + "\"" +
                     ",\"hands\":" + std::to_string(m.hands) +
                     ",\"tsumo\":" + SeatArray(m, &SeatStats::tsumo) +
                     ",\"ron\":" + SeatArray(m, &SeatStats::ron) +
                     ",\"deal_ins\":" + SeatArray(m, &SeatStats::dealIns) +
                     ",\"riichi\":" + SeatArray(m, &SeatStats::riichi) +
                     ",\"calls\":" + SeatArray(m, &SeatStats::calls) +
                     ",\"kans\":" + SeatArray(m, &SeatStats::kans) +
                     ",\"chombo\":" + SeatArray(m, &SeatStats::chombo) +
                     ",\"exhaustive\":" + std::to_string(m.exhaustive) +
                     ",\"abortive\":" + std::to_string(m.abortive) + ",\"final\":[";
  for (int s = 0; s < kSeatCount; ++s) {
    if (s) line += ",";
    line += "{\"seat\":" + std::to_string(s) + ",\"character\":" + std::to_string(r.characters[s]) +
            ",\"points\":" + std::to_string(r.points[s]) + "}";
  }
  line += "],\"frames\":" + std::to_string(m.frames) + ",\"broken\":[";
  for (size_t i = 0; i < m.failures.size(); ++i) {
    if (i) line += ",";
    line += JsonString(m.failures[i]);
  }
  line += "]}";
  std::printf("%s\n", line.c_str());
}

double Seconds() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + t.tv_nsec / 1e9;
}

int Usage() {
  std::fprintf(stderr, "usage: raimei-selfplay --matches N --seed S [--mode normal|ability|mixed]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  long matches = -1;
  long long seed = -1;
  std::string mode = "mixed";
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (i + 1 >= argc) return Usage();
    char* end = nullptr;
    if (a == "--matches") {
      matches = std::strtol(argv[++i], &end, 10);
      if (*end != '\0' || matches < 0 || matches > 10000000) return Usage();
    } else if (a == "--seed") {
      seed = std::strtoll(argv[++i], &end, 10);
      if (*end != '\0' || seed < 0 || seed > 0xffffffffLL) return Usage();
    } else if (a == "--mode") {
      mode = argv[++i];
      if (mode != "normal" && mode != "ability" && mode != "mixed") return Usage();
    } else {
      return Usage();
    }
  }
  if (matches < 0 || seed < 0) return Usage();

  headless::Enable();
  CharacterStats byCharacter[kCharacters + 1];
  long long hands = 0, exhaustive = 0, abortive = 0, broken = 0, frames = 0;
  long long tsumo = 0, ron = 0;
  const double began = Seconds();
  for (long i = 0; i < matches; ++i) {
    unsigned matchSeed = MixSeed(static_cast<unsigned>(seed), static_cast<unsigned>(i));
    int ability = mode == "ability" ? 1 : mode == "normal" ? 0 : static_cast<int>(i % 2);
    MatchResult r = PlayMatch(matchSeed, ability);
    PrintMatch(static_cast<int>(i), matchSeed, r);
    const MatchStats& m = r.stats;
    hands += m.hands;
    exhaustive += m.exhaustive;
    abortive += m.abortive;
    frames += m.frames;
    if (!m.failures.empty()) ++broken;
    int best = 0;
    for (int s = 1; s < kSeatCount; ++s)
      if (r.points[s] > r.points[best]) best = s;
    for (int s = 0; s < kSeatCount; ++s) {
      tsumo += m.seat[s].tsumo;
      ron += m.seat[s].ron;
      if (s == 0) continue;  // the scripted player says nothing of a character
      int k = r.characters[s];
      if (k < 1 || k > kCharacters) continue;
      CharacterStats& c = byCharacter[k];
      ++c.seats;
      c.hands += m.hands;
      c.s.tsumo += m.seat[s].tsumo;
      c.s.ron += m.seat[s].ron;
      c.s.dealIns += m.seat[s].dealIns;
      c.s.riichi += m.seat[s].riichi;
      c.s.calls += m.seat[s].calls;
      c.s.kans += m.seat[s].kans;
      c.s.chombo += m.seat[s].chombo;
      c.s.winPoints += m.seat[s].winPoints;
      c.finalPoints += r.points[s];
      if (s == best) ++c.firstPlaces;
    }
  }
  const double seconds = Seconds() - began;

  std::string line = "{\"summary\":true,\"matches\":" + std::to_string(matches) +
                     ",\"seed\":" + std::to_string(seed) + ",\"mode\":\"" + mode + "\"" +
                     ",\"broken\":" + std::to_string(broken) + ",\"hands\":" + std::to_string(hands) +
                     ",\"tsumo\":" + std::to_string(tsumo) + ",\"ron\":" + std::to_string(ron) +
                     ",\"exhaustive\":" + std::to_string(exhaustive) +
                     ",\"abortive\":" + std::to_string(abortive) +
                     ",\"frames\":" + std::to_string(frames) + ",\"characters\":[";
  bool first = true;
  for (int k = 1; k <= kCharacters; ++k) {
    const CharacterStats& c = byCharacter[k];
    if (c.seats == 0) continue;
    if (!first) line += ",";
    first = false;
    char buf[512];
    const double h = c.hands > 0 ? c.hands : 1;
    const int wins = c.s.tsumo + c.s.ron;
    std::snprintf(buf, sizeof buf,
                  "{\"character\":%d,\"seats\":%d,\"hands\":%d,\"win_rate\":%.4f,\"tsumo\":%d,"
                  "\"ron\":%d,\"avg_win\":%.0f,\"deal_in_rate\":%.4f,\"riichi_rate\":%.4f,"
                  "\"calls_per_hand\":%.4f,\"kans\":%d,\"chombo\":%d,\"avg_final\":%.0f,"
                  "\"first_place\":%d}",
                  k, c.seats, c.hands, wins / h, c.s.tsumo, c.s.ron,
                  wins > 0 ? static_cast<double>(c.s.winPoints) / wins : 0.0, c.s.dealIns / h,
                  c.s.riichi / h, c.s.calls / h, c.s.kans, c.s.chombo,
                  static_cast<double>(c.finalPoints) / c.seats, c.firstPlaces);
    line += buf;
  }
  line += "]}";
  std::printf("%s\n", line.c_str());
  // Timing goes to standard error so that the same seed prints the same lines.
  std::fprintf(stderr, "%ld matches in %.2f s: %.2f matches per second\n", matches, seconds,
               seconds > 0 ? matches / seconds : 0.0);
  return broken > 0 ? 1 : 0;
}

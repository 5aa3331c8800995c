// selfplay.cpp -- raimei-selfplay: plays seeded matches on the headless
// back-end, the player's seat driven by scripted mouse input, and reports what
// happened as JSON lines.
//
//   raimei-selfplay --matches N --seed S [--abilities]
//
// Normal mahjong by default; --abilities plays special-ability mahjong. The
// player's seat holds the right button (every question passes), throws its
// drawn tile, picks the first seating lot and clicks every other screen away
// off the buttons, so the game's own code paths are the ones that run. Frames
// are drawn (the board moves the pending points) but nothing waits on a clock;
// the common pictures and sounds are not loaded (a handle of 0 draws and plays
// nothing), which keeps the frames cheap and changes no decision.
// One line per match, then a summary line; the same seed prints the same
// lines. The exit status is 1 when any invariant broke.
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
#include "tests/match/match_test_support.h"
#include "tools/passive_player.h"

namespace {

constexpr int kCharacters = 12;
constexpr int kFrameCap = 300000;  // a match that needs more has hung
constexpr int kMaxFailures = 8;
constexpr int kPointsTotal = 100000;
// The tie-break raise of 3 - start wind added at the end of a match (3+2+1+0).
constexpr int kEndRaise = 6;

// ---- What one frame shows of the table ---------------------------------------

struct Snapshot {
  bool valid = false;
  int total[kSeatCount] = {};  // points + pending
  int pot = 0;
  int melds[kSeatCount][kMeldSlots] = {};
  int callCount[kSeatCount] = {};
  int riichiDeclared[kSeatCount] = {};
  int riichi[kSeatCount] = {};
  int wallRemaining = 0;
};

Snapshot TakeSnapshot() {
  Snapshot s;
  s.valid = true;
  s.pot = g_riichiPot;
  s.wallRemaining = g_wallRemaining;
  for (int p = 0; p < kSeatCount; ++p) {
    s.total[p] = g_points[p] + g_pendingPoints[p];
    for (int m = 0; m < kMeldSlots; ++m) s.melds[p][m] = g_melds[p][m];
    s.callCount[p] = g_callCount[p];
    s.riichiDeclared[p] = g_riichiDeclared[p];
    s.riichi[p] = g_riichi[p];
  }
  return s;
}

int TilesOnTable() {
  int n = 0;
  for (int s = 0; s < kSeatCount; ++s)
    for (int i = 0; i < kHandSlots; ++i)
      if (g_hand[s][i] != 0) ++n;
  return n;
}

// ---- Counters ----------------------------------------------------------------

struct SeatStats {
  long long tsumo = 0, ron = 0, dealIns = 0, riichi = 0, calls = 0, kans = 0, chombo = 0,
            nagashi = 0;
  long long winPoints = 0;

  void Add(const SeatStats& o) {
    tsumo += o.tsumo;
    ron += o.ron;
    dealIns += o.dealIns;
    riichi += o.riichi;
    calls += o.calls;
    kans += o.kans;
    chombo += o.chombo;
    nagashi += o.nagashi;
    winPoints += o.winPoints;
  }
};

// How the hands of a match ended: with a win, an exhaustive draw (nagashi
// mangan included), a chombo alone, or an abortive draw.
struct MatchStats {
  long long hands = 0, wonHands = 0, exhaustive = 0, abortive = 0, chomboHands = 0;
  SeatStats seat[kSeatCount];
  std::vector<std::string> failures;
  long long frames = 0;

  void Add(const MatchStats& o) {
    hands += o.hands;
    wonHands += o.wonHands;
    exhaustive += o.exhaustive;
    abortive += o.abortive;
    chomboHands += o.chomboHands;
    frames += o.frames;
    for (int s = 0; s < kSeatCount; ++s) seat[s].Add(o.seat[s]);
  }
};

struct CharacterStats {
  long long seats = 0;  // computer seats played
  long long hands = 0;
  SeatStats s;
  long long finalPoints = 0;
  long long firstPlaces = 0;
};

// ---- The watcher: policy, invariants and hand bookkeeping --------------------

struct Watcher {
  MatchStats* stats = nullptr;
  bool inHand = false;
  int lastWall = -100;
  int lastHandKey = -1;  // hand number and honba of the last frame
  int lastRivers = 0;    // discards in all rivers at the last frame
  Snapshot last;   // the latest frame of the current hand
  Snapshot start;  // the hand's first frame
  // What the hand's settlements gave: a win, a chombo.
  bool handWon = false, handChombo = false;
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
  const int t = MeldGroup(v), k = MeldKind(v), c = MeldTile(v);
  if (!IsTileCode(c)) return false;
  switch (k) {
    case Meld::Chi: return t >= 1 && t <= 9 && c < 40 && c % 10 <= 7;
    case Meld::Pon: return t >= 1 && t <= 9;
    case Meld::OpenKan: return (t >= 1 && t <= 9) || t == 11 || t == 14 || t == 17;
    case Meld::ConcealedKan: return t == kConcealedKanGroup;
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
    if (g_claimedFromRiver[s][kClaimedSlots - 1] != 0 && g_riverCount[s] < kClaimedSlots) {
      std::snprintf(buf, sizeof buf, "seat %d claimed list past its river", s);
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
  // Every tile four times while no win is being settled (a won tile stands in
  // the winner's hand and in the river at once). Normal mahjong only: the
  // abilities make tiles.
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
        int c = MeldTile(v), k = MeldKind(v);
        if (k == Meld::Chi) {
          add(c, 1);
          add(c + 1, 1);
          add(c + 2, 1);
        } else {
          add(c, k == Meld::Pon ? 3 : 4);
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

// At every head of the turn loop the hand is still being played: a settled
// win or a robbed kan has ended it, and the next head follows the next reset.
void OnTurnLoopHead() {
  if (match_support::SettledHandAtLoopHead()) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "a settled hand plays on (dealer outcome %d, kan robbing %d)",
                  g_dealerOutcome, g_kanRobWindow);
    Fail(buf);
  }
}

int PointsTotal() {
  int total = g_riichiPot;
  for (int s = 0; s < kSeatCount; ++s) total += g_points[s] + g_pendingPoints[s];
  return total;
}

void CheckPointsTotal(bool endRaiseAllowed) {
  int total = PointsTotal();
  if (total == kPointsTotal || (endRaiseAllowed && total == kPointsTotal + kEndRaise)) return;
  char buf[80];
  std::snprintf(buf, sizeof buf, "points total %d, not %d", total, kPointsTotal);
  Fail(buf);
}

// A settlement shows as a change of points + pending between two frames (the
// board only moves pending points into the scores, and a commit does the
// same at once). A riichi deposit moves 1000 into the pot and is taken out
// here; the end-of-match raise of a few points is not a settlement.
void BookSettlement(const Snapshot& before, const Snapshot& now) {
  int change[kSeatCount];
  bool any = false;
  for (int s = 0; s < kSeatCount; ++s) {
    change[s] = now.total[s] - before.total[s];
    if (now.riichi[s] == 1 && before.riichi[s] == 0) change[s] += 1000;
    if (change[s] > 3 || change[s] < -3) any = true;
  }
  if (!any) return;
  MatchStats& m = *g_watch.stats;
  std::vector<int> gainers, payers;
  for (int s = 0; s < kSeatCount; ++s) {
    if (change[s] > 0) gainers.push_back(s);
    if (change[s] < 0) payers.push_back(s);
  }
  // A chombo: the offender pays a reversed mangan (8000, a dealer 12000) to
  // the three others. The draw's illegal-riichi charge looks the same.
  const bool reversed = payers.size() == 1 && gainers.size() == 3 && change[payers[0]] <= -8000;
  if (g_chomboFlag == 1 || g_dealerShare < 0 || (g_dealerShare <= 1 && reversed)) {
    if (payers.size() == 1) ++m.seat[payers[0]].chombo;
    g_watch.handChombo = true;
    return;
  }
  if (g_dealerShare <= 1) return;  // the noten payments of a drawn hand
  if (g_yakuFlags[YakuId::NagashiMangan] == 1) {
    for (int w : gainers) ++m.seat[w].nagashi;
    return;
  }
  g_watch.handWon = true;
  if (gainers.size() == 1 && payers.size() == 3) {
    ++m.seat[gainers[0]].tsumo;
    m.seat[gainers[0]].winPoints += change[gainers[0]];
    return;
  }
  // A ron (a responsibility payment may add a second payer).
  for (int w : gainers) {
    ++m.seat[w].ron;
    m.seat[w].winPoints += change[w];
  }
  if (payers.size() == 1) ++m.seat[payers[0]].dealIns;
}

// Books the hand that `last` shows at its end.
void FinishHand() {
  if (!g_watch.inHand || !g_watch.last.valid) return;
  MatchStats& m = *g_watch.stats;
  const Snapshot& z = g_watch.last;
  ++m.hands;
  for (int s = 0; s < kSeatCount; ++s) {
    if (z.riichiDeclared[s] == 1 || z.riichi[s] == 1) ++m.seat[s].riichi;
    m.seat[s].calls += z.callCount[s];
    for (int k = 0; k < kMeldSlots; ++k) {
      if (IsKanMeld(z.melds[s][k])) ++m.seat[s].kans;
    }
  }
  if (g_watch.handWon) {
    ++m.wonHands;
  } else if (z.wallRemaining <= 0) {
    ++m.exhaustive;
  } else if (g_watch.handChombo) {
    ++m.chomboHands;
  } else {
    ++m.abortive;
  }
  g_watch.inHand = false;
}

// The player's hand after every presented frame, and the watch on the table.
void OnFrame(int frame) {
  PlayPassiveSeat(frame);

  // Frames without tiles on the table (the seating draw, the match result
  // after the last reset) belong to no hand.
  const bool tiles = TilesOnTable() > 0 && g_hand[0][8] <= 71;
  // A new hand: a fresh deal since the last frame. The live count has gone
  // up, or the hand number or honba moved on, or the rivers were emptied.
  const int handKey = g_handNumber * 1000 + g_honba;
  const int rivers = g_riverCount[0] + g_riverCount[1] + g_riverCount[2] + g_riverCount[3];
  const bool freshDeal = g_wallRemaining <= 70 && g_wallRemaining >= 60 &&
                         (g_wallRemaining > g_watch.lastWall || handKey != g_watch.lastHandKey ||
                          rivers < g_watch.lastRivers);
  if (tiles && freshDeal) {
    FinishHand();
    CheckPointsTotal(false);
    g_watch.inHand = true;
    g_watch.handWon = g_watch.handChombo = false;
    g_watch.start = TakeSnapshot();
    g_watch.last = g_watch.start;
  }
  if (tiles) {
    g_watch.lastWall = g_wallRemaining;
    g_watch.lastHandKey = handKey;
    g_watch.lastRivers = rivers;
  }
  if (!g_watch.inHand || !tiles) return;
  CheckTable();
  CheckPointsTotal(true);
  Snapshot now = TakeSnapshot();
  BookSettlement(g_watch.last, now);
  g_watch.last = now;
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
};

MatchResult PlayMatch(unsigned matchSeed, int abilities) {
  MatchResult r;
  headless::Reset();
  ResetGameStateForTest();
  ClearRandomQueue();
  SeedRandom(matchSeed);
  g_saveSlot = 2;
  g_storyProgress[2] = StoryProgress::FreePlay;
  g_abilityMode = abilities;
  g_timeLimit = 300;
  g_wallRemaining = -100;
  int picks[kSeatCount];
  PickCharacters(matchSeed, picks);
  for (int s = 0; s < kSeatCount; ++s) g_seatCharacter[s] = picks[s] * 10;

  g_watch = Watcher{};
  g_watch.stats = &r.stats;
  headless::SetFrameHook(OnFrame);
  headless::SetAutoCloseFrame(kFrameCap);
  g_turnLoopObserver = OnTurnLoopHead;
  RunMatch();
  g_turnLoopObserver = nullptr;
  headless::SetFrameHook({});
  if (headless::IsWindowClosed()) Fail("the match did not end");
  // The last hand: its end is the last frame that showed it.
  FinishHand();
  // Every pending point is committed, and the match result has taken the
  // raise back.
  for (int s = 0; s < kSeatCount; ++s)
    if (g_pendingPoints[s] != 0) Fail("points still pending after the match");
  CheckPointsTotal(false);
  if (r.stats.hands == 0) Fail("no hand was played");
  r.stats.frames = headless::FrameCount();
  for (int s = 0; s < kSeatCount; ++s) {
    r.characters[s] = g_seatCharacter[s] / 10;
    r.points[s] = g_points[s];
  }
  return r;
}

std::string SeatArray(const MatchStats& m, long long SeatStats::*field) {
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

// The counts that a match line and the summary share.
std::string CountFields(const MatchStats& m) {
  return ",\"hands\":" + std::to_string(m.hands) + ",\"won_hands\":" + std::to_string(m.wonHands) +
         ",\"exhaustive\":" + std::to_string(m.exhaustive) +
         ",\"abortive\":" + std::to_string(m.abortive) +
         ",\"chombo_hands\":" + std::to_string(m.chomboHands) +
         ",\"tsumo\":" + SeatArray(m, &SeatStats::tsumo) + ",\"ron\":" + SeatArray(m, &SeatStats::ron) +
         ",\"deal_ins\":" + SeatArray(m, &SeatStats::dealIns) +
         ",\"riichi\":" + SeatArray(m, &SeatStats::riichi) +
         ",\"calls\":" + SeatArray(m, &SeatStats::calls) + ",\"kans\":" + SeatArray(m, &SeatStats::kans) +
         ",\"chombo\":" + SeatArray(m, &SeatStats::chombo) +
         ",\"nagashi\":" + SeatArray(m, &SeatStats::nagashi) + ",\"frames\":" + std::to_string(m.frames);
}

void PrintMatch(int index, unsigned seed, int abilities, const MatchResult& r) {
  const MatchStats& m = r.stats;
  std::string line = "{\"match\":" + std::to_string(index) + ",\"seed\":" + std::to_string(seed) +
                     ",\"abilities\":" + std::to_string(abilities) + CountFields(m) + ",\"final\":[";
  for (int s = 0; s < kSeatCount; ++s) {
    if (s) line += ",";
    line += "{\"seat\":" + std::to_string(s) + ",\"character\":" + std::to_string(r.characters[s]) +
            ",\"points\":" + std::to_string(r.points[s]) + "}";
  }
  line += "],\"broken\":[";
  for (size_t i = 0; i < m.failures.size(); ++i) {
    if (i) line += ",";
    line += JsonString(m.failures[i]);
  }
  line += "]}";
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

double Seconds() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + t.tv_nsec / 1e9;
}

int Usage(bool asked) {
  std::fprintf(asked ? stdout : stderr,
               "usage: raimei-selfplay --matches N --seed S [--abilities]\n"
               "  plays N seeded matches (normal mahjong; --abilities: special-ability mahjong)\n"
               "  and prints one JSON line per match and a summary line; exit status 1 when an\n"
               "  invariant broke. Run it where the \"image\" folder is.\n");
  return asked ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
  long matches = -1;
  long long seed = -1;
  int abilities = 0;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--help" || a == "-h") return Usage(true);
    if (a == "--abilities") {
      abilities = 1;
      continue;
    }
    if (i + 1 >= argc) return Usage(false);
    char* end = nullptr;
    if (a == "--matches") {
      matches = std::strtol(argv[++i], &end, 10);
      if (*end != '\0' || matches < 0 || matches > 10000000) return Usage(false);
    } else if (a == "--seed") {
      seed = std::strtoll(argv[++i], &end, 10);
      if (*end != '\0' || seed < 0 || seed > 0xffffffffLL) return Usage(false);
    } else {
      return Usage(false);
    }
  }
  if (matches < 0 || seed < 0) return Usage(false);

  headless::Enable();
  CharacterStats byCharacter[kCharacters + 1];
  MatchStats all;
  long long broken = 0;
  const double began = Seconds();
  for (long i = 0; i < matches; ++i) {
    unsigned matchSeed = MixSeed(static_cast<unsigned>(seed), static_cast<unsigned>(i));
    MatchResult r = PlayMatch(matchSeed, abilities);
    PrintMatch(static_cast<int>(i), matchSeed, abilities, r);
    const MatchStats& m = r.stats;
    all.Add(m);
    if (!m.failures.empty()) ++broken;
    int best = 0;
    for (int s = 1; s < kSeatCount; ++s)
      if (r.points[s] > r.points[best]) best = s;
    for (int s = 1; s < kSeatCount; ++s) {  // the scripted player says nothing of a character
      int k = r.characters[s];
      if (k < 1 || k > kCharacters) continue;
      CharacterStats& c = byCharacter[k];
      ++c.seats;
      c.hands += m.hands;
      c.s.Add(m.seat[s]);
      c.finalPoints += r.points[s];
      if (s == best) ++c.firstPlaces;
    }
  }
  const double seconds = Seconds() - began;

  std::string line = "{\"summary\":true,\"matches\":" + std::to_string(matches) +
                     ",\"seed\":" + std::to_string(seed) + ",\"abilities\":" + std::to_string(abilities) +
                     ",\"broken\":" + std::to_string(broken) + CountFields(all) + ",\"characters\":[";
  bool first = true;
  for (int k = 1; k <= kCharacters; ++k) {
    const CharacterStats& c = byCharacter[k];
    if (c.seats == 0) continue;
    if (!first) line += ",";
    first = false;
    char buf[512];
    const double h = c.hands > 0 ? static_cast<double>(c.hands) : 1.0;
    const long long wins = c.s.tsumo + c.s.ron;
    std::snprintf(buf, sizeof buf,
                  "{\"character\":%d,\"seats\":%lld,\"hands\":%lld,\"win_rate\":%.4f,\"tsumo\":%lld,"
                  "\"ron\":%lld,\"avg_win\":%.0f,\"deal_in_rate\":%.4f,\"riichi_rate\":%.4f,"
                  "\"calls_per_hand\":%.4f,\"kans\":%lld,\"chombo\":%lld,\"avg_final\":%.0f,"
                  "\"first_place\":%lld}",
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

// IsFuriten against the straightforward form that evaluates every entry of
// the three lists in order, on the positions of whole matches: self-play's
// passive seat and the soak's random clicks, both rule modes. At every
// turn-loop head each seat is judged in several situations (the last discard
// under claim, self-draw, the robbing-a-kan window, a probe), each time from
// the same state, and the answer and every field the evaluation leaves behind
// must be the same.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "frame/codes.h"
#include "frame/game_state.h"
#include "match/match.h"
#include "match/match_flow.h"
#include "match_harness.h"
#include "platform/headless.h"
#include "rules/hand_result.h"
#include "tools/passive_player.h"

using namespace match_test;

namespace {

// Every entry, in order; stops at the first that wins.
int FuritenEveryEntry(int seat) {
  auto wins = [seat](int tile) {
    if (seat == Seat::Player) {
      EvaluateHand(seat, tile);
      return g_chomboFlag == 0;
    }
    return EvaluateHand(seat, tile) == 1;
  };
  auto any = [&](const int* tiles, int count) {
    for (int i = 0; i < count; ++i) {
      if (wins(tiles[i])) return true;
    }
    return false;
  };
  if (any(g_river[seat], kRiverSlots) || any(g_missedTiles[seat], kMissedSlots) ||
      any(g_claimedFromRiver[seat], kClaimedSlots)) {
    g_dealerShare = 0;
    return 1;
  }
  g_dealerShare = 0;
  g_chomboFlag = 0;
  return 0;
}

struct Region {
  void* at;
  std::size_t size;
};

// What the evaluation reads or writes: the table, the situation flags, the
// rule switches and the whole hand result.
const std::vector<Region>& StateRegions() {
  static const std::vector<Region> regions = {
      {g_hand, sizeof g_hand}, {g_melds, sizeof g_melds}, {g_river, sizeof g_river},
      {g_riverCount, sizeof g_riverCount}, {g_riichiTileIndex, sizeof g_riichiTileIndex},
      {g_claimedFromRiver, sizeof g_claimedFromRiver}, {g_missedTiles, sizeof g_missedTiles},
      {g_riichi, sizeof g_riichi}, {g_riichiDeclared, sizeof g_riichiDeclared},
      {g_ippatsu, sizeof g_ippatsu}, {g_doubleRiichi, sizeof g_doubleRiichi},
      {g_callCount, sizeof g_callCount}, {g_liableSeat, sizeof g_liableSeat},
      {g_seatWind, sizeof g_seatWind}, {g_seatAbility, sizeof g_seatAbility},
      {g_points, sizeof g_points}, {g_pendingPoints, sizeof g_pendingPoints},
      {&g_wallRemaining, sizeof g_wallRemaining}, {&g_turn, sizeof g_turn},
      {&g_handNumber, sizeof g_handNumber}, {&g_honba, sizeof g_honba},
      {&g_dealerStreak, sizeof g_dealerStreak}, {&g_riichiPot, sizeof g_riichiPot},
      {&g_doraIndicator, sizeof g_doraIndicator}, {&g_uraIndicator, sizeof g_uraIndicator},
      {g_kanDoraIndicator, sizeof g_kanDoraIndicator}, {g_kanUraIndicator, sizeof g_kanUraIndicator},
      {&g_kanCount, sizeof g_kanCount}, {&g_testTile, sizeof g_testTile},
      {&g_tsumoFlag, sizeof g_tsumoFlag}, {&g_rinshanFlag, sizeof g_rinshanFlag},
      {&g_kanRobWindow, sizeof g_kanRobWindow}, {&g_probeMode, sizeof g_probeMode},
      {&g_riichiLegality, sizeof g_riichiLegality}, {&g_furitenRon, sizeof g_furitenRon},
      {g_yakuFlags, sizeof g_yakuFlags}, {g_limitFlags, sizeof g_limitFlags},
      {&g_han, sizeof g_han}, {&g_fu, sizeof g_fu}, {&g_doraCount, sizeof g_doraCount},
      {&g_yakumanFlag, sizeof g_yakumanFlag}, {&g_dealerShare, sizeof g_dealerShare},
      {&g_nonDealerShare, sizeof g_nonDealerShare}, {&g_chomboFlag, sizeof g_chomboFlag},
      {g_evalSets, sizeof g_evalSets}, {&g_evalPair, sizeof g_evalPair},
  };
  return regions;
}

std::vector<unsigned char> Capture() {
  std::vector<unsigned char> bytes;
  for (const Region& r : StateRegions()) {
    const auto* p = static_cast<const unsigned char*>(r.at);
    bytes.insert(bytes.end(), p, p + r.size);
  }
  return bytes;
}

void Restore(const std::vector<unsigned char>& bytes) {
  std::size_t pos = 0;
  for (const Region& r : StateRegions()) {
    std::memcpy(r.at, bytes.data() + pos, r.size);
    pos += r.size;
  }
}

// A region's name is not kept; the first differing byte's offset tells it.
std::size_t FirstDifference(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) return i;
  }
  return a.size();
}

struct Tally {
  long long judged = 0;
  long long furiten = 0;
  long long differing = 0;
  std::string first;
};

// Each seat in each situation, from the same state every time.
void JudgeEverySeat(Tally* tally) {
  const std::vector<unsigned char> start = Capture();
  for (int seat = 0; seat < kSeatCount; ++seat) {
    int lastDiscard = 0;
    for (int s = 0; s < kSeatCount; ++s) {
      const int n = g_riverCount[s];
      if (n > 0 && n <= kRiverSlots && g_river[s][n - 1] != 0) lastDiscard = g_river[s][n - 1];
    }
    struct Situation {
      int testTile, tsumo, kanRob, probe;
    };
    const Situation situations[] = {
        {lastDiscard, 0, 0, 0}, {lastDiscard, 1, 0, 0}, {lastDiscard, 0, 1, 0}, {0, 0, 0, 1}};
    for (const Situation& s : situations) {
      Restore(start);
      g_testTile = s.testTile;
      g_tsumoFlag = s.tsumo;
      g_kanRobWindow = s.kanRob;
      g_probeMode = s.probe;
      const std::vector<unsigned char> before = Capture();
      const int want = FuritenEveryEntry(seat);
      const std::vector<unsigned char> wantState = Capture();
      Restore(before);
      const int got = IsFuriten(seat);
      const std::vector<unsigned char> gotState = Capture();
      ++tally->judged;
      tally->furiten += want;
      if (want != got || wantState != gotState) {
        if (tally->differing++ == 0) {
          tally->first = "seat " + std::to_string(seat) + " hand " + std::to_string(g_handNumber) +
                         " tsumo " + std::to_string(s.tsumo) + " kanRob " + std::to_string(s.kanRob) +
                         " probe " + std::to_string(s.probe) + ": " + std::to_string(want) + " vs " +
                         std::to_string(got) + ", first differing byte " +
                         std::to_string(FirstDifference(wantState, gotState));
        }
      }
    }
  }
  Restore(start);
}

MouseAction SoakLikeAction(std::mt19937& rng) {
  MouseAction a;
  const int r = static_cast<int>(rng() % 100);
  if (r < 8) {  // the right button held anywhere
    a.x = static_cast<int>(rng() % 800);
    a.y = static_cast<int>(rng() % 600);
    a.buttons = 2;
    return a;
  }
  if (r < 16) {  // any offered target, Tsumo and Ron now and then
    if (ClickOnOffered(rng, &a)) return a;
  }
  return TsumogiriAction();
}

struct MatchCase {
  const char* name;
  unsigned seed;
  int abilities;
  bool passive;  // self-play's seat; else soak-like random clicks
};

void PrintTo(const MatchCase& c, std::ostream* os) { *os << c.name; }

class FuritenPositionsTest : public testing::TestWithParam<MatchCase> {};

TEST_P(FuritenPositionsTest, EveryPositionJudgesAsEveryEntryWould) {
  const MatchCase& c = GetParam();
  Tally tally;
  for (unsigned m = 0; m < 3; ++m) {
    const unsigned seed = c.seed + m;
    FreshMatchState(seed);
    g_abilityMode = c.abilities;
    std::mt19937 rng(seed);
    if (c.passive) {
      headless::SetFrameHook([](int frame) { PlayPassiveSeat(frame); });
    } else {
      headless::SetFrameHook([&rng](int frame) {
        MouseAction a = SoakLikeAction(rng);
        if (frame % 2 == 1) a.buttons = 0;
        headless::SetMouse(a.x, a.y, a.buttons);
      });
    }
    headless::SetAutoCloseFrame(200000);
    ObserveInvariants([&tally] { JudgeEverySeat(&tally); });
    RunMatch();
    headless::SetFrameHook({});
  }
  EXPECT_EQ(tally.differing, 0) << tally.first;
  EXPECT_GT(tally.judged, 1000);
  // The positions hold furiten seats as well as free ones.
  EXPECT_GT(tally.furiten, 0);
  EXPECT_LT(tally.furiten, tally.judged);
}

INSTANTIATE_TEST_SUITE_P(
    Matches, FuritenPositionsTest,
    testing::Values(MatchCase{"selfplayNormal", 7, 0, true}, MatchCase{"selfplayAbilities", 11, 1, true},
                    MatchCase{"soakNormal", 9030, 0, false}, MatchCase{"soakAbilities", 9004, 1, false}),
    [](const testing::TestParamInfo<MatchCase>& i) { return std::string(i.param.name); });

}  // namespace

// settle_win_test.cpp -- the win settlement: payments, rounding, honba, the
// riichi pot, the dealer outcome, the responsibility payments, and the sounds
// and music it plays (read back through the headless call log).
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "frame/assets.h"
#include "frame/game_state.h"
#include "hand_generator.h"
#include "platform/headless.h"
#include "rules/hand_result.h"

namespace {

// Sound handles the settlement plays; plain numbers are enough, since the log
// records the arguments as passed.
constexpr int kBgm = 501;
constexpr int kVoiceAbilityBase = 601;  // seat s: 601 + s
constexpr int kPayerLine = 701;
constexpr int kDamage = 702;
constexpr int kChombo = 703;

struct Pending {
  int p[4];
};

class SettleWinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    ResetGameStateForTest();
    g_chomboFlag = 0;
    g_dealerShare = 0;
    g_nonDealerShare = 0;
    g_bgmHandle = kBgm;
    for (int s = 0; s < kSeatCount; ++s) {
      g_voiceAbility[s] = kVoiceAbilityBase + s;
      g_liableSeat[s] = -1;
      g_riichi[s] = 0;
    }
    g_voicePayerReaction = kPayerLine;
    g_seDamage = kDamage;
    g_seChombo = kChombo;
    g_saveSlot = 2;  // free play
    g_storyProgress[2] = 100;
    g_dealerOutcome = 0;
    g_riichiPot = 0;
    g_honba = 0;
    // Characters that never react (k 1, 5, 6, 8).
    g_seatCharacter[0] = 10;
    g_seatCharacter[1] = 50;
    g_seatCharacter[2] = 60;
    g_seatCharacter[3] = 80;
  }
  void TearDown() override { headless::SetCallLogging(false); }

  void Win(int a, int b, int tsumo) {
    g_dealerShare = a;
    g_nonDealerShare = b;
    g_tsumoFlag = tsumo;
    g_chomboFlag = 0;
  }
  void Chombo(int tsumo) {
    g_dealerShare = -4000;
    g_nonDealerShare = -2000;
    g_tsumoFlag = tsumo;
    g_chomboFlag = 1;
  }
  // Makes `seat` the dealer, the others following in turn order.
  static void SetDealer(int seat) {
    for (int s = 0; s < kSeatCount; ++s) g_seatWind[s] = (s - seat + 4) % 4;
  }
  static void ExpectPending(const Pending& want) {
    for (int s = 0; s < kSeatCount; ++s) {
      EXPECT_EQ(g_pendingPoints[s], want.p[s]) << "seat " << s;
    }
  }
};

// ---- Self-draw ------------------------------------------------------------------

struct TsumoCase {
  const char* name;
  int dealer, winner, a, b, honba;
  Pending want;
  int wantA, wantB, wantOutcome;
};

const TsumoCase kTsumoCases[] = {
    // 30 fu 1 han: 480 / 240 round up to 500 / 300.
    {"non_dealer_480", 0, 1, 480, 240, 0, {{-500, 1100, -300, -300}}, 500, 300, 2},
    {"non_dealer_480_honba2", 0, 1, 480, 240, 2, {{-700, 1700, -500, -500}}, 700, 500, 2},
    {"dealer_480", 0, 0, 480, 240, 0, {{1500, -500, -500, -500}}, 500, 300, 1},
    {"dealer_480_honba1", 0, 0, 480, 240, 1, {{1800, -600, -600, -600}}, 600, 400, 1},
    // A limit value is a multiple of 100 already.
    {"dealer_mangan", 0, 0, 4000, 2000, 0, {{12000, -4000, -4000, -4000}}, 4000, 2000, 1},
    {"non_dealer_mangan_dealer_seat2", 2, 3, 4000, 2000, 0, {{-2000, -2000, -4000, 8000}},
     4000, 2000, 2},
    // Nagashi mangan of a non-dealer with one honba.
    {"nagashi_honba1", 0, 2, 4000, 2000, 1, {{-4100, -2100, 8300, -2100}}, 4100, 2100, 2},
    {"dealer_seat3_haneman", 3, 3, 6000, 3000, 3, {{-6300, -6300, -6300, 18900}}, 6300, 3300,
     1},
    // Already a multiple of 100: not raised further.
    {"non_dealer_exact", 1, 0, 1600, 800, 0, {{3200, -1600, -800, -800}}, 1600, 800, 2},
};

void PrintTo(const TsumoCase& c, std::ostream* os) { *os << c.name; }

class SettleTsumoTest : public SettleWinTest,
                        public ::testing::WithParamInterface<TsumoCase> {};

TEST_P(SettleTsumoTest, PaysEverySeat) {
  const TsumoCase& c = GetParam();
  SetDealer(c.dealer);
  g_honba = c.honba;
  Win(c.a, c.b, 1);
  SettleWin(c.winner, 0);
  ExpectPending(c.want);
  EXPECT_EQ(g_dealerShare, c.wantA);
  EXPECT_EQ(g_nonDealerShare, c.wantB);
  EXPECT_EQ(g_dealerOutcome, c.wantOutcome);
  EXPECT_EQ(g_tsumoFlag, 1);
}

INSTANTIATE_TEST_SUITE_P(Table, SettleTsumoTest, ::testing::ValuesIn(kTsumoCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Ron --------------------------------------------------------------------------

struct RonCase {
  const char* name;
  int dealer, winner, payer, a, b, honba;
  int wantPayment;
  int wantOutcome;
};

const RonCase kRonCases[] = {
    {"non_dealer_480", 0, 1, 2, 480, 240, 0, 1000, 2},        // 960 up to 1000
    {"non_dealer_480_honba2", 0, 1, 2, 480, 240, 2, 1600, 2},
    {"dealer_480", 0, 0, 3, 480, 240, 0, 1500, 1},            // 1440 up to 1500
    {"dealer_480_honba2", 0, 0, 3, 480, 240, 2, 2100, 1},
    {"non_dealer_mangan", 0, 2, 0, 4000, 2000, 0, 8000, 2},
    {"dealer_seat1_mangan_off_seat0", 1, 1, 0, 4000, 2000, 1, 12300, 1},
    {"dealer_pays", 3, 1, 3, 640, 320, 0, 1300, 2},           // 1280 up to 1300
    {"yakuman", 0, 3, 1, 16000, 8000, 4, 33200, 2},
};

void PrintTo(const RonCase& c, std::ostream* os) { *os << c.name; }

class SettleRonTest : public SettleWinTest, public ::testing::WithParamInterface<RonCase> {};

TEST_P(SettleRonTest, DiscarderPaysAll) {
  const RonCase& c = GetParam();
  SetDealer(c.dealer);
  g_honba = c.honba;
  Win(c.a, c.b, 0);
  SettleWin(c.winner, c.payer);
  Pending want{{0, 0, 0, 0}};
  want.p[c.winner] = c.wantPayment;
  want.p[c.payer] = -c.wantPayment;
  ExpectPending(want);
  EXPECT_EQ(g_dealerShare, c.wantPayment);
  EXPECT_EQ(g_nonDealerShare, c.b) << "B is left as it was on a ron";
  EXPECT_EQ(g_dealerOutcome, c.wantOutcome);
  EXPECT_EQ(g_tsumoFlag, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, SettleRonTest, ::testing::ValuesIn(kRonCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettleWinTest, PaymentsAddToWhatIsAlreadyPending) {
  g_pendingPoints[0] = 300;
  g_pendingPoints[2] = -1200;
  Win(480, 240, 0);
  SettleWin(1, 2);
  ExpectPending({{300, 1000, -2200, 0}});
}

// ---- Chombo ---------------------------------------------------------------------

struct ChomboCase {
  const char* name;
  int dealer, offender, tsumoBefore, honba;
  int riichi[4];
  int potBefore;
  Pending want;
  int potAfter;
};

const ChomboCase kChomboCases[] = {
    // Two seats in riichi take their sticks back; 3000 carried over stays.
    {"non_dealer_3honba_2riichi", 0, 1, 1, 3, {0, 1, 0, 1}, 5000,
     {{4000, -7000, 2000, 3000}}, 3000},
    // The player's furiten ron arrives with the tsumo flag 0.
    {"player_furiten_ron", 0, 0, 0, 2, {1, 0, 0, 0}, 1000, {{-11000, 4000, 4000, 4000}}, 0},
    {"dealer_seat2", 2, 2, 1, 5, {0, 0, 0, 0}, 2000, {{4000, 4000, -12000, 4000}}, 2000},
    {"non_dealer_dealer_seat3", 3, 0, 0, 1, {0, 0, 1, 0}, 1000,
     {{-8000, 2000, 3000, 4000}}, 0},
};

void PrintTo(const ChomboCase& c, std::ostream* os) { *os << c.name; }

class SettleChomboTest : public SettleWinTest,
                         public ::testing::WithParamInterface<ChomboCase> {};

TEST_P(SettleChomboTest, ReversedManganWithoutHonba) {
  const ChomboCase& c = GetParam();
  SetDealer(c.dealer);
  g_honba = c.honba;
  g_riichiPot = c.potBefore;
  for (int s = 0; s < kSeatCount; ++s) g_riichi[s] = c.riichi[s];
  // A marker is left alone by a chombo, and the outcome is not written.
  g_liableSeat[c.offender] = 4 + (c.offender + 1) % 4;
  for (int outcome : {0, 1}) {
    SCOPED_TRACE(outcome);
    for (int s = 0; s < kSeatCount; ++s) g_pendingPoints[s] = 0;
    g_riichiPot = c.potBefore;
    g_dealerOutcome = outcome;
    Chombo(c.tsumoBefore);
    SettleWin(c.offender, (c.offender + 2) % 4);
    ExpectPending(c.want);
    EXPECT_EQ(g_riichiPot, c.potAfter);
    EXPECT_EQ(g_dealerOutcome, outcome);
    EXPECT_EQ(g_tsumoFlag, 1);
    EXPECT_EQ(g_dealerShare, -4000);
    EXPECT_EQ(g_nonDealerShare, -2000);
    EXPECT_EQ(g_liableSeat[c.offender], 4 + (c.offender + 1) % 4);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, SettleChomboTest, ::testing::ValuesIn(kChomboCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Pot and dealer outcome ------------------------------------------------------

TEST_F(SettleWinTest, WinnerTakesThePot) {
  g_riichiPot = 3000;
  Win(480, 240, 1);
  SettleWin(2, 0);
  EXPECT_EQ(g_pendingPoints[2], 1100 + 3000);
  EXPECT_EQ(g_riichiPot, 0);
}

TEST_F(SettleWinTest, DoubleRonNonDealerFirstThenDealer) {
  g_riichiPot = 2000;
  Win(4000, 2000, 0);
  SettleWin(1, 3);  // non-dealer ron off seat 3
  EXPECT_EQ(g_dealerOutcome, 2);
  Win(480, 240, 0);
  SettleWin(0, 3);  // the dealer's ron of the same discard
  EXPECT_EQ(g_dealerOutcome, 1);
  ExpectPending({{1500, 8000 + 2000, 0, -9500}});
  EXPECT_EQ(g_riichiPot, 0);
}

TEST_F(SettleWinTest, DoubleRonDealerFirstKeepsTheDeal) {
  g_riichiPot = 1000;
  Win(480, 240, 0);
  SettleWin(0, 2);
  Win(480, 240, 0);
  SettleWin(1, 2);
  EXPECT_EQ(g_dealerOutcome, 1);
  ExpectPending({{1500 + 1000, 1000, -2500, 0}});
}

TEST_F(SettleWinTest, LastNagashiSettledDecidesTheOutcome) {
  // Seats 0 (dealer) and 2 both qualify; seat 2 is settled last.
  Win(4000, 2000, 1);
  SettleWin(0, 0);
  EXPECT_EQ(g_dealerOutcome, 1);
  Win(4000, 2000, 1);
  SettleWin(2, 0);
  EXPECT_EQ(g_dealerOutcome, 2);
  ExpectPending({{12000 - 4000, -4000 - 2000, -4000 + 8000, -4000 - 2000}});
}

// ---- Responsibility -----------------------------------------------------------

struct LiabilityCase {
  const char* name;
  int pao;
  int dealer, winner, marker, tsumo, payer, a, b, honba;
  Pending want;
  int wantTsumo;
  int wantShare;      // g_dealerShare afterwards
  int markersCleared;  // all four markers -1 afterwards
};

const LiabilityCase kLiabilityCases[] = {
    // Dragon / wind marker on a ron: half each, ending in 50, whatever the switch.
    {"pon_marker_ron_split_on", 1, 0, 1, 4 + 3, 0, 2, 4000, 2000, 1,
     {{0, 8300, -4150, -4150}}, 0, 8300, 0},
    {"pon_marker_ron_split_off", 0, 0, 1, 4 + 3, 0, 2, 4000, 2000, 1,
     {{0, 8300, -4150, -4150}}, 0, 8300, 0},
    {"pon_marker_is_discarder", 1, 0, 1, 4 + 2, 0, 2, 4000, 2000, 1,
     {{0, 8300, -8300, 0}}, 0, 8300, 0},
    {"pon_marker_player_liable_dealer_wins", 0, 3, 3, 4 + 0, 0, 1, 6000, 3000, 0,
     {{-9000, -9000, 0, 18000}}, 0, 18000, 0},
    // Open-kan markers do nothing on a ron and stay.
    {"kan_marker_ron_ignored", 1, 0, 2, 3, 0, 1, 4000, 2000, 0, {{0, -8000, 8000, 0}}, 0,
     8000, 0},
    // Open-kan marker on a self-draw: with the switch on, that seat pays it all.
    {"kan_marker_tsumo_on", 1, 0, 1, 2, 1, 0, 480, 240, 2, {{0, 1600, -1600, 0}}, 0, 1600, 1},
    {"kan_marker_tsumo_off", 0, 0, 1, 2, 1, 0, 480, 240, 2, {{-700, 1700, -500, -500}}, 1, 700,
     1},
    {"kan_marker_dealer_tsumo_on", 1, 0, 0, 3, 1, 0, 4000, 2000, 1,
     {{12300, 0, 0, -12300}}, 0, 12300, 1},
    // Dragon / wind marker on a self-draw: with the switch on the whole hand by
    // the feeder, not split (the markers are gone by the ron payment).
    {"pon_marker_tsumo_on", 1, 0, 2, 4 + 1, 1, 0, 16000, 8000, 1,
     {{0, -32300, 32300, 0}}, 0, 32300, 1},
    {"pon_marker_tsumo_off", 0, 0, 2, 4 + 1, 1, 0, 16000, 8000, 1,
     {{-16100, -8100, 32300, -8100}}, 1, 16100, 1},
};

void PrintTo(const LiabilityCase& c, std::ostream* os) { *os << c.name; }

class SettleLiabilityTest : public SettleWinTest,
                            public ::testing::WithParamInterface<LiabilityCase> {};

TEST_P(SettleLiabilityTest, Pays) {
  const LiabilityCase& c = GetParam();
  g_ruleDaiminkanPao = c.pao;
  SetDealer(c.dealer);
  g_honba = c.honba;
  // Another seat's marker shows which markers a conversion clears.
  const int other = (c.winner + 1) % 4;
  g_liableSeat[other] = 4 + (other + 2) % 4;
  g_liableSeat[c.winner] = c.marker;
  Win(c.a, c.b, c.tsumo);
  SettleWin(c.winner, c.payer);
  ExpectPending(c.want);
  EXPECT_EQ(g_tsumoFlag, c.wantTsumo);
  EXPECT_EQ(g_dealerShare, c.wantShare);
  if (c.markersCleared) {
    for (int s = 0; s < kSeatCount; ++s) EXPECT_EQ(g_liableSeat[s], -1) << "seat " << s;
  } else {
    EXPECT_EQ(g_liableSeat[c.winner], c.marker);
    EXPECT_EQ(g_liableSeat[other], 4 + (other + 2) % 4);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, SettleLiabilityTest, ::testing::ValuesIn(kLiabilityCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Sounds and music ------------------------------------------------------------

// The sound, wait and music calls of the log, as "Op(arg,arg,...)". The log
// gives LoadSoundFile the path in front of its arguments and the load mode in
// force after them.
std::vector<std::string> SoundCalls() {
  static const char* const kOps[] = {"DeleteSound",   "WaitMilliseconds", "PlaySoundHandle",
                                     "SetSoundLoadMode", "LoadSoundFile", "SetSoundVolume"};
  std::vector<std::string> out;
  for (const headless::KitCall& call : headless::CallLog()) {
    bool wanted = false;
    for (const char* op : kOps) wanted = wanted || call.op == op;
    if (!wanted) continue;
    std::string s = call.op + "(";
    if (call.op == "LoadSoundFile") s += call.detail + ",";
    for (size_t i = 0; i < call.args.size(); ++i) {
      if (i > 0) s += ",";
      s += std::to_string(static_cast<long long>(call.args[i]));
    }
    out.push_back(s + ")");
  }
  return out;
}

std::string Op(const char* op, std::initializer_list<int> args) {
  std::string s = std::string(op) + "(";
  bool first = true;
  for (int a : args) {
    if (!first) s += ",";
    s += std::to_string(a);
    first = false;
  }
  return s + ")";
}

// The big-win music change; the new handle is whatever the load gave back.
std::vector<std::string> MusicChange(int newHandle) {
  return {Op("DeleteSound", {kBgm, 0}),
          Op("SetSoundLoadMode", {3}),
          "LoadSoundFile(image\\tlt.ogg,3,-1,3)",
          Op("SetSoundVolume", {80, newHandle}),
          Op("SetSoundLoadMode", {0}),
          Op("PlaySoundHandle", {newHandle, 3, 1})};
}

TEST_F(SettleWinTest, HanemanRonWithVoiceReactionPair) {
  g_seatCharacter[1] = 70;  // ウェク wins
  g_seatCharacter[3] = 40;  // off フヴォ
  headless::SetCallLogging(true);
  Win(6000, 3000, 0);
  SettleWin(1, 3);
  std::vector<std::string> want = {Op("DeleteSound", {kBgm, 0}), Op("WaitMilliseconds", {300}),
                                   Op("PlaySoundHandle", {kVoiceAbilityBase + 1, 0, 1})};
  for (const std::string& s : MusicChange(g_bgmHandle)) want.push_back(s);
  want.push_back(Op("PlaySoundHandle", {kPayerLine, 1, 1}));
  want.push_back(Op("PlaySoundHandle", {kDamage, 0, 1}));
  EXPECT_EQ(SoundCalls(), want);
  EXPECT_NE(g_bgmHandle, kBgm);
  EXPECT_EQ(g_pendingPoints[1], 12000);
}

struct SoundCase {
  const char* name;
  int winnerCode, payerCode;
  int a, b, tsumo, chombo;
  int storyProgress;  // of the current slot
  bool reaction, music, payerLine;
};

const SoundCase kSoundCases[] = {
    {"dexa_off_bezu", 30, 20, 6000, 3000, 0, 0, 100, true, true, false},
    {"dexa_off_hidden_bezu", 39, 100, 8000, 4000, 0, 0, 100, true, true, false},
    {"weku_off_fuvo", 70, 40, 12000, 6000, 0, 0, 100, true, true, true},
    {"fuvo_payer_only", 10, 40, 6000, 3000, 0, 0, 100, false, true, true},
    {"pair_on_mangan_only_damage", 70, 40, 4000, 2000, 0, 0, 100, false, false, false},
    {"pair_reversed_no_reaction", 40, 70, 6000, 3000, 0, 0, 100, false, true, false},
    {"user_characters_never_react", 130, 160, 16000, 8000, 0, 0, 100, false, true, false},
    {"haneman_tsumo_music_only", 70, 40, 6000, 3000, 1, 0, 100, false, true, false},
    {"story_14_no_music", 30, 20, 6000, 3000, 0, 0, 14, true, false, false},
    {"story_14_tsumo_only_damage", 70, 40, 6000, 3000, 1, 0, 14, false, false, false},
    {"story_13_music", 70, 40, 6000, 3000, 0, 0, 13, true, true, true},
    {"chombo_only_chonbo", 70, 40, -4000, -2000, 0, 1, 100, false, false, false},
};

void PrintTo(const SoundCase& c, std::ostream* os) { *os << c.name; }

class SettleSoundTest : public SettleWinTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(SettleSoundTest, PlaysInOrder) {
  const SoundCase& c = GetParam();
  g_seatCharacter[2] = c.winnerCode;
  g_seatCharacter[0] = c.payerCode;
  g_saveSlot = 0;
  g_storyProgress[0] = c.storyProgress;
  headless::SetCallLogging(true);
  Win(c.a, c.b, c.tsumo);
  g_chomboFlag = c.chombo;
  SettleWin(2, 0);

  std::vector<std::string> want;
  if (c.reaction) {
    want = {Op("DeleteSound", {kBgm, 0}), Op("WaitMilliseconds", {300}),
            Op("PlaySoundHandle", {kVoiceAbilityBase + 2, 0, 1})};
  }
  if (c.music) {
    for (const std::string& s : MusicChange(g_bgmHandle)) want.push_back(s);
  } else {
    EXPECT_EQ(g_bgmHandle, kBgm);
  }
  if (c.payerLine) want.push_back(Op("PlaySoundHandle", {kPayerLine, 1, 1}));
  want.push_back(Op("PlaySoundHandle", {c.chombo ? kChombo : kDamage, 0, 1}));
  EXPECT_EQ(SoundCalls(), want);
}

INSTANTIATE_TEST_SUITE_P(Table, SettleSoundTest, ::testing::ValuesIn(kSoundCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettleWinTest, ConvertedSelfDrawPlaysNoRonLines) {
  // ウェク's tsumo charged to フヴォ's open kan: still a self-draw when the
  // voices are chosen, so only the music changes.
  g_seatCharacter[1] = 70;
  g_seatCharacter[3] = 40;
  g_liableSeat[1] = 3;
  headless::SetCallLogging(true);
  Win(6000, 3000, 1);
  SettleWin(1, 0);
  std::vector<std::string> want = MusicChange(g_bgmHandle);
  want.push_back(Op("PlaySoundHandle", {kDamage, 0, 1}));
  EXPECT_EQ(SoundCalls(), want);
  EXPECT_EQ(g_pendingPoints[3], -12000);
  EXPECT_EQ(g_tsumoFlag, 0);
}

TEST_F(SettleWinTest, ClosedWindowStillSettles) {
  headless::CloseWindow();
  g_seatCharacter[1] = 70;
  g_seatCharacter[3] = 40;
  Win(6000, 3000, 0);
  SettleWin(1, 3);
  ExpectPending({{0, 12000, 0, -12000}});
}

// ---- Conservation over random settlements -------------------------------------

// The only points a settlement creates or removes are those of the pot: the
// sum of the pending changes equals what left the pot, and every change is a
// multiple of 100 but for the two halves of a shared ron.
TEST_F(SettleWinTest, PointsAreConservedOverRandomSettlements) {
  std::mt19937 rng(20260101);
  auto below = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  const int kLimitA[] = {4000, 6000, 8000, 12000, 16000, 32000};
  headless::SetCallLogging(true);
  for (int round = 0; round < 4000; ++round) {
    SCOPED_TRACE(round);
    SetDealer(below(4));
    for (int s = 0; s < kSeatCount; ++s) {
      g_pendingPoints[s] = 0;
      g_riichi[s] = below(3) == 0;
      g_liableSeat[s] = -1;
    }
    int riichiSeats = 0;
    for (int s = 0; s < kSeatCount; ++s) riichiSeats += g_riichi[s];
    g_riichiPot = 1000 * (riichiSeats + below(4));
    g_honba = below(9);
    g_ruleDaiminkanPao = below(2);
    g_dealerOutcome = below(3);
    const int winner = below(4);
    const int payer = (winner + 1 + below(3)) % 4;
    const int kind = below(10);
    if (kind == 0) {
      Chombo(below(2));
    } else {
      int a, b;
      if (below(3) == 0) {
        a = kLimitA[below(6)];
        b = a / 2;
      } else {
        const int fuTable[] = {20, 25, 30, 40, 50, 60, 70, 80, 90, 100, 110};
        const int fu = fuTable[below(11)];
        const int han = 1 + below(4);
        b = fu << (han + 2);
        a = 2 * b;
        if (a > 4000) { a = 4000; b = 2000; }
      }
      Win(a, b, below(2));
      const int m = below(4);
      if (m == 1) g_liableSeat[winner] = (winner + 1 + below(3)) % 4;      // open-kan feeder
      if (m == 2) g_liableSeat[winner] = 4 + (winner + 1 + below(3)) % 4;  // pon feeder
    }
    const bool chombo = g_chomboFlag == 1;
    // Only a ron with a pon feeder's marker is shared in halves.
    const bool split = !chombo && g_liableSeat[winner] >= 4 && g_tsumoFlag == 0;
    const int outcomeBefore = g_dealerOutcome;
    const int potBefore = g_riichiPot;
    headless::ClearCallLog();
    SettleWin(winner, payer);

    int sum = 0;
    for (int s = 0; s < kSeatCount; ++s) {
      sum += g_pendingPoints[s];
      EXPECT_EQ(g_pendingPoints[s] % (split ? 50 : 100), 0) << "seat " << s;
    }
    EXPECT_EQ(sum, potBefore - g_riichiPot);
    EXPECT_GE(g_riichiPot, 0);
    if (chombo) {
      EXPECT_EQ(g_dealerOutcome, outcomeBefore);
      EXPECT_LT(g_pendingPoints[winner], 0);
    } else {
      EXPECT_EQ(g_riichiPot, 0);
      EXPECT_TRUE(g_dealerOutcome == 1 || g_dealerOutcome == 2);
      EXPECT_GT(g_pendingPoints[winner], 0);
    }
    // The last kit call of every settlement is the payment sound, played to its end.
    const std::vector<std::string> calls = SoundCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), Op("PlaySoundHandle", {chombo ? kChombo : kDamage, 0, 1}));
  }
}

// The same over real evaluations: generated complete hands (some of them false
// wins of the player, settled as chombos), with random honba, sticks,
// responsibility markers and a second ron of the same discard now and then.
TEST_F(SettleWinTest, PointsAreConservedOverEvaluatedWins) {
  handgen::Generator gen(31337u);
  std::mt19937 rng(4711);
  auto below = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  int settled = 0;
  int chombos = 0;
  for (int round = 0; round < 6000; ++round) {
    SCOPED_TRACE(round);
    handgen::Hand h;
    gen.Next(&h);
    ResetGameStateForTest();
    g_bgmHandle = kBgm;
    g_seDamage = kDamage;
    g_seChombo = kChombo;
    handgen::Apply(h);
    for (int s = 0; s < kSeatCount; ++s) {
      g_seatWind[s] = (s - h.seat + h.seatWind + 4) % 4;
      g_liableSeat[s] = -1;
      if (s != h.seat) g_riichi[s] = below(3) == 0;
    }
    int riichiSeats = 0;
    for (int s = 0; s < kSeatCount; ++s) riichiSeats += g_riichi[s];
    g_riichiPot = 1000 * (riichiSeats + below(3));
    g_ruleDaiminkanPao = below(2);
    const int marker = below(4);
    if (marker == 1) g_liableSeat[h.seat] = (h.seat + 1 + below(3)) % 4;
    if (marker == 2) g_liableSeat[h.seat] = 4 + (h.seat + 1 + below(3)) % 4;
    const int ret = EvaluateHand(h.seat, h.tile);
    const bool win = h.seat == 0 ? g_chomboFlag == 0 : ret == 1;
    if (!win && g_chomboFlag == 0) continue;
    chombos += g_chomboFlag;
    const int payer = (h.seat + 1 + below(3)) % 4;
    const bool split = g_chomboFlag == 0 && g_tsumoFlag == 0 && g_liableSeat[h.seat] >= 4;
    const int potBefore = g_riichiPot;
    SettleWin(h.seat, payer);
    ++settled;
    int sum = 0;
    for (int s = 0; s < kSeatCount; ++s) {
      sum += g_pendingPoints[s];
      EXPECT_EQ(g_pendingPoints[s] % (split ? 50 : 100), 0) << "seat " << s;
    }
    EXPECT_EQ(sum, potBefore - g_riichiPot);
    EXPECT_NE(g_dealerShare, 0);

    // A second winner of the same discard, when the first was a ron: the
    // changes add up and the pot is already gone.
    if (g_tsumoFlag == 0 && g_chomboFlag == 0 && below(4) == 0) {
      const int second = (h.seat + 1) % 4 == payer ? (payer + 1) % 4 : (h.seat + 1) % 4;
      g_dealerShare = 8000;
      g_nonDealerShare = 4000;
      g_liableSeat[second] = -1;
      const int potNow = g_riichiPot;
      SettleWin(second, payer);
      int sum2 = 0;
      for (int s = 0; s < kSeatCount; ++s) sum2 += g_pendingPoints[s];
      EXPECT_EQ(sum2, potBefore - potNow);
      EXPECT_EQ(g_riichiPot, 0);
    }
    if (HasFailure()) return;
  }
  EXPECT_GT(settled, 1000);
  EXPECT_GT(chombos, 50);
}

}  // namespace

// furniture_test.cpp -- the table, the centre counters, the riichi sticks,
// the name plates, the bottom frames, the round-wind plate, and the order in
// which the sections stack.
#include <algorithm>
#include <string>
#include <vector>

#include "board/board.h"
#include "board_states.h"
#include "frame/assets.h"
#include "frame/codes.h"
#include "frame/game_state.h"
#include "frame/mouse.h"
#include "frame/system.h"
#include "platform/headless.h"
#include "probe_board.h"

namespace board_test {
namespace {

// Texts drawn at y 235, by x.
std::vector<std::pair<int, std::string>> CounterTexts() {
  std::vector<std::pair<int, std::string>> texts;
  for (const headless::KitCall& call : headless::CallLog()) {
    if (call.op == "DrawFormattedText" && call.args.size() >= 3 && call.args[1] == 235) {
      EXPECT_EQ(call.args[2], g_colorWhite);
      texts.emplace_back(static_cast<int>(call.args[0]), call.detail);
    }
  }
  return texts;
}

struct CounterCase {
  int pot;
  int honba;
  int wallRemaining;
  const char* potText;
  const char* honbaText;
  const char* wallText;
};

const CounterCase kCounterCases[] = {
    {0, 0, 70, "×0", "0本場", "残り70牌"},
    {999, 1, 69, "×0", "1本場", "残り69牌"},
    {1000, 2, 10, "×1", "2本場", "残り10牌"},
    {2500, 12, 0, "×2", "12本場", "残り0牌"},
    {15000, 5, -1, "×15", "5本場", "残り-1牌"},
};

TEST_F(BoardTest, CentreCounters) {
  for (const CounterCase& c : kCounterCases) {
    SCOPED_TRACE(c.potText);
    g_riichiPot = c.pot;
    g_honba = c.honba;
    g_wallRemaining = c.wallRemaining;
    headless::SetCallLogging(true, true);
    headless::ClearCallLog();
    Frame f = DrawFrame();
    std::vector<std::pair<int, std::string>> expected = {
        {330, c.potText}, {370, c.honbaText}, {430, c.wallText}};
    EXPECT_EQ(CounterTexts(), expected);
    EXPECT_TRUE(Shows(f, {ProbeId("1000ts.png"), 297, 240}));
  }
}

struct StickCase {
  int riichi;
  int declared;
  bool shown;
};

const StickCase kStickCases[] = {
    {0, 0, false}, {1, 0, true}, {0, 1, true}, {1, 1, true}, {2, 0, false}, {0, -1, false},
};

TEST_F(BoardTest, RiichiSticksFaceTheirSeats) {
  for (const StickCase& c : kStickCases) {
    SCOPED_TRACE(testing::Message() << "riichi " << c.riichi << ", declared " << c.declared);
    QuietTable();
    Frame quiet = DrawFrame();
    for (int seat = 0; seat < kSeatCount; ++seat) {
      g_riichi[seat] = c.riichi;
      g_riichiDeclared[seat] = c.declared;
    }
    const int stick = ProbeId("1000t.png");
    std::vector<Placement> expected;
    if (c.shown) {
      expected = {{stick, 300, 420}, Centred(stick, 500, 120, 2), Centred(stick, 670, 300, 3),
                  Centred(stick, 150, 300, 1)};
    }
    EXPECT_TRUE(SameFrame(Paste(quiet, expected), DrawFrame()));
  }
  // One seat alone.
  QuietTable();
  Frame quiet = DrawFrame();
  g_riichiDeclared[2] = 1;
  EXPECT_TRUE(SameFrame(Paste(quiet, {Centred(ProbeId("1000t.png"), 500, 120, 2)}), DrawFrame()));
}

// The image handle and anchor of every furniture draw, in call order.
struct Draw {
  int image;
  int x;
  int y;
  double angle;
};

std::vector<Draw> ImageDraws() {
  std::vector<Draw> draws;
  for (const headless::KitCall& call : headless::CallLog()) {
    if (call.op == "DrawImage" && call.args.size() >= 4) {
      draws.push_back({static_cast<int>(call.args[2]), static_cast<int>(call.args[0]),
                       static_cast<int>(call.args[1]), 0.0});
    } else if (call.op == "DrawImageRotated" && call.args.size() >= 7) {
      EXPECT_EQ(call.args[2], 1.0);
      EXPECT_EQ(call.args[6], 0) << "never mirrored";
      draws.push_back({static_cast<int>(call.args[4]), static_cast<int>(call.args[0]),
                       static_cast<int>(call.args[1]), call.args[3]});
    }
  }
  return draws;
}

TEST_F(BoardTest, NamePlatesFramesFirstThenNames) {
  headless::SetCallLogging(true, true);
  Frame f = DrawFrame();
  std::vector<Draw> plates;
  for (const Draw& d : ImageDraws()) {
    if (d.image == g_namePlateFrameImage) plates.push_back(d);
    for (int seat = 0; seat < kSeatCount; ++seat) {
      if (d.image == g_seatNameImage[seat]) plates.push_back(d);
    }
  }
  const int frame = g_namePlateFrameImage;
  const std::vector<Draw> expected = {
      {frame, 300, 430, 0.0},  {frame, 500, 90, 3.14},  {frame, 700, 300, -1.57},
      {frame, 120, 300, 1.57}, {g_seatNameImage[0], 300, 430, 0.0},
      {g_seatNameImage[1], 700, 300, -1.57}, {g_seatNameImage[2], 500, 90, 3.14},
      {g_seatNameImage[3], 120, 300, 1.57}};
  ASSERT_EQ(plates.size(), expected.size());
  for (std::size_t i = 0; i < plates.size(); ++i) {
    EXPECT_EQ(plates[i].image, expected[i].image) << i;
    EXPECT_EQ(plates[i].x, expected[i].x) << i;
    EXPECT_EQ(plates[i].y, expected[i].y) << i;
    EXPECT_EQ(plates[i].angle, expected[i].angle) << i;
  }
  // The names lie over the frames, turned toward their seats.
  EXPECT_TRUE(Shows(f, {ProbeId("name1.png"), 300, 430}));
  EXPECT_TRUE(ShowsAt(f, Centred(ProbeId("name2.png"), 700, 300, 3), {{688, 399}, {711, 201}}));
  EXPECT_TRUE(ShowsAt(f, Centred(ProbeId("name3.png"), 500, 90, 2), {{401, 101}, {599, 79}}));
  EXPECT_TRUE(ShowsAt(f, Centred(ProbeId("name4.png"), 120, 300, 1), {{108, 200}, {131, 399}}));
}

TEST_F(BoardTest, TableAndBottomFrames) {
  Frame f = DrawFrame();
  probe::ProbeHit table = Hit(f, 200, 300);
  EXPECT_EQ(table.id, ProbeId("bg.png"));
  EXPECT_EQ(table.u, 200);
  EXPECT_EQ(table.v, 300);
  // wakua2 over wakua1, both over the table, under the buttons.
  probe::ProbeHit frame = Hit(f, 20, 545);
  EXPECT_EQ(frame.id, ProbeId("wakua2.png"));
  EXPECT_EQ(frame.u, 20);
  EXPECT_EQ(frame.v, 4);
  EXPECT_EQ(Hit(f, 700, 599).id, ProbeId("wakua2.png"));
  EXPECT_EQ(Hit(f, 60, 560).id, ProbeId("co12.png"));
}

struct PlateCase {
  int handNumber;
  int seatWind0;
  const char* file;  // nullptr: no plate
  int turns;
};

const PlateCase kPlateCases[] = {
    {1, 0, "itaton.png", 0},  {1, 1, "itaton.png", 1},  {1, 2, "itaton.png", 2},
    {1, 3, "itaton.png", 3},  {2, 3, "itaton.png", 0},  {4, 0, "itaton.png", 3},
    // The seating draw holds seat 0's wind at -1 (and may leave 4).
    {1, -1, "itaton.png", 3}, {1, 4, "itaton.png", 0},
    {5, 0, "itanan.png", 0},  {5, 3, "itanan.png", 3},  {8, 1, "itanan.png", 0},
    {9, 0, "itasya.png", 0},  {12, 2, "itasya.png", 1}, {13, 0, "itape.png", 0},
    {16, 0, "itape.png", 3},  {17, 0, nullptr, 0},      {20, 0, nullptr, 0},
    // Values no match stores: below 1 counts as the East round; a negative
    // sum still picks one of the four turns.
    {0, 1, "itaton.png", 0},  {-3, 0, "itaton.png", 0}, {-6, 0, "itaton.png", 1}, {-7, 0, "itaton.png", 0},
};

TEST_F(BoardTest, RoundWindPlate) {
  for (const PlateCase& c : kPlateCases) {
    SCOPED_TRACE(testing::Message() << "hand " << c.handNumber << ", wind " << c.seatWind0);
    QuietTable();
    g_handNumber = 17;
    Frame none = DrawFrame();
    g_handNumber = c.handNumber;
    g_seatWind[0] = c.seatWind0;
    std::vector<Placement> expected;
    if (c.file != nullptr) expected.push_back(Centred(ProbeId(c.file), 502, 280, c.turns));
    EXPECT_TRUE(SameFrame(Paste(none, expected), DrawFrame()));
  }
}

// The sections stack in a fixed order; the first draw of each distinctive
// picture shows it.
TEST_F(BoardTest, SectionsDrawInTheirOrder) {
  g_riichi[1] = 1;
  g_turn = 1;
  g_wall[131] = 23;
  g_doraIndicator = 23;
  g_hand[0][0] = 11;
  g_melds[0][0] = 1241;
  g_hand[2][0] = 12;
  g_river[0][0] = 13;
  headless::SetCallLogging(true, true);
  DrawBoard();
  std::vector<int> order;  // section numbers of the draws, in call order
  int drawnTiles = 0;
  for (const headless::KitCall& call : headless::CallLog()) {
    int section = 0;
    if (call.op == "DrawFormattedText") {
      section = call.args[1] == 235 ? 2 : 8;
    } else if (call.op == "DrawImage" || call.op == "DrawImageRotated") {
      const bool rotated = call.op == "DrawImageRotated";
      const int image = static_cast<int>(call.args[rotated ? 4 : 2]);
      const int y = static_cast<int>(call.args[1]);
      if (image == g_tableImage) section = 1;
      if (image == g_potStickImage) section = 2;
      if (image == g_riichiStickImage) section = 3;
      for (int s = 0; s < 4; ++s) {
        for (int k = 0; k < 3; ++k) {
          if (image == g_seatFace[s][k]) section = 4;
        }
        if (image == g_seatNameImage[s]) section = 5;
      }
      if (image == g_namePlateFrameImage) section = 5;
      for (int d = 0; d < 10; ++d) {
        if (image == g_digitImage[d]) section = 7;
      }
      if (image == g_bottomFrameImage[0] || image == g_bottomFrameImage[1]) section = 9;
      for (int b = 20; b <= 26; ++b) {
        if (image == g_buttonImage[b] || image == g_buttonImageOff[b]) section = 10;
      }
      for (int w = 0; w < 4; ++w) {
        if (image == g_firstDealerMarker[w]) section = 11;
      }
      if (image == g_tileBack && (y == 250 || y == 255)) section = 12;
      if (image == TileImage(23) && y == 255) section = 12;
      if (image == TileImage(11) && y == 500) section = 13;
      if (image == TileImageSideways(41) || image == TileImage(41)) section = 14;
      if (image == g_tileBack && y == 20) section = 15;
      if (image == TileImage(13)) section = 16;
      if (section >= 12) ++drawnTiles;
    }
    if (section != 0) order.push_back(section);
  }
  for (std::size_t i = 1; i < order.size(); ++i) {
    EXPECT_LE(order[i - 1], order[i]) << "draw " << i;
  }
  // Each section showed up.
  for (int section : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}) {
    EXPECT_NE(std::find(order.begin(), order.end(), section), order.end()) << section;
  }
  EXPECT_GT(drawnTiles, 0);
}

// The kit calls of a frame: only image draws, the two texts' formatted draws
// and the number drawer's pumps; no clear, no present, no tint or blend of
// its own. The colour key is used exactly by the furniture that needs it:
// sticks, plates, names, bottom frames, buttons, the deal-in mark and the
// digits; the table, portraits, round-wind plate and every tile are opaque.
TEST_F(BoardTest, OnlyDrawsAndKeysWhatTheTableKeys) {
  for (auto state : {board_states::BusyMidHand, board_states::SeatingDraw, board_states::WinBeingPaid}) {
    state();
    g_mouseX = 250;
    g_mouseY = 510;
    g_riichi[0] = 1;
    g_dealInMark[0] = 1;
    g_nineTerminalsOffer = 1;
    std::vector<int> keyed = {g_potStickImage, g_riichiStickImage, g_namePlateFrameImage,
                              g_bottomFrameImage[0], g_bottomFrameImage[1], g_nineTerminalsImage,
                              g_dealInMarkImage};
    for (int s = 0; s < kSeatCount; ++s) keyed.push_back(g_seatNameImage[s]);
    for (int b = 20; b <= 26; ++b) {
      keyed.push_back(g_buttonImage[b]);
      keyed.push_back(g_buttonImageOff[b]);
    }
    for (int d = 0; d < 10; ++d) keyed.push_back(g_digitImage[d]);
    headless::SetCallLogging(true, true);
    headless::ClearCallLog();
    DrawBoard();
    int draws = 0;
    for (const headless::KitCall& call : headless::CallLog()) {
      SCOPED_TRACE(call.op + " " + call.detail);
      if (call.op == "DrawFormattedText" || call.op == "ProcessMessage") continue;
      ASSERT_TRUE(call.op == "DrawImage" || call.op == "DrawImageRotated");
      const bool rotated = call.op == "DrawImageRotated";
      const int image = static_cast<int>(call.args[rotated ? 4 : 2]);
      const int transparent = static_cast<int>(call.args[rotated ? 5 : 3]);
      const bool wantKey = std::find(keyed.begin(), keyed.end(), image) != keyed.end();
      EXPECT_EQ(transparent, wantKey ? 1 : 0) << "image " << image;
      EXPECT_EQ(call.tintR, 255);
      EXPECT_EQ(call.blendMode, 0);
      ++draws;
    }
    EXPECT_GT(draws, 50);
    headless::SetCallLogging(false);
  }
}

// Within a section the seats take their turns in a fixed order, also where
// their items never overlap: sticks 0, 2, 1, 3; portraits and scores 0 to 3;
// melds slot by slot, each slot for seats 0, 2, 1, 3; the computer hands slot
// by slot, the backs of seats 1, 2, 3 and then the faces of seats 1, 3, 2;
// rivers slot by slot, each for seats 0, 2, 1, 3.
TEST_F(BoardTest, SeatsTakeTheirTurnsInEachSection) {
  for (int s = 0; s < kSeatCount; ++s) {
    g_riichi[s] = 1;
    for (int i = 0; i < kMeldSlots; ++i) g_melds[s][i] = 1221 + s;  // pons of 1-4 circles
    for (int i = 0; i < kRiverSlots; ++i) g_river[s][i] = 11 + s;  // 1-4 characters
    g_riichiTileIndex[s] = 1000;
  }
  for (int i = 0; i < kHandSlots; ++i) {
    g_hand[1][i] = 31;
    g_hand[2][i] = 32;
    g_hand[3][i] = 33;
  }
  g_openHandsMask = 7;
  headless::SetCallLogging(true, true);
  DrawBoard();
  std::vector<std::pair<int, int>> sticks;
  std::vector<int> faces, melds, hands, rivers;
  for (const Draw& d : ImageDraws()) {
    if (d.image == g_riichiStickImage) sticks.emplace_back(d.x, d.y);
    for (int s = 0; s < kSeatCount; ++s) {
      for (int k = 0; k < 3; ++k) {
        if (d.image == g_seatFace[s][k]) faces.push_back(s);
      }
      if (d.image == TileImage(21 + s) || d.image == TileImageSideways(21 + s)) melds.push_back(s);
      if (d.image == TileImage(11 + s)) rivers.push_back(s);
    }
    // Hands: 1 to 3 the backs of seats 1 to 3, 11 to 13 their faces.
    if (d.image == g_tileBackSideways && d.x == 750) hands.push_back(1);
    if (d.image == g_tileBack && d.y == 20) hands.push_back(2);
    if (d.image == g_tileBackSideways && d.x == 50) hands.push_back(3);
    for (int s = 1; s <= 3; ++s) {
      if (d.image == TileImage(30 + s) || d.image == TileImageSideways(30 + s)) hands.push_back(10 + s);
    }
  }
  EXPECT_EQ(sticks, (std::vector<std::pair<int, int>>{{300, 420}, {500, 120}, {670, 300}, {150, 300}}));
  EXPECT_EQ(faces, (std::vector<int>{0, 1, 2, 3}));
  std::vector<int> wantMelds, wantHands, wantRivers;
  for (int slot = 0; slot < kMeldSlots; ++slot) {
    for (int s : {0, 2, 1, 3}) wantMelds.insert(wantMelds.end(), 3, s);
  }
  for (int i = 0; i < kHandSlots; ++i) wantHands.insert(wantHands.end(), {1, 2, 3, 11, 13, 12});
  for (int i = 0; i < kRiverSlots; ++i) wantRivers.insert(wantRivers.end(), {0, 2, 1, 3});
  EXPECT_EQ(melds, wantMelds);
  EXPECT_EQ(hands, wantHands);
  EXPECT_EQ(rivers, wantRivers);
  // The scores' digits: all of seat 0's, then seat 1's, seat 2's, seat 3's.
  std::vector<int> scoreSeats;
  for (const Draw& d : ImageDraws()) {
    for (int digit = 0; digit < 10; ++digit) {
      if (d.image != g_digitImage[digit]) continue;
      int seat = d.y == 462 ? 0 : d.x == 715 ? 1 : d.y == 75 ? 2 : d.x == 105 ? 3 : -1;
      if (scoreSeats.empty() || scoreSeats.back() != seat) scoreSeats.push_back(seat);
    }
  }
  EXPECT_EQ(scoreSeats, (std::vector<int>{0, 1, 2, 3}));
}

}  // namespace
}  // namespace board_test

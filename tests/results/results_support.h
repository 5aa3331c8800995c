// results_support.h -- a quiet table for the result-screen tests, scripted
// clicks, and the texts and pictures a screen drew, read back from the
// headless call log.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "frame/assets.h"
#include "frame/game_state.h"
#include "frame/mouse.h"
#include "frame/random.h"
#include "frame/system.h"
#include "match/match_test_support.h"
#include "platform/headless.h"
#include "platform/kit.h"
#include "rules/hand_result.h"

namespace results_test {

using match_support::ClearHandResult;
using match_support::PointsOnTable;
using match_support::SetHand;
using match_support::Total;

// Start-up state, hand 1, seat 0 the dealer and East at the seating draw,
// 25000 points each, named seats, a wall of 40 live tiles, dora indicator 41.
// Tile images are the numbers 1000 + TileCode, so the log names the tile.
inline void QuietTable() {
  headless::Reset();
  ResetGameStateForTest();
  ResetAssetHandlesForTest();
  ClearRandomQueue();
  SeedRandom(11);
  headless::SetFrameHook({});
  headless::SetAutoCloseFrame(5000);
  MakeColorTable();
  ClearHandResult();
  match_support::QuietSeats(40, 2, 4);
  static const char* const kNames[4] = {"PLAYER", "COM1", "COM2", "COM3"};
  for (int s = 0; s < kSeatCount; ++s) {
    g_startWind[s] = s;
    g_seatCharacter[s] = 10 * (s + 1) + 40;  // characters 5-8
    std::snprintf(g_seatName[s], 16, "%s", kNames[s]);
  }
  for (int t = 11; t <= 71; ++t)
    if (IsTileCode(t)) g_tileImage[t] = 1000 + t;
  g_turn = 1;
}

// Makes `seat` the dealer, the others following in turn order.
inline void SetDealer(int seat) {
  for (int s = 0; s < kSeatCount; ++s) g_seatWind[s] = (s - seat + 4) % 4;
}

// A left click on an empty part of the table once `frame` frames are shown
// (pressed at that frame, released at the next).
inline void ClickAt(int frame, int x = 700, int y = 100) {
  headless::QueueMouse(frame, x, y, 1);
  headless::QueueMouse(frame + 1, x, y, 0);
}

// One text a screen drew: where, in which colour and tint, and its bytes.
struct Text {
  int x, y, colour;
  std::string text;
  int tint;  // the red channel of the tint in force
  int frame; // the number of frames presented before it was drawn
};
struct Picture {
  int x, y, image, transparent;
  int frame;
};

// Every text and picture of the log, with its frame.
inline std::vector<Text> LoggedTexts() {
  std::vector<Text> out;
  int frame = 0;
  for (const headless::KitCall& c : headless::CallLog()) {
    if (c.op == "ClearDrawTarget") ++frame;
    if (c.op == "DrawTextAt" || c.op == "DrawFormattedText")
      out.push_back({int(c.args[0]), int(c.args[1]), int(c.args[2]), c.detail, c.tintR, frame});
  }
  return out;
}
inline std::vector<Picture> LoggedPictures() {
  std::vector<Picture> out;
  int frame = 0;
  for (const headless::KitCall& c : headless::CallLog()) {
    if (c.op == "ClearDrawTarget") ++frame;
    if (c.op == "DrawImage")
      out.push_back({int(c.args[0]), int(c.args[1]), int(c.args[2]), int(c.args[3]), frame});
  }
  return out;
}
// The texts of one frame.
inline std::vector<Text> TextsOfFrame(const std::vector<Text>& all, int frame) {
  std::vector<Text> out;
  for (const Text& t : all)
    if (t.frame == frame) out.push_back(t);
  return out;
}
// The text drawn at (x, y), "" when none.
inline std::string TextAt(const std::vector<Text>& texts, int x, int y) {
  for (const Text& t : texts)
    if (t.x == x && t.y == y) return t.text;
  return "";
}
inline const Text* FindText(const std::vector<Text>& texts, const std::string& text) {
  for (const Text& t : texts)
    if (t.text == text) return &t;
  return nullptr;
}

}  // namespace results_test

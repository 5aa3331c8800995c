// hand_tool_test.cpp -- raimei-hand's line handling: variables by name, the
// hand notation, per-seat values, the result line, the settlement of a line
// with a payer, and an error line for every bad input after which the tool
// goes on.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "case_names.h"
#include "tools/hand_lines.h"

namespace {

using nlohmann::json;

json Answer(const std::string& line, std::string* err = nullptr) {
  std::ostringstream e;
  const std::string out = AnswerLine(line, 7, e);
  if (err != nullptr) *err = e.str();
  EXPECT_EQ(out.find('\n'), std::string::npos) << "one output line";
  return json::parse(out);
}

TEST(HandTool, EvaluatesAHandByName) {
  const json r = Answer(R"({"seat":1,"tile":"4m","g_hand":"23678m456p99p345s","g_riichi":1,)"
                        R"("g_doraIndicator":"8p"})");
  EXPECT_EQ(r["return"], 1);
  EXPECT_EQ(r["g_han"], 4);
  EXPECT_EQ(r["g_fu"], 30);
  EXPECT_EQ(r["g_doraCount"], 2);
  EXPECT_EQ(r["g_dealerShare"], 3840);
  EXPECT_EQ(r["g_nonDealerShare"], 1920);
  EXPECT_EQ(r["g_chomboFlag"], 0);
  EXPECT_EQ(r["g_yakumanFlag"], 0);
  EXPECT_TRUE(r["limit"].is_null());
  EXPECT_EQ(r["yaku"], json({"Riichi", "Pinfu"}));
  EXPECT_FALSE(r.contains("g_pendingPoints"));
}

TEST(HandTool, CodesArraysAndPerSeatValues) {
  // Tile codes as ints, a meld code, winds given for every seat, a limit.
  const json r = Answer(R"({"seat":2,"tile":41,"g_hand":[12,13,14,25,26,27,36,37,38,41],)"
                        R"("g_melds":[5249],"g_callCount":1,"g_seatWind":[1,2,3,0],"g_tsumoFlag":1,)"
                        R"("g_ruleKuitan":true})");
  EXPECT_EQ(r["return"], 1);
  EXPECT_EQ(r["yaku"], json({"Hatsu"}));
  EXPECT_EQ(r["g_fu"], 30);  // 20, tanki 2, dragon pair 2, pon 4, tsumo 2
  // Each line starts again from the reset state: the melds are gone.
  const json again = Answer(R"({"seat":2,"tile":41,"g_hand":[12,13,14,25,26,27,36,37,38,41]})");
  EXPECT_EQ(again["return"], 0);
}

TEST(HandTool, YakumanLimitByName) {
  const json r = Answer(R"({"seat":3,"tile":"1m","g_hand":"19m19p19s1234567z"})");
  EXPECT_EQ(r["limit"], "Yakuman");
  EXPECT_EQ(r["yaku"], json({"Kokushi"}));
  EXPECT_EQ(r["g_yakumanFlag"], 1);
  EXPECT_EQ(r["g_han"], 13);
}

TEST(HandTool, PlayerFalseWin) {
  const json r = Answer(R"({"seat":0,"tile":"3m","g_hand":"24678m456p99p345s"})");
  EXPECT_EQ(r["return"], 1);
  EXPECT_EQ(r["g_chomboFlag"], 1);
  EXPECT_EQ(r["g_dealerShare"], -4000);
  EXPECT_EQ(r["g_nonDealerShare"], -2000);
}

TEST(HandTool, PayerLineSettles) {
  // Non-dealer ron of 2 han 30 fu with 2 honba and two sticks on the table.
  json r = Answer(R"({"seat":1,"tile":"4m","g_hand":"23678m456p99p345s","g_riichi":[0,1,0,1],)"
                  R"("g_riichiPot":2000,"g_honba":2,"payer":3})");
  EXPECT_EQ(r["g_dealerShare"], 960);
  EXPECT_EQ(r["g_pendingPoints"], json({0, 4600, 0, -2600}));
  EXPECT_EQ(r["g_riichiPot"], 0);
  EXPECT_EQ(r["g_dealerOutcome"], 2);
  EXPECT_EQ(r["g_liableSeat"], json({-1, -1, -1, -1}));
  EXPECT_EQ(r["settled"]["g_dealerShare"], 2600);
  // A self-draw charged to the seat that fed the open kan.
  r = Answer(R"({"seat":3,"tile":"9s","g_hand":"234m567p678s9s","g_melds":[2049],"g_callCount":1,)"
             R"("g_liableSeat":1,"g_tsumoFlag":1,"g_honba":2,"payer":0})");
  EXPECT_EQ(r["g_pendingPoints"], json({0, -1600, 0, 1600}));
  EXPECT_EQ(r["settled"]["g_tsumoFlag"], 0);
  EXPECT_EQ(r["g_liableSeat"], json({-1, -1, -1, -1}));
  // The player's false win as the dealer: a reversed mangan.
  r = Answer(R"({"seat":0,"tile":"3m","g_hand":"24678m456p99p345s","g_seatWind":0,"payer":2})");
  EXPECT_EQ(r["g_pendingPoints"], json({-12000, 4000, 4000, 4000}));
  EXPECT_EQ(r["g_dealerOutcome"], 0);
  // A computer seat's invalid win is not settled.
  r = Answer(R"({"seat":1,"tile":"3m","g_hand":"24678m456p99p345s","g_riichiPot":1000,"payer":2})");
  EXPECT_TRUE(r["settled"].is_null());
  EXPECT_EQ(r["g_riichiPot"], 1000);
  EXPECT_EQ(r["g_pendingPoints"], json({0, 0, 0, 0}));
}

TEST(HandTool, RowsForEverySeat) {
  // Four rows, each an array; strings inside a row may hold several tiles.
  json r = Answer(R"({"seat":2,"tile":"4m","g_hand":[[11],[],["23678m","456p"],["99p"]]})");
  EXPECT_EQ(r["return"], 0);  // seat 2 holds 11 tiles only
  r = Answer(R"({"seat":2,"tile":"4m","g_hand":[[11],[],["23678m","456p","99p345s"],[]]})");
  EXPECT_EQ(r["yaku"], json({"Pinfu"}));
  // A flat array of single tiles is the evaluated seat's row, even of four.
  r = Answer(R"({"seat":1,"tile":"1z","g_hand":["1z","1z","1z","1z"],"g_doraIndicator":"4z"})");
  EXPECT_EQ(r["g_doraCount"], 5);
}

TEST(HandTool, OneSeatWindGivesTheOthersTheirs) {
  // Seat 0 as West: seat 2 is the dealer and pays the dealer's share.
  const json r = Answer(R"({"seat":0,"tile":"4m","g_hand":"23678m456p99p345s","g_seatWind":2,)"
                        R"("g_tsumoFlag":1,"payer":0})");
  EXPECT_EQ(r["g_pendingPoints"], json({1500, -400, -700, -400}));
}

struct BadLine {
  const char* line;
  const char* error;  // a part of the message
};

const BadLine kBadLines[] = {
    {"not json", "malformed JSON"},
    {"", "malformed JSON"},
    {R"({"seat":1,"tile":14)", "malformed JSON"},
    {"[1,2]", "must be a JSON object"},
    {R"({"tile":14})", "missing \"seat\""},
    {R"({"seat":1})", "missing \"tile\""},
    {R"({"seat":4,"tile":14})", "seat 0-3"},
    {R"({"seat":1,"tile":14,"payer":-1})", "\"payer\" must be a seat 0-3"},
    {R"({"seat":1,"tile":14,"g_foo":1})", "unknown variable \"g_foo\""},
    {R"({"seat":1,"tile":14,"g_dealerShare":1})", "unknown variable \"g_dealerShare\""},
    {R"({"seat":1,"tile":"4x"})", "bad tile notation"},
    {R"({"seat":1,"tile":"45m"})", "expected one tile"},
    {R"({"seat":1,"tile":14,"g_hand":"123456789m123456p"})", "at most 14"},
    {R"({"seat":1,"tile":14,"g_hand":"8z"})", "honour digit"},
    {R"({"seat":1,"tile":14,"g_riichi":1.5})", "expected an integer"},
    {R"({"seat":1,"tile":14,"g_riichi":[1,0]})", "array of 4"},
    {R"({"seat":1,"tile":14,"g_honba":99999999999})", "outside"},
    {R"({"seat":1,"tile":14,"g_saveSlot":3})", "outside 0 to 2"},
    {R"({"seat":1,"tile":14,"g_testTile":100})", "outside 0 to 99"},
    {R"({"seat":1,"tile":14,"g_kanDoraIndicator":5})", "expected an array"},
    {R"({"seat":1,"tile":14,"g_storyProgress":[1,2,3,4]})", "at most 3"},
};

void PrintTo(const BadLine& c, std::ostream* os) {
  *os << (*c.line != '\0' ? c.line : "(empty line)") << " -> " << c.error;
}

class HandToolErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(HandToolErrors, OneErrorLine) {
  std::string err;
  const json r = Answer(GetParam().line, &err);
  ASSERT_TRUE(r.is_object());
  ASSERT_EQ(r.size(), 1u);
  ASSERT_TRUE(r["error"].is_string());
  EXPECT_NE(r["error"].get<std::string>().find(GetParam().error), std::string::npos)
      << r["error"];
  EXPECT_NE(err.find("raimei-hand: line 7: "), std::string::npos) << err;
  // And the next line is answered as usual.
  EXPECT_EQ(Answer(R"({"seat":1,"tile":"4m","g_hand":"23678m456p99p345s"})")["g_han"], 1);
}

// Named by the expected error, the row's index added where errors repeat.
INSTANTIATE_TEST_SUITE_P(Lines, HandToolErrors, ::testing::ValuesIn(kBadLines),
                         [](const ::testing::TestParamInfo<BadLine>& info) {
                           return case_names::UniqueIn(kBadLines, info.index, [](const BadLine& c) {
                             return case_names::NameOf(c.error);
                           });
                         });

TEST(HandTool, BytesThatAreNotUtf8StillGiveAnErrorLine) {
  std::string err;
  const json r = Answer("{\"seat\":1,\"tile\":14,\"g_\xff\":1}", &err);
  EXPECT_TRUE(r.contains("error"));
}

}  // namespace

// invariants_test.cpp -- what holds for every frame: a tinted board is the
// plain one scaled by the tint, and the board writes no state but the points.
#include <cstring>
#include <vector>

#include "board/board.h"
#include "board_states.h"
#include "frame/assets.h"
#include "frame/game_state.h"
#include "frame/mouse.h"
#include "frame/system.h"
#include "rules/hand_result.h"
#include "platform/headless.h"
#include "platform/kit.h"
#include "probe_board.h"

namespace board_test {
namespace {

// Every variable the board may read, except the two the transfer moves.
#define BOARD_READ_STATE(X) \
  X(g_clearState) \
  X(g_seVolume) \
  X(g_bgmVolume) \
  X(g_textWait) \
  X(g_storyProgress) \
  X(g_totalPointsNormal) \
  X(g_totalPointsAbility) \
  X(g_ruleKuitan) \
  X(g_ruleManeman) \
  X(g_ruleRenkou) \
  X(g_ruleDaiminkanPao) \
  X(g_ruleUraDora) \
  X(g_ruleKanDora) \
  X(g_ruleKanUraDora) \
  X(g_ruleDoubleRon) \
  X(g_ruleKuikae) \
  X(g_ruleChanceYaku) \
  X(g_ruleTwoHanMinimum) \
  X(g_timeLimit) \
  X(g_scene) \
  X(g_saveSlot) \
  X(g_abilityMode) \
  X(g_battleMusic) \
  X(g_seatCharacter) \
  X(g_bgmHandle) \
  X(g_seatWind) \
  X(g_startWind) \
  X(g_seatAbility) \
  X(g_seatCallLevel) \
  X(g_seatRiichiLevel) \
  X(g_seatName) \
  X(g_hand) \
  X(g_melds) \
  X(g_river) \
  X(g_riverCount) \
  X(g_riichiTileIndex) \
  X(g_claimedFromRiver) \
  X(g_missedTiles) \
  X(g_riichi) \
  X(g_riichiDeclared) \
  X(g_ippatsu) \
  X(g_doubleRiichi) \
  X(g_callCount) \
  X(g_liableSeat) \
  X(g_manemanTaken) \
  X(g_claimOption) \
  X(g_wall) \
  X(g_wallRemaining) \
  X(g_turn) \
  X(g_handNumber) \
  X(g_honba) \
  X(g_dealerStreak) \
  X(g_dealerOutcome) \
  X(g_riichiPot) \
  X(g_doraIndicator) \
  X(g_uraIndicator) \
  X(g_kanDoraIndicator) \
  X(g_kanUraIndicator) \
  X(g_kanCount) \
  X(g_kanPending) \
  X(g_dice) \
  X(g_endGamePrompt) \
  X(g_playerAfterCall) \
  X(g_computerAfterCall) \
  X(g_playerCalledThisTurn) \
  X(g_kuikaeTile) \
  X(g_computerKanBan) \
  X(g_nineTerminalsOffer) \
  X(g_openHandsMask) \
  X(g_uiState) \
  X(g_responseFrames) \
  X(g_dealInMark) \
  X(g_discardKeepValue) \
  X(g_testTile) \
  X(g_tsumoFlag) \
  X(g_rinshanFlag) \
  X(g_kanRobWindow) \
  X(g_probeMode) \
  X(g_riichiLegality) \
  X(g_furitenRon) \
  X(g_seConfirm) \
  X(g_seCursor) \
  X(g_seDamage) \
  X(g_seCancel) \
  X(g_seDiscard) \
  X(g_seRiichi) \
  X(g_seCall) \
  X(g_seCancelCutIn) \
  X(g_seCutIn) \
  X(g_seChombo) \
  X(g_voicePayerReaction) \
  X(g_digitImage) \
  X(g_messageWindowImage) \
  X(g_bubbleTailImage) \
  X(g_sceneBackground) \
  X(g_slotMenuBackground) \
  X(g_tableImage) \
  X(g_namePlateFrameImage) \
  X(g_menuBackground) \
  X(g_firstDealerMarker) \
  X(g_hundredStickImage) \
  X(g_riichiStickImage) \
  X(g_potStickImage) \
  X(g_tileImage) \
  X(g_tileImageSideways) \
  X(g_tileBack) \
  X(g_tileBackSideways) \
  X(g_buttonImage) \
  X(g_buttonImageOff) \
  X(g_nineTerminalsImage) \
  X(g_bottomFrameImage) \
  X(g_resultPanelImage) \
  X(g_winBannerImage) \
  X(g_tenpaiImage) \
  X(g_notenImage) \
  X(g_diceImage) \
  X(g_diceRollImage) \
  X(g_dealInMarkImage) \
  X(g_skillImage) \
  X(g_seatFace) \
  X(g_voiceRiichi) \
  X(g_voiceKan) \
  X(g_voicePon) \
  X(g_voiceChi) \
  X(g_voiceRon) \
  X(g_voiceTsumo) \
  X(g_voiceAbility) \
  X(g_voiceCancel) \
  X(g_seatNameImage) \
  X(g_mouseX) \
  X(g_mouseY) \
  X(g_mouseButtons) \
  X(g_mouseButtonsPrev) \
  X(g_colorWhite) \
  X(g_colorBlack) \
  X(g_colorOrange) \
  X(g_colorGreen) \
  X(g_colorLightGreen) \
  X(g_colorRed) \
  X(g_colorViolet) \
  X(g_colorYellow) \
  X(g_fontLarge) \
  X(g_yakuFlags) \
  X(g_limitFlags) \
  X(g_han) \
  X(g_fu) \
  X(g_doraCount) \
  X(g_yakumanFlag) \
  X(g_dealerShare) \
  X(g_nonDealerShare) \
  X(g_chomboFlag) \
  X(g_evalSets) \
  X(g_evalPair) \

// Copies the raw bytes of each listed variable, in list order, into one vector, so two snapshots
// are equal only if no listed byte changed. A variable absent from the list is not watched, so new
// state the board reads has to be added there.
std::vector<unsigned char> SnapshotReadState() {
  std::vector<unsigned char> bytes;
  auto add = [&bytes](const void* p, std::size_t n) {
    const unsigned char* b = static_cast<const unsigned char*>(p);
    bytes.insert(bytes.end(), b, b + n);
  };
// The list applies X to each name, giving add(&g_hand, sizeof(g_hand)) and so on. The size is that
// of the variable itself, so an array is copied whole.
#define X(name) add(&name, sizeof(name));
  BOARD_READ_STATE(X)
#undef X
  return bytes;
}

using InvariantTest = BoardTest;

// The points and pending points are left out of the snapshot because drawing moves amounts from
// one to the other. What must hold instead is their sum for each seat: 24300 points with -3000
// pending makes 21300 before, during and after the transfer.
TEST_F(InvariantTest, DrawingWritesNothingButPointsAndPending) {
  for (auto state : {board_states::BusyMidHand, board_states::SeatingDraw, board_states::WinBeingPaid}) {
    state();
    g_mouseX = 250;
    g_mouseY = 510;
    // Taken after the pointer is placed, since the mouse position is part of the snapshot and
    // setting it later would count as a change.
    std::vector<unsigned char> before = SnapshotReadState();
    int entitled[4];
    for (int s = 0; s < kSeatCount; ++s) entitled[s] = g_points[s] + g_pendingPoints[s];
    // Several frames in a row, so that a write made only from the second draw on is caught as
    // well.
    for (int frame = 0; frame < 3; ++frame) DrawBoard();
    // Compared inside EXPECT_TRUE, so a failure tells that some listed byte changed but neither
    // prints the bytes nor names the variable.
    EXPECT_TRUE(SnapshotReadState() == before);
    for (int s = 0; s < kSeatCount; ++s) EXPECT_EQ(g_points[s] + g_pendingPoints[s], entitled[s]);
  }
}

// Text is anti-aliased: its edge pixels may round differently under a tint.
bool InText(int x, int y) {
  // Both boxes are half open and leave a margin: the counters are drawn from x 330, y 235, the box
  // starts at 325, 230. If a text moves, its box must follow, or its edge pixels are held to an
  // exact match.
  const bool counters = y >= 230 && y < 256 && x >= 325 && x < 560;
  const bool timer = y >= 515 && y < 541 && x >= 595 && x < 760;
  return counters || timer;
}

// Draws each state once plain and once tinted, then checks each colour channel of each pixel. The
// yellow tint, with blue at 0, would show channels being mixed up, which the grey ones cannot.
TEST_F(InvariantTest, TintedBoardIsThePlainOneScaled) {
  struct Tint { int r, g, b; };
  for (auto state : {board_states::BusyMidHand, board_states::WinBeingPaid}) {
    for (Tint t : {Tint{100, 100, 100}, Tint{130, 130, 130}, Tint{255, 255, 0}, Tint{0, 0, 0}}) {
      SCOPED_TRACE(testing::Message() << "tint " << t.r << "," << t.g << "," << t.b);
      state();
      Frame plain = DrawFrame();
      // The state is set again because the plain draw may already have moved points; without this
      // the two frames could show different scores.
      state();
      ClearDrawTarget();
      SetDrawTint(t.r, t.g, t.b);
      DrawBoard();
      // The tint stays in force until it is set again, so it goes back to full before the next
      // pass draws its plain frame.
      SetDrawTint(255, 255, 255);
      Frame tinted = CurrentFrame();
      int bad = 0;
      for (int y = 0; y < headless::kHeight; ++y) {
        for (int x = 0; x < headless::kWidth; ++x) {
          const std::uint32_t p = plain[static_cast<std::size_t>(y) * headless::kWidth + x];
          const std::uint32_t q = tinted[static_cast<std::size_t>(y) * headless::kWidth + x];
          const int tol = InText(x, y) ? 2 : 0;
          const int shifts[3] = {16, 8, 0};
          const int tints[3] = {t.r, t.g, t.b};
          for (int k = 0; k < 3; ++k) {
            // Integer division rounds down: a channel of 200 under tint 130 is 26000 / 255, so 101
            // is wanted. Outside the texts the drawn value must match this exactly.
            const int want = static_cast<int>((p >> shifts[k]) & 0xff) * tints[k] / 255;
            const int got = static_cast<int>((q >> shifts[k]) & 0xff);
            if (want - got > tol || got - want > tol) {
              // Each bad channel is counted but only the first five are reported, which keeps a
              // wholly wrong frame from flooding the log; the check on the count still fails.
              if (++bad <= 5) ADD_FAILURE() << "at (" << x << ", " << y << ") channel " << k << ": " << got << " not " << want;
            }
          }
        }
      }
      EXPECT_EQ(bad, 0);
    }
  }
}

// No handle is tested before a draw: pictures whose load failed (-1) or that
// were never loaded (0) draw nothing, and the rest of the frame (the texts)
// is drawn as usual.
TEST_F(InvariantTest, FailedLoadsLeaveOnlyTheTexts) {
  for (int handle : {-1, 0}) {
    SCOPED_TRACE(handle);
    board_states::BusyMidHand();
    // Comes after the state is set, so that no loaded picture is left for the draw. The pass for 0
    // relies on this reset alone, and it also clears the -1 values left by the pass before.
    ResetAssetHandlesForTest();
    if (handle == -1) {
      // A handle the board draws but that is not set here stays at its reset value, so its failed
      // load would go untested.
      g_tableImage = g_potStickImage = g_riichiStickImage = g_namePlateFrameImage = -1;
      g_tileBack = g_tileBackSideways = g_nineTerminalsImage = g_dealInMarkImage = -1;
      for (int& h : g_tileImage) h = -1;
      for (int& h : g_tileImageSideways) h = -1;
      for (int& h : g_digitImage) h = -1;
      for (int& h : g_buttonImage) h = -1;
      for (int& h : g_buttonImageOff) h = -1;
      for (int& h : g_bottomFrameImage) h = -1;
      for (int& h : g_firstDealerMarker) h = -1;
      for (int& h : g_seatNameImage) h = -1;
      for (auto& faces : g_seatFace) {
        for (int& h : faces) h = -1;
      }
    }
    Frame f = DrawFrame();
    int lit = 0, stray = 0;
    for (int y = 0; y < headless::kHeight; ++y) {
      for (int x = 0; x < headless::kWidth; ++x) {
        // With no pictures the background stays black, so a pixel with any colour was drawn by
        // something. The mask drops the top byte, which is not part of the colour.
        if ((f[static_cast<std::size_t>(y) * headless::kWidth + x] & 0xffffff) == 0) continue;
        ++(InText(x, y) ? lit : stray);
      }
    }
    EXPECT_EQ(stray, 0);
    // Guards against an empty pass: a frame left entirely black would also have no stray pixels.
    EXPECT_GT(lit, 100) << "the counters and the timer are still drawn";
  }
}

}  // namespace
}  // namespace board_test

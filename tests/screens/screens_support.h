// screens_support.h -- what the screen tests share: a fresh state, a working
// folder per test (with or without the build's stand-in pictures), scripted
// mouse events, and queries of the kit's call log by operation and path.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/assets.h"
#include "frame/game_state.h"
#include "frame/mouse.h"
#include "frame/save_file.h"
#include "frame/system.h"
#include "platform/headless.h"
#include "platform/kit.h"
#include "test_files.h"

namespace screens_test {

using test_files::BuildFolder;
using test_files::ReadFileBytes;
using test_files::WriteFileBytes;

inline bool HaveStandInImages() {
  return std::filesystem::exists(BuildFolder() / "image" / ".raimei-stand-in");
}

// A new empty folder under the tests' output folder, worked in until the
// object goes out of scope and then left for a look; with `images` its
// "image" is the build's stand-in folder. "save.bin" is written there.
class WorkFolder : public test_files::WorkFolder {
 public:
  WorkFolder(const std::string& name, bool images)
      : test_files::WorkFolder("screens/" + name, {.images = images, .keep = true}) {}
};

// The state of a process that has just started, with the settings of a
// missing "save.bin", the colours made, the default font at 20 (as the main
// menu leaves it), every kit call logged and a safety close at frame 20000.
inline void FreshState() {
  headless::Reset();
  ResetGameStateForTest();
  ResetAssetHandlesForTest();
  SetSaveDefaults();
  MakeColorTable();
  SetDefaultFontSize(20);
  g_mouseX = g_mouseY = 0;
  g_mouseButtons = g_mouseButtonsPrev = 0;
  headless::SetFrameHook({});
  headless::SetAutoCloseFrame(20000);
  headless::SetCallLogging(true, true);
}

// The running test's name.
inline std::string TestName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

// Works in a new WorkFolder `name` with a fresh state. The folder `folder`
// held before is left first, so that the new one leads back to where the test
// started.
inline void EnterTestFolder(std::unique_ptr<WorkFolder>& folder, const std::string& name, bool images) {
  folder.reset();
  folder = std::make_unique<WorkFolder>(name, images);
  FreshState();
}

// ---- Mouse script ----------------------------------------------------------------
// Events take effect once `frame` frames have been presented.
inline void MoveAt(int frame, int x, int y, int buttons = 0) { headless::QueueMouse(frame, x, y, buttons); }
// Pressed at `frame`, released two frames later.
inline void ClickAt(int frame, int x, int y, int button = 1) {
  headless::QueueMouse(frame, x, y, button);
  headless::QueueMouse(frame + 2, x, y, 0);
}

// ---- Call log ------------------------------------------------------------------------
// A logged call with the number of frames presented before it.
struct Call {
  headless::KitCall call;
  int frame;
  const std::string& op() const { return call.op; }
  double arg(size_t i) const { return i < call.args.size() ? call.args[i] : -12345; }
};

inline std::vector<Call> LoggedCalls() {
  std::vector<Call> out;
  int frame = 0;
  for (const headless::KitCall& c : headless::CallLog()) {
    out.push_back({c, frame});
    if (c.op == "PresentBackBuffer") ++frame;
  }
  return out;
}

// The calls of operation `op` (and, when given, whose path or text contains `detail`).
inline std::vector<Call> CallsOf(const std::string& op, const std::string& detail = "") {
  std::vector<Call> out;
  for (const Call& c : LoggedCalls())
    if (c.op() == op && (detail.empty() || c.call.detail.find(detail) != std::string::npos))
      out.push_back(c);
  return out;
}

// Those of `calls` made before the frame `frame` was presented (frame 1 is the first).
inline std::vector<Call> InFrame(const std::vector<Call>& calls, int frame) {
  std::vector<Call> out;
  for (const Call& c : calls)
    if (c.frame == frame - 1) out.push_back(c);
  return out;
}

// ---- Files -------------------------------------------------------------------------------
// The 32-bit little-endian field at byte `offset`.
inline int FieldAt(const std::string& bytes, size_t offset) {
  if (offset + 4 > bytes.size()) return -12345;
  unsigned v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[offset + i]);
  return static_cast<int>(v);
}

// The screenshots of a test group go to <tests' output>/screens/shots.
inline std::string ShotPath(const std::string& name) {
  const std::filesystem::path dir = std::filesystem::path(RAIMEI_TEST_OUTPUT) / "screens" / "shots";
  std::filesystem::create_directories(dir);
  return (dir / name).string();
}

// ---- The match double and the story -----------------------------------------------
// RunMatch is a test double in this test program (screens_support.cpp): it
// returns what g_matchDouble returns (unset: 0, the player finished first).
extern std::function<int()> g_matchDouble;

// The story's scene back to nothing: the portrait slots empty, no card, no marker.
void ResetStoryScene();

// The paths of the log's LoadSoundFile and PlaySoundFromFile calls in order,
// as "music:<path>" and "clip:<path>".
std::vector<std::string> SoundTrail();

}  // namespace screens_test

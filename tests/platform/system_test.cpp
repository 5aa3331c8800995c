// The frame operations and the headless controls: the message pump, scripted
// mouse and close, the virtual clock, screenshots, the call log and injected
// start-up failures.
#include "tests/platform/kit_fixture.h"

namespace {

using kit_test::KitTest;
using kit_test::Picture;
using kit_test::Px;

class SystemTest : public KitTest {};

TEST_F(SystemTest, StartupSequenceRunsHeadless) {
  EXPECT_EQ(ChangeWindowMode(1), 0);
  EXPECT_NE(SetScreenMode(800, 600, 16, 60), -1);
  // An unsupported size is not an error to the caller; the result merely has to differ from -1.
  EXPECT_NE(SetScreenMode(640, 480, 16, 60), -1);  // falls back to 800 x 600
  EXPECT_EQ(SetWindowTitle("雷鳴の卓"), 0);
  EXPECT_EQ(SetLogFileOutput(0), 0);
  EXPECT_EQ(StartupLibrary(), 0);
  EXPECT_EQ(SetDrawTarget(-2), 0);
  EXPECT_EQ(SetUseArchiveFiles(1), 0);
  EXPECT_EQ(SetArchiveExtension("dat"), 0);
  EXPECT_EQ(SetWindowIconResource(101), 0);
  EXPECT_EQ(SetRunWhileInactive(0), 0);
  EXPECT_EQ(ProcessMessage(), 0);  // inactive pausing is for the window only
  EXPECT_EQ(ShutdownLibrary(), 0);
  EXPECT_EQ(ShutdownLibrary(), 0);  // harmless twice
}

TEST_F(SystemTest, InjectedFailuresLastUntilReset) {
  headless::FailOperation("ChangeWindowMode");
  headless::FailOperation("StartupLibrary");
  EXPECT_EQ(ChangeWindowMode(1), -1);
  EXPECT_EQ(StartupLibrary(), -1);
  // The repeated call shows that an injected failure is not used up by its first hit. The screen
  // mode call after it shows that operations not named are unaffected.
  EXPECT_EQ(StartupLibrary(), -1);
  EXPECT_NE(SetScreenMode(800, 600, 16, 60), -1);
  headless::Reset();
  EXPECT_EQ(ChangeWindowMode(1), 0);
  EXPECT_EQ(StartupLibrary(), 0);
}

TEST_F(SystemTest, ProcessMessageStaysMinusOneOnceClosed) {
  EXPECT_EQ(ProcessMessage(), 0);
  // The delay counts presented frames: the window is still open after the first PresentBackBuffer
  // and closed after the second.
  headless::QueueClose(2);
  PresentBackBuffer();
  EXPECT_EQ(ProcessMessage(), 0);
  EXPECT_FALSE(headless::IsWindowClosed());
  PresentBackBuffer();
  EXPECT_TRUE(headless::IsWindowClosed());
  for (int i = 0; i < 5; ++i) EXPECT_EQ(ProcessMessage(), -1);
  PresentBackBuffer();
  EXPECT_EQ(ProcessMessage(), -1);
  // Waiting reports the closed window too, so a loop that waits without pumping messages can also
  // notice it.
  EXPECT_EQ(WaitMilliseconds(100), -1);
  // Reset opens the window again.
  headless::Reset();
  EXPECT_EQ(ProcessMessage(), 0);
  // Unlike QueueClose, this takes effect without a present.
  headless::CloseWindow();
  EXPECT_EQ(ProcessMessage(), -1);
}

TEST_F(SystemTest, MouseScriptFollowsPresentedFrames) {
  headless::QueueMouse(0, 5, 6, 0);  // frame 0: applies at once
  int x = -1, y = -1;
  GetMousePosition(&x, &y);
  EXPECT_EQ(x, 5);
  EXPECT_EQ(y, 6);
  headless::QueueMouse(2, 400, 300, 1);
  headless::QueueMouse(3, 410, 310, 0);
  // Both entries for frame 3 fall due at the same present and apply in queue order, so (410, 310)
  // is replaced by (-20, 900) with button value 2.
  headless::QueueMouse(3, -20, 900, 2);  // later in the queue wins; off-screen is fine
  PresentBackBuffer();
  EXPECT_EQ(GetMouseButtons(), 0);
  PresentBackBuffer();
  EXPECT_EQ(GetMouseButtons(), 1);
  GetMousePosition(&x, &y);
  EXPECT_EQ(x, 400);
  PresentBackBuffer();
  GetMousePosition(&x, &y);
  EXPECT_EQ(x, -20);
  EXPECT_EQ(y, 900);
  EXPECT_EQ(GetMouseButtons(), 2);
  EXPECT_EQ(headless::FrameCount(), 3);
  // Applies at once, with no present needed, and replaces the state the script left.
  headless::SetMouse(1, 2, 4);
  EXPECT_EQ(GetMouseButtons(), 4);
}

TEST_F(SystemTest, FrameHookAndAutoClose) {
  std::vector<int> seen;
  // The hook receives the number of the frame just presented, starting at 1. It captures seen by
  // reference, so it must not be called after this test's locals are gone.
  headless::SetFrameHook([&](int frame) {
    seen.push_back(frame);
    if (frame == 2) headless::SetMouse(7, 8, 1);
  });
  headless::SetAutoCloseFrame(4);
  int frames = 0;
  // The limit of 100 makes a close that fails to arrive end in a failed count instead of an
  // endless loop.
  while (ProcessMessage() == 0 && frames < 100) {
    PresentBackBuffer();
    ++frames;
  }
  EXPECT_EQ(frames, 4);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(GetMouseButtons(), 1);
  // An empty function removes the hook, so the next present must leave seen at four entries.
  headless::SetFrameHook({});
  PresentBackBuffer();
  EXPECT_EQ(seen.size(), 4u);
}

TEST_F(SystemTest, WaitsAdvanceTheVirtualClock) {
  EXPECT_EQ(headless::ClockMs(), 0);
  EXPECT_EQ(WaitMilliseconds(250), 0);
  WaitMilliseconds(0);
  // A negative wait must not turn the clock back: the total stays at the 250 ms of the first call.
  WaitMilliseconds(-5);
  EXPECT_EQ(headless::ClockMs(), 250);
}

TEST_F(SystemTest, ScreenshotsAreValidPngsOfTheFrame) {
  // Green covers x 0 to 399 and is presented; blue then covers the whole back buffer. Pixel (500,
  // 10) therefore tells the two screenshots apart: black in the presented frame, blue in the back
  // buffer.
  DrawRect(0, 0, 400, 600, 0x00FF00, 1);
  PresentBackBuffer();
  DrawRect(0, 0, 800, 600, 0x0000FF, 1);  // drawn after the present
  ASSERT_TRUE(headless::SaveScreenshot("back.png"));
  ASSERT_TRUE(headless::SaveScreenshot("shown.png", true));
  EXPECT_FALSE(headless::SaveScreenshot("no/such/folder/x.png"));
  // Reading them back through the kit proves they are valid PNGs.
  int back = LoadImageFile("back.png", 0), shown = LoadImageFile("shown.png", 0);
  ASSERT_GT(back, 0);
  ASSERT_GT(shown, 0);
  // Removes the blue left in the back buffer, so the pixels checked next cannot come from the
  // earlier drawing.
  ClearDrawTarget();
  DrawImage(0, 0, shown, 0);
  EXPECT_EQ(Px(10, 10), 0x00FF00u);
  EXPECT_EQ(Px(500, 10), 0u);
  DrawImage(0, 0, back, 0);
  EXPECT_EQ(Px(500, 10), 0x0000FFu);
  EXPECT_EQ(Px(799, 599), 0x0000FFu);
  // The presented frame is kept apart from the back buffer.
  EXPECT_EQ(headless::PresentedFrame()[500], 0u);
}

TEST_F(SystemTest, CallLogRecordsOperationsPathsTintAndBlend) {
  int img = Load(Picture(2, 2, 0x808080), "tile.png");
  headless::SetCallLogging(true);
  DrawImage(1, 2, img, 1);  // draws are not logged unless asked for
  // The handle is invalid, yet the call is still logged. It accounts for the single entry, since
  // the draw before it is left out.
  PlaySoundHandle(-1, 1, 1);
  EXPECT_EQ(headless::CallLog().size(), 1u);
  headless::ClearCallLog();
  headless::SetCallLogging(true, true);
  SetDrawTint(10, 20, 30);
  SetBlendMode(1, 77);
  DrawImage(1, 2, img, 1);
  DrawTextAt(3, 4, "点", 0xFFFFFF, 0);
  const auto& log = headless::CallLog();
  // The two setters take entries 0 and 1, which puts the image draw at 2 and the text at 3. A
  // draw's entry also carries the tint and blend in force at that moment.
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[2].op, "DrawImage");
  EXPECT_EQ(log[2].args, (std::vector<double>{1, 2, double(img), 1}));
  EXPECT_EQ(log[2].detail, "tile.png");
  EXPECT_EQ(log[2].tintG, 20);
  EXPECT_EQ(log[2].blendMode, 1);
  EXPECT_EQ(log[2].blendParam, 77);
  EXPECT_EQ(log[3].op, "DrawTextAt");
  EXPECT_EQ(log[3].detail, "点");  // the Shift-JIS bytes as drawn
  EXPECT_EQ(headless::HandlePath(img), "tile.png");
  int r, g, b, mode, param;
  headless::CurrentTint(&r, &g, &b);
  headless::CurrentBlend(&mode, &param);
  EXPECT_EQ(b, 30);
  EXPECT_EQ(param, 77);
  // Reset empties the log and also turns logging off, which is why the draw after it leaves no
  // entry.
  headless::Reset();
  EXPECT_TRUE(headless::CallLog().empty());
  DrawImage(0, 0, img, 0);
  EXPECT_TRUE(headless::CallLog().empty());
}

}  // namespace

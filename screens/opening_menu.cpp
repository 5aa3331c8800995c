// opening_menu.cpp -- the opening movie, the title screen and the main menu.
#include "frame/assets.h"
#include "frame/game_state.h"
#include "frame/mouse.h"
#include "frame/system.h"
#include "platform/kit.h"
#include "screens/screens.h"
#include "screens/screens_internal.h"

namespace screens {

const char kRightsNotice[] = "雷鳴の卓　(C) 2026";

// The main menu's rows in the order they are tested and drawn. A chosen row
// shows its row image at natural size and its label at the upper right; the
// others are squeezed into their stretched rectangle.
const MainMenuRow kMainMenuRows[4] = {
    {Scene::Story, {30, 70, 360, 120}, "image\\uraselect1.png", 30, 60, {30, 72, 169, 96},
     "image\\ura1s.png"},
    {Scene::FreePlay, {30, 120, 360, 160}, "image\\uraselect2.png", 30, 110, {30, 122, 169, 146},
     "image\\ura2s.png"},
    {Scene::Options, {30, 160, 360, 200}, "image\\uraselect3.png", 30, 160, {30, 172, 169, 196},
     "image\\ura3s.png"},
    {Scene::Quit, {30, 420, 360, 460}, "image\\uraselect4.png", 30, 420, {30, 427, 169, 451},
     "image\\ura4s.png"},
};

double MenuZoomScale(int counter, double previous) {
  return counter < 6 ? counter * 0.1 + 0.6 : previous;
}

double MenuZoomAngle(int counter) { return (10 - counter) * -0.01; }

void DrawMainMenu(const int label[4], const int rowImage[4], int chosenScene, int zoom,
                  double zoomScale) {
  DrawImage(0, 0, g_menuBackground, 1);
  for (int i = 0; i < 4; ++i) {
    const MainMenuRow& row = kMainMenuRows[i];
    if (row.scene == chosenScene) {
      if (zoom == 0) DrawImage(500, 45, label[i], 0);
      else DrawImageRotated(622, 131, zoomScale, MenuZoomAngle(zoom), label[i], 0, 0);
      DrawImage(row.chosenX, row.chosenY, rowImage[i], 0);
    } else {
      DrawImageStretched(row.squeezed.x1, row.squeezed.y1, row.squeezed.x2, row.squeezed.y2,
                         rowImage[i], 0);
    }
  }
}

}  // namespace screens

using namespace screens;

namespace {

// The title loop: the picture, the prompt blinking 50 frames on and 50 off
// from frame 50, the notice. A new press of either button ends it, after the
// frame in which it was seen has been shown.
void RunTitleLoop(int title, int prompt) {
  int frame = 0;
  bool pressed = false;
  while (!pressed && ProcessMessage() == 0) {
    DrawImage(0, 0, title, 0);
    if (IsNewPress(kMouseLeft | kMouseRight)) {
      g_scene = Scene::FreePlay;
      pressed = true;
    }
    ++frame;
    if ((frame / 50) % 2 == 1) DrawImage(250, 480, prompt, 1);
    DrawTextAt(0, 555, kRightsNotice, g_colorWhite, 0);
    EndFrame();
    PollMouse();
  }
}

}  // namespace

void ShowOpening() {
  const int title = LoadImageFile("image\\opening.png", 0);
  const int prompt = LoadImageFile("image\\puresu.png", 0);
  // The five title pictures come and go with the opening; the title screen
  // shows the one picture only.
  static const char* const kTitlePictures[5] = {"image\\qvti1.png", "image\\qvti2.png",
                                                "image\\qvti3.png", "image\\qvti4.png",
                                                "image\\qvti5.png"};
  for (const char* path : kTitlePictures) LoadImageFile(path, 0);

  PlayMovieFile("image\\zanka.avi", 1, 0);
  // Its volume comes with the other effects', when the common assets load.
  g_seConfirm = LoadSoundFile("image\\selects.wav", 3, -1);
  ReplaceMusic("image\\Opening.ogg", g_bgmVolume, 1);  // once, not looped

  // The click that skipped the movie is still held: no press.
  StartPressWait();
  RunTitleLoop(title, prompt);
  if (ProcessMessage() == 0) PlaySoundHandle(g_seConfirm, 1, 1);

  DeleteSound(g_bgmHandle, 0);
  DeleteAllImages(0);
  SetDefaultFontSize(20);
}

int RunMainMenu() {
  if (g_scene == Scene::Quit) return 2;
  SetDefaultFontSize(20);
  double zoomScale = 1.0;
  g_scene = Scene::Story;

  int label[4];
  int rowImage[4];
  for (int i = 0; i < 4; ++i) label[i] = LoadImageFile(kMainMenuRows[i].label, 0);
  for (int i = 0; i < 4; ++i) rowImage[i] = LoadImageFile(kMainMenuRows[i].image, 0);
  ReplaceMusic("image\\select.ogg", g_bgmVolume, 3);  // from its start at every entry

  // The click that led here may still be held.
  g_mouseButtons = kMouseLeft;
  g_mouseButtonsPrev = kMouseLeft;

  // The rows slide in from the left, 9 pixels a frame.
  for (int offset = -300; offset < 0; offset += 9) {
    if (ProcessMessage() != 0) break;
    DrawImage(0, 0, g_menuBackground, 1);
    for (int i = 0; i < 4; ++i) {
      const Rect& s = kMainMenuRows[i].squeezed;
      DrawImageStretched(offset + s.x1, s.y1, offset + s.x2, s.y2, rowImage[i], 1);
    }
    EndFrame();
  }

  int zoom = 1;  // 1-9: the chosen label turns and grows in; 0: it rests
  while (ProcessMessage() == 0 && !IsNewPress(kMouseLeft)) {
    for (const MainMenuRow& row : kMainMenuRows) {
      // Resting on the chosen row does not restart its zoom.
      if (g_scene != row.scene && IsMouseIn(row.hover)) {
        g_scene = row.scene;
        zoom = 1;
      }
    }
    zoomScale = MenuZoomScale(zoom, zoomScale);
    DrawMainMenu(label, rowImage, g_scene, zoom, zoomScale);
    EndFrame();
    if (zoom >= 1 && ++zoom == 10) zoom = 0;
    PollMouse();
  }

  // The menu music plays on into the next screen; the click makes no sound here.
  for (int i = 0; i < 4; ++i) DeleteImage(rowImage[i], 0);
  for (int i = 0; i < 4; ++i) DeleteImage(label[i], 0);
  return 0;
}

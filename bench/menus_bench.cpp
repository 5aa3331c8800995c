// menus_bench.cpp -- the heaviest frames of the screens before a match: the
// main menu with its label turned and scaled, and the options' main page with
// a value editor's two arrows.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "frame/assets.h"
#include "frame/game_state.h"
#include "frame/system.h"
#include "platform/headless.h"
#include "platform/kit.h"
#include "screens/screens_internal.h"

namespace {

// The menu pictures of the stand-in "image" folder, as the screens load them.
bool EnterImageFolder(benchmark::State& state) {
  headless::Reset();
  if (!EnterAssetFolder(state, "image/ura1s.png")) return false;
  MakeColorTable();
  SetDefaultFontType(3);
  SetDefaultFontSize(20);
  g_menuBackground = LoadImageFile("image\\imageselectmode.png", 0);
  return true;
}

// A menu frame in the label's first zoom frame: the largest turn, scale 0.7;
// the argument picks the counter (1 the first turned frame, 5 the largest scale).
void BM_MainMenuTurnedLabel(benchmark::State& state) {
  if (!EnterImageFolder(state)) return;
  int label[4], rowImage[4];
  for (int i = 0; i < 4; ++i) label[i] = LoadImageFile(screens::kMainMenuRows[i].label, 0);
  for (int i = 0; i < 4; ++i) rowImage[i] = LoadImageFile(screens::kMainMenuRows[i].image, 0);
  const int zoom = static_cast<int>(state.range(0));
  const double scale = screens::MenuZoomScale(zoom, 1.0);
  for (auto _ : state) {
    screens::DrawMainMenu(label, rowImage, Scene::FreePlay, zoom, scale);
    ClearDrawTarget();
  }
  benchmark::DoNotOptimize(headless::Pixel(622, 131));
  headless::Reset();
}
BENCHMARK(BM_MainMenuTurnedLabel)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);

// The music volume's editor: white, the menu background, the page, three
// values and both arrows.
void BM_OptionsEditorPage(benchmark::State& state) {
  if (!EnterImageFolder(state)) return;
  const int page = LoadImageFile("image\\optiongamen.png", 0);
  const int arrow = LoadImageFile("image\\yajirusi4.png", 0);
  g_bgmVolume = 128;
  for (auto _ : state) {
    screens::DrawValueEditor(screens::kOptionsRows[screens::OptionsRow::MusicVolume].editor, page, arrow);
    ClearDrawTarget();
  }
  benchmark::DoNotOptimize(headless::Pixel(330, 120));
  headless::Reset();
}
BENCHMARK(BM_OptionsEditorPage)->Unit(benchmark::kMicrosecond);

}  // namespace

// asset_screens.cpp -- the stand-in pictures of the screens between matches:
// the opening, the menus, character select, the options, the story and the
// endings.
#include <string>

#include "tools/asset_writer.h"

namespace assets {

void Screens() {
  // Opening and main menu.
  Scene("opening.png", 800, 600, {40, 20, 90}, {200, 120, 40}, U"雷鳴の卓", 96);
  Caption("puresu.png", 300, 40, U"クリックしてください", 24, kYellow);
  for (int i = 1; i <= 5; ++i)
    Caption(Name("qvti", i, ".png"), 200, 60, Join(U"雷鳴", Num(i)), 28, kYellow);
  // The menu rows are drawn both with and without the colour key, so they and
  // their labels are opaque all over.
  const std::u32string_view kRows[4] = {U"ストーリー", U"フリー対戦", U"オプション", U"終了"};
  for (int i = 1; i <= 4; ++i) {
    const std::u32string_view name = kRows[i - 1];
    Picture(Name("uraselect", i, ".png"), 330, 50, [name](Canvas& c) {
      const Rgb edge{60, 20, 0};
      c.Gradient(0, 0, 330, 50, {250, 200, 80}, {200, 110, 20});
      c.Frame(0, 0, 330, 50, 2, {90, 40, 0});
      c.Text(name, 165, 25, 30, {250, 250, 240}, &edge);
    });
    Picture(Name("ura", i, "s.png"), 244, 172, [name](Canvas& c) {
      const Rgb edge{0, 0, 0};
      c.Gradient(0, 0, 244, 172, {40, 40, 110}, {10, 10, 40});
      c.Frame(0, 0, 244, 172, 4, {250, 200, 80});
      c.Text(name, 122, 86, 36, kYellow, &edge);
    });
  }
  // Save slots, mode select, the menu background and the scene background.
  Scene("whiteni.png", 800, 600, {240, 240, 250}, {180, 190, 220}, U"");
  Scene("imageselectmode.png", 800, 600, {20, 30, 70}, {60, 20, 60}, U"");
  Scene("haikei2.png", 800, 600, {120, 170, 230}, {230, 230, 200}, U"");
  Picture("bg.png", 800, 600, [](Canvas& c) {
    c.Gradient(0, 0, 800, 600, {20, 110, 60}, {10, 80, 40});
    c.Frame(200, 150, 600, 450, 3, {10, 60, 30});
  });

  // Character select.
  Scene("taisenura.png", 800, 600, {30, 40, 80}, {10, 10, 30}, U"");
  for (int k = 1; k <= 12; ++k) {
    // Drawn at their own size in the seat panels, 240 wide from x 0 and 560.
    Portrait(Name("mode", k, ".png"), 240, 292, kRoster[k - 1], 0);
    Picture(Name("m", k, ".png"), 50, 50, [&](Canvas& c) {
      c.Fill(0, 0, 50, 50, kRoster[k - 1].colour);
      DrawFace(c, kRoster[k - 1], 0, 25, 22, 16);
      c.Frame(0, 0, 50, 50, 1, kInk);
    });
  }
  Caption("m17.png", 50, 50, U"？", 36, kWhite, true);
  Caption("m18.png", 50, 50, U"新", 30, kWhite, true);
  const char* kSeatFrames[4] = {"waku.png", "waku2.png", "waku3.png", "waku4.png"};
  const std::u32string_view kSeatLabels[4] = {U"PLAYER", U"COM1", U"COM2", U"COM3"};
  const Rgb kSeatColours[4] = {{230, 60, 60}, {60, 120, 230}, {60, 200, 90}, {230, 200, 40}};
  // The frames lie over the hovered icon, drawn 45 x 45 from the cell's corner.
  for (int i = 0; i < 4; ++i) {
    Picture(kSeatFrames[i], 45, 45, [&](Canvas& c) {
      c.Frame(0, 0, 45, 45, 3, kSeatColours[i]);
      c.Fill(3, 34, 42, 42, kSeatColours[i]);
      c.Text(kSeatLabels[i], 22.5, 38, 8, kWhite, nullptr, true);
    });
  }
  // The music button's place is (480, 0) to (522, 24).
  Caption("henkou.png", 42, 24, U"変更", 14, kWhite, true);

  // Options.
  // The arrow points right. It rests at y 77 + 32n beside the row band
  // 85 + 32n to 116 + 32n, whose middle (and its caption's) lies 23.5 below
  // the arrow's top, so the arrow spans rows 16 to 31 of the picture with its
  // tip between rows 23 and 24.
  Picture("yajirusi4.png", 32, 32, [](Canvas& c) {
    const Rgb ink{120, 60, 0};
    for (int y = 16; y < 32; ++y) {
      const int fromTip = y < 24 ? 23 - y : y - 24;  // 0 at the tip's two rows
      const int reach = 25 - 3 * fromTip;
      for (int x = 2; x <= reach; ++x) c.Set(x, y, x == reach || x == 2 || fromTip == 7 ? ink : kYellow);
    }
  });
  // The option pages lie over the menu background: a heading, and on the main
  // page the row captions, each centred on its row's band and so on the arrow
  // resting beside it (row n at y 85 + 32n, the back row at 405).
  Picture("optiongamen.png", 800, 600, [](Canvas& c) {
    const Rgb edge{0, 0, 0};
    c.Fill(0, 0, 800, 60, {20, 30, 60});
    c.Text(U"オプション", 400, 30, 32, kWhite, &edge);
    const std::u32string_view kRowsText[7] = {U"文字速度",   U"BGM音量", U"効果音量",
                                              U"ルール設定", U"初期設定に戻す", U"データ消去",
                                              U"成績"};
    for (int n = 0; n < 7; ++n)
      c.Text(kRowsText[n], 130, 101 + 32 * n, 20, kWhite, &edge, true);
    c.Text(U"戻る", 130, 421, 20, kWhite, &edge, true);
  });
  Picture("optiongamen2.png", 800, 600, [](Canvas& c) {
    const Rgb edge{0, 0, 0};
    c.Fill(0, 0, 800, 60, {40, 20, 60});
    c.Text(U"ルール設定", 400, 30, 32, kWhite, &edge);
  });

  // Story: portraits, backgrounds, chapter pictures and cards.
  // A portrait stands in its slot with its top-left corner 130 above the
  // message window; the speech bubble's tail lies over it at x 150-190,
  // y 206-246 of the picture whatever the slot, so the name is written on the
  // chest, between the face and the tail.
  constexpr double kStoryNameAt = 0.62;
  const char* kPortraits[] = {"rizo00", "belu00", "belu01", "belu02", "belu03", "dexa00",
                              "dexa01", "fuvo01", "gile00", "gile02", "pima01", "wecu01",
                              "lobi01", "mosu00", "mosu01", "qaro01", "zeti00", "zeti01"};
  for (const char* p : kPortraits) {
    const std::string name(p);
    const Character* ch = ByPrefix(name.substr(0, name.size() - 2));
    Portrait(name + ".png", 300, 270, *ch, name.back() - '0' == 2 ? 2 : name.back() == '3' ? 1 : 0,
             kStoryNameAt);
  }
  const Character vino{"vino", U"ヴィノ", {200, 200, 220}};
  Portrait("vino00.png", 300, 270, vino, 1, kStoryNameAt);
  Scene("bakuhatu.png", 800, 600, {250, 120, 20}, {90, 10, 0}, U"");
  Scene("ryakudatu.png", 800, 600, {90, 80, 70}, {30, 20, 20}, U"");
  Scene("sinbun.png", 800, 600, {230, 225, 210}, {190, 185, 170}, U"");
  Scene("dexaie.png", 800, 600, {200, 170, 130}, {120, 90, 60}, U"");
  Scene("nagare.png", 800, 600, {20, 20, 60}, {80, 20, 80}, U"次回予告", 64);
  // The chapters are named as the save files name them: "第一話" to "第六話",
  // "最終話", and the hidden chapter "オニ".
  const std::u32string_view kChapterNames[8] = {U"第一話", U"第二話", U"第三話", U"第四話",
                                                U"第五話", U"第六話", U"最終話", U"オニ"};
  for (int n = 1; n <= 8; ++n) {
    const std::u32string_view chapter = kChapterNames[n - 1];
    Scene(Name("title", n, ".png"), 800, 500, {40, 40, 90}, {10, 10, 30}, chapter, 72);
    Caption(Name("d", n, "w.png"), 800, 100, chapter, 48, kWhite, true);
  }
  for (int n = 1; n <= 6; ++n)
    Scene(Name("yokoku", n, ".png"), 800, 600, {60, 20, 20}, {10, 0, 0},
          Join(U"予告 ", Num(n)), 48);
  Caption("jikai.png", 800, 100, U"次回", 48, kWhite, true);

  // Game over and endings.
  Scene("gameover1.png", 640, 180, {60, 0, 0}, {10, 0, 0}, U"GAME OVER", 64);
  Caption("gameover2.png", 800, 100, U"ゲームオーバー", 40, {255, 80, 80}, true);
  Scene("ending.png", 800, 600, {250, 200, 150}, {120, 60, 90}, U"エンディング", 48);
  Scene("ending2.png", 800, 600, {40, 0, 40}, {0, 0, 0}, U"エンディング２", 48);
  for (int n = 1; n <= 6; ++n) {
    Scene(Name("end", n, ".png"), 800, 600, {0, 0, 0}, {20, 20, 40},
          Join(U"スタッフ ", Num(n)), 32);
    Scene(Name("tend", n, ".png"), 800, 600, {20, 0, 0}, {40, 0, 20},
          Join(U"スタッフ ", Num(n)), 32);
  }
  Caption("logo.png", 400, 120, U"雷鳴の卓", 64, kYellow);
}

}  // namespace assets

// raimei-make-assets -- writes the stand-in "image" folder: every picture,
// sound and tune the game loads, drawn and synthesized here, so that
// a fresh checkout plays without the real assets.
//
//   raimei-make-assets [--probe] [--example-characters] [--if-absent] <folder>
//
// --probe               every picture of tools/probe_ids.h encodes (id, u, v)
//                       in its pixels, for tests that read screenshots.
// --example-characters  also writes one user character "chara1" next to the
//                       folder (for trying the character files by hand).
// --if-absent           does nothing when <folder> is a real asset folder
//                       (one without the stand-in marker file) or when
//                       "<folder>.dat" exists.
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/asset_draw.h"
#include "tools/asset_writer.h"
#include "tools/asset_movie.h"
#include "tools/asset_sound.h"
#include "tools/probe_ids.h"

using namespace assets;

namespace {

// The file that marks a folder as written by this tool.
constexpr const char* kMarker = ".raimei-stand-in";
// A second mark of the same: the marker is the build step's output, so the
// build's clean removes it; this one stays, and a cleaned stand-in folder is
// still known for this tool's own (and written again, marker included).
constexpr const char* kKeptMarker = ".raimei-stand-in-kept";



// ---- Tiles -----------------------------------------------------------------
// A tile body fills the canvas: a dark outline, the face and a band of the
// tile's side along the bottom. The face area is returned in fx0..fy1.
void TileBody(Canvas& c, Rgb face, int* fx0, int* fy0, int* fx1, int* fy1) {
  const int w = c.width(), h = c.height();
  c.Fill(0, 0, w, h, kTileEdge);
  c.Fill(1, 1, w - 1, h - 1, face);
  c.Fill(1, h - 4, w - 1, h - 1, kTileSide);
  c.Fill(1, h - 5, w - 1, h - 4, {190, 190, 180});
  *fx0 = 1;
  *fy0 = 1;
  *fx1 = w - 1;
  *fy1 = h - 5;
}

const char32_t* kKanjiDigits[10] = {U"〇", U"一", U"二", U"三", U"四",
                                     U"五", U"六", U"七", U"八", U"九"};

struct Spot {
  double x, y;
};

// Places of the circles (and, mostly, of the bamboo sticks) for 1..9, as
// fractions of the face.
std::vector<Spot> Spots(int n) {
  switch (n) {
    case 1: return {{0.5, 0.5}};
    case 2: return {{0.5, 0.27}, {0.5, 0.73}};
    case 3: return {{0.27, 0.2}, {0.5, 0.5}, {0.73, 0.8}};
    case 4: return {{0.28, 0.27}, {0.72, 0.27}, {0.28, 0.73}, {0.72, 0.73}};
    case 5: return {{0.26, 0.2}, {0.74, 0.2}, {0.5, 0.5}, {0.26, 0.8}, {0.74, 0.8}};
    case 6: return {{0.3, 0.18}, {0.7, 0.18}, {0.3, 0.5}, {0.7, 0.5}, {0.3, 0.82}, {0.7, 0.82}};
    case 7:
      return {{0.22, 0.13}, {0.5, 0.25}, {0.78, 0.37}, {0.3, 0.62},
              {0.7, 0.62},  {0.3, 0.87}, {0.7, 0.87}};
    case 8:
      return {{0.3, 0.13}, {0.7, 0.13}, {0.3, 0.38}, {0.7, 0.38},
              {0.3, 0.62}, {0.7, 0.62}, {0.3, 0.87}, {0.7, 0.87}};
    default:
      return {{0.2, 0.18}, {0.5, 0.18}, {0.8, 0.18}, {0.2, 0.5}, {0.5, 0.5},
              {0.8, 0.5},  {0.2, 0.82}, {0.5, 0.82}, {0.8, 0.82}};
  }
}

// Draws the face of a tile (suit 'm', 'p', 's' with 1..9, or 'z' with 1..7:
// East, South, West, North, white, green, red dragon) into the face area.
void TileFace(Canvas& c, char suit, int n, int x0, int y0, int x1, int y1) {
  const double fw = x1 - x0, fh = y1 - y0;
  auto at = [&](Spot s) { return Spot{x0 + s.x * fw, y0 + s.y * fh}; };
  if (suit == 'm') {
    c.Text(kKanjiDigits[n], x0 + fw / 2, y0 + fh * 0.27, static_cast<int>(fh * 0.42), kInk);
    c.Text(U"萬", x0 + fw / 2, y0 + fh * 0.72, static_cast<int>(fh * 0.45), kRed);
  } else if (suit == 'p') {
    const std::vector<Spot> spots = Spots(n);
    const double r = n == 1 ? fw * 0.36 : n <= 5 ? fw * 0.15 : fw * 0.13;
    for (size_t i = 0; i < spots.size(); ++i) {
      const Spot s = at(spots[i]);
      const Rgb col = n == 1 ? kRed : (i % 3 == 0 ? kBlue : i % 3 == 1 ? kGreen : kRed);
      c.Disc(s.x, s.y, r, col);
      c.Disc(s.x, s.y, r * 0.45, kTileBody);
      c.Disc(s.x, s.y, r * 0.2, col);
    }
  } else if (suit == 's') {
    if (n == 1) {
      // One tall stick with a red crest stands for the bird.
      c.Line(x0 + fw / 2, y0 + fh * 0.3, x0 + fw / 2, y0 + fh * 0.9, fw * 0.2, kGreen);
      c.Disc(x0 + fw / 2, y0 + fh * 0.2, fw * 0.16, kRed);
    } else {
      const std::vector<Spot> spots = Spots(n);
      const double len = n <= 3 ? fh * 0.3 : n <= 6 ? fh * 0.19 : fh * 0.09;
      for (size_t i = 0; i < spots.size(); ++i) {
        const Spot s = at(spots[i]);
        const Rgb col = (n == 5 || n == 7 || n == 9) && i == spots.size() / 2 ? kRed : kGreen;
        c.Line(s.x, s.y - len / 2, s.x, s.y + len / 2, std::max(2.0, fw * 0.12), col);
      }
    }
  } else {
    static const char32_t* kHonours[8] = {U"", U"東", U"南", U"西", U"北", U"", U"發", U"中"};
    const int size = static_cast<int>(std::min(fw * 0.95, fh * 0.7));
    if (n == 5) {
      c.Frame(x0 + static_cast<int>(fw * 0.18), y0 + static_cast<int>(fh * 0.15),
              x1 - static_cast<int>(fw * 0.18), y1 - static_cast<int>(fh * 0.15), 2, kBlue);
    } else {
      const Rgb col = n == 6 ? kGreen : n == 7 ? kRed : kInk;
      c.Text(kHonours[n], x0 + fw / 2, y0 + fh / 2, size, col);
    }
  }
}

struct TileName {
  const char* name;
  char suit;
  int n;
};

std::vector<TileName> AllTiles() {
  static const char* kHonourFiles[7] = {"ton", "nan", "sha", "pei", "haku", "hatu", "tyun"};
  static std::vector<std::string> names;
  std::vector<TileName> out;
  if (names.empty()) {
    for (const char* s : {"man", "pin", "sou"})
      for (int i = 1; i <= 9; ++i) names.push_back(std::string(s) + std::to_string(i));
    for (const char* h : kHonourFiles) names.emplace_back(h);
  }
  for (int i = 0; i < 34; ++i) {
    const char suit = i < 9 ? 'm' : i < 18 ? 'p' : i < 27 ? 's' : 'z';
    out.push_back({names[i].c_str(), suit, i < 27 ? i % 9 + 1 : i - 26});
  }
  return out;
}

void Tiles() {
  for (const TileName& t : AllTiles()) {
    Picture(std::string(t.name) + ".png", 24, 34, [&](Canvas& c) {
      int x0, y0, x1, y1;
      TileBody(c, kTileBody, &x0, &y0, &x1, &y1);
      TileFace(c, t.suit, t.n, x0, y0, x1, y1);
    });
    // Lying on its side: the upright tile (24 wide, 32 long) turned a quarter
    // to the left, so it reads from the right.
    Picture(std::string("y") + t.name + ".png", 32, 24, [&](Canvas& c) {
      Canvas up(24, 32);
      int x0, y0, x1, y1;
      TileBody(up, kTileBody, &x0, &y0, &x1, &y1);
      TileFace(up, t.suit, t.n, x0, y0, x1, y1);
      c.Paste(up.TurnedLeft(), 0, 0);
    });
  }
  auto back = [](Canvas& c) {
    c.Fill(0, 0, c.width(), c.height(), kTileEdge);
    c.Fill(1, 1, c.width() - 1, c.height() - 1, {214, 120, 30});
    c.Frame(3, 3, c.width() - 3, c.height() - 3, 1, {240, 170, 80});
  };
  Picture("haiura.png", 24, 34, back);
  Picture("yhaiura.png", 32, 24, back);
  // The deal-in mark lies over a tile: a red frame, clear inside.
  Picture("tetuori.png", 24, 34, [](Canvas& c) {
    c.Frame(0, 0, 24, 34, 2, kRed);
    c.Line(3, 3, 8, 8, 2, kRed);
    c.Line(20, 3, 15, 8, 2, kRed);
  });
}

// ---- Board furniture -------------------------------------------------------
void Digits() {
  Picture("suu.png", 150, 20, [](Canvas& c) {
    const Rgb edge{40, 20, 0};
    for (int d = 0; d < 10; ++d) {
      const char32_t s[2] = {static_cast<char32_t>(U'0' + d), 0};
      c.Text(s, d * 15 + 7.5, 10, 19, kYellow, &edge, true);
    }
  });
}

void Buttons() {
  struct Button {
    const char* file;
    std::u32string_view caption;
  };
  const Button kButtons[] = {{"co1", U"ポン"},   {"co2", U"チー"},   {"co3", U"カン"},
                             {"co4", U"リーチ"}, {"co5", U"ツモ"},   {"co6", U"ロン"},
                             {"co7", U"キャンセル"}, {"co8", U"九種九牌"}};
  for (const Button& b : kButtons) {
    for (int lit = 1; lit >= 0; --lit) {
      if (!lit && std::strcmp(b.file, "co8") == 0) continue;
      const std::string file = std::string(b.file) + (lit ? "" : "2") + ".png";
      Picture(file, 70, 40, [&](Canvas& c) {
        const Rgb top = lit ? Rgb{255, 190, 70} : Rgb{150, 150, 150};
        const Rgb bottom = lit ? Rgb{200, 90, 20} : Rgb{100, 100, 100};
        c.Gradient(0, 0, 70, 40, top, bottom);
        c.Frame(0, 0, 70, 40, 2, lit ? Rgb{90, 30, 0} : Rgb{70, 70, 70});
        const int size = b.caption.size() >= 5 ? 13 : b.caption.size() == 4 ? 15 : 20;
        const Rgb ink = lit ? kWhite : Rgb{190, 190, 190};
        const Rgb edge = lit ? Rgb{80, 20, 0} : Rgb{80, 80, 80};
        c.Text(b.caption, 35, 20, size, ink, &edge);
      });
    }
  }
}

void DicePips(Canvas& c, int face, double x0, double y0, double size) {
  static const double kPips[7][6][2] = {
      {},
      {{0.5, 0.5}},
      {{0.27, 0.27}, {0.73, 0.73}},
      {{0.25, 0.25}, {0.5, 0.5}, {0.75, 0.75}},
      {{0.27, 0.27}, {0.73, 0.27}, {0.27, 0.73}, {0.73, 0.73}},
      {{0.25, 0.25}, {0.75, 0.25}, {0.5, 0.5}, {0.25, 0.75}, {0.75, 0.75}},
      {{0.28, 0.22}, {0.72, 0.22}, {0.28, 0.5}, {0.72, 0.5}, {0.28, 0.78}, {0.72, 0.78}}};
  for (int i = 0; i < face; ++i)
    c.Disc(x0 + kPips[face][i][0] * size, y0 + kPips[face][i][1] * size,
           face == 1 ? size * 0.16 : size * 0.1, face == 1 ? kRed : kInk);
}

void Dice() {
  for (int f = 1; f <= 6; ++f) {
    Picture(Name("sai", f, ".png"), 20, 20, [&](Canvas& c) {
      c.Fill(0, 0, 20, 20, {120, 120, 120});
      c.Fill(1, 1, 19, 19, kWhite);
      DicePips(c, f, 0, 0, 20);
    });
  }
  // Rolling dice: a tilted die on a clear background.
  for (int r = 1; r <= 3; ++r) {
    Picture(Name("sair", r, ".png"), 20, 20, [&](Canvas& c) {
      const double a = r * 0.5;
      for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
          const double dx = x + 0.5 - 10, dy = y + 0.5 - 10;
          const double u = dx * std::cos(a) + dy * std::sin(a);
          const double v = -dx * std::sin(a) + dy * std::cos(a);
          if (std::fabs(u) <= 6.5 && std::fabs(v) <= 6.5)
            c.Set(x, y, std::fabs(u) > 5.5 || std::fabs(v) > 5.5 ? Rgb{120, 120, 120} : kWhite);
        }
      DicePips(c, r == 1 ? 3 : r == 2 ? 5 : 2, 5, 5, 10);
    });
  }
}

void Sticks() {
  auto stick = [](Canvas& c, int dots) {
    const int w = c.width(), h = c.height();
    c.Fill(0, 0, w, h, {120, 120, 120});
    c.Fill(1, 1, w - 1, h - 1, kWhite);
    if (dots == 1) {
      c.Disc(w / 2.0, h / 2.0, h * 0.35, kRed);
    } else {
      for (int i = 0; i < dots; ++i) c.Disc(w * (0.2 + 0.6 * i / (dots - 1)), h / 2.0, 1.5, kInk);
    }
  };
  Picture("1000t.png", 120, 8, [&](Canvas& c) { stick(c, 1); });
  Picture("100t.png", 120, 8, [&](Canvas& c) { stick(c, 8); });
  Picture("1000ts.png", 30, 8, [&](Canvas& c) { stick(c, 1); });
}

void Plates() {
  const struct {
    const char* file;
    std::u32string_view wind;
  } kPlates[] = {{"itaton", U"東"}, {"itanan", U"南"}, {"itasya", U"西"}, {"itape", U"北"}};
  for (const auto& p : kPlates) {
    Picture(std::string(p.file) + ".png", 40, 40, [&](Canvas& c) {
      c.Fill(0, 0, 40, 40, {60, 30, 10});
      c.Fill(2, 2, 38, 38, {240, 228, 200});
      c.Text(p.wind, 20, 20, 28, kRed);
    });
  }
  // The name plate frame: a dark band with a light rim; the name is drawn over it.
  // The plates are 200 x 24 with the visible part at the left (140 wide, the
  // rest clear), so that no plate covers its seat's face.
  Picture("wakuk.png", 200, 24, [](Canvas& c) {
    c.Fill(0, 1, 140, 23, {30, 40, 70});
    c.Frame(0, 1, 140, 23, 2, {200, 190, 120});
  });
  for (int k = 1; k <= 12; ++k) {
    Picture(Name("name", k, ".png"), 200, 24, [&](Canvas& c) {
      const Rgb edge{0, 0, 0};
      c.Text(kRoster[k - 1].name, 70, 12, 16, kWhite, &edge, true);
    });
  }
  // The bottom frames behind the buttons and the player's hand.
  Picture("wakua1.png", 800, 60, [](Canvas& c) {
    c.Fill(0, 0, 800, 3, {90, 60, 30});
    c.Fill(0, 3, 800, 5, {200, 160, 90});
  });
  Picture("wakua2.png", 800, 60, [](Canvas& c) {
    c.Fill(0, 5, 6, 60, {90, 60, 30});
    c.Fill(794, 5, 800, 60, {90, 60, 30});
  });
}

// What the board keeps showing around a result screen, in screen pixels
// [x0, x1) x [y0, y1): each seat's portrait, name plate, riichi stick and
// score digits (room for seven). The result pictures stay clear of them.
struct ScreenBox {
  int x0, y0, x1, y1;
};
constexpr ScreenBox kTableFurniture[] = {
    // the player: portrait, name plate, riichi stick, score
    {450, 400, 514, 472}, {300, 430, 440, 454}, {300, 420, 420, 428}, {330, 462, 436, 482},
    // the right seat
    {649, 158, 721, 222}, {688, 200, 712, 400}, {666, 240, 674, 360}, {705, 250, 725, 360},
    // the top seat
    {358, 69, 422, 141}, {400, 78, 600, 102}, {440, 116, 560, 124}, {435, 65, 545, 96},
    // the left seat
    {99, 378, 171, 442}, {108, 200, 132, 400}, {146, 240, 154, 360}, {95, 240, 115, 370},
};

// Makes the picture drawn with its top-left at (x, y) clear wherever it
// would lie over the table furniture.
void ClearFurniture(Canvas& c, int x, int y) {
  for (const ScreenBox& b : kTableFurniture) {
    for (int py = b.y0; py < b.y1; ++py)
      for (int px = b.x0; px < b.x1; ++px) c.Clear(px - x, py - y);
  }
}

void ResultPanels() {
  // Every result screen (a win, a chombo, a draw, the match result) lays this
  // panel at (280, 130) over the middle of the table; its lines end at y 400,
  // just above the player's portrait, so the scores stay in view.
  Picture("agarihaikei.png", 240, 270, [](Canvas& c) {
    c.Gradient(0, 0, 240, 270, {20, 30, 80}, {10, 10, 40});
    c.Frame(0, 0, 240, 270, 3, {210, 180, 90});
    ClearFurniture(c, 280, 130);
  });
  // The winner's highlight is drawn under the result panel at a place by the
  // winner's seat, so it is a frame whose outer rim shows past the panel's
  // edge: below it for the player, right, above and left of it for the other
  // seats. It serves every win and every chombo alike, so it has no caption.
  Picture("agarihaikei2.png", 160, 130, [](Canvas& c) {
    const Rgb red{180, 30, 30};
    c.Fill(0, 0, 160, 10, red);
    c.Fill(0, 120, 160, 130, red);
    c.Fill(0, 10, 10, 120, red);
    c.Fill(150, 10, 160, 120, red);
    c.Frame(0, 0, 160, 130, 2, kYellow);
    c.Frame(10, 10, 150, 120, 1, kYellow);
    const int at[4][2] = {{370, 360}, {450, 280}, {320, 110}, {250, 280}};
    for (const auto& p : at) ClearFurniture(c, p[0], p[1]);
  });
  // The tenpai and noten plates lie over the rivers at the draw, so each has a
  // plate of its own under the text.
  Picture("tenpai.png", 80, 30, [](Canvas& c) {
    const Rgb edge{0, 40, 0};
    c.Fill(0, 0, 80, 30, {10, 50, 20});
    c.Frame(0, 0, 80, 30, 2, {120, 255, 120});
    c.Text(U"テンパイ", 40, 15, 18, {120, 255, 120}, &edge);
  });
  Picture("noten.png", 80, 30, [](Canvas& c) {
    const Rgb edge{0, 0, 0};
    c.Fill(0, 0, 80, 30, {40, 40, 50});
    c.Frame(0, 0, 80, 30, 2, {160, 160, 170});
    c.Text(U"ノーテン", 40, 15, 18, {200, 200, 200}, &edge);
  });
}

void Windows() {
  Picture("hukidasi.png", 800, 200, [](Canvas& c) {
    c.Fill(20, 10, 780, 190, {10, 20, 60});
    c.Frame(20, 10, 780, 190, 3, {200, 200, 230});
  });
  Picture("hukidasi2.png", 40, 40, [](Canvas& c) {
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 40; ++x)
        if (x >= 10 + y / 4 && x <= 30 - y / 4) c.Set(x, y, y > 36 ? Rgb{10, 20, 60} : Rgb{200, 200, 230});
  });
}

// ---- Faces and cut-ins -----------------------------------------------------

// A special-ability cut-in picture (1 to 6): the whole screen, clear except
// for a band across the middle with the character's face and name. The cut-in
// slides picture 1 in from the right edge, shows 2 to 4 as the band lights up
// and then alternates 5 and 6 as a flash.
void CutIn(const std::string& file, const Character& ch, int k) {
  Picture(file, 800, 600, [&](Canvas& c) {
    constexpr int kTop = 190, kBottom = 410;
    const Rgb dark{ch.colour.r / 4, ch.colour.g / 4, ch.colour.b / 4};
    const bool bright = k == 6;
    c.Gradient(0, kTop, 800, kBottom, bright ? Rgb{255, 250, 210} : ch.colour, bright ? ch.colour : dark);
    c.Fill(0, kTop - 6, 800, kTop, kYellow);
    c.Fill(0, kBottom, 800, kBottom + 6, kYellow);
    // Streaks: more of them the further the cut-in has run.
    const int streaks = k <= 4 ? 2 * k : 8;
    for (int i = 0; i < streaks; ++i) {
      const double y = kTop + 14 + i * 25.0;
      c.Line(360 + i * 37 % 90, y, 790, y - 10, 2 + (k >= 5 ? 1 : 0), {255, 255, 200});
    }
    DrawFace(c, ch, 0, 170, 290, 85);
    const Rgb edge{0, 0, 0};
    c.Text(ch.name, 560, 270, 56, k == 5 ? kYellow : kWhite, &edge);
    if (k >= 2) c.Text(U"特殊能力発動", 560, 350, k >= 4 ? 40 : 24 + 5 * k, k == 6 ? kRed : kYellow, &edge);
  });
}

void Characters() {
  for (const Character& ch : kRoster) {
    for (int k = 1; k <= 3; ++k) {
      Picture(std::string(ch.prefix) + Name("k", k, ".png"), 64, 72, [&](Canvas& c) {
        c.Gradient(0, 0, 64, 72, {230, 230, 240}, {160, 170, 190});
        DrawFace(c, ch, k - 1, 32, 30, 24);
        c.Fill(0, 58, 64, 72, {30, 30, 50});
        c.Text(ch.name, 32, 65, 12, kWhite);
        c.Frame(0, 0, 64, 72, 1, kInk);
      });
    }
    if (std::strcmp(ch.prefix, "belu") == 0) continue;  // no special ability
    for (int k = 1; k <= 6; ++k) CutIn(std::string(ch.prefix) + Name("h", k, ".png"), ch, k);
  }
}


// ---- Sounds and music ------------------------------------------------------

void Effects() {
  Wav("kawasion.wav", {{1200, 0.05}});
  Wav("damage.wav", {{220, 0.08}, {165, 0.12}}, 0.8);
  Wav("cancel.wav", {{660, 0.07}, {440, 0.1}});
  Wav("dahai.wav", {{900, 0.04}}, 0.9);
  Wav("reach.wav", {{880, 0.08}, {1320, 0.16}});
  Wav("naki.wav", {{700, 0.06}, {700, 0.06}});
  Wav("sgb.wav", {{300, 0.1}, {600, 0.1}, {300, 0.15}}, 0.6);
  Wav("kyupin.wav", {{1500, 0.05}, {2200, 0.12}});
  Wav("chonbo.wav", {{150, 0.3}}, 0.9);
  Wav("selects.wav", {{1000, 0.04}, {1500, 0.06}});
  Wav("fuvoyat.wav", {{500, 0.1}, {400, 0.15}});
  // Story sounds.
  for (int n = 1; n <= 8; ++n)
    Wav(Name("d", n, "t.wav"), {{Semitone(330, n), 0.25}, {Semitone(440, n), 0.35}});
  Wav("door.wav", {{200, 0.08}, {0, 0.05}, {200, 0.08}}, 0.9);
  Wav("qaroron.wav", {{520, 0.1}, {780, 0.2}});
  Wav("yaran1.wav", {{300, 0.15}, {260, 0.2}});
  Wav("yaran2.wav", {{320, 0.15}, {280, 0.2}});
  Wav("haa.wav", {{400, 0.3}});
  Wav("denwa.wav", {{1300, 0.1}, {0, 0.05}, {1300, 0.1}, {0, 0.05}, {1300, 0.1}});
  Wav("onida.wav", {{110, 0.2}, {90, 0.3}}, 0.9);
  for (int n = 1; n <= 6; ++n)
    Wav(Name("yokoku", n, ".wav"), {{Semitone(392, n), 0.3}, {Semitone(294, n), 0.3}});
}

// Each character's voices: its own pitch, a different two-note figure per call.
void Voices() {
  const struct {
    const char* ending;
    int a, b;  // semitones above the character's base
  } kVoices[] = {{"reach", 0, 7}, {"kan", 5, 5}, {"pon", 3, 0}, {"chi", 7, 12},
                 {"ron", 0, -5},  {"tumo", 4, 9}, {"nasi", -3, -7}, {"his", 12, 7}};
  for (int k = 0; k < 12; ++k) {
    const double base = 180.0 * std::pow(2.0, k / 8.0);
    for (const auto& v : kVoices)
      Wav(std::string(kRoster[k].prefix) + v.ending + ".wav",
          {{Semitone(base, v.a), 0.12}, {Semitone(base, v.b), 0.18}}, 0.5);
  }
}

// A short tune from a seed: a pentatonic melody over a held bass.
std::vector<float> Tune(int seed, double seconds, int base) {
  static const int kScale[] = {0, 2, 4, 7, 9, 12, 14, 16};
  const double beat = 0.18 + (seed % 4) * 0.04;
  std::vector<Note> melody;
  unsigned state = 2463534242u + static_cast<unsigned>(seed) * 7919u;
  for (double t = 0; t < seconds; t += beat) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    melody.push_back({Semitone(220.0 * std::pow(2.0, base / 12.0), kScale[state % 8]), beat});
  }
  std::vector<float> a = assets::Synthesize(melody, 0.4, 0.45);
  std::vector<Note> bass;
  for (double t = 0; t < seconds; t += beat * 4) bass.push_back({110.0 * std::pow(2.0, base / 12.0), beat * 4});
  std::vector<float> b = assets::Synthesize(bass, 0.2, 0.3);
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) a[i] += b[i];
  return a;
}

void Music() {
  const char* kTunes[] = {"Opening.ogg", "select.ogg",   "charasele.ogg", "battle1.ogg",
                          "battle2.ogg", "battle3.ogg",  "last.ogg",      "akb.ogg",
                          "preach.ogg",  "tlt.ogg",      "gameover.ogg",  "kaiwa.ogg",
                          "happy.ogg",   "title.ogg",    "lasttalk.ogg",  "yokoku01.ogg",
                          "yokoku02.ogg", "yokoku03.ogg", "yokoku04.ogg", "yokoku05.ogg",
                          "yokoku06.ogg", "ending.ogg",   "ending2.ogg"};
  int seed = 0;
  for (const char* t : kTunes) {
    ++seed;
    Count(assets::WriteOgg(Path(t), Tune(seed, 4.0, seed % 7 - 3)), t);
  }
}

// ---- The opening movie ----------------------------------------------------
// Two seconds: a night sky, a flash of lightning, the title.
void Movie() {
  constexpr int kW = 320, kH = 240, kFps = 15, kFrames = 30;
  const bool ok = assets::WriteMovie(Path("zanka.avi"), kW, kH, kFps, kFrames, [](int f, Canvas& c) {
    const bool flash = f == 8 || f == 10;
    c.Gradient(0, 0, kW, kH, flash ? Rgb{230, 230, 255} : Rgb{10, 10, 40},
               flash ? Rgb{150, 150, 200} : Rgb{40, 20, 60});
    if (f >= 7 && f <= 11) {
      const double pts[][2] = {{170, 0}, {150, 60}, {175, 70}, {140, 150}, {165, 160}, {130, 240}};
      for (int i = 0; i + 1 < 6; ++i)
        c.Line(pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1], 4, kYellow);
    }
    if (f >= 12) {
      const int a = std::min(255, (f - 12) * 30);
      const Rgb ink{a, a * 220 / 255, a * 60 / 255};
      c.Text(U"雷鳴の卓", kW / 2.0, kH / 2.0, 48, ink);
    }
  });
  if (ok) {
    ++g_out.written;
  } else {
    std::remove(Path("zanka.avi").c_str());
    std::fprintf(stderr, "raimei-make-assets: zanka.avi not written; the game skips the movie\n");
  }
}

// ---- The bonus text --------------------------------------------------------
void BonusText() {
  // The game copies exactly 2762 bytes of it; the text is Shift-JIS.
  std::string text =
      "雷鳴の卓 おまけテキスト\r\n"
      "これは仮の素材です。本物の素材フォルダを置くと、この文章は差し替えられます。\r\n";
  while (text.size() < 2762) text += "麻雀は四人で遊ぶゲームです。東南西北、白發中。\r\n";
  text.resize(2762);
  Count(WriteBytes(Path("omake.txt"), text), "omake.txt");
}

// ---- An example user character ----------------------------------------------
// "chara1" beside the asset folder: a valid "chara.txt" (Shift-JIS), its
// pictures at the sizes the built-in characters' are drawn at, its voices and
// its music. The text fits what the character select shows: a heading of at
// most 8 full-width characters and profile lines of at most 20, and every line
// the game skips is a comment that names the lines around it.
void ExampleCharacter(const std::string& parent) {
  const std::string dir = parent + "/chara1";
  mkdir(dir.c_str(), 0755);
  const std::string saved = g_out.folder;
  g_out.folder = dir;
  const Character ex{"ex", U"テスト", {90, 160, 200}};
  for (int k = 1; k <= 3; ++k)
    Picture(Name("kao", k, ".png"), 64, 72, [&](Canvas& c) {
      c.Gradient(0, 0, 64, 72, {230, 230, 240}, {160, 170, 190});
      DrawFace(c, ex, k - 1, 32, 30, 24);
    });
  for (int k = 1; k <= 6; ++k) CutIn(Name("skill", k, ".png"), ex, k);
  Picture("name.png", 200, 24, [&](Canvas& c) {
    const Rgb edge{0, 0, 0};
    c.Text(ex.name, 70, 12, 16, kWhite, &edge, true);
  });
  // As the built-in "mode" portraits: the seat panels draw it at its own size.
  Portrait("selectb.png", 240, 292, ex, 0);
  Picture("selects.png", 50, 50, [&](Canvas& c) {
    c.Fill(0, 0, 50, 50, ex.colour);
    DrawFace(c, ex, 0, 25, 22, 16);
  });
  for (const char* v : {"reach", "kan", "pon", "chi", "ron", "tumo", "nasi", "skill"})
    Wav(std::string(v) + ".wav", {{500, 0.1}, {600, 0.1}});
  // The game sniffs a sound file's content, so Ogg Vorbis under the name
  // "music.mp3" plays as well as MP3 would.
  Count(assets::WriteOgg(Path("music.mp3"), Tune(99, 4.0, 2)), "music.mp3");

  // Line by line, from line 1; the game reads lines 16, 17, 24, 28, 32, 36
  // and 42 to 47 and skips the others.
  static const char* const kLines[47] = {
      "# 雷鳴の卓 user character: chara1 to chara4, each a folder with this chara.txt (Shift-JIS)",
      "# The game reads this file by line number: keep every line where it is.",
      "# Byte limits (a full-width character is 2 bytes, a half-width one 1):",
      "#   line 16, the short name (the seat's name on the match result; the plate at the table is name.png):"
      " at most 12 bytes",
      "#   line 17, the display name (the heading in character select): at most 24 bytes;",
      "#     8 full-width characters fill the profile box",
      "#   lines 42 to 47, the profile: at most 60 bytes each; 20 full-width characters fill the box",
      "#   every other line: at most 398 bytes",
      "# A line one byte over its limit keeps all its bytes, and the field after it reads an empty line;"
      " a longer one is read as several lines.",
      "#   Either way the later lines move down (the numbers then read as 0 and -1);"
      " a long profile line moves only the profile.",
      "# Lines 24, 28, 32 and 36 begin with their number; none of them may be blank.",
      "# Line 24, the special ability: 0 なし 1 立直一発ツモ 2 裏ドラ率ＵＰ 3 リンシャンツモ",
      "#   4 １ｐ地獄 5 鉄板オリ 6 能力打ち消し 7 立直一発ペンチー 8 ソーズ染め 9 鬼引き (after the True End)",
      "# Lines 28 and 32, the riichi and the call level: 5 always, 4 to 2 less and less, 1 (or above 5) never;"
      " line 36, the defence 0 to 9: 0 the most careful, 9 the least",
      "# Line 16: the short name; line 17: the display name",
      "テスト",
      "見本キャラクター",
      "# Lines 18 to 23: free",
      "#",
      "#",
      "#",
      "#",
      "# Line 24: the special ability (1 立直一発ツモ)",
      "1",
      "# Lines 25 to 27: free",
      "#",
      "# Line 28: the riichi level (1 to 5)",
      "3",
      "# Lines 29 to 31: free",
      "#",
      "# Line 32: the call level (1 to 5)",
      "2",
      "# Lines 33 to 35: free",
      "#",
      "# Line 36: the defence (0 to 9)",
      "5",
      "# Lines 37 to 41: free",
      "#",
      "#",
      "#",
      "# Lines 42 to 47: the profile, six lines",
      "見本",
      "生成された見本のキャラクター。",
      "自分のキャラクターを作るときの",
      "ひな形にしてください。",
      "絵と声と曲も同じフォルダに。",
      "",
  };
  std::string text;
  for (const char* line : kLines) {
    text += line;
    text += "\n";
  }
  Count(WriteBytes(Path("chara.txt"), text), "chara.txt");
  g_out.folder = saved;
  std::printf("raimei-make-assets: wrote the example character %s\n", dir.c_str());
}

bool IsDir(const std::string& p) {
  struct stat st;
  return stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
bool Exists(const std::string& p) {
  struct stat st;
  return stat(p.c_str(), &st) == 0;
}

int Usage() {
  std::fprintf(stderr,
               "usage: raimei-make-assets [--probe] [--example-characters] [--if-absent] "
               "<folder>\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bool examples = false, ifAbsent = false;
  std::string folder;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--probe") {
      g_out.probe = true;
    } else if (a == "--example-characters") {
      examples = true;
    } else if (a == "--if-absent") {
      ifAbsent = true;
    } else if (!a.empty() && a[0] == '-') {
      return Usage();
    } else if (folder.empty()) {
      folder = a;
    } else {
      return Usage();
    }
  }
  if (folder.empty()) return Usage();
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  if (ifAbsent) {
    if (Exists(folder + ".dat")) {
      std::printf("raimei-make-assets: %s.dat is there; nothing written\n", folder.c_str());
      return 0;
    }
    if (IsDir(folder) && !Exists(folder + "/" + kMarker) && !Exists(folder + "/" + kKeptMarker)) {
      std::printf("raimei-make-assets: %s holds real assets; nothing written\n", folder.c_str());
      return 0;
    }
  }
  // Creates the folder and any missing parents.
  for (size_t at = folder.find('/', 1); at != std::string::npos; at = folder.find('/', at + 1))
    mkdir(folder.substr(0, at).c_str(), 0755);
  if (!IsDir(folder) && mkdir(folder.c_str(), 0755) != 0) {
    std::fprintf(stderr, "raimei-make-assets: cannot create %s\n", folder.c_str());
    return 1;
  }
  if (!assets::InitFont()) {
    std::fprintf(stderr, "raimei-make-assets: no Japanese font found (install fonts-ipafont-gothic)\n");
    return 1;
  }
  g_out.folder = folder;
  Tiles();
  Digits();
  Buttons();
  Dice();
  Sticks();
  Plates();
  ResultPanels();
  Windows();
  Characters();
  Screens();
  Effects();
  Voices();
  Music();
  Movie();
  BonusText();
  for (const char* mark : {kKeptMarker, kMarker}) {
    WriteBytes(Path(mark), g_out.probe ? "probe\n" : "stand-in\n");
  }
  if (examples) {
    const size_t slash = folder.find_last_of('/');
    ExampleCharacter(slash == std::string::npos ? "." : folder.substr(0, slash));
  }
  assets::ShutdownFont();
  std::printf("raimei-make-assets: %d files written into %s%s\n", g_out.written, folder.c_str(),
              g_out.probe ? " (probe pictures)" : "");
  return g_out.failed == 0 ? 0 : 1;
}

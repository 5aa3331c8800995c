// asset_writer.h -- what the parts of the stand-in asset generator share: the
// output folder and its counters, the palette, the roster of characters, and
// the small writers (a picture, a full scene, a caption, a portrait, a face, a
// sound effect) that every section of pictures and sounds is made of.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/asset_draw.h"
#include "tools/asset_sound.h"

namespace assets {

// Where files go, and what happened to them.
struct Output {
  std::string folder;
  bool probe = false;  // pictures of the probe table carry their probe pattern
  int written = 0;
  int failed = 0;
};
extern Output g_out;

// ---- Colours ---------------------------------------------------------------
constexpr Rgb kInk{20, 20, 20};
constexpr Rgb kRed{200, 30, 30};
constexpr Rgb kBlue{30, 60, 170};
constexpr Rgb kGreen{20, 130, 60};
constexpr Rgb kTileBody{250, 248, 236};
constexpr Rgb kTileEdge{70, 70, 70};
constexpr Rgb kTileSide{222, 176, 60};
constexpr Rgb kWhite{255, 255, 255};  // written as 254 when painted
constexpr Rgb kYellow{255, 220, 60};

// The roster: file prefix, seat name and a colour of its own.
struct Character {
  const char* prefix;
  std::u32string_view name;
  Rgb colour;
};
extern const Character kRoster[12];
const Character* ByPrefix(std::string_view prefix);

// The path of a file in the output folder.
std::string Path(const std::string& file);
// prefix + n + suffix ("man" 1 ".png" is "man1.png").
std::string Name(const char* prefix, int n, const char* suffix);
std::u32string Join(std::u32string_view a, std::u32string_view b, std::u32string_view c = {});
std::u32string Num(int n);

// Counts a file as written, or reports that it could not be.
void Count(bool ok, const std::string& file);
// Writes `bytes` as the file at `path` (a full path); whether it was written whole.
bool WriteBytes(const std::string& path, const std::string& bytes);

// Writes a picture: in probe mode a picture of the probe table is replaced by
// its probe pattern (the drawing is skipped).
void Picture(const std::string& file, int w, int h, const std::function<void(Canvas&)>& draw);
// A full picture: a gradient, a border and a caption.
void Scene(const std::string& file, int w, int h, Rgb top, Rgb bottom, std::u32string_view caption,
           int size = 48);
// A caption on a clear background (drawn with transparency), or on a dark
// framed band.
void Caption(const std::string& file, int w, int h, std::u32string_view text, int size, Rgb ink,
             bool band = false);
// A simple face: a head of the character's colour with eyes and a mouth;
// mood 0 happy, 1 plain, 2 unhappy.
void DrawFace(Canvas& c, const Character& ch, int mood, double cx, double cy, double r);
// A standing figure of a character on a clear background, its name written
// across it with the name's middle at `nameAt` of the height.
void Portrait(const std::string& file, int w, int h, const Character& ch, int mood,
              double nameAt = 0.85);

double Semitone(double base, int n);
// A sound effect of a few notes.
void Wav(const std::string& file, const std::vector<Note>& notes, double bright = 0.3);

// The pictures of the screens between matches.
void Screens();

}  // namespace assets

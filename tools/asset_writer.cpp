// asset_writer.cpp -- the shared writers of the stand-in asset generator.
#include "tools/asset_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/probe_ids.h"

namespace assets {

// Gives the generator its shared output state and the helpers that turn drawings and notes into
// counted files. Scene, Caption and Portrait each wrap their drawing in a lambda for Picture,
// which picks the canvas size, runs the lambda or paints a probe pattern, and saves a PNG.
// Pictures and Wav sounds both end in Count, which updates g_out. The folder and probe flag in
// g_out must be set before these calls, since Path and Picture read them each time.
Output g_out;

// Prefixes are the unique key; names are not, as belu and obelu show the same one.
const Character kRoster[12] = {
    {"rizo", U"リゾ", {60, 110, 200}},   {"belu", U"ベズ", {150, 60, 160}},
    {"dexa", U"デクサ", {190, 80, 40}},  {"fuvo", U"フヴォ", {40, 150, 130}},
    {"gile", U"ギレ", {200, 150, 30}},   {"pima", U"ピマ", {220, 90, 140}},
    {"wecu", U"ウェク", {90, 90, 90}},   {"lobi", U"ロビ", {100, 160, 50}},
    {"mosu", U"モス", {120, 80, 50}},    {"obelu", U"ベズ", {110, 20, 40}},
    {"qaro", U"カロ", {30, 90, 120}},    {"zeti", U"ゼティ", {170, 170, 40}},
};

std::string Path(const std::string& file) { return g_out.folder + "/" + file; }

std::string Name(const char* prefix, int n, const char* suffix) {
  std::string s(prefix);
  s += std::to_string(n);
  s += suffix;
  return s;
}

// A failure is tallied and reported but does not stop the run, so later files are still tried.
void Count(bool ok, const std::string& file) {
  if (ok) {
    ++g_out.written;
  } else {
    ++g_out.failed;
    std::fprintf(stderr, "raimei-make-assets: cannot write %s\n", Path(file).c_str());
  }
}

// Leaves g_out alone, so a caller that wants the file tallied passes the result to Count. fclose
// is tested first so that the file is closed even after a short write.
bool WriteBytes(const std::string& path, const std::string& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  const bool whole = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && whole;
}

namespace {
void Save(const Canvas& c, const std::string& file) { Count(c.WritePng(Path(file)), file); }
}  // namespace

void Picture(const std::string& file, int w, int h, const std::function<void(Canvas&)>& draw) {
  const int id = probe::IdOf(file);
  if (g_out.probe && id != 0) {
    const probe::ProbeImage& p = *probe::Find(id);
    Canvas c(p.width, p.height);
    for (int v = 0; v < p.height; ++v)
      for (int u = 0; u < p.width; ++u) c.SetOpaqueRaw(u, v, probe::Encode(p, u, v));
    Save(c, file);
    return;
  }
  // Outside probe mode, a file in the probe table still takes its canvas size from the table, not
  // from the caller.
  if (id != 0) {
    w = probe::Find(id)->width;
    h = probe::Find(id)->height;
  }
  Canvas c(w, h);
  draw(c);
  Save(c, file);
}

std::u32string Join(std::u32string_view a, std::u32string_view b, std::u32string_view c) {
  std::u32string s(a);
  s += b;
  s += c;
  return s;
}

std::u32string Num(int n) {
  std::u32string s;
  for (char ch : std::to_string(n)) s += static_cast<char32_t>(ch);
  return s;
}

void Scene(const std::string& file, int w, int h, Rgb top, Rgb bottom, std::u32string_view caption,
           int size) {
  // Capturing by reference works because Picture calls draw before it returns.
  Picture(file, w, h, [&](Canvas& c) {
    c.Gradient(0, 0, w, h, top, bottom);
    c.Frame(0, 0, w, h, 2, {top.r / 2, top.g / 2, top.b / 2});
    const Rgb edge{0, 0, 0};
    if (!caption.empty()) c.Text(caption, w / 2.0, h / 2.0, size, kWhite, &edge);
  });
}

void Caption(const std::string& file, int w, int h, std::u32string_view text, int size, Rgb ink,
             bool band) {
  Picture(file, w, h, [&](Canvas& c) {
    if (band) {
      c.Fill(0, 0, w, h, {20, 20, 40}, 255);
      c.Frame(0, 0, w, h, 2, {200, 180, 100});
    }
    const Rgb edge{0, 0, 0};
    c.Text(text, w / 2.0, h / 2.0, size, ink, &edge, !band);
  });
}

void Portrait(const std::string& file, int w, int h, const Character& ch, int mood,
              double nameAt) {
  Picture(file, w, h, [&](Canvas& c) {
    const double cx = w / 2.0;
    // The body widens downwards by 0.35 pixels a side per row: at 200x200 it starts at y = 90 with
    // half-width 36 and ends near 74. The face comes later so that the head covers the shoulders.
    for (int y = h * 45 / 100; y < h; ++y) {
      const double half = w * 0.18 + (y - h * 0.45) * 0.35;
      c.Fill(static_cast<int>(cx - half), y, static_cast<int>(cx + half), y + 1, ch.colour);
    }
    DrawFace(c, ch, mood, cx, h * 0.28, std::min(w, h) * 0.2);
    const Rgb edge{0, 0, 0};
    c.Text(ch.name, cx, h * nameAt, 24, kWhite, &edge, true);
  });
}

// Matches the whole prefix, not a leading part, and returns nullptr when no entry fits.
const Character* ByPrefix(std::string_view prefix) {
  for (const Character& ch : kRoster)
    if (prefix == ch.prefix) return &ch;
  return nullptr;
}

void DrawFace(Canvas& c, const Character& ch, int mood, double cx, double cy, double r) {
  c.Disc(cx, cy + r * 0.15, r, ch.colour);
  // The smaller, lower disc leaves a rim of the character's colour, 0.32 r thick at the top and
  // 0.12 r at the bottom.
  c.Disc(cx, cy + r * 0.25, r * 0.78, {250, 220, 190});
  c.Disc(cx - r * 0.3, cy + r * 0.15, r * 0.09, kInk);
  c.Disc(cx + r * 0.3, cy + r * 0.15, r * 0.09, kInk);
  const double my = cy + r * 0.55;
  if (mood == 0) {
    // y grows downwards, so the middle dot at +0.048 r and the end dots at -0.08 r make a smile.
    for (int i = -4; i <= 4; ++i)
      c.Disc(cx + i * r * 0.07, my + (16 - i * i) * r * 0.008 - 0.08 * r, r * 0.05, kRed);
  } else if (mood == 1) {
    c.Line(cx - r * 0.25, my, cx + r * 0.25, my, std::max(1.5, r * 0.07), kRed);
  } else {
    // Here the ends sit 0.128 r below the middle, a frown, drawn for any mood other than 0 or 1.
    for (int i = -4; i <= 4; ++i)
      c.Disc(cx + i * r * 0.07, my + i * i * r * 0.008, r * 0.05, kBlue);
  }
}

// Twelve steps double the pitch: base 440 with n = 12 gives 880, and a negative n goes down.
double Semitone(double base, int n) { return base * std::pow(2.0, n / 12.0); }

void Wav(const std::string& file, const std::vector<Note>& notes, double bright) {
  Count(assets::WriteWav(Path(file), assets::Synthesize(notes, bright, 0.6)), file);
}

}  // namespace assets

// asset_draw.cpp -- canvas, text and PNG output of the stand-in asset generator.
#include "tools/asset_draw.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace assets {

namespace {

// Both handles are shared by the font functions and the text methods. A non-null g_face means a
// usable font is open; it belongs to g_ft and has to be released before it.
FT_Library g_ft = nullptr;
FT_Face g_face = nullptr;

// Channels saturate before they are packed as 0xRRGGBB, so {300, -5, 16} becomes 0xff0010 and no
// channel spills into its neighbour.
std::uint32_t Pack(Rgb c) {
  auto clamp = [](int v) { return static_cast<std::uint32_t>(std::clamp(v, 0, 255)); };
  return (clamp(c.r) << 16) | (clamp(c.g) << 8) | clamp(c.b);
}

Rgb Unpack(std::uint32_t v) {
  return {static_cast<int>((v >> 16) & 0xff), static_cast<int>((v >> 8) & 0xff),
          static_cast<int>(v & 0xff)};
}

// Gives the path of fontconfig's best match, or an empty string when nothing is found. The best
// match may be another family than the one asked for, which is why InitFont checks each candidate
// for a glyph.
std::string FindFontFile() {
  std::string found;
  if (FcInit()) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("IPAGothic:lang=ja"));
    if (pattern != nullptr) {
      // Both substitutions have to come before FcFontMatch, which expects a pattern already
      // completed by the configuration and the defaults.
      FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
      FcDefaultSubstitute(pattern);
      FcResult result = FcResultNoMatch;
      FcPattern* match = FcFontMatch(nullptr, pattern, &result);
      if (match != nullptr) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file != nullptr) {
          // `file` points into `match`, so the path is copied before that pattern is destroyed.
          found = reinterpret_cast<const char*>(file);
        }
        FcPatternDestroy(match);
      }
      FcPatternDestroy(pattern);
    }
    FcFini();
  }
  return found;
}

// Width 0 tells FreeType to use the height for both. The size stays on the shared face, so each
// text call sets its own first; without a font this is false and the text methods do nothing.
bool SetSize(int size) { return g_face != nullptr && FT_Set_Pixel_Sizes(g_face, 0, size) == 0; }

}  // namespace

bool InitFont() {
  if (g_face != nullptr) return true;
  if (FT_Init_FreeType(&g_ft) != 0) return false;
  const char* fallback[] = {"/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
                            "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf"};
  std::vector<std::string> candidates;
  // The fontconfig result is tried first and the fixed paths after it; an empty result is skipped
  // in the loop.
  candidates.push_back(FindFontFile());
  for (const char* f : fallback) candidates.emplace_back(f);
  for (const std::string& path : candidates) {
    if (path.empty()) continue;
    if (FT_New_Face(g_ft, path.c_str(), 0, &g_face) == 0) {
      // The font must hold the kanji of the tiles.
      if (FT_Get_Char_Index(g_face, U'萬') != 0) return true;
      // A face without the glyph is closed and reset to null, so that a rejected font never counts
      // as an open one.
      FT_Done_Face(g_face);
      g_face = nullptr;
    }
  }
  return false;
}

// The face goes before the library that owns it. Resetting both pointers makes a second call do
// nothing and lets InitFont start afresh.
void ShutdownFont() {
  if (g_face != nullptr) FT_Done_Face(g_face);
  if (g_ft != nullptr) FT_Done_FreeType(g_ft);
  g_face = nullptr;
  g_ft = nullptr;
}

Canvas::Canvas(int width, int height)
    : w_(width), h_(height), px_(static_cast<size_t>(width) * height, 0xffffff),
      clear_(static_cast<size_t>(width) * height, 1) {}

void Canvas::Set(int x, int y, Rgb c, int alpha) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_ || alpha <= 0) return;
  const size_t i = static_cast<size_t>(y) * w_ + x;
  // A clear pixel has no colour to blend with, so any positive alpha paints it at full strength.
  // Otherwise each channel moves alpha/255 of the way: from 100 towards 200 at alpha 128 gives 100
  // + 12800 / 255 = 150.
  if (alpha >= 255 || clear_[i]) {
    px_[i] = Pack(c);
  } else {
    const Rgb o = Unpack(px_[i]);
    px_[i] = Pack({o.r + (c.r - o.r) * alpha / 255, o.g + (c.g - o.g) * alpha / 255,
                   o.b + (c.b - o.b) * alpha / 255});
  }
  clear_[i] = 0;
}

// Get and IsClear do no bounds check, unlike Set and Clear, so the caller must stay on the canvas.
// A clear pixel reads as white.
Rgb Canvas::Get(int x, int y) const { return Unpack(px_[static_cast<size_t>(y) * w_ + x]); }
bool Canvas::IsClear(int x, int y) const { return clear_[static_cast<size_t>(y) * w_ + x] != 0; }
void Canvas::Clear(int x, int y) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  clear_[static_cast<size_t>(y) * w_ + x] = 1;
  px_[static_cast<size_t>(y) * w_ + x] = 0xffffff;
}

// Takes an already packed colour and does neither clipping nor blending; the coordinates must be
// on the canvas.
void Canvas::SetOpaqueRaw(int x, int y, std::uint32_t rgb) {
  const size_t i = static_cast<size_t>(y) * w_ + x;
  px_[i] = rgb;
  clear_[i] = 0;
}

void Canvas::Fill(int x0, int y0, int x1, int y1, Rgb c, int alpha) {
  for (int y = std::max(0, y0); y < std::min(h_, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(w_, x1); ++x) Set(x, y, c, alpha);
}

void Canvas::Frame(int x0, int y0, int x1, int y1, int t, Rgb c) {
  Fill(x0, y0, x1, y0 + t, c);
  Fill(x0, y1 - t, x1, y1, c);
  Fill(x0, y0, x0 + t, y1, c);
  Fill(x1 - t, y0, x1, y1, c);
}

void Canvas::Gradient(int x0, int y0, int x1, int y1, Rgb top, Rgb bottom) {
  // The last row has k == span and so gets exactly `bottom`. With 11 rows span is 10, and row 5 of
  // a channel going from 0 to 200 is 100. The minimum of 1 avoids dividing by zero on a single
  // row.
  const int span = std::max(1, y1 - y0 - 1);
  for (int y = y0; y < y1; ++y) {
    const int k = y - y0;
    const Rgb c{top.r + (bottom.r - top.r) * k / span, top.g + (bottom.g - top.g) * k / span,
                top.b + (bottom.b - top.b) * k / span};
    Fill(x0, y, x1, y + 1, c);
  }
}

void Canvas::Disc(double cx, double cy, double r, Rgb c) {
  for (int y = static_cast<int>(cy - r - 1); y <= static_cast<int>(cy + r + 1); ++y)
    for (int x = static_cast<int>(cx - r - 1); x <= static_cast<int>(cx + r + 1); ++x) {
      const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      // Coverage falls from 1 to 0 over the one pixel around the rim: for r = 10 it is 1 at
      // distance 9.5, 0.5 at 10 and 0 at 10.5.
      const double cover = std::clamp(r - d + 0.5, 0.0, 1.0);
      Set(x, y, c, static_cast<int>(cover * 255));
    }
}

void Canvas::Line(double x0, double y0, double x1, double y1, double thickness, Rgb c) {
  const double len = std::hypot(x1 - x0, y1 - y0);
  // The line is a row of round stamps at most about half a pixel apart, which leaves no gaps. At
  // least one step keeps t defined when both ends coincide.
  const int steps = std::max(1, static_cast<int>(len * 2));
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    const double x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
    // The 0.3 added to this radius below keeps thin lines whole: at thickness 1 the limit is 0.8,
    // while the centre of the pixel holding the point is at most 0.71 away.
    const double h = thickness / 2;
    for (int py = static_cast<int>(std::floor(y - h)); py <= static_cast<int>(std::floor(y + h));
         ++py)
      for (int px = static_cast<int>(std::floor(x - h)); px <= static_cast<int>(std::floor(x + h));
           ++px)
        if (std::hypot(px + 0.5 - x, py + 0.5 - y) <= h + 0.3) Set(px, py, c);
  }
}

int Canvas::TextWidth(std::u32string_view text, int size) {
  if (!SetSize(size)) return 0;
  int width = 0;
  for (char32_t ch : text) {
    if (FT_Load_Char(g_face, ch, FT_LOAD_DEFAULT) != 0) continue;
    // Advances are in 1/64 pixel, so 640 means 10 pixels. Text moves its pen by the same truncated
    // steps, which keeps this width equal to what it draws.
    width += static_cast<int>(g_face->glyph->advance.x >> 6);
  }
  return width;
}

void Canvas::Text(std::u32string_view text, double cx, double cy, int size, Rgb c,
                  const Rgb* edge, bool hard) {
  if (!SetSize(size)) return;
  const int width = TextWidth(text, size);
  SetSize(size);
  const int ascender = static_cast<int>(g_face->size->metrics.ascender >> 6);
  const int descender = static_cast<int>(g_face->size->metrics.descender >> 6);
  // The descender is negative below the baseline. With ascender 26, descender -4 and cy 50 the
  // baseline is 61, so the line runs from 35 to 65, centred on 50.
  const int baseline =
      static_cast<int>(std::lround(cy + (ascender + descender) / 2.0));
  const int left = static_cast<int>(std::lround(cx - width / 2.0));
  // Draws the whole text once, stamping each covered pixel as a square reaching `spread` pixels
  // each way. A glyph that fails to load is skipped without moving the pen, just as in TextWidth.
  auto pass = [&](Rgb colour, int spread) {
    int pen = left;
    for (char32_t ch : text) {
      if (FT_Load_Char(g_face, ch, FT_LOAD_RENDER) != 0) continue;
      const FT_GlyphSlot g = g_face->glyph;
      const FT_Bitmap& bm = g->bitmap;
      for (unsigned row = 0; row < bm.rows; ++row)
        for (unsigned col = 0; col < bm.width; ++col) {
          int a = bm.buffer[row * bm.pitch + col];
          if (hard) a = a >= 110 ? 255 : 0;
          if (a == 0) continue;
          const int x = pen + g->bitmap_left + static_cast<int>(col);
          const int y = baseline - g->bitmap_top + static_cast<int>(row);
          for (int dy = -spread; dy <= spread; ++dy)
            for (int dx = -spread; dx <= spread; ++dx) Set(x + dx, y + dy, colour, a);
        }
      pen += static_cast<int>(g->advance.x >> 6);
    }
  };
  // The outline is the text grown by one pixel in every direction; the body has to follow it to
  // cover its middle.
  if (edge != nullptr) pass(*edge, 1);
  pass(c, 0);
}

void Canvas::Paste(const Canvas& other, int x, int y) {
  for (int v = 0; v < other.h_; ++v)
    for (int u = 0; u < other.w_; ++u)
      if (!other.IsClear(u, v)) Set(x + u, y + v, other.Get(u, v));
}

Canvas Canvas::TurnedLeft() const {
  // Width and height swap. On a canvas 3 wide, (2, 0) lands on (0, 0) and (0, 0) on (0, 2); clear
  // pixels stay clear in the result.
  Canvas out(h_, w_);
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      // (x, y) goes to (y, w - 1 - x): the top edge becomes the left edge.
      if (!IsClear(x, y)) out.SetOpaqueRaw(y, w_ - 1 - x, px_[static_cast<size_t>(y) * w_ + x]);
    }
  return out;
}

bool Canvas::WritePng(const std::string& path) const {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (png == nullptr || info == nullptr) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  // Allocated before setjmp, so a libpng error jumping back there does not skip the construction
  // or destruction of the buffer.
  std::vector<png_byte> row(static_cast<size_t>(w_) * 3);
  // With no error handlers installed, libpng reports a failure in any later call by jumping back
  // here, where the structs and the file are released.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, w_, h_, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < h_; ++y) {
    for (int x = 0; x < w_; ++x) {
      const size_t i = static_cast<size_t>(y) * w_ + x;
      std::uint32_t v = clear_[i] ? 0xffffffu : px_[i];
      if (!clear_[i] && v == 0xffffffu) v = 0xfefefeu;  // painted white stays visible
      row[x * 3 + 0] = static_cast<png_byte>(v >> 16);
      row[x * 3 + 1] = static_cast<png_byte>(v >> 8);
      row[x * 3 + 2] = static_cast<png_byte>(v);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Buffered data may reach the disk only at closing, so a failed fclose counts as a failed write.
  return std::fclose(f) == 0;
}

}  // namespace assets

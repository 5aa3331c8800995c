// text.cpp -- Shift-JIS decoding and text drawing with FreeType.
//
// A line box is `size` pixels high with (x, y) at its top-left; a full-width
// character advances `size`, a half-width one `size / 2`. In the font type, 2
// turns on anti-aliasing and 1 the edge drawn first in the edge colour, so 3 is
// both.
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <iconv.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unordered_map>

#include "platform/kit.h"
#include "platform/kit_internal.h"

namespace kit {
namespace {

constexpr char kFallbackFont[] = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
// Sizes are capped both when stored and when rendered, which bounds the glyph bitmaps and the line
// boxes.
constexpr int kMaxFontSize = 256;

// DrawLine uses the raw bytes of this struct as part of its cache key. Keep it to plain values
// with no padding: a pointer or string member would compare addresses, and padding bytes could
// make equal fonts miss each other.
struct Font {
  int size = 16;
  int thickness = 0;
  int type = 0;
  int edge = 1;
};

Font g_default{16, 0, 0, 1};
std::vector<std::unique_ptr<Font>> g_fonts;  // index n - 1 holds handle base + n

FT_Library g_ft = nullptr;
FT_Face g_face = nullptr;
// Set at the first attempt, whether or not it worked, so a missing font is not searched for again
// at every draw. ShutdownText clears it.
bool g_fontTried = false;

// Coverage is one byte a pixel, 0 to 255, row by row and w wide. `left` is the distance from the
// pen to the first column, `top` the height of the first row above the baseline.
struct Glyph {
  int w = 0, h = 0, left = 0, top = 0;
  std::vector<std::uint8_t> cov;
};
// Emptied only by ShutdownText. The map does not move its elements when it grows, so pointers
// handed out by GetGlyph stay good until then.
std::unordered_map<std::uint64_t, Glyph> g_glyphs;

// Needs g_ft set up. g_face changes only on success; a face that fails the glyph check is released
// here, and the caller can try another file.
bool LoadFace(const std::string& file) {
  if (file.empty()) return false;
  FT_Face face = nullptr;
  if (FT_New_Face(g_ft, file.c_str(), 0, &face) != 0) return false;
  // It must carry the Japanese glyphs the game draws.
  if (FT_Get_Char_Index(face, 0x96F7) == 0 || FT_Get_Char_Index(face, 'A') == 0) {
    FT_Done_Face(face);
    return false;
  }
  g_face = face;
  return true;
}

// The font file fontconfig picks for the Japanese face. Only the path is
// kept, so fontconfig is shut down again right after the lookup.
std::string FontconfigFile() {
  std::string file;
  if (!FcInit()) return file;
  if (FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>("IPAGothic"))) {
    // Both substitutions have to run before the match. FcFontMatch gives the nearest font when the
    // named one is not installed, so the result still has to pass the glyph check in LoadFace.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res;
    if (FcPattern* match = FcFontMatch(nullptr, pat, &res)) {
      FcChar8* path = nullptr;
      if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path) {
        // The path belongs to the matched pattern, so it is copied before that pattern is
        // destroyed.
        file = reinterpret_cast<const char*>(path);
      }
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
  }
  FcFini();
  return file;
}

// Loads the face at first use: fontconfig's choice, then the fixed path. Null means no text can be
// drawn.
FT_Face Face() {
  if (g_face || g_fontTried) return g_face;
  g_fontTried = true;
  if (FT_Init_FreeType(&g_ft) != 0) {
    g_ft = nullptr;
    return nullptr;
  }
  if (!LoadFace(FontconfigFile())) LoadFace(kFallbackFont);
  return g_face;
}

// ASCII and the half-width katakana block. RenderLine takes its advances from this, not from the
// font's own metrics, so 'A' moves the pen size / 2 and U+3042 a full size.
bool HalfWidth(char32_t c) { return c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F); }

// Renders a character on first request and serves it from g_glyphs afterwards. Null comes back
// only when there is no face.
const Glyph* GetGlyph(char32_t c, int size, bool bold, bool aa) {
  // The code point fills bits 0 to 31, anti-aliasing bit 32, bold bit 33, and the size starts at
  // bit 40, so no two requests share a key. Anything else that changes the bitmap needs bits of
  // its own here.
  std::uint64_t key = (std::uint64_t(size) << 40) | (std::uint64_t(bold) << 33) |
                      (std::uint64_t(aa) << 32) | c;
  auto it = g_glyphs.find(key);
  if (it != g_glyphs.end()) return &it->second;
  FT_Face face = Face();
  if (!face) return nullptr;
  Glyph g;
  FT_UInt index = FT_Get_Char_Index(face, c);
  // Index 0 means the face lacks the character. That case, or a failed load, leaves an empty glyph
  // that is cached too: it draws nothing and is not tried again, while the pen still advances.
  if (index != 0 && FT_Set_Pixel_Sizes(face, 0, size) == 0 &&
      FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | (aa ? 0 : FT_LOAD_TARGET_MONO)) == 0) {
    if (bold && face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
      // The strength is in 1/64 pixel. Size 16 gives 64, one pixel; size 24 gives 96, one and a
      // half; below size 8 the floor of 32 keeps it at half a pixel.
      FT_Outline_Embolden(&face->glyph->outline, std::max(32, size * 4));
    }
    if (FT_Render_Glyph(face->glyph, aa ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO) == 0) {
      // The bitmap belongs to the face's glyph slot and is overwritten by the next load, hence the
      // copy into cov.
      const FT_Bitmap& bm = face->glyph->bitmap;
      g.w = static_cast<int>(bm.width);
      g.h = static_cast<int>(bm.rows);
      g.left = face->glyph->bitmap_left;
      g.top = face->glyph->bitmap_top;
      g.cov.assign(static_cast<std::size_t>(g.w) * g.h, 0);
      for (int y = 0; y < g.h; ++y) {
        // Rows lie `pitch` bytes apart, which can differ from the width because of padding.
        const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
        for (int x = 0; x < g.w; ++x) {
          std::uint8_t v;
          if (bm.pixel_mode == FT_PIXEL_MODE_MONO) {
            // One bit a pixel, leftmost in the high bit: x = 10 reads byte 1 with mask 0x20.
            v = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
          } else {
            v = row[x];
          }
          g.cov[static_cast<std::size_t>(y) * g.w + x] = v;
        }
      }
    }
  }
  return &g_glyphs.emplace(key, std::move(g)).first->second;
}

// The value iconv_open returns on failure also stands for "not opened yet", so DecodeCp932 opens
// it at first use and tries again if that failed.
iconv_t g_cp932 = reinterpret_cast<iconv_t>(-1);

// Handles run from kFontBase + 1, so the base itself is refused. A deleted font's slot is empty
// and gives null as well.
const Font* FindFont(int handle) {
  if (handle <= kFontBase || handle >= kFontBase + kKindSpan) return nullptr;
  std::size_t n = static_cast<std::size_t>(handle - kFontBase);
  if (n > g_fonts.size()) return nullptr;
  return g_fonts[n - 1].get();
}

// One line of text rendered once: its coverage and its edge, in a box that
// starts `pad` pixels up and left of the line's top-left.
struct LineImage {
  int bw = 0, bh = 0, pad = 0;
  int top = 0, rows = 0;  // the rows of the box that hold anything
  // `edge` stays empty for a font without an edge; both vectors otherwise hold bw * bh bytes.
  std::vector<std::uint8_t> cov, edge;
};

// Finds the rows of the box with any coverage of the text or its edge.
void FindInkedRows(LineImage* im) {
  auto inked = [im](int row) {
    const std::size_t from = static_cast<std::size_t>(row) * im->bw;
    for (std::size_t i = from; i < from + im->bw; ++i) {
      if (im->cov[i] != 0 || (!im->edge.empty() && im->edge[i] != 0)) return true;
    }
    return false;
  };
  int top = 0, bottom = im->bh;
  while (top < bottom && !inked(top)) ++top;
  while (bottom > top && !inked(bottom - 1)) --bottom;
  // A line of spaces has no inked row: top ends at bh and rows is 0, so nothing is painted.
  im->top = top;
  im->rows = bottom - top;
}

// Lines are drawn again every frame, so rendered lines are kept (a small cache,
// emptied whenever it fills).
constexpr std::size_t kMaxCachedLines = 1024;
// Keyed by the font's values and the line's bytes. Colours and position are not part of the key,
// since an image holds only coverage; the same line in another colour reuses it.
std::unordered_map<std::string, LineImage> g_lines;

// The caller must have checked Face(), which is used here without a test.
void RenderLine(const std::u32string& line, const Font& f, LineImage* out) {
  FT_Face face = Face();
  int size = std::clamp(f.size, 1, kMaxFontSize);
  bool aa = (f.type & 2) != 0;
  bool edged = (f.type & 1) != 0;
  bool bold = f.thickness >= 7;
  int e = edged ? std::clamp(f.edge, 1, 4) : 0;
  // Font units to pixels, rounded to nearest by adding half an em: ascender 880 of 1000 at size 16
  // gives (14080 + 500) / 1000 = 14.
  int ascent = static_cast<int>((static_cast<long long>(face->ascender) * size +
                                 face->units_per_EM / 2) / face->units_per_EM);
  int width = 0;
  // Has to match the pen advance in the drawing loop below, or the end of the line runs into the
  // padding. The halves round down: two half-width characters at size 15 take 14 pixels.
  for (char32_t c : line) width += HalfWidth(c) ? size / 2 : size;
  // The box covers the line plus room for glyph overhang and the edge.
  int pad = size / 2 + e + 2;
  // Padding goes on all four sides. Three full-width characters at size 16 with edge 1 have pad 8
  // + 1 + 2 = 11, so the box is 48 + 22 = 70 by 16 + 22 = 38.
  int bw = width + 2 * pad, bh = size + 2 * pad;
  out->bw = bw;
  out->bh = bh;
  out->pad = pad;
  std::vector<std::uint8_t>& cov = out->cov;
  cov.assign(static_cast<std::size_t>(bw) * bh, 0);
  int pen = pad;
  for (char32_t c : line) {
    const Glyph* g = GetGlyph(c, size, bold, aa);
    if (g) {
      // The baseline lies `ascent` below the line's top. With pad 11 and ascent 14, a glyph whose
      // top is 12 starts at row 13. Pixels outside the box are skipped in the loops.
      int gx = pen + g->left, gy = pad + ascent - g->top;
      for (int yy = 0; yy < g->h; ++yy) {
        int by = gy + yy;
        if (by < 0 || by >= bh) continue;
        for (int xx = 0; xx < g->w; ++xx) {
          int bx = gx + xx;
          if (bx < 0 || bx >= bw) continue;
          std::uint8_t& d = cov[static_cast<std::size_t>(by) * bw + bx];
          // The larger value wins where neighbouring glyphs overlap, so neither erases the other
          // and the byte cannot overflow.
          d = std::max(d, g->cov[static_cast<std::size_t>(yy) * g->w + xx]);
        }
      }
    }
    pen += HalfWidth(c) ? size / 2 : size;
  }
  if (e == 0) return;
  // The edge: the coverage spread by e pixels, horizontally then vertically.
  std::vector<std::uint8_t> tmp(cov.size(), 0);
  out->edge.assign(cov.size(), 0);
  for (int yy = 0; yy < bh; ++yy) {
    const std::uint8_t* src = cov.data() + static_cast<std::size_t>(yy) * bw;
    std::uint8_t* dst = tmp.data() + static_cast<std::size_t>(yy) * bw;
    for (int xx = 0; xx < bw; ++xx) {
      std::uint8_t m = 0;
      for (int k = std::max(0, xx - e); k <= std::min(bw - 1, xx + e); ++k) m = std::max(m, src[k]);
      dst[xx] = m;
    }
  }
  for (int yy = 0; yy < bh; ++yy) {
    std::uint8_t* dst = out->edge.data() + static_cast<std::size_t>(yy) * bw;
    for (int k = std::max(0, yy - e); k <= std::min(bh - 1, yy + e); ++k) {
      const std::uint8_t* src = tmp.data() + static_cast<std::size_t>(k) * bw;
      for (int xx = 0; xx < bw; ++xx) dst[xx] = std::max(dst[xx], src[xx]);
    }
  }
}

// One line of text at (x, y): the edge first in the edge colour, then the text.
void DrawLine(int x, int y, const char* bytes, std::size_t len, const std::u32string& line,
              const Font& f, std::uint32_t colour, std::uint32_t edgeColour) {
  if (!Face() || line.empty()) return;
  int size = std::clamp(f.size, 1, kMaxFontSize);
  // Nothing of the line's box could reach the target.
  long long reach = static_cast<long long>(line.size()) * size + 2 * (size + 8);
  // The margins are wider than any real padding, which is at most size / 2 + 6, so nothing visible
  // is dropped. At size 16 a line is skipped from x = 824 on. This comes before the cache, so
  // off-screen lines take no room in it.
  if (x - size - 8 >= kWidth || y - size - 8 >= kHeight || x + reach <= 0 || y + 2 * size + 8 <= 0)
    return;
  // The font part has a fixed length, so it cannot run together with the text that follows it.
  std::string key(reinterpret_cast<const char*>(&f), sizeof f);
  key.append(bytes, len);
  auto it = g_lines.find(key);
  if (it == g_lines.end()) {
    // Emptied before the insertion, never after it, since clearing would destroy the entry about
    // to be drawn.
    if (g_lines.size() >= kMaxCachedLines) g_lines.clear();
    it = g_lines.emplace(std::move(key), LineImage{}).first;
    RenderLine(line, f, &it->second);
    FindInkedRows(&it->second);
  }
  // Only the inked rows are painted: the rest of the box is clear.
  const LineImage& im = it->second;
  // The box starts `pad` up and left of (x, y); the blank rows on top are passed over in both the
  // position and the data. With bw 70 and top 12, painting starts 840 bytes in.
  const int ox = x - im.pad, oy = y - im.pad + im.top;
  const std::size_t skipped = static_cast<std::size_t>(im.top) * im.bw;
  if (!im.edge.empty()) DrawCoverage(ox, oy, im.bw, im.rows, im.edge.data() + skipped, edgeColour);
  DrawCoverage(ox, oy, im.bw, im.rows, im.cov.data() + skipped, colour);
}

// Returns -1 for null text or when no face could be loaded, otherwise 0, even if every line is off
// the target.
int DrawWithFont(int x, int y, const char* text, const Font& f, int colour, int edgeColour) {
  if (!text) return -1;
  if (!Face()) return -1;
  // Lines split at '\n' (never a trail byte in Shift-JIS).
  const char* start = text;
  int line = 0;
  for (;;) {
    const char* end = std::strchr(start, '\n');
    std::size_t len = end ? static_cast<std::size_t>(end - start) : std::strlen(start);
    // DecodeCp932 reads up to a terminator, so each line is copied out to get its own.
    std::string bytes(start, len);
    // Empty lines draw nothing but still count: "A\n\nB" at y = 100 and size 16 puts B at 132.
    // Colours are cut to 24 bits, so -1 becomes white.
    DrawLine(x, y + line * f.size, bytes.data(), len, DecodeCp932(bytes.c_str()), f,
             static_cast<std::uint32_t>(colour) & 0xFFFFFFu,
             static_cast<std::uint32_t>(edgeColour) & 0xFFFFFFu);
    if (!end) break;
    start = end + 1;
    ++line;
  }
  return 0;
}

}  // namespace

// Converts character by character, so one bad sequence costs one U+FFFD and the rest of the text
// survives. Null gives an empty string.
std::u32string DecodeCp932(const char* text) {
  std::u32string out;
  if (!text) return out;
  if (g_cp932 == reinterpret_cast<iconv_t>(-1)) {
    // Naming the byte order keeps iconv from writing a byte order mark, which the four-byte check
    // below relies on.
    g_cp932 = iconv_open("UTF-32LE", "CP932");
  }
  std::size_t len = std::strlen(text);
  std::size_t i = 0;
  while (i < len) {
    unsigned char b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      out.push_back(b);
      ++i;
      continue;
    }
    // The ranges of first bytes of two-byte characters. Those between, 0xA1 to 0xDF, are
    // single-byte half-width katakana: 0xB1 becomes U+FF71.
    bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    std::size_t n = lead ? 2 : 1;
    if (i + n > len) break;  // a lead byte right before the end
    char32_t cp = 0xFFFD;
    if (g_cp932 != reinterpret_cast<iconv_t>(-1)) {
      char in[2] = {text[i], n > 1 ? text[i + 1] : '\0'};
      char* ip = in;
      std::size_t il = n;
      unsigned char ob[8];
      char* op = reinterpret_cast<char*>(ob);
      std::size_t ol = sizeof ob;
      // Returns the converter to its initial state, so a failed character cannot affect the next
      // one.
      iconv(g_cp932, nullptr, nullptr, nullptr, nullptr);
      // Four of the eight output bytes left over means exactly one code point was written. Bytes
      // 0x82 0xA0 come out as 42 30 00 00, which is U+3042.
      if (iconv(g_cp932, &ip, &il, &op, &ol) != static_cast<std::size_t>(-1) && ol == 4) {
        cp = ob[0] | (ob[1] << 8) | (ob[2] << 16) | (char32_t(ob[3]) << 24);
      }
    }
    out.push_back(cp);
    // Moves on even after a failed conversion, so the loop always ends.
    i += n;
  }
  return out;
}

// Writes one to four bytes by the size of the code point: U+3042 falls in the three-byte range and
// becomes E3 81 82.
std::string Cp932ToUtf8(const char* text) {
  std::string out;
  for (char32_t c : DecodeCp932(text)) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

void ResetText() {
  // The slots are emptied but not removed, so a handle from before the reset finds nothing and
  // cannot come to mean a newer font.
  for (auto& f : g_fonts) f.reset();
  g_lines.clear();
  g_default = Font{16, 0, 0, 1};
}

void ShutdownText() {
  ResetText();
  g_glyphs.clear();
  // The face goes before the library, because FT_Done_FreeType destroys the faces still open. With
  // the pointers and g_fontTried cleared, the next draw loads the font afresh.
  if (g_face) FT_Done_Face(g_face);
  if (g_ft) FT_Done_FreeType(g_ft);
  g_face = nullptr;
  g_ft = nullptr;
  g_fontTried = false;
}

}  // namespace kit

using namespace kit;

int SetDefaultFontType(int type) {
  LogCall("SetDefaultFontType", {double(type)});
  g_default.type = type;
  return 0;
}

// Zero or less keeps the current size. Fonts already created hold their own copy and do not follow
// the default.
int SetDefaultFontSize(int size) {
  LogCall("SetDefaultFontSize", {double(size)});
  if (size > 0) g_default.size = std::min(size, kMaxFontSize);
  return 0;
}

int SetDefaultFontThickness(int thickness) {
  LogCall("SetDefaultFontThickness", {double(thickness)});
  g_default.thickness = thickness;
  return 0;
}

// Size, thickness, type and edge size shape the font; the remaining arguments are only logged.
int CreateFontToHandle(const char* face, int size, int thickness, int fontType, int charSet,
                       int edgeSize, int italic, int handle, int reserved) {
  LogCall("CreateFontToHandle",
          {double(size), double(thickness), double(fontType), double(charSet), double(edgeSize),
           double(italic), double(handle), double(reserved)},
          face ? face : "");
  if (Injected("CreateFontToHandle")) return -1;
  auto f = std::make_unique<Font>();
  // -1 means the default of each value.
  f->size = size > 0 ? std::min(size, kMaxFontSize) : g_default.size;
  f->thickness = thickness >= 0 ? thickness : g_default.thickness;
  f->type = fontType >= 0 ? fontType : g_default.type;
  f->edge = edgeSize > 0 ? edgeSize : 1;
  // Keeps the highest handle at kFontBase + kKindSpan - 1, the last one FindFont accepts. Deleted
  // fonts still count, since their slots are not reused.
  if (g_fonts.size() >= static_cast<std::size_t>(kKindSpan - 1)) return -1;
  g_fonts.push_back(std::move(f));
  return kFontBase + static_cast<int>(g_fonts.size());
}

int DeleteFontHandle(int font) {
  LogCall("DeleteFontHandle", {double(font)});
  if (!FindFont(font)) return -1;
  // Lines cached for this font may stay: their key is its values, not its handle, so an equal font
  // can still use them.
  g_fonts[static_cast<std::size_t>(font - kFontBase) - 1].reset();
  return 0;
}

int DrawTextAt(int x, int y, const char* text, int colour, int edgeColour) {
  if (LoggingDraws()) {
    LogCall("DrawTextAt", {double(x), double(y), double(colour), double(edgeColour)},
            text ? text : "");
  }
  return DrawWithFont(x, y, text, g_default, colour, edgeColour);
}

// A deleted or unknown handle gives -1 and draws nothing. `vertical` is only logged.
int DrawTextWithFont(int x, int y, const char* text, int colour, int font, int edgeColour,
                     int vertical) {
  if (LoggingDraws()) {
    LogCall("DrawTextWithFont",
            {double(x), double(y), double(colour), double(font), double(edgeColour),
             double(vertical)},
            text ? text : "");
  }
  const Font* f = FindFont(font);
  if (!f) return -1;
  return DrawWithFont(x, y, text, *f, colour, edgeColour);
}

int DrawFormattedText(int x, int y, int colour, const char* format, ...) {
  char buf[1024];
  // With a null format the text stays empty and nothing is drawn.
  buf[0] = '\0';
  if (format) {
    va_list ap;
    va_start(ap, format);
    // Longer text is cut to 1023 bytes. If the cut splits a two-byte character, DecodeCp932 drops
    // the lone first byte.
    std::vsnprintf(buf, sizeof buf, format, ap);
    va_end(ap);
  }
  if (LoggingDraws()) LogCall("DrawFormattedText", {double(x), double(y), double(colour)}, buf);
  // The edge of the default font is black.
  return DrawWithFont(x, y, buf, g_default, colour, 0);
}

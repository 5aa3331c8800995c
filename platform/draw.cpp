// draw.cpp -- the software framebuffer and every drawing operation.
//
// Pixel pipeline: the source pixel, skipped when drawn transparent and it was
// keyed at load; tint per channel s * t / 255; blend mode 0 writes it, mode 1
// writes (s * a + d * (255 - a)) / 255. Every draw clips to the 800 x 600 target.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "platform/kit.h"
#include "platform/kit_internal.h"

namespace kit {

namespace {
std::uint32_t g_frameA[kPixels];
std::uint32_t g_frameB[kPixels];
std::uint64_t g_inkA[kHeight];
std::uint64_t g_inkB[kHeight];
std::uint64_t* g_shownInk = g_inkB;

// Calls `run(x0, x1)` for each run of whole bands set in `bands`.
template <typename Run>
void ForEachRun(std::uint64_t bands, Run run) {
  while (bands) {
    const int lo = __builtin_ctzll(bands);
    const std::uint64_t from = bands >> lo;
    const int n = (~from == 0) ? 64 - lo : __builtin_ctzll(~from);
    run(lo * kBandWidth, (lo + n) * kBandWidth);
    bands &= ~((n == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1) << lo);
  }
}

// Blackens what may not be black in `frame`.
void Blacken(std::uint32_t* frame, std::uint64_t* ink) {
  for (int y = 0; y < kHeight; ++y) {
    std::uint32_t* row = frame + y * kWidth;
    ForEachRun(ink[y], [row](int x0, int x1) { std::fill(row + x0, row + x1, 0u); });
    ink[y] = 0;
  }
}

// Makes `to` a copy of `from`: where both are black nothing needs copying.
void CopyFrame(const std::uint32_t* from, const std::uint64_t* fromInk, std::uint32_t* to,
               std::uint64_t* toInk) {
  for (int y = 0; y < kHeight; ++y) {
    const std::size_t at = static_cast<std::size_t>(y) * kWidth;
    ForEachRun(fromInk[y] | toInk[y],
               [&](int x0, int x1) { std::copy(from + at + x0, from + at + x1, to + at + x0); });
    toInk[y] = fromInk[y];
  }
}
}  // namespace
std::uint32_t* g_drawing = g_frameA;
std::uint32_t* g_shown = g_frameB;
std::uint64_t* g_drawingInk = g_inkA;
Owed g_drawingOwed = Owed::Nothing;
int g_tintR = 255, g_tintG = 255, g_tintB = 255;
int g_blendMode = 0, g_blendParam = 255;
int g_keyR = 255, g_keyG = 255, g_keyB = 255;

void PayDrawingFrame() {
  if (g_drawingOwed == Owed::ShownPicture) {
    CopyFrame(g_shown, g_shownInk, g_drawing, g_drawingInk);
  } else if (g_drawingOwed == Owed::Black) {
    Blacken(g_drawing, g_drawingInk);
  }
  g_drawingOwed = Owed::Nothing;
}

std::uint32_t* FrameToOverwrite() {
  g_drawingOwed = Owed::Nothing;
  std::fill(g_drawingInk, g_drawingInk + kHeight, kAllBands);
  return g_drawing;
}

void BlankBackBuffer() { g_drawingOwed = Owed::Black; }

std::uint32_t* ClearBackBuffer() {
  std::fill(g_drawing, g_drawing + kPixels, 0u);
  std::fill(g_drawingInk, g_drawingInk + kHeight, kAllBands);  // drawn on at once
  g_drawingOwed = Owed::Nothing;
  return g_drawing;
}

void SwapPresented() {
  // Nothing drawn since the last present: the presented picture stays.
  if (g_drawingOwed == Owed::ShownPicture) return;
  FrameToRead();  // a clear shows as black
  std::swap(g_drawing, g_shown);
  std::swap(g_drawingInk, g_shownInk);
  g_drawingOwed = Owed::ShownPicture;
}

void ResetFrames() {
  // A swap moves each frame with its own ink, so A still pairs with inkA.
  Blacken(g_frameA, g_inkA);
  Blacken(g_frameB, g_inkB);
  g_drawing = g_frameA;
  g_shown = g_frameB;
  g_drawingInk = g_inkA;
  g_shownInk = g_inkB;
  g_drawingOwed = Owed::Nothing;
}

namespace {

// What one draw call paints with: the tint and the blend alpha in force.
struct Paint {
  bool tinted;
  int tr, tg, tb;
  int alpha;  // 0..255; 255 writes the pixel
};

Paint CurrentPaint() {
  Paint p;
  p.tr = g_tintR;
  p.tg = g_tintG;
  p.tb = g_tintB;
  p.tinted = !(p.tr == 255 && p.tg == 255 && p.tb == 255);
  p.alpha = g_blendMode == 1 ? std::clamp(g_blendParam, 0, 255) : 255;
  return p;
}

inline std::uint32_t Tint(const Paint& p, std::uint32_t s) {
  if (!p.tinted) return s & 0xFFFFFFu;
  unsigned r = ((s >> 16) & 0xFF) * p.tr / 255;
  unsigned g = ((s >> 8) & 0xFF) * p.tg / 255;
  unsigned b = (s & 0xFF) * p.tb / 255;
  return (r << 16) | (g << 8) | b;
}

inline std::uint32_t Mix(std::uint32_t s, std::uint32_t d, unsigned a) {
  unsigned na = 255 - a;
  unsigned r = (((s >> 16) & 0xFF) * a + ((d >> 16) & 0xFF) * na) / 255;
  unsigned g = (((s >> 8) & 0xFF) * a + ((d >> 8) & 0xFF) * na) / 255;
  unsigned b = ((s & 0xFF) * a + (d & 0xFF) * na) / 255;
  return (r << 16) | (g << 8) | b;
}

// One pixel through tint and blend; `a` is the blend alpha (already scaled by
// text coverage where that applies).
inline void Plot(const Paint& p, std::uint32_t* d, std::uint32_t s, unsigned a) {
  s = Tint(p, s);
  if (a >= 255) {
    *d = s;
  } else if (a > 0) {
    *d = Mix(s, *d, a);
  }
}

// A row of source pixels, `step` apart in the source, onto the target.
void Span(const Paint& p, std::uint32_t* d, const std::uint32_t* s, int n, int step, bool trans) {
  if (p.alpha == 0) return;
  if (!p.tinted && p.alpha == 255) {
    if (step == 1 && !trans) {
      for (int i = 0; i < n; ++i) d[i] = s[i] & 0xFFFFFFu;
      return;
    }
    if (step == 1) {
      // A keyed pixel writes back what is there, so the loop has no branch.
      for (int i = 0; i < n; ++i) {
        const std::uint32_t v = s[i];
        d[i] = (v & kKeyedBit) ? d[i] : (v & 0xFFFFFFu);
      }
      return;
    }
    const std::uint32_t keyed = trans ? kKeyedBit : 0u;
    for (int i = 0; i < n; ++i) {
      const std::uint32_t v = s[static_cast<std::ptrdiff_t>(i) * step];
      d[i] = (v & keyed) ? d[i] : (v & 0xFFFFFFu);
    }
    return;
  }
  for (int i = 0; i < n; ++i, s += step) {
    std::uint32_t v = *s;
    if (trans && (v & kKeyedBit)) continue;
    Plot(p, d + i, v, p.alpha);
  }
}

void DrawPlain(int x, int y, const Image& im, bool trans, bool mirror) {
  int x0 = std::max(x, 0), y0 = std::max(y, 0);
  int x1 = std::min(x + im.w, kWidth), y1 = std::min(y + im.h, kHeight);
  if (x0 >= x1 || y0 >= y1) return;
  Paint p = CurrentPaint();
  // An opaque picture over the whole frame writes every pixel.
  const bool covers = x0 == 0 && y0 == 0 && x1 == kWidth && y1 == kHeight && !trans &&
                      !p.tinted && p.alpha == 255;
  std::uint32_t* const fb = covers ? FrameToOverwrite() : BackBufferFor(x0, y0, x1, y1);
  // Without keyed pixels the stored values are the colours themselves, and
  // nothing is skipped whether drawn transparent or not.
  const bool plainCopy = !mirror && !im.anyKeyed && !p.tinted && p.alpha == 255;
  for (int yy = y0; yy < y1; ++yy) {
    const std::uint32_t* row = im.px() + static_cast<std::size_t>(yy - y) * im.w;
    std::uint32_t* d = fb + yy * kWidth + x0;
    if (plainCopy) {
      std::memcpy(d, row + (x0 - x), sizeof(std::uint32_t) * (x1 - x0));
    } else if (!mirror) {
      Span(p, d, row + (x0 - x), x1 - x0, 1, trans);
    } else {
      // Screen column xx shows source column w - 1 - (xx - x).
      Span(p, d, row + (im.w - 1 - (x0 - x)), x1 - x0, -1, trans);
    }
  }
}

void FillBox(int x1, int y1, int x2, int y2, std::uint32_t colour, const Paint& p) {
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, kWidth);
  y2 = std::min(y2, kHeight);
  if (x1 >= x2 || y1 >= y2 || p.alpha == 0) return;
  std::uint32_t s = Tint(p, colour);
  const bool covers = x1 == 0 && y1 == 0 && x2 == kWidth && y2 == kHeight && p.alpha >= 255;
  std::uint32_t* const fb = covers ? FrameToOverwrite() : BackBufferFor(x1, y1, x2, y2);
  for (int y = y1; y < y2; ++y) {
    std::uint32_t* d = fb + y * kWidth;
    if (p.alpha >= 255) {
      std::fill(d + x1, d + x2, s);
    } else {
      for (int x = x1; x < x2; ++x) d[x] = Mix(s, d[x], p.alpha);
    }
  }
}

// The angle as a whole number of quarter turns (0..3) when it lies within
// 0.002 of one, else -1.
int QuarterTurns(double angle) {
  const double q = M_PI / 2;
  double k = std::round(angle / q);
  if (std::fabs(angle - k * q) > 0.002) return -1;
  long long n = static_cast<long long>(k) % 4;
  if (n < 0) n += 4;
  return static_cast<int>(n);
}

// Pictures up to this many pixels keep their turned copies (a tile is about
// a thousand); bigger ones are read across their rows each time.
constexpr int kMaxTurnedPixels = 16384;

// The rw x rh turned picture of `im`, pixel (ri, rj) at rj * rw + ri, made on
// its first use; null for a picture too big to keep one.
const std::uint32_t* TurnedPixels(const Image& im, int turns, bool mirror, const std::uint32_t* origin,
                                  std::ptrdiff_t step, std::ptrdiff_t rowStep, int rw, int rh) {
  if (im.w * im.h > kMaxTurnedPixels) return nullptr;
  if (step == 1 && rowStep == im.w) return origin;  // as it is stored
  auto& kept = im.turned[turns + (mirror ? 4 : 0)];
  if (!kept) {
    auto t = std::make_shared<std::vector<std::uint32_t>>(static_cast<std::size_t>(rw) * rh);
    for (int rj = 0; rj < rh; ++rj) {
      for (int ri = 0; ri < rw; ++ri) (*t)[static_cast<std::size_t>(rj) * rw + ri] = origin[ri * step + rj * rowStep];
    }
    kept = std::move(t);
  }
  return kept->data();
}

void DrawQuarter(int cx, int cy, double scale, int turns, const Image& im, bool trans, bool mirror) {
  int rw = (turns & 1) ? im.h : im.w;  // the turned image before scaling
  int rh = (turns & 1) ? im.w : im.h;
  int sw = static_cast<int>(std::lround(rw * scale));
  int sh = static_cast<int>(std::lround(rh * scale));
  if (sw <= 0 || sh <= 0) return;
  int left = cx - sw / 2, top = cy - sh / 2;
  int x0 = std::max(left, 0), y0 = std::max(top, 0);
  int x1 = std::min(left + sw, kWidth), y1 = std::min(top + sh, kHeight);
  if (x0 >= x1 || y0 >= y1) return;
  Paint p = CurrentPaint();
  if (p.alpha == 0) return;
  // Pixel (ri, rj) of the turned picture is source pixel (u, v) with
  // u = u0 + ri * uri + rj * urj and v likewise.
  int u0, uri, urj, v0, vri, vrj;
  switch (turns) {
    case 0: u0 = 0; uri = 1; urj = 0; v0 = 0; vri = 0; vrj = 1; break;
    case 1: u0 = 0; uri = 0; urj = 1; v0 = im.h - 1; vri = -1; vrj = 0; break;  // clockwise
    case 2: u0 = im.w - 1; uri = -1; urj = 0; v0 = im.h - 1; vri = 0; vrj = -1; break;
    default: u0 = im.w - 1; uri = 0; urj = -1; v0 = 0; vri = 1; vrj = 0; break;  // three quarters
  }
  if (mirror) {
    u0 = im.w - 1 - u0;
    uri = -uri;
    urj = -urj;
  }
  // As offsets into the pixels: one step of ri moves `step`, one of rj `rowStep`.
  const std::ptrdiff_t step = static_cast<std::ptrdiff_t>(vri) * im.w + uri;
  const std::ptrdiff_t rowStep = static_cast<std::ptrdiff_t>(vrj) * im.w + urj;
  const std::uint32_t* origin = im.px() + static_cast<std::ptrdiff_t>(v0) * im.w + u0;
  const int n = x1 - x0;
  std::uint32_t* const fb = BackBufferFor(x0, y0, x1, y1);
  if (sw == rw && sh == rh) {
    // Unscaled: ri = x - left and rj = y - top, a straight run of the source,
    // read along the rows of the turned picture when the image keeps one.
    if (const std::uint32_t* t = TurnedPixels(im, turns, mirror, origin, step, rowStep, rw, rh)) {
      for (int y = y0; y < y1; ++y) {
        Span(p, fb + y * kWidth + x0, t + (y - top) * rw + (x0 - left), n, 1, trans);
      }
      return;
    }
    for (int y = y0; y < y1; ++y) {
      const std::uint32_t* s = origin + (y - top) * rowStep + (x0 - left) * step;
      Span(p, fb + y * kWidth + x0, s, n, static_cast<int>(step), trans);
    }
    return;
  }
  // Scaled: the source column of each target column is worked out once.
  std::ptrdiff_t columns[kWidth];
  for (int i = 0; i < n; ++i) {
    const int ri = static_cast<int>(static_cast<long long>(x0 + i - left) * rw / sw);
    columns[i] = ri * step;
  }
  for (int y = y0; y < y1; ++y) {
    const int rj = static_cast<int>(static_cast<long long>(y - top) * rh / sh);
    const std::uint32_t* row = origin + rj * rowStep;
    std::uint32_t* d = fb + y * kWidth + x0;
    for (int i = 0; i < n; ++i) {
      std::uint32_t s = row[columns[i]];
      if (trans && (s & kKeyedBit)) continue;
      Plot(p, d + i, s, p.alpha);
    }
  }
}

void DrawTurned(int cx, int cy, double scale, double angle, const Image& im, bool trans,
                bool mirror) {
  if (!(scale > 0) || !std::isfinite(scale) || !std::isfinite(angle)) return;
  int turns = QuarterTurns(angle);
  if (turns >= 0) {
    DrawQuarter(cx, cy, scale, turns, im, trans, mirror);
    return;
  }
  double c = std::cos(angle), s = std::sin(angle);
  double hw = im.w * scale / 2, hh = im.h * scale / 2;
  // Bounding box of the turned image (screen y points down, so this matrix
  // turns a positive angle clockwise).
  double ex = std::fabs(hw * c) + std::fabs(hh * s);
  double ey = std::fabs(hw * s) + std::fabs(hh * c);
  int x0 = std::max(static_cast<int>(std::floor(cx - ex)), 0);
  int y0 = std::max(static_cast<int>(std::floor(cy - ey)), 0);
  int x1 = std::min(static_cast<int>(std::ceil(cx + ex)) + 1, kWidth);
  int y1 = std::min(static_cast<int>(std::ceil(cy + ey)) + 1, kHeight);
  if (x0 >= x1 || y0 >= y1) return;
  Paint p = CurrentPaint();
  if (p.alpha == 0) return;
  double inv = 1.0 / scale;
  std::uint32_t* const fb = BackBufferFor(x0, y0, x1, y1);
  for (int y = y0; y < y1; ++y) {
    double dy = y + 0.5 - cy;
    std::uint32_t* d = fb + y * kWidth;
    for (int x = x0; x < x1; ++x) {
      double dx = x + 0.5 - cx;
      double su = (dx * c + dy * s) * inv + im.w / 2.0;
      double sv = (-dx * s + dy * c) * inv + im.h / 2.0;
      if (su < 0 || sv < 0) continue;
      int u = static_cast<int>(su), v = static_cast<int>(sv);
      if (u >= im.w || v >= im.h) continue;
      if (mirror) u = im.w - 1 - u;
      std::uint32_t px = im.px()[static_cast<std::size_t>(v) * im.w + u];
      if (trans && (px & kKeyedBit)) continue;
      Plot(p, d + x, px, p.alpha);
    }
  }
}

void LogDraw(const char* op, std::initializer_list<double> args, int image) {
  if (!LoggingDraws()) return;
  const Image* im = FindImage(image);
  LogCall(op, args, im ? im->path : "");
}

// Most of a line's box is clear: eight clear coverage bytes are passed at once.
bool EightClear(const std::uint8_t* c) {
  std::uint64_t v;
  std::memcpy(&v, c, sizeof v);
  return v == 0;
}

}  // namespace

// Text comes through here (text.cpp): a w x h coverage map at (x, y) painted
// in `colour`, the coverage scaling the blend alpha.
void DrawCoverage(int x, int y, int w, int h, const std::uint8_t* cov, std::uint32_t colour) {
  int x0 = std::max(x, 0), y0 = std::max(y, 0);
  int x1 = std::min(x + w, kWidth), y1 = std::min(y + h, kHeight);
  if (x0 >= x1 || y0 >= y1) return;
  Paint p = CurrentPaint();
  if (p.alpha == 0) return;
  std::uint32_t* const fb = BackBufferFor(x0, y0, x1, y1);
  for (int yy = y0; yy < y1; ++yy) {
    const std::uint8_t* c = cov + static_cast<std::size_t>(yy - y) * w + (x0 - x);
    std::uint32_t* d = fb + yy * kWidth;
    if (!p.tinted && p.alpha == 255) {
      for (int xx = x0; xx < x1; ++xx, ++c) {
        if (xx + 8 <= x1 && EightClear(c)) {
          xx += 7;
          c += 7;
          continue;
        }
        if (*c == 255) {
          d[xx] = colour;
        } else if (*c) {
          d[xx] = Mix(colour, d[xx], *c);
        }
      }
      continue;
    }
    for (int xx = x0; xx < x1; ++xx, ++c) {
      if (xx + 8 <= x1 && EightClear(c)) {
        xx += 7;
        c += 7;
        continue;
      }
      if (*c) Plot(p, d + xx, colour, p.alpha * *c / 255);
    }
  }
}

}  // namespace kit

using namespace kit;

int ClearDrawTarget() {
  if (LoggingDraws()) LogCall("ClearDrawTarget", {});
  BlankBackBuffer();
  return 0;
}

int DrawImage(int x, int y, int image, int transparent) {
  LogDraw("DrawImage", {double(x), double(y), double(image), double(transparent)}, image);
  const Image* im = FindImage(image);
  if (!im) return -1;
  DrawPlain(x, y, *im, transparent != 0, false);
  return 0;
}

int DrawImageMirrored(int x, int y, int image, int transparent) {
  LogDraw("DrawImageMirrored", {double(x), double(y), double(image), double(transparent)}, image);
  const Image* im = FindImage(image);
  if (!im) return -1;
  DrawPlain(x, y, *im, transparent != 0, true);
  return 0;
}

int DrawImageStretched(int x1, int y1, int x2, int y2, int image, int transparent) {
  LogDraw("DrawImageStretched",
          {double(x1), double(y1), double(x2), double(y2), double(image), double(transparent)},
          image);
  const Image* im = FindImage(image);
  if (!im) return -1;
  if (x2 <= x1 || y2 <= y1) return 0;
  long long dw = static_cast<long long>(x2) - x1, dh = static_cast<long long>(y2) - y1;
  int cx0 = std::max(x1, 0), cy0 = std::max(y1, 0);
  int cx1 = std::min(x2, kWidth), cy1 = std::min(y2, kHeight);
  if (cx0 >= cx1 || cy0 >= cy1) return 0;
  Paint p = CurrentPaint();
  if (p.alpha == 0) return 0;
  bool trans = transparent != 0;
  std::uint32_t* const fb = BackBufferFor(cx0, cy0, cx1, cy1);
  // The source column of each target column, worked out once.
  int columns[kWidth];
  for (int x = cx0; x < cx1; ++x) {
    columns[x - cx0] = static_cast<int>((x - static_cast<long long>(x1)) * im->w / dw);
  }
  for (int y = cy0; y < cy1; ++y) {
    int v = static_cast<int>((y - static_cast<long long>(y1)) * im->h / dh);
    const std::uint32_t* row = im->px() + static_cast<std::size_t>(v) * im->w;
    std::uint32_t* d = fb + y * kWidth;
    for (int x = cx0; x < cx1; ++x) {
      std::uint32_t s = row[columns[x - cx0]];
      if (trans && (s & kKeyedBit)) continue;
      Plot(p, d + x, s, p.alpha);
    }
  }
  return 0;
}

int DrawImageRotated(int cx, int cy, double scale, double angle, int image, int transparent,
                     int mirror) {
  LogDraw("DrawImageRotated",
          {double(cx), double(cy), scale, angle, double(image), double(transparent),
           double(mirror)},
          image);
  const Image* im = FindImage(image);
  if (!im) return -1;
  DrawTurned(cx, cy, scale, angle, *im, transparent != 0, mirror != 0);
  return 0;
}

int DrawRect(int x1, int y1, int x2, int y2, int colour, int fill) {
  if (LoggingDraws()) {
    LogCall("DrawRect", {double(x1), double(y1), double(x2), double(y2), double(colour),
                         double(fill)});
  }
  if (x2 <= x1 || y2 <= y1) return 0;
  Paint p = CurrentPaint();
  std::uint32_t c = static_cast<std::uint32_t>(colour) & 0xFFFFFFu;
  if (fill) {
    FillBox(x1, y1, x2, y2, c, p);
    return 0;
  }
  // A 1-pixel outline of the same half-open box; every pixel painted once.
  FillBox(x1, y1, x2, y1 + 1, c, p);
  if (y2 - 1 > y1) FillBox(x1, y2 - 1, x2, y2, c, p);
  if (y2 - y1 > 2) {
    FillBox(x1, y1 + 1, x1 + 1, y2 - 1, c, p);
    if (x2 - 1 > x1) FillBox(x2 - 1, y1 + 1, x2, y2 - 1, c, p);
  }
  return 0;
}

int MakeColor(int r, int g, int b) {
  return (std::clamp(r, 0, 255) << 16) | (std::clamp(g, 0, 255) << 8) | std::clamp(b, 0, 255);
}

int SetBlendMode(int mode, int param) {
  LogCall("SetBlendMode", {double(mode), double(param)});
  g_blendMode = mode == 1 ? 1 : 0;
  g_blendParam = param;
  return 0;
}

int SetDrawTint(int r, int g, int b) {
  LogCall("SetDrawTint", {double(r), double(g), double(b)});
  g_tintR = std::clamp(r, 0, 255);
  g_tintG = std::clamp(g, 0, 255);
  g_tintB = std::clamp(b, 0, 255);
  return 0;
}

int SetColorKey(int r, int g, int b) {
  LogCall("SetColorKey", {double(r), double(g), double(b)});
  g_keyR = r;
  g_keyG = g;
  g_keyB = b;
  return 0;
}

int SetInputTextColors(unsigned long long, unsigned long long, unsigned long long,
                       unsigned long long, unsigned long long, unsigned long long,
                       unsigned long long, unsigned long long, unsigned long long,
                       unsigned long long, unsigned long long, unsigned long long) {
  LogCall("SetInputTextColors", {});
  return 0;
}

int SetDrawTarget(int target) {
  LogCall("SetDrawTarget", {double(target)});
  if (Injected("SetDrawTarget")) return -1;
  return 0;
}

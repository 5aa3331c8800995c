// asset_draw.h -- a small RGB canvas for the stand-in asset generator:
// rectangles, discs, lines, anti-aliased text through FreeType, quarter turns
// and PNG output. Pixels that are never painted stay transparent and are
// written as pure white (the game's colour key); any painted pure white is
// written as 254,254,254 so that it stays visible.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace assets {

struct Rgb {
  int r, g, b;
};

class Canvas {
 public:
  Canvas(int width, int height);
  int width() const { return w_; }
  int height() const { return h_; }

  // Paints one pixel (ignored off the canvas). alpha 0..255 blends with what
  // is there (with the colour alone when the pixel is still transparent).
  void Set(int x, int y, Rgb c, int alpha = 255);
  Rgb Get(int x, int y) const;
  bool IsClear(int x, int y) const;
  // Makes a pixel transparent again.
  void Clear(int x, int y);
  // Half-open rectangle [x0, x1) x [y0, y1).
  void Fill(int x0, int y0, int x1, int y1, Rgb c, int alpha = 255);
  // A frame `t` pixels thick just inside the rectangle.
  void Frame(int x0, int y0, int x1, int y1, int t, Rgb c);
  // Vertical gradient from `top` to `bottom` over the rectangle.
  void Gradient(int x0, int y0, int x1, int y1, Rgb top, Rgb bottom);
  // A disc with an anti-aliased edge, centre and radius in pixels.
  void Disc(double cx, double cy, double r, Rgb c);
  // A thick line between two points.
  void Line(double x0, double y0, double x1, double y1, double thickness, Rgb c);
  // Text centred on (cx, cy). With `edge` set, an outline of that colour is
  // drawn first. With `hard` set, coverage is thresholded (no half-blended
  // pixels), which suits text over transparent pixels.
  void Text(std::u32string_view text, double cx, double cy, int size, Rgb c,
            const Rgb* edge = nullptr, bool hard = false);
  // Width in pixels of a text at a size.
  static int TextWidth(std::u32string_view text, int size);
  // Pastes another canvas (its transparent pixels are skipped).
  void Paste(const Canvas& other, int x, int y);
  // The canvas turned a quarter counter-clockwise (its top goes to the left).
  Canvas TurnedLeft() const;
  // Overwrites every pixel with its colour and makes all of them opaque.
  void SetOpaqueRaw(int x, int y, std::uint32_t rgb);

  bool WritePng(const std::string& path) const;

 private:
  int w_, h_;
  std::vector<std::uint32_t> px_;
  std::vector<std::uint8_t> clear_;
};

// Finds and opens the Japanese font once; false when none is usable.
bool InitFont();
void ShutdownFont();

}  // namespace assets

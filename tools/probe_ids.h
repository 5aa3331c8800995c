// probe_ids.h -- the probe pictures of `raimei-make-assets --probe`.
//
// In probe mode every picture of this table is written so that each pixel
// tells where it came from:
//   R = the picture's id (1..250, never 255, so no probe pixel is ever the
//       transparent colour),
//   G = u / scale, B = v / scale, with (u, v) the pixel's place in the picture
//       (u to the right, v downward, from its top-left corner).
// Pictures no wider and no higher than 255 pixels have scale 1, so G and B are
// u and v themselves. Every pixel of a probe picture is opaque.
// Pictures not in this table (the screens' pictures) are written as usual.
//
// Files are named as inside the "image" folder ("man1.png" is image/man1.png).
#pragma once
#include <string_view>

namespace probe {

// Maps picture files to small ids and packs an id with a pixel's place into one 24-bit colour, so
// that a colour read back later can be traced to its source pixel. Everything rests on one
// constant table: a writer goes from file name to id, to entry, to colour, and a reader goes from
// colour to id, to entry, to place. Both directions take the divisor from the same entry, so
// pictures written with one state of the table must be read with the same state. Nothing here
// changes at run time, and all the functions can also be evaluated at compile time.
struct ProbeImage {
  // Must be a non-null, zero-terminated string, since IdOf turns it into a string_view, which
  // measures its length.
  const char* file;
  // Goes into the red byte, so it has to fit in 8 bits and be unique. 0 must stay unused because
  // IdOf and ProbeHit give it the meaning "none".
  int id;
  // The size in real pixels, before scaling. The functions below do not check u and v against it;
  // keeping u in 0..width-1 and v in 0..height-1 is up to the caller of Encode.
  int width;
  int height;
  // Must be at least 1, as Encode divides by it, and large enough that (width-1)/scale and
  // (height-1)/scale stay within 255. For 800x600, 3 would give 799/3 = 266, which overflows a
  // byte, while 4 gives 199 and 149. For 240x340, 2 is enough: 339/2 = 169.
  int scale;
};

// Ids run from 1 to 230 without a gap in the order of the rows, but the lookups search by value,
// so nothing depends on a row's position. A new picture can take a free id at the end; renumbering
// a row changes the meaning of the colours in pictures already written.
inline constexpr ProbeImage kImages[] = {
    {"man1.png", 1, 24, 34, 1},
    {"man2.png", 2, 24, 34, 1},
    {"man3.png", 3, 24, 34, 1},
    {"man4.png", 4, 24, 34, 1},
    {"man5.png", 5, 24, 34, 1},
    {"man6.png", 6, 24, 34, 1},
    {"man7.png", 7, 24, 34, 1},
    {"man8.png", 8, 24, 34, 1},
    {"man9.png", 9, 24, 34, 1},
    {"pin1.png", 10, 24, 34, 1},
    {"pin2.png", 11, 24, 34, 1},
    {"pin3.png", 12, 24, 34, 1},
    {"pin4.png", 13, 24, 34, 1},
    {"pin5.png", 14, 24, 34, 1},
    {"pin6.png", 15, 24, 34, 1},
    {"pin7.png", 16, 24, 34, 1},
    {"pin8.png", 17, 24, 34, 1},
    {"pin9.png", 18, 24, 34, 1},
    {"sou1.png", 19, 24, 34, 1},
    {"sou2.png", 20, 24, 34, 1},
    {"sou3.png", 21, 24, 34, 1},
    {"sou4.png", 22, 24, 34, 1},
    {"sou5.png", 23, 24, 34, 1},
    {"sou6.png", 24, 24, 34, 1},
    {"sou7.png", 25, 24, 34, 1},
    {"sou8.png", 26, 24, 34, 1},
    {"sou9.png", 27, 24, 34, 1},
    {"ton.png", 28, 24, 34, 1},
    {"nan.png", 29, 24, 34, 1},
    {"sha.png", 30, 24, 34, 1},
    {"pei.png", 31, 24, 34, 1},
    {"haku.png", 32, 24, 34, 1},
    {"hatu.png", 33, 24, 34, 1},
    {"tyun.png", 34, 24, 34, 1},
    {"yman1.png", 35, 32, 24, 1},
    {"yman2.png", 36, 32, 24, 1},
    {"yman3.png", 37, 32, 24, 1},
    {"yman4.png", 38, 32, 24, 1},
    {"yman5.png", 39, 32, 24, 1},
    {"yman6.png", 40, 32, 24, 1},
    {"yman7.png", 41, 32, 24, 1},
    {"yman8.png", 42, 32, 24, 1},
    {"yman9.png", 43, 32, 24, 1},
    {"ypin1.png", 44, 32, 24, 1},
    {"ypin2.png", 45, 32, 24, 1},
    {"ypin3.png", 46, 32, 24, 1},
    {"ypin4.png", 47, 32, 24, 1},
    {"ypin5.png", 48, 32, 24, 1},
    {"ypin6.png", 49, 32, 24, 1},
    {"ypin7.png", 50, 32, 24, 1},
    {"ypin8.png", 51, 32, 24, 1},
    {"ypin9.png", 52, 32, 24, 1},
    {"ysou1.png", 53, 32, 24, 1},
    {"ysou2.png", 54, 32, 24, 1},
    {"ysou3.png", 55, 32, 24, 1},
    {"ysou4.png", 56, 32, 24, 1},
    {"ysou5.png", 57, 32, 24, 1},
    {"ysou6.png", 58, 32, 24, 1},
    {"ysou7.png", 59, 32, 24, 1},
    {"ysou8.png", 60, 32, 24, 1},
    {"ysou9.png", 61, 32, 24, 1},
    {"yton.png", 62, 32, 24, 1},
    {"ynan.png", 63, 32, 24, 1},
    {"ysha.png", 64, 32, 24, 1},
    {"ypei.png", 65, 32, 24, 1},
    {"yhaku.png", 66, 32, 24, 1},
    {"yhatu.png", 67, 32, 24, 1},
    {"ytyun.png", 68, 32, 24, 1},
    {"haiura.png", 69, 24, 34, 1},
    {"yhaiura.png", 70, 32, 24, 1},
    {"suu.png", 71, 150, 20, 1},
    {"co1.png", 72, 70, 40, 1},
    {"co12.png", 73, 70, 40, 1},
    {"co2.png", 74, 70, 40, 1},
    {"co22.png", 75, 70, 40, 1},
    {"co3.png", 76, 70, 40, 1},
    {"co32.png", 77, 70, 40, 1},
    {"co4.png", 78, 70, 40, 1},
    {"co42.png", 79, 70, 40, 1},
    {"co5.png", 80, 70, 40, 1},
    {"co52.png", 81, 70, 40, 1},
    {"co6.png", 82, 70, 40, 1},
    {"co62.png", 83, 70, 40, 1},
    {"co7.png", 84, 70, 40, 1},
    {"co72.png", 85, 70, 40, 1},
    {"co8.png", 86, 70, 40, 1},
    {"sai1.png", 87, 20, 20, 1},
    {"sai2.png", 88, 20, 20, 1},
    {"sai3.png", 89, 20, 20, 1},
    {"sai4.png", 90, 20, 20, 1},
    {"sai5.png", 91, 20, 20, 1},
    {"sai6.png", 92, 20, 20, 1},
    {"sair1.png", 93, 20, 20, 1},
    {"sair2.png", 94, 20, 20, 1},
    {"sair3.png", 95, 20, 20, 1},
    {"1000t.png", 96, 120, 8, 1},
    {"100t.png", 97, 120, 8, 1},
    {"1000ts.png", 98, 30, 8, 1},
    {"itaton.png", 99, 40, 40, 1},
    {"itanan.png", 100, 40, 40, 1},
    {"itasya.png", 101, 40, 40, 1},
    {"itape.png", 102, 40, 40, 1},
    {"wakuk.png", 103, 200, 24, 1},
    {"name1.png", 104, 200, 24, 1},
    {"name2.png", 105, 200, 24, 1},
    {"name3.png", 106, 200, 24, 1},
    {"name4.png", 107, 200, 24, 1},
    {"name5.png", 108, 200, 24, 1},
    {"name6.png", 109, 200, 24, 1},
    {"name7.png", 110, 200, 24, 1},
    {"name8.png", 111, 200, 24, 1},
    {"name9.png", 112, 200, 24, 1},
    {"name10.png", 113, 200, 24, 1},
    {"name11.png", 114, 200, 24, 1},
    {"name12.png", 115, 200, 24, 1},
    {"wakua1.png", 116, 800, 60, 4},
    {"wakua2.png", 117, 800, 60, 4},
    {"agarihaikei.png", 118, 240, 340, 2},
    {"agarihaikei2.png", 119, 160, 130, 1},
    {"tenpai.png", 120, 80, 30, 1},
    {"noten.png", 121, 80, 30, 1},
    {"tetuori.png", 122, 24, 34, 1},
    {"hukidasi.png", 123, 800, 200, 4},
    {"hukidasi2.png", 124, 40, 40, 1},
    {"bg.png", 125, 800, 600, 4},
    {"haikei2.png", 126, 800, 600, 4},
    {"whiteni.png", 127, 800, 600, 4},
    {"imageselectmode.png", 128, 800, 600, 4},
    {"rizok1.png", 129, 64, 72, 1},
    {"rizok2.png", 130, 64, 72, 1},
    {"rizok3.png", 131, 64, 72, 1},
    {"beluk1.png", 132, 64, 72, 1},
    {"beluk2.png", 133, 64, 72, 1},
    {"beluk3.png", 134, 64, 72, 1},
    {"dexak1.png", 135, 64, 72, 1},
    {"dexak2.png", 136, 64, 72, 1},
    {"dexak3.png", 137, 64, 72, 1},
    {"fuvok1.png", 138, 64, 72, 1},
    {"fuvok2.png", 139, 64, 72, 1},
    {"fuvok3.png", 140, 64, 72, 1},
    {"gilek1.png", 141, 64, 72, 1},
    {"gilek2.png", 142, 64, 72, 1},
    {"gilek3.png", 143, 64, 72, 1},
    {"pimak1.png", 144, 64, 72, 1},
    {"pimak2.png", 145, 64, 72, 1},
    {"pimak3.png", 146, 64, 72, 1},
    {"wecuk1.png", 147, 64, 72, 1},
    {"wecuk2.png", 148, 64, 72, 1},
    {"wecuk3.png", 149, 64, 72, 1},
    {"lobik1.png", 150, 64, 72, 1},
    {"lobik2.png", 151, 64, 72, 1},
    {"lobik3.png", 152, 64, 72, 1},
    {"mosuk1.png", 153, 64, 72, 1},
    {"mosuk2.png", 154, 64, 72, 1},
    {"mosuk3.png", 155, 64, 72, 1},
    {"obeluk1.png", 156, 64, 72, 1},
    {"obeluk2.png", 157, 64, 72, 1},
    {"obeluk3.png", 158, 64, 72, 1},
    {"qarok1.png", 159, 64, 72, 1},
    {"qarok2.png", 160, 64, 72, 1},
    {"qarok3.png", 161, 64, 72, 1},
    {"zetik1.png", 162, 64, 72, 1},
    {"zetik2.png", 163, 64, 72, 1},
    {"zetik3.png", 164, 64, 72, 1},
    {"rizoh1.png", 165, 800, 600, 4},
    {"rizoh2.png", 166, 800, 600, 4},
    {"rizoh3.png", 167, 800, 600, 4},
    {"rizoh4.png", 168, 800, 600, 4},
    {"rizoh5.png", 169, 800, 600, 4},
    {"rizoh6.png", 170, 800, 600, 4},
    {"dexah1.png", 171, 800, 600, 4},
    {"dexah2.png", 172, 800, 600, 4},
    {"dexah3.png", 173, 800, 600, 4},
    {"dexah4.png", 174, 800, 600, 4},
    {"dexah5.png", 175, 800, 600, 4},
    {"dexah6.png", 176, 800, 600, 4},
    {"fuvoh1.png", 177, 800, 600, 4},
    {"fuvoh2.png", 178, 800, 600, 4},
    {"fuvoh3.png", 179, 800, 600, 4},
    {"fuvoh4.png", 180, 800, 600, 4},
    {"fuvoh5.png", 181, 800, 600, 4},
    {"fuvoh6.png", 182, 800, 600, 4},
    {"gileh1.png", 183, 800, 600, 4},
    {"gileh2.png", 184, 800, 600, 4},
    {"gileh3.png", 185, 800, 600, 4},
    {"gileh4.png", 186, 800, 600, 4},
    {"gileh5.png", 187, 800, 600, 4},
    {"gileh6.png", 188, 800, 600, 4},
    {"pimah1.png", 189, 800, 600, 4},
    {"pimah2.png", 190, 800, 600, 4},
    {"pimah3.png", 191, 800, 600, 4},
    {"pimah4.png", 192, 800, 600, 4},
    {"pimah5.png", 193, 800, 600, 4},
    {"pimah6.png", 194, 800, 600, 4},
    {"wecuh1.png", 195, 800, 600, 4},
    {"wecuh2.png", 196, 800, 600, 4},
    {"wecuh3.png", 197, 800, 600, 4},
    {"wecuh4.png", 198, 800, 600, 4},
    {"wecuh5.png", 199, 800, 600, 4},
    {"wecuh6.png", 200, 800, 600, 4},
    {"lobih1.png", 201, 800, 600, 4},
    {"lobih2.png", 202, 800, 600, 4},
    {"lobih3.png", 203, 800, 600, 4},
    {"lobih4.png", 204, 800, 600, 4},
    {"lobih5.png", 205, 800, 600, 4},
    {"lobih6.png", 206, 800, 600, 4},
    {"mosuh1.png", 207, 800, 600, 4},
    {"mosuh2.png", 208, 800, 600, 4},
    {"mosuh3.png", 209, 800, 600, 4},
    {"mosuh4.png", 210, 800, 600, 4},
    {"mosuh5.png", 211, 800, 600, 4},
    {"mosuh6.png", 212, 800, 600, 4},
    {"obeluh1.png", 213, 800, 600, 4},
    {"obeluh2.png", 214, 800, 600, 4},
    {"obeluh3.png", 215, 800, 600, 4},
    {"obeluh4.png", 216, 800, 600, 4},
    {"obeluh5.png", 217, 800, 600, 4},
    {"obeluh6.png", 218, 800, 600, 4},
    {"qaroh1.png", 219, 800, 600, 4},
    {"qaroh2.png", 220, 800, 600, 4},
    {"qaroh3.png", 221, 800, 600, 4},
    {"qaroh4.png", 222, 800, 600, 4},
    {"qaroh5.png", 223, 800, 600, 4},
    {"qaroh6.png", 224, 800, 600, 4},
    {"zetih1.png", 225, 800, 600, 4},
    {"zetih2.png", 226, 800, 600, 4},
    {"zetih3.png", 227, 800, 600, 4},
    {"zetih4.png", 228, 800, 600, 4},
    {"zetih5.png", 229, 800, 600, 4},
    {"zetih6.png", 230, 800, 600, 4},
};

// The id of a picture by file name ("man1.png"), or 0 when it has none.
constexpr int IdOf(std::string_view file) {
  // A plain scan from the front, where the first match wins, so a second row with the same name
  // would never be reached.
  for (const ProbeImage& p : kImages) {
    // Compares whole contents, case included, and not pointers. "man1.png" gives 1, while
    // "image/man1.png" or "MAN1.PNG" gives 0.
    if (file == p.file) return p.id;
  }
  return 0;
}

// The table entry of an id, or nullptr.
constexpr const ProbeImage* Find(int id) {
  // The loop variable has to stay a reference: the address returned below must be that of the
  // table row, not of a copy that dies with the loop.
  for (const ProbeImage& p : kImages) {
    // Points into a constant with static storage, so the caller may keep the pointer and must not
    // free it.
    if (p.id == id) return &p;
  }
  // Reached for 0 and for 231 and above, which no row uses; Decode depends on this to reject a
  // colour.
  return nullptr;
}

// A probe pixel (0x00RRGGBB) taken apart.
struct ProbeHit {
  int id;  // 0 when the pixel is not from a probe picture
  // A multiple of the picture's scale: the left edge of the block the pixel lies in, up to scale-1
  // less than the true place.
  int u;
  // Rounded down in the same way, to the top edge of the block.
  int v;
};

// Undoes Encode up to the rounding. With 0x7D643E, red is 125 (bg.png, scale 4), green 100 and
// blue 62, which gives u = 400 and v = 248.
constexpr ProbeHit Decode(unsigned rgb) {
  // The mask drops whatever stands above the red byte, so a colour with an alpha value in its top
  // byte decodes the same.
  const int r = static_cast<int>((rgb >> 16) & 0xff);
  const int g = static_cast<int>((rgb >> 8) & 0xff);
  const int b = static_cast<int>(rgb & 0xff);
  const ProbeImage* p = Find(r);
  // Only red decides whether there is a hit. White (red 255) and black (red 0) both end here,
  // before the scale is read through the null pointer.
  if (p == nullptr) return {0, 0, 0};
  return {r, g * p->scale, b * p->scale};
}

// The colour of pixel (u, v) of a probe picture.
constexpr unsigned Encode(const ProbeImage& p, int u, int v) {
  // Integer division rounds down, so at scale 4 each 4x4 block shares one colour: in bg.png (403,
  // 250) becomes 100 and 62, hence 0x7D643E. The quotients are not masked; one above 255 would
  // spill into the neighbouring channel and change the id or u. The top byte stays 0, so the
  // result carries no alpha.
  return (static_cast<unsigned>(p.id) << 16) | (static_cast<unsigned>(u / p.scale) << 8) |
         static_cast<unsigned>(v / p.scale);
}

}  // namespace probe

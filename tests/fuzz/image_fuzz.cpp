// image_fuzz.cpp -- any bytes as a picture in "image" (PNG or JPEG, told apart
// by their first bytes): the load fails cleanly or gives an image that every
// kind of draw can use, alone and cut into a grid.
#include "fuzz_kit.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_kit::Fresh();
  fuzz_kit::WriteFile("image/f.png", data, size);
  const int image = LoadImageFile("image\\f.png", 0);
  if (image != -1 && image <= 0) std::abort();
  DrawImage(10, 10, image, 1);
  DrawImageStretched(-5, -5, 90, 40, image, 0);
  DrawImageRotated(400, 300, 0.5, 1.0, image, 1, 1);
  DrawImageMirrored(790, 590, image, 1);
  DeleteImage(image, 0);
  int cells[4];
  LoadImageGrid("image\\f.png", 4, 2, 2, 3, 3, cells, 0);
  for (int c : cells) {
    DrawImage(0, 0, c, 1);
    DeleteImage(c, 0);
  }
  PresentBackBuffer();
  return 0;
}

// archive_fuzz.cpp -- any bytes as "image.dat": a broken archive counts as
// missing (the plain file is read instead), a good one gives its members,
// read whole or in chunks, as files and as pictures.
#include <cstring>

#include "fuzz_kit.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_kit::Fresh();
  static bool plain = false;
  if (!plain) {
    const std::uint8_t text[] = "plain";
    fuzz_kit::WriteFile("image/plain.txt", text, 5);
    plain = true;
  }
  fuzz_kit::WriteFile("image.dat", data, size);
  SetUseArchiveFiles(1);
  SetArchiveExtension("dat");
  for (const char* path : {"image\\omake.txt", "image\\suu.png", "image\\a.txt", "image\\plain.txt"}) {
    const int file = OpenReadFile(path, 0);
    char buf[97];
    while (file > 0 && ReadFromFile(buf, sizeof buf, file) > 0) {
    }
    CloseReadFile(file);
  }
  // The plain file is found whatever the archive holds, unless a member of that name.
  const int image = LoadImageFile("image\\suu.png", 0);
  DrawImage(0, 0, image, 1);
  DeleteImage(image, 0);
  const int sound = LoadSoundFile("image\\kawasion.wav", 3, -1);
  DeleteSound(sound, 0);
  return 0;
}

// fuzz_kit.h -- what the kit's fuzz targets share: the headless back-end in a
// fresh folder of their own, and the input written there as a file, as a user
// would drop it into the game's folder.
#pragma once
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/headless.h"
#include "platform/kit.h"

namespace fuzz_kit {

struct WorkFolder {
  const char* name = "raimei-fuzz";  // under /tmp, a unique end added
  // "image" is a link to the folder RAIMEI_FUZZ_IMAGES names (none when it
  // is unset) instead of an empty folder.
  bool imagesFromEnvironment = false;
  const char* alsoMake = nullptr;  // one more folder, when given
};

// Once per process: a temporary folder as the current folder, with "image".
inline void EnterWorkFolder(const WorkFolder& folder = {}) {
  static bool done = false;
  if (done) return;
  done = true;
  std::string pattern = std::string("/tmp/") + folder.name + "-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr || chdir(pattern.c_str()) != 0) std::abort();
  if (folder.imagesFromEnvironment) {
    const char* images = std::getenv("RAIMEI_FUZZ_IMAGES");
    if (images != nullptr && *images != '\0' && symlink(images, "image") != 0) std::abort();
  } else if (mkdir("image", 0755) != 0) {
    std::abort();
  }
  if (folder.alsoMake != nullptr && mkdir(folder.alsoMake, 0755) != 0) std::abort();
  headless::Enable();
}

// Per input: the kit as a fresh process has it, the window open.
inline void Fresh() {
  EnterWorkFolder();
  headless::Reset();
}

inline void WriteFile(const char* path, const std::uint8_t* data, std::size_t size) {
  std::FILE* f = std::fopen(path, "wb");
  if (f == nullptr) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);
}

}  // namespace fuzz_kit

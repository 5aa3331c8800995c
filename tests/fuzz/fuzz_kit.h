// fuzz_kit.h -- what the kit's fuzz targets share: the headless back-end in a
// fresh folder of their own, and the input written there as a file, as a user
// would drop it into the game's folder.
#pragma once
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/headless.h"
#include "platform/kit.h"

namespace fuzz_kit {

// Once per process: a temporary folder as the current folder, with "image".
inline void EnterWorkFolder() {
  static bool done = false;
  if (done) return;
  done = true;
  char pattern[] = "/tmp/raimei-fuzz-XXXXXX";
  if (mkdtemp(pattern) == nullptr || chdir(pattern) != 0) std::abort();
  if (system("mkdir -p image") != 0) std::abort();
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

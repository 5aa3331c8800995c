// movie_fuzz.cpp -- any bytes as the opening movie: unplayable is -1 at once,
// playable runs to its end on the headless clock.
#include "fuzz_kit.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_kit::Fresh();
  fuzz_kit::WriteFile("image/f.avi", data, size);
  const int result = PlayMovieFile("image\\f.avi", 1, 0);
  if (result != 0 && result != -1) std::abort();
  return 0;
}

// Benchmark entry: everything runs on the headless back-end.
#include <benchmark/benchmark.h>
#include <png.h>
#include <stdlib.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "bench/bench_support.h"
#include "platform/headless.h"
#include "platform/kit.h"

// Carries the entry point and the shared set-up: finding the assets, keeping a scratch folder and
// making pictures. A painted picture is written there as a PNG and read back through
// LoadImageFile, as a picture on disk would be. EnterAssetFolder may change the working directory
// of the whole process, so later relative paths start from the new folder too.
bool EnterAssetFolder(benchmark::State& state, const char* probe) {
  if (::access(probe, R_OK) != 0) {
    char exe[PATH_MAX];
    // readlink writes no terminator, so one byte is held back for the one added below.
    const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n > 0) {
      exe[n] = '\0';
      std::string folder(exe);
      folder.erase(folder.rfind('/'));
      if (::chdir(folder.c_str()) != 0) folder.clear();
    }
  }
  if (::access(probe, R_OK) != 0) {
    state.SkipWithError("no image folder (build the stand-in assets first)");
    return false;
  }
  return true;
}

const std::string& BenchFolder() {
  struct Folder {
    std::string path;
    Folder() {
      char name[] = "/tmp/raimei-bench-XXXXXX";
      if (mkdtemp(name)) path = name;
    }
    ~Folder() {
      std::error_code ec;
      // The error_code form reports a failed removal without throwing out of the destructor.
      if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
  };
  static const Folder folder;
  return folder.path;
}

int LoadPaintedPicture(const std::string& name, int w, int h,
                       const std::function<void(int x, int y, std::uint8_t* rgb)>& paint) {
  if (BenchFolder().empty()) return -1;
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(w) * h * 3);
  // Rows are packed without padding: pixel (2, 1) of an 800 wide picture starts at byte (800 + 2)
  // * 3 = 2406.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) paint(x, y, rgb.data() + (static_cast<std::size_t>(y) * w + x) * 3);
  const std::string path = BenchFolder() + "/" + name + ".png";
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  img.width = w;
  img.height = h;
  img.format = PNG_FORMAT_RGB;
  if (!png_image_write_to_file(&img, path.c_str(), 0, rgb.data(), w * 3, nullptr)) return -1;
  return LoadImageFile(path.c_str(), 0);
}

int main(int argc, char** argv) {
  headless::Enable();
  benchmark::Initialize(&argc, argv);
  // Initialize has already taken its own flags out of argv, so anything left is unknown.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

// frame_test_files.h -- a fresh working folder per test, and small files to put in it.
#pragma once
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace frame_test {

// Makes a new folder under the test output folder and works in it until the
// object goes out of scope.
class WorkFolder {
 public:
  explicit WorkFolder(const std::string& name);
  ~WorkFolder();
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

// Writes `bytes` to the host path `path` (folders made as needed).
void WriteBytes(const std::string& path, const std::string& bytes);
// The whole file, or "<missing>" when it cannot be opened.
std::string ReadBytes(const std::string& path);
bool FileExists(const std::string& path);

// A w x h RGB PNG of one colour (stored deflate blocks: no compression library).
void WritePng(const std::string& path, int w, int h, std::uint8_t r, std::uint8_t g,
              std::uint8_t b);
// A short 16-bit mono WAV of silence.
void WriteWav(const std::string& path);

}  // namespace frame_test

// frame_test_files.h -- a fresh working folder per test, and small files to put in it.
#pragma once
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "test_files.h"

namespace frame_test {

using test_files::ReadFileBytes;
using test_files::WriteFileBytes;

// A new folder under the tests' output folder, its name made unique, worked
// in until the object goes out of scope and then removed.
class WorkFolder : public test_files::WorkFolder {
 public:
  explicit WorkFolder(const std::string& name) : test_files::WorkFolder("frame/" + name, {.unique = true}) {}
};

bool FileExists(const std::string& path);

// A w x h RGB PNG of one colour (stored deflate blocks: no compression library).
void WritePng(const std::string& path, int w, int h, std::uint8_t r, std::uint8_t g,
              std::uint8_t b);
// A short 16-bit mono WAV of silence.
void WriteWav(const std::string& path);

}  // namespace frame_test

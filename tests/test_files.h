// test_files.h -- files for every test program: the build folder, whole files
// read and written, and a fresh working folder per test.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace test_files {

// The build folder, two levels above the tests' output folder.
inline std::filesystem::path BuildFolder() {
  return std::filesystem::path(RAIMEI_TEST_OUTPUT).parent_path().parent_path();
}

// The whole file, or `missing` when it cannot be opened.
inline std::string ReadFileBytes(const std::filesystem::path& path,
                                 const std::string& missing = "<missing>") {
  std::ifstream in(path, std::ios::binary);
  if (!in) return missing;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Writes `bytes` to `path` (folders made as needed).
inline void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

struct WorkFolderOptions {
  bool images = false;  // its "image" is a link to the build's stand-in folder
  bool keep = false;    // left in place afterwards, for a look at what the test wrote
  bool unique = false;  // "-<process>-<serial>" added to the name
};

// A new empty folder `name` (a path under the tests' output folder), worked
// in until the object goes out of scope, then left or removed.
class WorkFolder {
 public:
  explicit WorkFolder(const std::string& name, WorkFolderOptions options = {}) : keep_(options.keep) {
    namespace fs = std::filesystem;
    static int serial = 0;
    std::string leaf = name;
    if (options.unique) {
      leaf += '-';
      leaf += std::to_string(::getpid());
      leaf += '-';
      leaf += std::to_string(++serial);
    }
    path_ = fs::path(RAIMEI_TEST_OUTPUT) / leaf;
    std::error_code ec;
    fs::remove_all(path_, ec);
    fs::create_directories(path_);
    if (options.images) fs::create_directory_symlink(BuildFolder() / "image", path_ / "image");
    previous_ = fs::current_path();
    fs::current_path(path_);
  }
  ~WorkFolder() {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::current_path(previous_, ec);
    if (keep_) return;
    // A folder a test made read-only must be writable again to be removed.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
  }
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
  bool keep_;
};

}  // namespace test_files

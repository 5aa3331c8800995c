// files.cpp -- the game's paths on this host, archives, read handles, and the
// plain-file helpers of plain_file.h.
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/kit.h"
#include "platform/kit_internal.h"
#include "platform/plain_file.h"

namespace kit {

bool g_useArchives = false;
std::string g_archiveExt = "dat";

namespace {

constexpr long long kMaxFileBytes = 512LL * 1024 * 1024;

struct ReadFile {
  std::vector<std::uint8_t> data;
  std::size_t pos = 0;
};
std::vector<std::unique_ptr<ReadFile>> g_files;  // index n - 1 holds handle base + n

bool IsFile(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

// The game path as a host path: UTF-8, '/' separators, and per component a
// case-insensitive match where the exact name is missing.
std::string HostPath(const char* gamePath) {
  std::string utf8 = Cp932ToUtf8(gamePath);
  for (char& c : utf8) {
    if (c == '\\') c = '/';
  }
  if (utf8.empty()) return utf8;
  std::string result;
  std::size_t start = 0;
  if (utf8[0] == '/') {
    result = "/";
    start = 1;
  }
  while (start <= utf8.size()) {
    std::size_t end = utf8.find('/', start);
    if (end == std::string::npos) end = utf8.size();
    std::string part = utf8.substr(start, end - start);
    start = end + 1;
    if (part.empty()) {
      if (end == utf8.size()) break;
      continue;
    }
    std::string dir = result.empty() ? "." : result;
    std::string candidate = result.empty() || result.back() == '/' ? result + part
                                                                   : result + "/" + part;
    if (part != "." && part != ".." && !Exists(candidate)) {
      if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
          if (strcasecmp(e->d_name, part.c_str()) == 0) {
            candidate = (result.empty() || result.back() == '/' ? result : result + "/") + e->d_name;
            break;
          }
        }
        closedir(d);
      }
    }
    result = candidate;
    if (end == utf8.size()) break;
  }
  return result;
}

bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>* out) {
  if (!IsFile(path)) return false;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  std::vector<std::uint8_t> data;
  std::uint8_t buf[65536];
  bool ok = true;
  for (;;) {
    std::size_t n = std::fread(buf, 1, sizeof buf, f);
    data.insert(data.end(), buf, buf + n);
    if (static_cast<long long>(data.size()) > kMaxFileBytes) {
      ok = false;
      break;
    }
    if (n < sizeof buf) {
      ok = !std::ferror(f);
      break;
    }
  }
  std::fclose(f);
  if (!ok) return false;
  *out = std::move(data);
  return true;
}

// Member `member` of the zip archive `archive`; false when the archive or the
// member is missing, corrupt or truncated.
bool ReadMember(const std::string& archive, const std::string& member,
                std::vector<std::uint8_t>* out) {
  if (!IsFile(archive)) return false;
  int err = 0;
  zip_t* z = zip_open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &err);
  if (!z) return false;
  bool ok = false;
  zip_int64_t index = zip_name_locate(z, member.c_str(), 0);
  if (index < 0) index = zip_name_locate(z, member.c_str(), ZIP_FL_NOCASE);
  zip_stat_t st;
  zip_stat_init(&st);
  if (index >= 0 && zip_stat_index(z, index, 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE) &&
      static_cast<long long>(st.size) <= kMaxFileBytes) {
    if (zip_file_t* f = zip_fopen_index(z, index, 0)) {
      std::vector<std::uint8_t> data(st.size);
      zip_int64_t got = st.size ? zip_fread(f, data.data(), st.size) : 0;
      // Reading one more byte makes the library check the CRC at the end.
      std::uint8_t extra;
      zip_int64_t more = zip_fread(f, &extra, 1);
      ok = got == static_cast<zip_int64_t>(st.size) && more == 0;
      if (zip_fclose(f) != 0) ok = false;
      if (ok) *out = std::move(data);
    }
  }
  zip_discard(z);
  return ok;
}

// Splits "F\name" into the archive's game path "F.<ext>" and the member name.
bool ArchiveParts(const char* gamePath, std::string* archive, std::string* member) {
  const char* sep = std::strchr(gamePath, '\\');
  if (!sep) sep = std::strchr(gamePath, '/');
  if (!sep || sep == gamePath || sep[1] == '\0') return false;
  std::string folder(gamePath, sep - gamePath);
  *archive = HostPath((folder + "." + g_archiveExt).c_str());
  *member = Cp932ToUtf8(sep + 1);
  for (char& c : *member) {
    if (c == '\\') c = '/';
  }
  return true;
}

ReadFile* FindFile(int handle) {
  if (handle <= kFileBase || handle >= kFileBase + kKindSpan) return nullptr;
  std::size_t n = static_cast<std::size_t>(handle - kFileBase);
  if (n > g_files.size()) return nullptr;
  return g_files[n - 1].get();
}

}  // namespace

bool ReadKitFile(const char* gamePath, std::vector<std::uint8_t>* out) {
  if (!gamePath || !*gamePath) return false;
  if (g_useArchives) {
    std::string archive, member;
    if (ArchiveParts(gamePath, &archive, &member) && ReadMember(archive, member, out)) return true;
  }
  return ReadWholeFile(HostPath(gamePath), out);
}

std::string PlainKitPath(const char* gamePath) {
  if (!gamePath || !*gamePath) return "";
  std::string p = HostPath(gamePath);
  return IsFile(p) ? p : "";
}

void ResetFiles() {
  for (auto& f : g_files) f.reset();
  g_useArchives = false;
  g_archiveExt = "dat";
}

}  // namespace kit

using namespace kit;

int SetUseArchiveFiles(int enable) {
  LogCall("SetUseArchiveFiles", {double(enable)});
  if (Injected("SetUseArchiveFiles")) return -1;
  g_useArchives = enable != 0;
  return 0;
}

int SetArchiveExtension(const char* extension) {
  LogCall("SetArchiveExtension", {}, extension ? extension : "");
  if (Injected("SetArchiveExtension")) return -1;
  std::string ext = extension ? Cp932ToUtf8(extension) : "";
  if (!ext.empty() && ext[0] == '.') ext.erase(0, 1);
  // An extension is a plain name, never a path.
  if (ext.empty() || ext.find('/') != std::string::npos || ext.find('\\') != std::string::npos)
    return -1;
  g_archiveExt = ext;
  return 0;
}

int OpenReadFile(const char* path, int async) {
  LogCall("OpenReadFile", {double(async)}, path ? path : "");
  if (!path || Injected("OpenReadFile")) return -1;
  auto f = std::make_unique<ReadFile>();
  if (!ReadKitFile(path, &f->data)) return -1;
  if (g_files.size() >= static_cast<std::size_t>(kKindSpan - 1)) return -1;
  g_files.push_back(std::move(f));
  return kFileBase + static_cast<int>(g_files.size());
}

int ReadFromFile(void* buffer, int size, int file) {
  ReadFile* f = FindFile(file);
  if (!f || !buffer || size < 0) return -1;
  std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(size), f->data.size() - f->pos);
  if (n) std::memcpy(buffer, f->data.data() + f->pos, n);
  f->pos += n;
  return static_cast<int>(n);
}

int CloseReadFile(int file) {
  LogCall("CloseReadFile", {double(file)});
  if (!FindFile(file)) return -1;
  g_files[static_cast<std::size_t>(file - kFileBase) - 1].reset();
  return 0;
}

// ---- plain_file.h ------------------------------------------------------------

std::string ResolvePlainPath(const char* gamePath) {
  if (!gamePath) return "";
  return HostPath(gamePath);
}

std::FILE* OpenPlainFile(const char* gamePath, const char* mode) {
  if (!gamePath || !*gamePath || !mode) return nullptr;
  const std::string path = HostPath(gamePath);
  // A folder in the file's place cannot be opened, for reading either (fopen
  // on Linux would open it and fail only at the first read). Nor is anything
  // but a plain file read: a pipe would block the start-up, a device never end.
  struct stat st;
  if (stat(path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return nullptr;
    if (mode[0] == 'r' && !S_ISREG(st.st_mode)) return nullptr;
  }
  return std::fopen(path.c_str(), mode);
}

namespace {

// The file a write of `path` lands in: `path` itself, or where its chain of
// symbolic links ends (a relative link read from the link's own folder).
// False for a circle or an overlong chain of links.
bool FollowLinks(std::string path, std::string* out) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
      *out = path;
      return true;
    }
    std::vector<char> text(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
    const ssize_t n = readlink(path.c_str(), text.data(), text.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= text.size()) return false;
    const std::string to(text.data(), static_cast<std::size_t>(n));
    const std::size_t slash = path.rfind('/');
    if (to[0] == '/' || slash == std::string::npos) {
      path = to;
    } else {
      path = path.substr(0, slash + 1) + to;
    }
  }
  return false;
}

// The folder that holds `path`.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Writes all of `data` at the descriptor's offset; false with errno set when
// a write fails.
bool WriteAll(int fd, const void* data, std::size_t size) {
  const char* p = static_cast<const char*>(data);
  std::size_t left = size;
  while (left > 0) {
    const ssize_t n = write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

bool Fail(std::string* cause, const std::string& why) {
  if (cause) *cause = why;
  return false;
}

bool FailWith(std::string* cause, int error) { return Fail(cause, std::strerror(error)); }

// Rewrites the open file `fd` where it stands: cut to nothing, written,
// synced, closed. Only used where no file can be made beside it, so the
// rename cannot happen; a write cut short here cuts the file too.
bool WriteInPlace(int fd, const void* data, std::size_t size, std::string* cause) {
  bool ok = ftruncate(fd, 0) == 0 && lseek(fd, 0, SEEK_SET) == 0 && WriteAll(fd, data, size) &&
            fsync(fd) == 0;
  int error = errno;
  if (close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  return ok ? true : FailWith(cause, error);
}

}  // namespace

bool ReplacePlainFile(const char* gamePath, const void* data, std::size_t size, std::string* cause) {
  if (!gamePath || !*gamePath || (!data && size)) return FailWith(cause, EINVAL);
  // A link named like the file stays a link: the file it points to is the one
  // replaced, by a temporary file written beside it. (A hard link is split by
  // the rename; only the name written keeps the new contents.)
  std::string target;
  if (!FollowLinks(HostPath(gamePath), &target)) return FailWith(cause, ELOOP);
  struct stat old;
  const bool hadFile = stat(target.c_str(), &old) == 0;
  // Only a plain file is replaced: a folder, a pipe or a device stays.
  if (hadFile && S_ISDIR(old.st_mode)) return FailWith(cause, EISDIR);
  if (hadFile && !S_ISREG(old.st_mode)) return Fail(cause, "not a plain file");
  // A file there is written only when it can be opened for writing, as by
  // the game's own "wb": a file made read-only is left as it is.
  int existing = -1;
  if (hadFile) {
    existing = open(target.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (existing < 0) return FailWith(cause, errno);
    if (fstat(existing, &old) != 0 || !S_ISREG(old.st_mode)) {
      close(existing);
      return Fail(cause, "not a plain file");
    }
  }
  std::string temp = target + ".tmpXXXXXX";
  std::vector<char> name(temp.begin(), temp.end());
  name.push_back('\0');
  const int fd = mkstemp(name.data());
  if (fd < 0) {
    // The folder takes no new file: the file itself is all that can be written.
    const int error = errno;
    if (existing >= 0) return WriteInPlace(existing, data, size, cause);
    return FailWith(cause, error);
  }
  bool ok = WriteAll(fd, data, size);
  // The old file's permission bits; a new file gets those fopen would give it.
  if (ok) {
    mode_t mode;
    if (hadFile) {
      mode = old.st_mode & 07777;
    } else {
      const mode_t mask = umask(0);
      umask(mask);
      mode = 0666 & ~mask;
    }
    ok = fchmod(fd, mode) == 0;
  }
  if (ok) ok = fsync(fd) == 0;
  int error = errno;
  if (close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    // The disk refused the contents: the old file stays whole.
    unlink(name.data());
    if (existing >= 0) close(existing);
    return FailWith(cause, error);
  }
  if (std::rename(name.data(), target.c_str()) != 0) {
    // The folder refuses the rename (another's file in a shared folder):
    // the file itself can still be written.
    error = errno;
    unlink(name.data());
    if (existing >= 0) return WriteInPlace(existing, data, size, cause);
    return FailWith(cause, error);
  }
  if (existing >= 0) close(existing);
  // The rename itself reaches the disk with the folder: after a power loss
  // the name then holds the old file or the new one, never neither.
  const std::string folder = FolderOf(target);
  const int dirFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (dirFd >= 0) {
    fsync(dirFd);
    close(dirFd);
  }
  return true;
}

bool SavePlainFile(const char* gamePath, const void* data, std::size_t size) {
  std::string cause;
  if (ReplacePlainFile(gamePath, data, size, &cause)) return true;
  const std::string shown = gamePath ? HostPath(gamePath) : "";
  std::fprintf(stderr, "raimei: cannot save %s: %s\n", shown.c_str(), cause.c_str());
  std::fflush(stderr);
  return false;
}

namespace {

// Removes the plain files beside `path` named like it plus ".tmp" and exactly
// the six letters or digits mkstemp puts in place of the writer's XXXXXX.
int RemoveTemporariesOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string folder = FolderOf(path);
  const std::string prefix = (slash == std::string::npos ? path : path.substr(slash + 1)) + ".tmp";
  DIR* d = opendir(folder.c_str());
  if (!d) return 0;
  std::vector<std::string> stale;
  while (dirent* e = readdir(d)) {
    const std::string n = e->d_name;
    if (n.size() != prefix.size() + 6 || n.compare(0, prefix.size(), prefix) != 0) continue;
    bool pattern = true;
    for (std::size_t i = prefix.size(); i < n.size(); ++i) {
      const unsigned char c = static_cast<unsigned char>(n[i]);
      if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) pattern = false;
    }
    if (pattern) stale.push_back(folder + "/" + n);
  }
  closedir(d);
  int removed = 0;
  for (const std::string& p : stale) {
    struct stat st;
    // Only plain files: a link or a folder of that name is not the writer's.
    if (lstat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) && unlink(p.c_str()) == 0) ++removed;
  }
  return removed;
}

}  // namespace

int RemoveStaleTemporaryFiles(const char* gamePath) {
  if (!gamePath || !*gamePath) return 0;
  // Beside the name itself (where writes went before links were followed)
  // and beside the file its links end at.
  const std::string path = HostPath(gamePath);
  int removed = RemoveTemporariesOf(path);
  std::string target;
  if (FollowLinks(path, &target) && target != path) removed += RemoveTemporariesOf(target);
  return removed;
}

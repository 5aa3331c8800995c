// plain_file.h -- the game's own files ("save.bin", "chara1\chara.txt",
// "おまけ.txt"), opened with the runtime's file functions, never from an archive.
//
// The path is the game's Shift-JIS path with '\' separators. It is mapped to
// the host: '\' becomes '/', the name is converted to UTF-8, and when the
// exact name is missing a case-insensitive match in the same folder is taken
// (user folders made on Windows).
#pragma once
#include <cstdio>
#include <string>

// The host path for a game path (the case fallback applied when the file exists).
std::string ResolvePlainPath(const char* gamePath);
// fopen on the resolved path.
std::FILE* OpenPlainFile(const char* gamePath, const char* mode);
// Replaces `gamePath` with `data`, atomically where it can: written to a
// temporary file in the same folder, flushed and synced, then renamed over the
// target. A symbolic link is followed and the file at its end replaced (the
// link stays); the new file keeps the old one's permission bits. Only a plain
// file (or a missing one in an existing folder) is written, and an existing
// file only when it can be opened for writing: a read-only one is left alone.
// Where the folder takes no temporary file, or refuses the rename, an existing
// writable file is rewritten in place (cut, written, synced). On failure false
// is returned, `*cause` (when given) says why, and the old file is untouched
// unless the in-place write itself failed.
bool ReplacePlainFile(const char* gamePath, const void* data, std::size_t size,
                      std::string* cause = nullptr);
// ReplacePlainFile; when nothing could be written it says so in one line on
// standard error, "raimei: cannot save <name>: <cause>", the name as the host
// spells it (UTF-8), and the game goes on.
bool SavePlainFile(const char* gamePath, const void* data, std::size_t size);
// Removes the temporary files that ReplacePlainFile(`gamePath`) leaves when the
// process dies before its rename: plain files beside the name and beside the
// file its links end at, named like either plus ".tmp" and six letters or
// digits. Returns how many were removed.
int RemoveStaleTemporaryFiles(const char* gamePath);

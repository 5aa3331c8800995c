// save_file.h -- "save.bin": settings, rules and story progress.
#pragma once

// Loads "save.bin", or sets the defaults when it is missing.
int ReadSaveFile();
// Writes "save.bin" safely (a temporary file renamed over the old one).
int WriteSaveFile();
// Copies "image\omake.txt" (archive or folder) to "おまけ.txt".
int ExportBonusText();

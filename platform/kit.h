// kit.h -- the game-kit operations the game is written against.
//
// Every call runs on the game thread. Handles are ints handed out per kind
// (image, sound, font, file) from disjoint ranges and never reused; 0, -1, a
// deleted handle or a handle of another kind is ignored by every operation.
// All text and every path is Shift-JIS (code page 932) bytes; paths use '\'
// as the separator ("image\suu.png").
#pragma once

// ---- Start and end ---------------------------------------------------------
int ChangeWindowMode(int windowed);                 // 1 windowed; -1 on failure
int SetScreenMode(int width, int height, int colourBits, int refreshRate);
int SetWindowTitle(const char* title);              // also names the single instance
int SetLogFileOutput(int enable);
int StartupLibrary();                               // 0, or -1 (no display, second instance)
int SetDrawTarget(int target);                      // -2: the back buffer
int SetUseArchiveFiles(int enable);                 // "F\name" is looked up in "F.<ext>" first
int SetArchiveExtension(const char* extension);
int SetWindowIconResource(int resourceId);
int SetRunWhileInactive(int enable);                // 0: ProcessMessage waits while inactive
int ShutdownLibrary();                              // harmless when never started

// ---- Frame -----------------------------------------------------------------
int ProcessMessage();                               // 0 go on; -1 from the window's close on
int ClearDrawTarget();                              // black, ignoring tint and blend
int PresentBackBuffer();                            // shows the frame, paced to 60 Hz
int WaitMilliseconds(int ms);                       // pumps messages; returns early on close

// ---- Images and drawing ----------------------------------------------------
int LoadImageFile(const char* path, int flags);     // PNG or JPEG; handle or -1
// Cuts `count` cells of w x h, row by row, into out[0..count-1]. On failure
// (missing file, image smaller than xnum*w by ynum*h) every out entry is -1.
int LoadImageGrid(const char* path, int count, int xnum, int ynum, int w, int h, int* out,
                  int flags);
int DeleteImage(int image, int flags);
int DeleteAllImages(int flags);
int DrawImage(int x, int y, int image, int transparent);
int DrawImageStretched(int x1, int y1, int x2, int y2, int image, int transparent);
// The image centre lands on (cx, cy); a positive angle (radians) turns clockwise.
int DrawImageRotated(int cx, int cy, double scale, double angle, int image, int transparent,
                     int mirror);
int DrawImageMirrored(int x, int y, int image, int transparent);
int DrawRect(int x1, int y1, int x2, int y2, int colour, int fill);  // [x1,x2) x [y1,y2)
int MakeColor(int r, int g, int b);                 // 0x00RRGGBB
int SetBlendMode(int mode, int param);              // 0 opaque; 1 alpha = param (0..255)
int SetDrawTint(int r, int g, int b);               // per channel s * t / 255
int SetColorKey(int r, int g, int b);               // captured by every later image load
int SetInputTextColors(unsigned long long c1, unsigned long long c2, unsigned long long c3,
                       unsigned long long c4, unsigned long long c5, unsigned long long c6,
                       unsigned long long c7, unsigned long long c8, unsigned long long c9,
                       unsigned long long c10, unsigned long long c11, unsigned long long c12);

// ---- Text ------------------------------------------------------------------
int SetDefaultFontType(int type);                   // 3: anti-aliased with a 1-pixel edge
int SetDefaultFontSize(int size);                   // line height in pixels
int SetDefaultFontThickness(int thickness);
// CreateFontToHandle(NULL, size, thickness, type, -1, -1, 0, -1, -1): the trailing
// values mean the kit's defaults.
int CreateFontToHandle(const char* face, int size, int thickness, int fontType, int charSet,
                       int edgeSize, int italic, int handle, int reserved);
int DeleteFontHandle(int font);
int DrawTextAt(int x, int y, const char* text, int colour, int edgeColour);
int DrawTextWithFont(int x, int y, const char* text, int colour, int font, int edgeColour,
                     int vertical);
int DrawFormattedText(int x, int y, int colour, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

// ---- Sound and movie -------------------------------------------------------
int SetSoundLoadMode(int mode);                     // 0 decoded into memory, 3 streamed
int LoadSoundFile(const char* path, int buffers, int reserved);  // WAV, OGG, MP3; handle or -1
int SetSoundVolume(int volume, int sound);          // 0..255, clamped
int PlaySoundHandle(int sound, int mode, int fromStart);  // 0 wait for the end, 1 background, 3 loop
int DeleteSound(int sound, int flags);
int DeleteAllSounds(int flags);
int PlaySoundFromFile(const char* path, int mode);  // one shared handle; 0 waits
int PlayMovieFile(const char* path, int scale, int flags);  // -1 at once when unplayable

// ---- Mouse and files -------------------------------------------------------
int GetMousePosition(int* x, int* y);
int GetMouseButtons();  // held now or pressed since the last call: 1 left, 2 right, 4 middle
int OpenReadFile(const char* path, int async);      // handle or -1
int ReadFromFile(void* buffer, int size, int file); // bytes read, or -1
int CloseReadFile(int file);

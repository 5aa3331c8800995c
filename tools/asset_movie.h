// asset_movie.h -- the stand-in opening movie: Motion JPEG in an AVI file,
// written with FFmpeg's libavformat and libavcodec.
#pragma once
#include <functional>
#include <string>

#include "tools/asset_draw.h"

namespace assets {

// Writes `frames` frames of width x height at `fps`, each drawn by `draw`
// into a fresh canvas. False (with a message on stderr) when the encoder is
// missing or a write fails; the caller may go on without the movie.
bool WriteMovie(const std::string& path, int width, int height, int fps, int frames,
                const std::function<void(int frame, Canvas& canvas)>& draw);

}  // namespace assets

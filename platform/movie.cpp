// movie.cpp -- PlayMovieFile with FFmpeg: frames scaled into the window, centred,
// until the movie ends, the window closes, or a key or mouse button is pressed.
// Headless, the movie is only opened and checked and the virtual clock moves on
// by its length.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}
#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/kit.h"
#include "platform/kit_internal.h"

namespace kit {

namespace {

// A whole movie file held in memory with a read position. MemRead clamps and MemSeek rejects, so
// pos never passes bytes.size() and the unsigned subtraction in MemRead cannot wrap.
struct MemoryInput {
  std::vector<std::uint8_t> bytes;
  std::size_t pos = 0;
};

// FFmpeg's read callback. It may return less than asked, and the end is reported as AVERROR_EOF,
// not 0: 100000 bytes read in 65536-byte requests give 65536, then 34464, then AVERROR_EOF.
int MemRead(void* opaque, std::uint8_t* buf, int size) {
  auto* m = static_cast<MemoryInput*>(opaque);
  std::size_t left = m->bytes.size() - m->pos;
  if (left == 0) return AVERROR_EOF;
  std::size_t n = std::min<std::size_t>(left, static_cast<std::size_t>(size));
  std::memcpy(buf, m->bytes.data() + m->pos, n);
  m->pos += n;
  return static_cast<int>(n);
}

std::int64_t MemSeek(void* opaque, std::int64_t offset, int whence) {
  auto* m = static_cast<MemoryInput*>(opaque);
  // AVSEEK_SIZE asks for the total length and must leave the position alone.
  if (whence == AVSEEK_SIZE) return static_cast<std::int64_t>(m->bytes.size());
  std::int64_t base = 0;
  // AVSEEK_FORCE is a flag that may be combined with the origin, so it is masked off before the
  // switch.
  switch (whence & ~AVSEEK_FORCE) {
    case SEEK_SET: base = 0; break;
    case SEEK_CUR: base = static_cast<std::int64_t>(m->pos); break;
    case SEEK_END: base = static_cast<std::int64_t>(m->bytes.size()); break;
    default: return -1;
  }
  std::int64_t p = base + offset;
  // A position equal to the size is valid; the next read then reports the end.
  if (p < 0 || p > static_cast<std::int64_t>(m->bytes.size())) return -1;
  m->pos = static_cast<std::size_t>(p);
  return p;
}

// Everything one play holds, freed in one place.
struct Movie {
  // io keeps a pointer to this member, so a Movie must stay at one address while it is open.
  MemoryInput mem;
  AVIOContext* io = nullptr;
  AVFormatContext* fmt = nullptr;
  AVCodecContext* dec = nullptr;
  AVFrame* frame = nullptr;
  AVPacket* packet = nullptr;
  SwsContext* sws = nullptr;
  int stream = -1;
  // Copes with a Movie abandoned at any step of OpenMovie, since whatever was not reached is still
  // null. fmt is closed before io because it reads through io, and closing it does not free an
  // AVIOContext supplied by the caller.
  ~Movie() {
    if (sws) sws_freeContext(sws);
    if (packet) av_packet_free(&packet);
    if (frame) av_frame_free(&frame);
    if (dec) avcodec_free_context(&dec);
    if (fmt) avformat_close_input(&fmt);
    if (io) {
      // The buffer is freed through io because FFmpeg may have replaced the one first allocated;
      // avio_context_free leaves it to the caller.
      av_freep(&io->buffer);
      avio_context_free(&io);
    }
  }
};

// Opens the movie and its video decoder; false when it cannot be played.
bool OpenMovie(const char* path, Movie* m) {
  av_log_set_level(AV_LOG_QUIET);
  std::string plain;
  bool fromMemory = false;
  if (g_useArchives) {
    // The archive is tried first, as for every kit file.
    std::vector<std::uint8_t> bytes;
    // ReadKitFile itself falls back to the plain file, so with archives on a plain movie is played
    // from memory too.
    if (ReadKitFile(path, &bytes)) {
      m->mem.bytes = std::move(bytes);
      fromMemory = true;
    }
  }
  if (!fromMemory) {
    plain = PlainKitPath(path);
    if (plain.empty()) return false;
  }
  if (fromMemory) {
    constexpr int kBuf = 65536;
    auto* buf = static_cast<unsigned char*>(av_malloc(kBuf));
    if (!buf) return false;
    m->io = avio_alloc_context(buf, kBuf, 0, &m->mem, MemRead, nullptr, MemSeek);
    if (!m->io) {
      // Until the context exists, nothing else owns buf.
      av_free(buf);
      return false;
    }
    m->fmt = avformat_alloc_context();
    if (!m->fmt) return false;
    // With pb set before the open, FFmpeg reads through the callbacks and needs no file name.
    m->fmt->pb = m->io;
    if (avformat_open_input(&m->fmt, nullptr, nullptr, nullptr) != 0) {
      m->fmt = nullptr;  // freed by the failed open
      return false;
    }
  } else if (avformat_open_input(&m->fmt, plain.c_str(), nullptr, nullptr) != 0) {
    m->fmt = nullptr;
    return false;
  }
  if (avformat_find_stream_info(m->fmt, nullptr) < 0) return false;
  const AVCodec* codec = nullptr;
  m->stream = av_find_best_stream(m->fmt, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
  if (m->stream < 0 || !codec) return false;
  m->dec = avcodec_alloc_context3(codec);
  if (!m->dec) return false;
  if (avcodec_parameters_to_context(m->dec, m->fmt->streams[m->stream]->codecpar) < 0) return false;
  if (avcodec_open2(m->dec, codec, nullptr) < 0) return false;
  if (m->dec->width <= 0 || m->dec->height <= 0) return false;
  m->frame = av_frame_alloc();
  m->packet = av_packet_alloc();
  return m->frame && m->packet;
}

// The container's length is in microseconds, so 2500000 gives 2500 ms. Without one the video
// stream's own length is used, and 0 means unknown.
long long MovieLengthMs(const Movie& m) {
  if (m.fmt->duration > 0) return m.fmt->duration / (AV_TIME_BASE / 1000);
  const AVStream* st = m.fmt->streams[m.stream];
  if (st->duration > 0) return static_cast<long long>(st->duration * av_q2d(st->time_base) * 1000);
  return 0;
}

// Shows one decoded frame centred, scaled by `scale` and to fit the target.
void ShowFrame(Movie* m, int scale) {
  int w = m->frame->width, h = m->frame->height;
  double f = std::max(scale, 1);
  // The scale is a wish, capped by the window: 320x240 at scale 2 becomes 640x480 at (80, 60),
  // while 640x480 at scale 2 is held to 1.25 and fills 800x600.
  f = std::min({f, static_cast<double>(kWidth) / w, static_cast<double>(kHeight) / h});
  int dw = std::max(1, static_cast<int>(w * f)), dh = std::max(1, static_cast<int>(h * f));
  // The scaler is reused while sizes and pixel format stay the same, and replaced when a frame
  // changes them.
  m->sws = sws_getCachedContext(m->sws, w, h, static_cast<AVPixelFormat>(m->frame->format), dw, dh,
                                AV_PIX_FMT_BGR0, SWS_BILINEAR, nullptr, nullptr, nullptr);
  if (!m->sws) return;
  // Cleared for every frame, so the borders are black whatever the swapped-in frame held.
  std::uint32_t* const fb = ClearBackBuffer();
  int x0 = (kWidth - dw) / 2, y0 = (kHeight - dh) / 2;
  // Scales straight into the framebuffer: dst starts at the picture's top left corner, and the
  // stride is a full window row so each line lands below the last.
  std::uint8_t* dst[4] = {reinterpret_cast<std::uint8_t*>(fb + y0 * kWidth + x0), nullptr,
                          nullptr, nullptr};
  int stride[4] = {kWidth * 4, 0, 0, 0};
  sws_scale(m->sws, m->frame->data, m->frame->linesize, 0, h, dst, stride);
  Current().present();
}

// Plays in the window; stops early on a close or a press.
void PlayInWindow(Movie* m, int scale) {
  const Backend& window = Current();
  // Only presses made after this point stop the movie.
  int presses = window.presses();
  const unsigned long long start = window.clockMs();
  const AVStream* st = m->fmt->streams[m->stream];
  bool done = false;
  // Also pumps the window's events, so it has to be called regularly while waiting.
  auto stop = [&] {
    if (!window.pump()) MarkWindowClosed();
    return WindowClosed() || window.presses() != presses;
  };
  // Shows every frame the decoder has ready, each no earlier than its due time. A late frame is
  // shown at once, not dropped, as is one without a timestamp.
  auto drain = [&]() {
    while (!done && avcodec_receive_frame(m->dec, m->frame) == 0) {
      long long pts = m->frame->best_effort_timestamp;
      if (pts != AV_NOPTS_VALUE) {
        // Timestamps count in time_base units from the stream's start: 90 units of 1/30 s after it
        // is due at 3000 ms.
        long long due = static_cast<long long>((pts - (st->start_time != AV_NOPTS_VALUE ? st->start_time : 0)) *
                                               av_q2d(st->time_base) * 1000);
        while (!done && static_cast<long long>(window.clockMs() - start) < due) {
          if (stop()) done = true;
          window.sleepMs(2);
        }
      }
      if (done) break;
      ShowFrame(m, scale);
      if (stop()) done = true;
      av_frame_unref(m->frame);
    }
  };
  while (!done && av_read_frame(m->fmt, m->packet) >= 0) {
    // Packets of other streams, such as audio, are skipped.
    if (m->packet->stream_index == m->stream && avcodec_send_packet(m->dec, m->packet) >= 0) drain();
    av_packet_unref(m->packet);
    // Checked per packet as well, since a packet may yield no frame.
    if (!done && stop()) done = true;
  }
  if (!done) {
    // A null packet flushes the decoder; without it the last frames it holds back would never be
    // shown.
    avcodec_send_packet(m->dec, nullptr);
    drain();
  }
}

}  // namespace
}  // namespace kit

using namespace kit;

// Returns -1 only when the movie cannot be opened; one cut short by a press or a close still
// returns 0.
int PlayMovieFile(const char* path, int scale, int flags) {
  LogCall("PlayMovieFile", {double(scale), double(flags)}, path ? path : "");
  if (!path || Injected("PlayMovieFile")) return -1;
  auto m = std::make_unique<Movie>();
  if (!OpenMovie(path, m.get())) return -1;
  if (!Current().realTime) {
    Current().wait(MovieLengthMs(*m));  // not shown: the clock moves on by its length
    return 0;
  }
  if (WindowClosed()) return 0;
  PlayInWindow(m.get(), scale);
  return 0;
}

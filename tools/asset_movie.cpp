// asset_movie.cpp -- Motion JPEG AVI output for the stand-in opening movie.
#include "tools/asset_movie.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
}

#include <algorithm>
#include <cstdio>

namespace assets {

namespace {

// Everything one encoding holds, freed in one place.
struct Encoder {
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  // Owned by `format` and freed with it, so the destructor does not release it separately.
  AVStream* stream = nullptr;
  AVFrame* frame = nullptr;
  AVPacket* packet = nullptr;
  // Set once avio_open has succeeded; tells the destructor that there is a file to close, which
  // must happen before the format context holding `pb` is freed.
  bool opened = false;

  ~Encoder() {
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&codec);
    if (format != nullptr) {
      if (opened) avio_closep(&format->pb);
      avformat_free_context(format);
    }
  }

  // Sends one frame (nullptr: the end) and writes every packet that comes out.
  bool Send(AVFrame* f) {
    if (avcodec_send_frame(codec, f) < 0) return false;
    for (;;) {
      // One frame in need not mean one packet out, so packets are drained until the encoder wants
      // more input (EAGAIN) or has been emptied after the end (EOF).
      const int r = avcodec_receive_packet(codec, packet);
      if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return true;
      if (r < 0) return false;
      // The muxer may choose another stream time base when the header is written, so timestamps
      // are converted from the codec's units.
      av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
      packet->stream_index = stream->index;
      if (av_interleaved_write_frame(format, packet) < 0) return false;
    }
  }
};

// Adding 0.5 before truncation rounds to nearest, so 254.6 gives 255; the clamp catches what falls
// outside a byte.
int Clamp255(double v) { return std::clamp(static_cast<int>(v + 0.5), 0, 255); }

}  // namespace

// Every early return relies on the Encoder destructor to release whatever has been set up so far.
bool WriteMovie(const std::string& path, int width, int height, int fps, int frames,
                const std::function<void(int frame, Canvas& canvas)>& draw) {
  Encoder e;
  const AVCodec* mjpeg = avcodec_find_encoder(AV_CODEC_ID_MJPEG);
  if (mjpeg == nullptr) {
    std::fprintf(stderr, "raimei-make-assets: no MJPEG encoder; %s not written\n", path.c_str());
    return false;
  }
  if (avformat_alloc_output_context2(&e.format, nullptr, "avi", path.c_str()) < 0 ||
      e.format == nullptr)
    return false;
  e.stream = avformat_new_stream(e.format, nullptr);
  e.codec = avcodec_alloc_context3(mjpeg);
  e.frame = av_frame_alloc();
  e.packet = av_packet_alloc();
  if (e.stream == nullptr || e.codec == nullptr || e.frame == nullptr || e.packet == nullptr)
    return false;
  e.codec->width = width;
  e.codec->height = height;
  e.codec->time_base = AVRational{1, fps};
  e.codec->framerate = AVRational{fps, 1};
  e.codec->pix_fmt = AV_PIX_FMT_YUVJ420P;
  e.codec->flags |= AV_CODEC_FLAG_QSCALE;
  e.codec->global_quality = FF_QP2LAMBDA * 4;
  // The codec flags have to be set before avcodec_open2, and the stream parameters are copied
  // after it, when the encoder has settled them.
  if (e.format->oformat->flags & AVFMT_GLOBALHEADER) e.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  if (avcodec_open2(e.codec, mjpeg, nullptr) < 0) return false;
  if (avcodec_parameters_from_context(e.stream->codecpar, e.codec) < 0) return false;
  e.stream->time_base = e.codec->time_base;
  if (avio_open(&e.format->pb, path.c_str(), AVIO_FLAG_WRITE) < 0) return false;
  e.opened = true;
  if (avformat_write_header(e.format, nullptr) < 0) return false;

  e.frame->format = e.codec->pix_fmt;
  e.frame->width = width;
  e.frame->height = height;
  if (av_frame_get_buffer(e.frame, 0) < 0) return false;
  for (int i = 0; i < frames; ++i) {
    Canvas c(width, height);
    // A fresh canvas reads as white where nothing is painted; this makes the background black
    // instead.
    c.Fill(0, 0, width, height, {0, 0, 0});
    draw(i, c);
    // The encoder may still hold a reference to the previous picture's buffer; this gives the
    // frame its own before it is overwritten.
    if (av_frame_make_writable(e.frame) < 0) return false;
    // Full-range (JPEG) YUV 4:2:0.
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const Rgb p = c.Get(x, y);
        // Rows are linesize bytes apart, which can be more than the width because of alignment
        // padding.
        e.frame->data[0][y * e.frame->linesize[0] + x] =
            static_cast<uint8_t>(Clamp255(0.299 * p.r + 0.587 * p.g + 0.114 * p.b));
      }
    for (int y = 0; y < height / 2; ++y)
      for (int x = 0; x < width / 2; ++x) {
        double r = 0, g = 0, b = 0;
        // Each chroma sample averages a 2 x 2 block, with k running through (0,0), (1,0), (0,1),
        // (1,1). The weights of each chroma formula sum to zero, so any grey gives 128.
        for (int k = 0; k < 4; ++k) {
          const Rgb p = c.Get(2 * x + k % 2, 2 * y + k / 2);
          r += p.r / 4.0;
          g += p.g / 4.0;
          b += p.b / 4.0;
        }
        e.frame->data[1][y * e.frame->linesize[1] + x] =
            static_cast<uint8_t>(Clamp255(128 - 0.168736 * r - 0.331264 * g + 0.5 * b));
        e.frame->data[2][y * e.frame->linesize[2] + x] =
            static_cast<uint8_t>(Clamp255(128 + 0.5 * r - 0.418688 * g - 0.081312 * b));
      }
    // Timestamps count in units of 1/fps: at 25 fps, frame 50 is shown at 2 seconds.
    e.frame->pts = i;
    if (!e.Send(e.frame)) return false;
  }
  // Packets still held by the encoder have to be written before the trailer completes the file.
  if (!e.Send(nullptr)) return false;
  return av_write_trailer(e.format) >= 0;
}

}  // namespace assets

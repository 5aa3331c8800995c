// asset_sound.cpp -- tones, WAV and Ogg Vorbis output for the stand-in assets.
#include "tools/asset_sound.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace assets {

// Turns notes into float samples and stores samples as WAV or Ogg Vorbis. Synthesize appends note
// after note to one buffer, so a rest adds zeros and later notes keep their time. Either writer
// can take that buffer: WriteWav scales it to integers behind a header built by hand, while
// WriteOgg passes the floats to libvorbis in chunks and writes the pages that come out. Both
// return false if the file cannot be opened.
std::vector<float> Synthesize(const std::vector<Note>& notes, double bright, double level) {
  std::vector<float> out;
  constexpr double kPi = 3.14159265358979323846;
  for (const Note& n : notes) {
    const int count = static_cast<int>(n.seconds * kSampleRate);
    for (int i = 0; i < count; ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      double v = 0;
      if (n.hz > 0) {
        const double attack = std::min(1.0, t / 0.01);
        const double release = std::min(1.0, (n.seconds - t) / 0.03);
        // The decay is tied to the note's length: it reaches exp(-2.5), about 0.08, at the end of
        // a short or long note alike, and the release ramp takes the last 30 ms towards zero to
        // avoid a click.
        const double env = attack * std::max(0.0, release) * std::exp(-2.5 * t / n.seconds);
        v = std::sin(2 * kPi * n.hz * t) + bright * 0.5 * std::sin(4 * kPi * n.hz * t) +
            bright * 0.25 * std::sin(6 * kPi * n.hz * t);
        // The three sines can sum to at most 1 + 0.75 * bright (1.75 at bright 1), so this
        // division keeps v within -1..1.
        v *= env / (1 + 0.75 * bright);
      }
      out.push_back(static_cast<float>(v * level));
    }
  }
  return out;
}

namespace {

// Low byte first, as RIFF requires, whatever the byte order of the host.
void Put16(std::FILE* f, int v) {
  std::fputc(v & 0xff, f);
  std::fputc((v >> 8) & 0xff, f);
}
void Put32(std::FILE* f, std::uint32_t v) {
  Put16(f, static_cast<int>(v & 0xffff));
  Put16(f, static_cast<int>(v >> 16));
}

}  // namespace

bool WriteWav(const std::string& path, const std::vector<float>& samples) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  const std::uint32_t data = static_cast<std::uint32_t>(samples.size() * 2);
  std::fwrite("RIFF", 1, 4, f);
  // The RIFF size omits the file's first 8 bytes: 22050 samples give data = 44100 and 44136 here.
  Put32(f, 36 + data);
  std::fwrite("WAVEfmt ", 1, 8, f);
  Put32(f, 16);
  Put16(f, 1);  // PCM
  Put16(f, 1);  // mono
  Put32(f, kSampleRate);
  Put32(f, kSampleRate * 2);
  Put16(f, 2);
  Put16(f, 16);
  std::fwrite("data", 1, 4, f);
  Put32(f, data);
  for (float s : samples) {
    const int v = static_cast<int>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32000));
    Put16(f, v & 0xffff);
  }
  return std::fclose(f) == 0;
}

bool WriteOgg(const std::string& path, const std::vector<float>& samples) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, 1, kSampleRate, 0.2f) != 0) {
    vorbis_info_clear(&vi);
    std::fclose(f);
    return false;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_comment_add_tag(&vc, "ENCODER", "raimei-make-assets");
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 0x7261696d);
  ogg_packet header, comments, codebooks;
  // The three header packets must come first, and the flush below ends their page so that audio
  // starts on a new one.
  vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comments);
  ogg_stream_packetin(&os, &codebooks);
  ogg_page og;
  bool ok = true;
  // After one short write ok stays false and later pages are skipped, but encoding runs on to the
  // cleanup.
  auto write_page = [&](const ogg_page& page) {
    ok = ok && std::fwrite(page.header, 1, page.header_len, f) == static_cast<size_t>(page.header_len);
    ok = ok && std::fwrite(page.body, 1, page.body_len, f) == static_cast<size_t>(page.body_len);
  };
  while (ogg_stream_flush(&os, &og) != 0) write_page(og);

  constexpr size_t kChunk = 1024;
  size_t pos = 0;
  bool eos = false;
  while (!eos) {
    const size_t n = std::min(kChunk, samples.size() - pos);
    // Writing 0 samples marks the end of the stream, which yields the eos page that ends the loop;
    // 2500 samples go in as 1024, 1024, 452, then 0.
    if (n == 0) {
      vorbis_analysis_wrote(&vd, 0);
    } else {
      float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
      for (size_t i = 0; i < n; ++i) buffer[0][i] = samples[pos + i];
      vorbis_analysis_wrote(&vd, static_cast<int>(n));
      pos += n;
    }
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet op;
      while (vorbis_bitrate_flushpacket(&vd, &op) != 0) {
        ogg_stream_packetin(&os, &op);
        while (!eos && ogg_stream_pageout(&os, &og) != 0) {
          write_page(og);
          if (ogg_page_eos(&og)) eos = true;
        }
      }
    }
  }
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return std::fclose(f) == 0 && ok;
}

}  // namespace assets

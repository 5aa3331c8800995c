// images.cpp -- PNG and JPEG decoding, the image handle table, grids.
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

#include <jpeglib.h>
#include <png.h>

#include "platform/headless.h"
#include "platform/kit.h"
#include "platform/kit_internal.h"
#include "platform/lru_cache.h"

namespace kit {
namespace {

constexpr int kMaxSide = 4096;
// What the JPEG decoder may hold while it works: the coefficients of a
// four-component picture of the largest size, and room to spare.
constexpr long kMaxJpegWorkBytes = 256L << 20;

std::vector<std::unique_ptr<Image>> g_images;  // index n - 1 holds handle base + n

// ---- PNG -------------------------------------------------------------------
struct PngSource {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t pos;
};

void PngRead(png_structp png, png_bytep out, png_size_t n) {
  auto* src = static_cast<PngSource*>(png_get_io_ptr(png));
  if (n > src->size - src->pos) png_error(png, "truncated");
  std::memcpy(out, src->data + src->pos, n);
  src->pos += n;
}

void PngWarning(png_structp, png_const_charp) {}
void PngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }

// Decodes into `rgba` (8 bits per channel). Plain C flow because of setjmp.
bool DecodePng(const std::vector<std::uint8_t>& bytes, int* w, int* h,
               std::vector<std::uint8_t>* rgba) {
  if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return false;
  }
  PngSource src{bytes.data(), bytes.size(), 0};
  std::vector<png_bytep>* rows = new std::vector<png_bytep>();
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    delete rows;
    return false;
  }
  png_set_read_fn(png, &src, PngRead);
  png_read_info(png, info);
  png_uint_32 pw = png_get_image_width(png, info), ph = png_get_image_height(png, info);
  if (pw == 0 || ph == 0 || pw > kMaxSide || ph > kMaxSide) png_error(png, "size");
  int type = png_get_color_type(png, info);
  if (png_get_bit_depth(png, info) == 16) png_set_strip_16(png);
  if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  if (png_get_bit_depth(png, info) < 8) png_set_packing(png);
  if (type == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) < 8)
    png_set_expand_gray_1_2_4_to_8(png);
  if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
  png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != pw * 4) png_error(png, "layout");
  rgba->assign(static_cast<std::size_t>(pw) * ph * 4, 0);
  rows->resize(ph);
  for (png_uint_32 y = 0; y < ph; ++y) (*rows)[y] = rgba->data() + static_cast<std::size_t>(y) * pw * 4;
  png_read_image(png, rows->data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  delete rows;
  *w = static_cast<int>(pw);
  *h = static_cast<int>(ph);
  return true;
}

// ---- JPEG ------------------------------------------------------------------
struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
};

void JpegFail(j_common_ptr cinfo) { std::longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1); }
void JpegMessage(j_common_ptr) {}

bool DecodeJpeg(const std::vector<std::uint8_t>& bytes, int* w, int* h,
                std::vector<std::uint8_t>* rgba) {
  if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) return false;
  jpeg_decompress_struct cinfo;
  JpegError err;
  cinfo.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = JpegFail;
  err.mgr.output_message = JpegMessage;
  jpeg_create_decompress(&cinfo);
  std::vector<std::uint8_t>* rgb = new std::vector<std::uint8_t>();
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&cinfo);
    delete rgb;
    return false;
  }
  jpeg_mem_src(&cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&cinfo, TRUE);
  // Judged before the decoder sets up: a progressive picture keeps every
  // coefficient of the whole picture, so a header claiming a huge size would
  // take gigabytes first. The memory bound (no backing store) fails anything
  // that would need more than a picture of the largest size.
  if (cinfo.image_width == 0 || cinfo.image_height == 0 || cinfo.image_width > kMaxSide ||
      cinfo.image_height > kMaxSide) {
    jpeg_destroy_decompress(&cinfo);
    delete rgb;
    return false;
  }
  cinfo.mem->max_memory_to_use = kMaxJpegWorkBytes;
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  unsigned jw = cinfo.output_width, jh = cinfo.output_height;
  if (jw == 0 || jh == 0 || jw > kMaxSide || jh > kMaxSide || cinfo.output_components != 3) {
    jpeg_destroy_decompress(&cinfo);
    delete rgb;
    return false;
  }
  rgb->assign(static_cast<std::size_t>(jw) * jh * 3, 0);
  while (cinfo.output_scanline < jh) {
    JSAMPROW row = rgb->data() + static_cast<std::size_t>(cinfo.output_scanline) * jw * 3;
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  rgba->assign(static_cast<std::size_t>(jw) * jh * 4, 0xFF);
  for (std::size_t i = 0, n = static_cast<std::size_t>(jw) * jh; i < n; ++i) {
    std::memcpy(rgba->data() + i * 4, rgb->data() + i * 3, 3);
  }
  delete rgb;
  *w = static_cast<int>(jw);
  *h = static_cast<int>(jh);
  return true;
}

// ---- Decoded pictures --------------------------------------------------------
// A file decoded before is not decoded again. Its bytes are read on every
// load, so a changed file (or archive member) is always seen: the bytes
// together with the colour key in force pick the pixels decoded from them.
// The least recently used pictures go once the held bytes pass the limit.
struct DecodedPicture {
  std::vector<std::uint8_t> bytes;
  int keyR, keyG, keyB;
  Image image;  // w, h and pixels; no path
  std::uint64_t lastUse = 0;
  std::size_t Held() const { return bytes.size() + image.pixels->size() * sizeof(std::uint32_t); }
};

LruCache<DecodedPicture> g_decoded(headless::kDefaultPictureCacheBytes);

// The decoded picture of `bytes` under the current colour key, from the cache
// or decoded now. Null when the bytes do not decode. The pointer holds until
// the next call.
const Image* DecodeCached(std::vector<std::uint8_t>&& bytes, Image* scratch) {
  if (DecodedPicture* d = g_decoded.Find([&](const DecodedPicture& e) {
        return e.keyR == g_keyR && e.keyG == g_keyG && e.keyB == g_keyB && e.bytes == bytes;
      })) {
    return &d->image;
  }
  auto d = std::make_unique<DecodedPicture>();
  if (!DecodeImage(bytes, &d->image)) return nullptr;
  d->bytes = std::move(bytes);
  d->keyR = g_keyR;
  d->keyG = g_keyG;
  d->keyB = g_keyB;
  if (DecodedPicture* kept = g_decoded.Keep(d)) return &kept->image;
  // Too big to keep: handed out once.
  *scratch = std::move(d->image);
  return scratch;
}

bool AnyKeyed(const std::vector<std::uint32_t>& px) {
  for (std::uint32_t v : px) {
    if (v & kKeyedBit) return true;
  }
  return false;
}

int AddImage(std::unique_ptr<Image> im) {
  if (g_images.size() >= static_cast<std::size_t>(kKindSpan - 1)) return -1;
  g_images.push_back(std::move(im));
  return kImageBase + static_cast<int>(g_images.size());
}

}  // namespace

bool DecodeImage(const std::vector<std::uint8_t>& bytes, Image* out) {
  int w = 0, h = 0;
  std::vector<std::uint8_t> rgba;
  if (!DecodePng(bytes, &w, &h, &rgba) && !DecodeJpeg(bytes, &w, &h, &rgba)) return false;
  out->w = w;
  out->h = h;
  auto px = std::make_shared<std::vector<std::uint32_t>>(static_cast<std::size_t>(w) * h);
  bool anyKeyed = false;
  for (std::size_t i = 0; i < px->size(); ++i) {
    const std::uint8_t* p = rgba.data() + i * 4;
    std::uint32_t v = (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
    // The key is compared on the decoded 8-bit values; a clear pixel of an
    // image with alpha counts as keyed as well.
    if ((p[0] == g_keyR && p[1] == g_keyG && p[2] == g_keyB) || p[3] < 128) {
      v |= kKeyedBit;
      anyKeyed = true;
    }
    (*px)[i] = v;
  }
  out->anyKeyed = anyKeyed;
  out->pixels = std::move(px);
  return true;
}

const Image* FindImage(int handle) {
  if (handle <= kImageBase || handle >= kImageBase + kKindSpan) return nullptr;
  std::size_t n = static_cast<std::size_t>(handle - kImageBase);
  if (n > g_images.size()) return nullptr;
  return g_images[n - 1].get();
}

void ResetImages() {
  for (auto& im : g_images) im.reset();
}

}  // namespace kit

namespace headless {

CacheStats PictureCache() { return kit::g_decoded.Stats(); }
void SetPictureCacheLimit(std::size_t bytes) { kit::g_decoded.SetLimit(bytes); }
void ClearPictureCache() { kit::g_decoded.Clear(); }

}  // namespace headless

using namespace kit;

int LoadImageFile(const char* path, int flags) {
  LogCall("LoadImageFile", {double(flags)}, path ? path : "");
  if (!path || Injected("LoadImageFile")) return -1;
  std::vector<std::uint8_t> bytes;
  if (!ReadKitFile(path, &bytes)) return -1;
  Image scratch;
  const Image* decoded = DecodeCached(std::move(bytes), &scratch);
  if (!decoded) return -1;
  auto im = std::make_unique<Image>();
  im->w = decoded->w;
  im->h = decoded->h;
  im->pixels = decoded->pixels;
  im->anyKeyed = decoded->anyKeyed;
  im->path = path;
  return AddImage(std::move(im));
}

int LoadImageGrid(const char* path, int count, int xnum, int ynum, int w, int h, int* out,
                  int flags) {
  LogCall("LoadImageGrid",
          {double(count), double(xnum), double(ynum), double(w), double(h), double(flags)},
          path ? path : "");
  if (!out || count <= 0) return -1;
  for (int i = 0; i < count; ++i) out[i] = -1;
  if (!path || xnum <= 0 || ynum <= 0 || w <= 0 || h <= 0 || Injected("LoadImageGrid")) return -1;
  std::vector<std::uint8_t> bytes;
  if (!ReadKitFile(path, &bytes)) return -1;
  Image scratch;
  const Image* decoded = DecodeCached(std::move(bytes), &scratch);
  if (!decoded) return -1;
  const Image& whole = *decoded;
  long long needW = static_cast<long long>(xnum) * w, needH = static_cast<long long>(ynum) * h;
  long long lastRow = (count - 1) / xnum;
  if (whole.w < needW || whole.h < needH || (lastRow + 1) * h > whole.h) return -1;
  for (int i = 0; i < count; ++i) {
    int cx = (i % xnum) * w, cy = (i / xnum) * h;
    auto cell = std::make_unique<Image>();
    cell->w = w;
    cell->h = h;
    cell->path = path;
    auto px = std::make_shared<std::vector<std::uint32_t>>(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
      std::memcpy(px->data() + static_cast<std::size_t>(y) * w,
                  whole.px() + static_cast<std::size_t>(cy + y) * whole.w + cx,
                  sizeof(std::uint32_t) * w);
    }
    cell->anyKeyed = AnyKeyed(*px);
    cell->pixels = std::move(px);
    out[i] = AddImage(std::move(cell));
  }
  return 0;
}

int DeleteImage(int image, int flags) {
  LogCall("DeleteImage", {double(image), double(flags)});
  if (!FindImage(image)) return -1;
  g_images[static_cast<std::size_t>(image - kImageBase) - 1].reset();
  return 0;
}

int DeleteAllImages(int flags) {
  LogCall("DeleteAllImages", {double(flags)});
  ResetImages();
  return 0;
}

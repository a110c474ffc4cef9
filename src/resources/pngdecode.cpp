// PNG decoding through libpng, from memory, straight into the 32-bit pixels.
#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

#include "resources/bitmapres.h"
#include "resources/imagelimits.h"

namespace {

struct PngSource {
  const uint8_t* data;
  size_t size;
  size_t position;
};

// What the decoding needs, owned by the caller so that nothing with a destructor lives in the
// function that libpng may longjmp back into.
struct PngJob {
  PngSource source;
  std::vector<png_bytep> rows;
  png_uint_32 width = 0;
  png_uint_32 height = 0;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t count) {
  auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
  if (count > source->size - source->position) png_error(png, "read past the end");
  std::memcpy(out, source->data + source->position, count);
  source->position += count;
}

void OnPngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void OnPngWarning(png_structp, png_const_charp) {}

// Reads the header and sets the transformations to 8-bit blue, green, red, alpha.
void ReadHeaderAndTransform(png_structp png, png_infop info, PngJob& job) {
  png_read_info(png, info);
  int bitDepth = 0, colourType = 0;
  png_get_IHDR(png, info, &job.width, &job.height, &bitDepth, &colourType, nullptr, nullptr, nullptr);
  png_set_interlace_handling(png);
  if (bitDepth == 16) png_set_strip_16(png);
  if (colourType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colourType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
  if (colourType == PNG_COLOR_TYPE_RGB || colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_PALETTE)
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  // In memory, blue-green-red-alpha bytes are the 0xAARRGGBB values of the picture.
  png_set_bgr(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != static_cast<size_t>(job.width) * 4) png_error(png, "unexpected row size");
}

// Each stage returns false when libpng reports an error (it longjmps back here).
bool ReadHeader(png_structp png, png_infop info, PngJob& job) {
  if (setjmp(png_jmpbuf(png))) return false;
  ReadHeaderAndTransform(png, info, job);
  return true;
}

bool ReadImage(png_structp png, PngJob& job) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_image(png, job.rows.data());
  return true;
}

}  // namespace

bool CBitmapRes::DecodePng(const uint8_t* data, uint32_t size) {
  Reset();
  if (!data || size < 8 || png_sig_cmp(data, 0, 8) != 0) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  png_infop endInfo = png_create_info_struct(png);
  PngJob job{{data, size, 0}, {}, 0, 0};
  png_set_read_fn(png, &job.source, ReadFromMemory);
  bool ok = info && endInfo && ReadHeader(png, info, job) &&
            uint64_t{job.width} * job.height <= imagefmt::kMaxPixels && AllocPixels(job.width, job.height);
  if (ok) {
    job.rows.resize(job.height);
    for (png_uint_32 y = 0; y < job.height; ++y) {
      job.rows[y] = reinterpret_cast<png_bytep>(m_data + static_cast<size_t>(y) * job.width);
    }
    ok = ReadImage(png, job);
  }
  png_destroy_read_struct(&png, info ? &info : nullptr, endInfo ? &endInfo : nullptr);
  if (!ok) {
    Reset();
    return false;
  }
  m_isAlpha = 1;
  return true;
}

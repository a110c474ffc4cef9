// JPEG decoding through libjpeg-turbo, straight into the 32-bit pixels.
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include "resources/bitmapres.h"
#include "resources/imagelimits.h"

namespace {

struct JpegErrorTrap {
  jpeg_error_mgr manager;
  jmp_buf jump;
};

void OnJpegError(j_common_ptr info) { longjmp(reinterpret_cast<JpegErrorTrap*>(info->err)->jump, 1); }

// Called as the decoder reads: a file past the scan limit is refused there.
void OnJpegProgress(j_common_ptr info) {
  if (info->is_decompressor && reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > imagefmt::kMaxJpegScans) {
    OnJpegError(info);
  }
}
void OnJpegMessage(j_common_ptr) {}  // corrupt-data warnings are not printed

// The magenta key colour with a tolerance for what compression does to it: red 254 or 255, green
// 0 to 3, blue 254 or 255; such pixels become 0x000A0A0A, transparent. One masked comparison, so
// that the compiler vectorises the row loop.
inline uint32_t KeyMagenta(uint32_t p) { return ((p | 0x00010001u) & 0x00FFFCFFu) == 0x00FF00FFu ? 0x000A0A0Au : p; }

void KeyMagentaRow(uint32_t* pixels, size_t count) {
  size_t i = 0;
  // Blocks of a fixed length vectorise at the default optimisation level.
  for (; i + 8 <= count; i += 8) {
    for (size_t k = 0; k < 8; ++k) pixels[i + k] = KeyMagenta(pixels[i + k]);
  }
  for (; i < count; ++i) pixels[i] = KeyMagenta(pixels[i]);
}

}  // namespace

bool CBitmapRes::DecodeJpeg(const uint8_t* data, uint32_t size) {
  Reset();
  if (!data || size == 0) return false;
  jpeg_decompress_struct info;
  JpegErrorTrap trap;
  info.err = jpeg_std_error(&trap.manager);
  trap.manager.error_exit = OnJpegError;
  trap.manager.output_message = OnJpegMessage;
  // Nothing with a destructor lives in this function: the error path comes back through longjmp.
  if (setjmp(trap.jump)) {
    jpeg_destroy_decompress(&info);
    Reset();
    return false;
  }
  jpeg_create_decompress(&info);
  // The decoder's buffers beyond the limit would need a backing store, which this build does not
  // have: the file is refused instead.
  info.mem->max_memory_to_use = imagefmt::kMaxJpegDecoderMemory;
  jpeg_progress_mgr progress{};
  progress.progress_monitor = OnJpegProgress;
  info.progress = &progress;
  jpeg_mem_src(&info, data, size);
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) longjmp(trap.jump, 1);
  // Blue, green, red and a 0xFF filler byte: in memory that is 0xFFRRGGBB already.
  info.out_color_space = JCS_EXT_BGRX;
  if (uint64_t{info.image_width} * info.image_height > imagefmt::kMaxPixels) longjmp(trap.jump, 1);
  jpeg_start_decompress(&info);
  if (info.output_components != 4 || !AllocPixels(info.output_width, info.output_height)) longjmp(trap.jump, 1);
  while (info.output_scanline < info.output_height) {
    uint32_t* pixels = m_data + static_cast<size_t>(info.output_scanline) * m_width;
    JSAMPROW row = reinterpret_cast<JSAMPROW>(pixels);
    if (jpeg_read_scanlines(&info, &row, 1) != 1) longjmp(trap.jump, 1);
    // Keyed while the row is still in the cache.
    KeyMagentaRow(pixels, static_cast<size_t>(m_width));
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  m_isAlpha = 0;
  return true;
}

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
void OnJpegMessage(j_common_ptr) {}  // corrupt-data warnings are not printed

// The magenta key colour, with a tolerance for what compression does to it.
inline bool IsNearMagenta(uint32_t p) {
  uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
  return r >= 254 && g <= 3 && b >= 254;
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
  jpeg_mem_src(&info, data, size);
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) longjmp(trap.jump, 1);
  // Blue, green, red and a 0xFF filler byte: in memory that is 0xFFRRGGBB already.
  info.out_color_space = JCS_EXT_BGRX;
  if (uint64_t{info.image_width} * info.image_height > imagefmt::kMaxPixels) longjmp(trap.jump, 1);
  jpeg_start_decompress(&info);
  if (info.output_components != 4 || !AllocPixels(info.output_width, info.output_height)) longjmp(trap.jump, 1);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = reinterpret_cast<JSAMPROW>(m_data + static_cast<size_t>(info.output_scanline) * m_width);
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  size_t count = static_cast<size_t>(m_width) * m_height;
  for (size_t i = 0; i < count; ++i) {
    if (IsNearMagenta(m_data[i])) m_data[i] = 0x000A0A0A;  // transparent
  }
  m_isAlpha = 0;
  return true;
}

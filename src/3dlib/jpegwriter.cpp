#include "3dlib/jpegwriter.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace {

struct ErrorExit {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

// The library must not end the process on a failed write: return to the caller instead.
[[noreturn]] void OnError(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorExit*>(info->err)->jump, 1); }

// Plain C state only between setjmp and longjmp.
bool Encode(std::FILE* file, const uint8_t* bgr, int width, int height) {
  jpeg_compress_struct info;
  ErrorExit error;
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = OnError;
  if (setjmp(error.jump)) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_EXT_BGR;
  jpeg_set_defaults(&info);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(bgr + static_cast<size_t>(info.next_scanline) * static_cast<size_t>(width) * 3);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

}  // namespace

bool WriteJpegBgr(const std::string& diskPath, const uint8_t* bgr, int width, int height) {
  if (!bgr || width <= 0 || height <= 0) return false;
  std::FILE* file = std::fopen(diskPath.c_str(), "wb");
  if (!file) return false;
  const bool ok = Encode(file, bgr, width, height);
  const bool closed = std::fclose(file) == 0;
  if (!ok) std::remove(diskPath.c_str());
  return ok && closed;
}

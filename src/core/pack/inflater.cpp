#include "core/pack/inflater.h"

#include <libdeflate.h>

CInflater::CInflater() : m_decompressor(libdeflate_alloc_decompressor()) {}

CInflater::~CInflater() {
  if (m_decompressor) libdeflate_free_decompressor(m_decompressor);
}

int CInflater::Uncompress(uint8_t* dest, uint32_t* destLength, const uint8_t* source, uint32_t sourceLength) {
  if (!m_decompressor) return kMemError;
  if (!destLength || !source || (!dest && *destLength > 0)) return kBufError;
  uint8_t none = 0;
  size_t written = 0;
  libdeflate_result r =
      libdeflate_zlib_decompress(m_decompressor, source, sourceLength, dest ? dest : &none, *destLength, &written);
  if (r == LIBDEFLATE_SUCCESS) {
    *destLength = static_cast<uint32_t>(written);
    return kOk;
  }
  return r == LIBDEFLATE_INSUFFICIENT_SPACE ? kBufError : kDataError;
}

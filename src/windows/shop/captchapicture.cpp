#include "windows/shop/captchapicture.h"

#include <zlib.h>

#include <algorithm>

#include "resources/bitmapres.h"

void CaptchaPicture::TakeKey(std::span<const uint8_t> other) {
  if (!HasKey(other)) ResetImage();
  std::copy_n(other.begin(), std::min(other.size(), key.size()), key.begin());
}

void CaptchaPicture::AppendImageData(std::span<const uint8_t> data) {
  const size_t room = buffer.size() - received;
  const size_t n = std::min(room, data.size());
  std::copy_n(data.begin(), n, buffer.begin() + static_cast<std::ptrdiff_t>(received));
  received += n;
}

bool CaptchaPicture::HasKey(std::span<const uint8_t> other) const {
  return other.size() == key.size() && std::equal(key.begin(), key.end(), other.begin());
}

bool CaptchaPicture::Decode(CBitmapRes& bitmap) const {
  if (!IsComplete()) return false;
  std::vector<uint8_t> unpacked(kUnpackedBytes);
  uLongf length = static_cast<uLongf>(unpacked.size());
  // A picture that unpacks past the limit is refused whole (Z_BUF_ERROR), never cut.
  if (uncompress(unpacked.data(), &length, buffer.data(), static_cast<uLong>(buffer.size())) != Z_OK) return false;
  return bitmap.DecodeBmp(unpacked.data(), static_cast<uint32_t>(length), false);
}

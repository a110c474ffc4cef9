#include "windows/shop/captchapicture.h"

#include <zlib.h>

#include <algorithm>

#include "platform/log.h"
#include "resources/bitmapres.h"

void CaptchaPicture::TakeKey(std::span<const uint8_t> other) {
  if (!HasKey(other)) ResetImage();
  std::copy_n(other.begin(), std::min(other.size(), key.size()), key.begin());
}

bool CaptchaPicture::AppendImageData(std::span<const uint8_t> data) {
  const size_t room = buffer.size() - received;
  if (data.size() > kMostChunkBytes || data.size() > room) {
    plat::LogInfo("captcha: a piece of %zu bytes with %zu of %zu bytes left drops the picture", data.size(), room,
                  buffer.size());
    buffer.clear();
    received = 0;
    return false;
  }
  std::copy_n(data.begin(), data.size(), buffer.begin() + static_cast<std::ptrdiff_t>(received));
  received += data.size();
  return true;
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

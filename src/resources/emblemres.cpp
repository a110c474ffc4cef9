#include "resources/emblemres.h"

#include <memory>
#include <new>

#include "core/file/file.h"
#include "core/hooks/gamehooks.h"
#include "core/pack/inflater.h"

namespace {

// 1.2 times the guild manager's emblem size limit.
uint32_t InflateLimit() {
  int64_t limit = Hooks().emblemSizeLimit();
  return limit > 0 ? static_cast<uint32_t>(limit * 6 / 5) : 0;
}

}  // namespace

bool CEmblemRes::Load(const char* path) {
  if (!path) return false;
  if (Hooks().isBadEmblem(path)) {
    m_picture.MakeBlank(kEmblemSize, kEmblemSize);
    return true;
  }
  CFile file;
  if (!file.Open(path, 0)) return false;
  DecodeEmblem(path, file.GetBuffer(), file.GetSize());
  file.Close();
  return true;
}

void CEmblemRes::DecodeEmblem(const char* path, const uint8_t* data, uint32_t size) {
  uint32_t capacity = InflateLimit();
  std::unique_ptr<uint8_t[]> inflated(capacity ? new (std::nothrow) uint8_t[capacity] : nullptr);
  uint32_t length = capacity;
  CInflater inflater;
  bool ok = inflated && data && inflater.Uncompress(inflated.get(), &length, data, size) == CInflater::kOk &&
            m_picture.DecodeImage("_emblem.bmp", inflated.get(), length, true);
  if (ok) return;
  Hooks().addBadEmblem(path ? path : "");
  m_picture.MakeBlank(kEmblemSize, kEmblemSize);
}

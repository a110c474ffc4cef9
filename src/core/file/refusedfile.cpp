#include "core/file/refusedfile.h"

#include "core/file/diskpath.h"
#include "platform/files.h"
#include "platform/log.h"

std::string RefusedCopyName(const std::string& name) { return name + kRefusedFileSuffix; }

bool KeepRefusedFile(const std::string& name, std::span<const uint8_t> bytes, const std::string& why) {
  const std::string copy = RefusedCopyName(name);
  if (!plat::WriteFileAtomically(DiskPathOf(copy), bytes.data(), bytes.size())) {
    plat::LogWarning("%s: %s; no copy could be kept as %s", name.c_str(), why.c_str(), copy.c_str());
    return false;
  }
  plat::LogWarning("%s: %s; the file as it was is kept as %s", name.c_str(), why.c_str(), copy.c_str());
  return true;
}

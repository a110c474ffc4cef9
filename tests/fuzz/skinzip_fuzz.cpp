// Skin archives are files of unknown origin unpacked on the main thread. Whatever an archive holds,
// extraction writes only regular files and folders below the destination, never more files or
// bytes than its limits allow, and nothing at all for an archive refused over them, which says so
// in one line. The limits are small here so that a breach is found quickly.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "fuzz_scratch.h"
#include "platform/log.h"
#include "platform/ziparchive.h"

namespace {

namespace fs = std::filesystem;

constexpr plat::ZipLimits kLimits{4096, 16384, 32};

bool SkinzipWriteRaw(const std::string& path, const uint8_t* data, size_t size) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  bool ok = size == 0 || std::fwrite(data, 1, size, file) == size;
  return std::fclose(file) == 0 && ok;
}

struct Written {
  uint64_t files = 0, bytes = 0, folders = 0, others = 0;
};

Written Walk(const std::string& folder) {
  Written w;
  std::error_code error;
  for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const fs::file_status status = it->symlink_status();
    if (fs::is_regular_file(status)) {
      ++w.files;
      w.bytes += fs::file_size(it->path());
    } else if (fs::is_directory(status)) {
      ++w.folders;
    } else {
      ++w.others;
    }
  }
  return w;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& folder = FuzzScratchFolder();
  const std::string archive = folder + "/skin.zip";
  const std::string out = folder + "/out";
  fs::remove_all(out);
  fs::create_directory(out);
  if (!SkinzipWriteRaw(archive, data, size)) return 0;

  plat::LogCapture lines;  // the refusals' lines, dropped with each input
  plat::ZipExtractResult result;
  const bool opened = plat::ExtractZipArchive(archive, out, &result, kLimits);
  const Written w = Walk(out);
  if (w.others != 0) __builtin_trap();  // no links, devices or pipes
  if (w.files > kLimits.entries || w.bytes > kLimits.totalBytes) __builtin_trap();
  if (w.files != static_cast<uint64_t>(result.extracted)) __builtin_trap();
  if (!opened && (w.files != 0 || w.folders != 0)) __builtin_trap();  // refused whole: nothing written
  if (result.overLimit && (opened || lines.Lines().size() != 1)) __builtin_trap();
  fs::remove_all(out);
  return 0;
}

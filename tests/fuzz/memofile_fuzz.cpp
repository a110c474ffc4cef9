// The mini map's memo files are text in the client's folder and their stems come from the server's
// map name: any bytes read as a file give at most 20 points inside the window and keep every other
// line; written back and read again they give the same points and lines; any stem either names one
// file inside the scratch folder or is refused, and a refused one writes nothing.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_quiet.h"
#include "fuzz_scratch.h"
#include "platform/files.h"
#include "windows/content/memofile.h"

namespace {

constexpr int32_t kMemoFuzzWidth = 516;
constexpr int32_t kMemoFuzzHeight = 559;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilenceMessageBoxes();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  // The first line is the stem, the rest the file.
  const size_t cut = bytes.find('\n');
  const std::string stem = cut == std::string::npos ? bytes : bytes.substr(0, cut);
  const std::string file = cut == std::string::npos ? std::string() : bytes.substr(cut + 1);
  const MemoFileContents read = memofile::Parse(file, kMemoFuzzWidth, kMemoFuzzHeight);
  if (read.points.size() > memofile::kMostPoints) __builtin_trap();
  for (const MemoPoint& p : read.points) {
    if (p.x <= 0 || p.x > kMemoFuzzWidth || p.y <= 0 || p.y > kMemoFuzzHeight) __builtin_trap();
  }
  const std::string path = memofile::PathOf(FuzzScratchFolder(), stem);
  if (!path.empty()) {
    if (path.rfind(FuzzScratchFolder() + "/", 0) != 0 ||
        path.find('/', FuzzScratchFolder().size() + 1) != std::string::npos) {
      __builtin_trap();
    }
    if (memofile::Save(path, read)) {
      const MemoFileContents again = memofile::Load(path, kMemoFuzzWidth, kMemoFuzzHeight);
      if (again.points != read.points) __builtin_trap();
      plat::DeleteFile(path);
    }
  } else if (memofile::Save(path, read)) {
    __builtin_trap();
  }
  return 0;
}

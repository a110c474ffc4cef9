// The tip script is a file of the client's folder: any text, calling the four tip functions with
// any arguments (numbers of any size, not-a-number, texts, tables, booleans, too few or too many),
// loads under its budget, shows at most its one box, and leaves records that hold together: no tip
// 0 with a title, no mark of kind -1 or on an id below 1, no page with a backslash before an 'n'.
// Selecting, drawing a random tip and searching then work on them.
//
// The input is read as: a count byte, then calls of 10 bytes (the function, the argument count,
// eight argument bytes), written as the script's first lines; the rest is script text of its own,
// run after them (it may define main, or not).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "data/tipboxmgr.h"
#include "fuzz_quiet.h"
#include "fuzz_scratch.h"

namespace {

constexpr size_t kTipScriptCallBytes = 10;
constexpr int kTipScriptMaxArguments = 9;
constexpr int32_t kTipScriptLowestId = -4;
constexpr int32_t kTipScriptIdCount = 24;
constexpr const char* kTipScriptFunctions[] = {"AddTip", "AddPage", "AddImgcoord", "AddPageEx"};

// One argument from a byte: its low four bits the kind, the rest a value.
std::string TipScriptArgument(uint8_t b) {
  const int value = b >> 4;
  switch (b & 0x0F) {
    case 0: return "nil";
    case 1:
    case 2: return std::to_string(value + kTipScriptLowestId);  // ids and cells
    case 3: return std::to_string(value * 37 - 100) + ".75";
    case 4: return value & 1 ? "-1e300" : "1e300";
    case 5: return "0/0";
    case 6: return value & 1 ? "-math.huge" : "math.huge";
    case 7: return "'t\\\\n" + std::to_string(value) + "\\\\'";  // a backslash pair and a lone one
    case 8: return "'p\\\\\\\\n\\\\nq'";
    case 9: return "{}";
    case 10: return "true";
    case 11: return "'" + std::to_string(value) + "'";  // a number as a text
    case 12: return "-1";
    default: return "'" + std::string(static_cast<size_t>(value), 'x') + "'";
  }
}

std::string TipScriptCall(const uint8_t* r) {
  std::string call = kTipScriptFunctions[r[0] % 4];
  call += "(";
  const int count = r[1] % (kTipScriptMaxArguments + 1);
  for (int i = 0; i < count; ++i) {
    if (i > 0) call += ", ";
    call += TipScriptArgument(r[2 + i % 8] ^ static_cast<uint8_t>(i >= 8 ? 0x55 : 0));
  }
  return call + ")";
}

void CheckTipRecord(const TipRecord& tip, int32_t id) {
  if (id == 0 && !tip.title.empty()) __builtin_trap();
  if (id <= 0 && !tip.marks.empty()) __builtin_trap();
  for (const TipMark& mark : tip.marks) {
    if (mark.kind == -1) __builtin_trap();
  }
  for (const std::string& page : tip.pages) {
    if (page.find("\\n") != std::string::npos) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilenceMessageBoxes();
  if (size < 1) return 0;
  const size_t calls = data[0] % 16;
  size_t at = 1;
  // Source lines first: the chunk never starts as a compiled one, which Lua 5.1 would run unchecked
  // (a compiled tip script is the client's own, not this reader's input).
  std::string script = "local _ = 0\n";
  for (size_t i = 0; i < calls && at + kTipScriptCallBytes <= size; ++i, at += kTipScriptCallBytes) {
    script += (i % 2 ? "local ok, text = " : "") + TipScriptCall(data + at) + "\n";
  }
  script += "function main() return true, 'good' end\n";
  script.append(reinterpret_cast<const char*>(data + at), size - at);

  const InFuzzScratchFolder scratch;
  std::error_code ignored;
  std::filesystem::create_directories("System", ignored);
  {
    std::ofstream file(CTipBoxMgr::kSourceName, std::ios::binary | std::ios::trunc);
    file.write(script.data(), static_cast<std::streamsize>(script.size()));
  }
  CTipBoxMgr tips;
  tips.Load();
  for (int32_t id = kTipScriptLowestId; id < kTipScriptLowestId + kTipScriptIdCount; ++id) {
    CheckTipRecord(tips.GetTip(id), id);
    // An unknown id keeps the record shown before: only what holds for every record is checked.
    tips.SelectTip(id);
    CheckTipRecord(tips.CurrentTip(), 1);
  }
  bool drawable = false;
  for (int32_t id : tips.SearchTitles("")) {
    if (!tips.GetTip(id).listed) __builtin_trap();
    drawable = drawable || id < CTipBoxMgr::kRandomIdLimit;
  }
  tips.SelectRandomTip();
  if (drawable && (tips.GetSelectedTip() >= CTipBoxMgr::kRandomIdLimit || !tips.GetTip(tips.GetSelectedTip()).listed))
    __builtin_trap();
  tips.SearchTitles("t");
  return 0;
}

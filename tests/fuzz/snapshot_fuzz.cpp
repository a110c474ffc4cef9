// Replay snapshot chunks come from replay files, which players share: applying any bytes as any
// chunk stays inside them, keeps every text within its buffer, and what was applied builds a
// chunk that applies to a fresh context with the same result.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "context/clientcontext.h"
#include "context/snapshotchunk.h"
#include "context/snapshotchunks.h"
#include "context/windownotices.h"
#include "core/lebytes.h"

namespace {

// The windows stay out of it: the chunks' notices reach nothing.
class QuietNotices final : public IContextWindowNotices {
 public:
  void Tell(int, int, intptr_t) override {}
  void RefreshItemWindows() override {}
  void RefreshDataWindows() override {}
  void SetChatInputText(const char*) override {}
  bool IsWindowOpen(int) override { return false; }
  void ShowMessageBox(const char*, const char*, int, int) override {}
  void ManagerMessage(int, intptr_t, intptr_t, intptr_t) override {}
};

struct Chunk {
  uint16_t openTag;
  int32_t (*apply)(CClientContext&, std::span<const uint8_t>);
  std::vector<uint8_t> (*build)(const CClientContext&);
};

constexpr Chunk kChunks[] = {
    {1000, &ApplySnapshot3, &BuildSnapshot3},   {2000, &ApplySnapshot4, &BuildSnapshot4},
    {4000, &ApplySnapshot7, &BuildSnapshot7},   {4500, &ApplySnapshot8, &BuildSnapshot8},
    {5000, &ApplySnapshot9, &BuildSnapshot9},   {5500, &ApplySnapshot10, &BuildSnapshot10},
    {6500, &ApplySnapshot12, &BuildSnapshot12}, {7000, &ApplySnapshot13, &BuildSnapshot13},
    {3500, &ApplySnapshot6, &BuildSnapshot6},
};
constexpr size_t kRoundTrips = 8;  // chunk 6 reaches the quest scripts: applied only

void CheckTexts(const CClientContext& context) {
  if (context.m_snap.m_snapValue4013.size() > 259 || context.m_party.m_partyName.size() > 259 ||
      context.m_snap.m_snapValue5515.size() > 259)
    __builtin_trap();
  for (const auto* list : {&context.m_party.m_partyList, &context.m_friendList}) {
    for (const CPartyMemberRecord& member : *list) {
      if (member.m_name.size() > 259 || member.m_mapName.size() > 259) __builtin_trap();
    }
  }
  for (const std::string* name : {&context.m_homunName, &context.m_mercName, &context.m_petName}) {
    if (name->size() > 32) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QuietNotices notices;
  SetContextWindowNotices(&notices);
  if (size < 1) return 0;
  const size_t pick = (data[0] & 0x7F) % std::size(kChunks);
  const Chunk& chunk = kChunks[pick];
  std::vector<uint8_t> bytes(data + 1, data + size);
  // Half the inputs open with the chunk's own tag, so that the walk is reached.
  if ((data[0] & 0x80) != 0 && bytes.size() >= 2) StoreLE16(bytes.data(), chunk.openTag);
  CClientContext context;
  const int32_t position = chunk.apply(context, bytes);
  if (position < -1 || (position >= 0 && static_cast<size_t>(position) > bytes.size())) __builtin_trap();
  CheckTexts(context);
  if (pick >= kRoundTrips) return 0;
  const std::vector<uint8_t> built = chunk.build(context);
  CClientContext again;
  if (chunk.apply(again, built) != static_cast<int32_t>(built.size())) __builtin_trap();
  if (chunk.build(again) != built) __builtin_trap();
  return 0;
}

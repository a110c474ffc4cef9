// The shortcut list the server keeps for the player (0x0B20), stored into the context's blocks.
#include <cstdint>
#include <span>

#include "context/shortcutstate.h"
#include "core/lebytes.h"
#include "core/shell/messagenumbers.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/packets/shortcutlist.h"
#include "network/packetids.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"

namespace {

// 0x0B20: the page (signed), the block kind, the records.
constexpr size_t kListPageAt = 2;
constexpr size_t kListKindAt = 3;
constexpr size_t kListRecordsAt = 5;
constexpr int16_t kListFirstBlock = 0;
constexpr int16_t kListSecondBlock = 1;
// The bar counts steps modulo its four pages; adding them keeps the difference positive.
constexpr int32_t kShortcutBarPages = 4;
// A record: the kind, the id and the count.
constexpr size_t kRecordIdAt = 1;
constexpr size_t kRecordCountAt = 5;

// Record n of the list, empty when the bytes end before it.
ShortcutSlot RecordAt(std::span<const uint8_t> records, size_t n) {
  const size_t at = n * kShortcutListRecordBytes;
  if (at + kShortcutListRecordBytes > records.size()) return ShortcutSlot();
  const uint8_t* record = records.data() + at;
  return ShortcutSlot{record[0], static_cast<int32_t>(LoadLE32(record + kRecordIdAt)),
                      static_cast<int16_t>(LoadLE16(record + kRecordCountAt))};
}

void HandleShortcutList(CGameMode&, const PacketView& packet) {
  ApplyShortcutList(static_cast<int8_t>(packet.U8(kListPageAt)), packet.Tail(kListRecordsAt), packet.I16(kListKindAt));
}

}  // namespace

void ApplyShortcutList(int32_t page, std::span<const uint8_t> records, int16_t kind) {
  ShortcutState* context = ContextShortcuts();
  if (!context) return;
  int32_t currentPage = 0;
  constexpr size_t kBlock = ShortcutState::kShortcutSlots;
  if (kind == kListFirstBlock) {
    context->ClearShortRecords();
    for (size_t n = 0; n < kBlock; ++n) context->m_shortcutSlots[n] = RecordAt(records, n);
    context->ClearExtraShortcuts();
    for (size_t n = 0; n < ShortcutState::kQuickSlotCount; ++n)
      context->m_quickSlots[n] = RecordAt(records, kBlock + n);
    currentPage = context->m_shortcutRowOffset;
  } else if (kind == kListSecondBlock) {
    context->ClearStateBlock();
    for (size_t n = 0; n < kBlock; ++n) context->m_shortcutSlots2[n] = RecordAt(records, n);
    currentPage = context->m_shortcutRowOffset2;
  }
  UIWindows* windows = InstanceUIWindows();
  if (UIWindow* bar = windows ? windows->FindWindowById(kWindowIdShortCut) : nullptr) {
    bar->HandleMessage(nullptr, kWndMsgHotKeySet, int64_t{page} - currentPage + kShortcutBarPages, kind, 0, 0);
  }
  // The quick slots are made at map entry, before the list comes: they show what it holds now.
  UIWindow* quick = windows && kind == kListFirstBlock ? windows->FindWindowById(kWindowIdQuikSlot) : nullptr;
  if (quick) quick->HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
}

REGISTER_PACKET_HANDLER(kPacketShortcutList, HandleShortcutList);

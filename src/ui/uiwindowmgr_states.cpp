// The window manager's records in a replay: window-open events, and the state blocks written when
// a recording starts and read back when it plays.
#include "core/lebytes.h"
#include "core/taggedrecord.h"
#include "ui/uireplayrecords.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"

namespace {

void Append(std::vector<uint8_t>& out, uint16_t tag, const void* data, uint32_t length) {
  std::vector<uint8_t> record;
  MakeTaggedRecord(record, tag, data, length);
  out.insert(out.end(), record.begin(), record.end());
}

// Walks the block that starts with the begin tag up to its end tag, handing each record between
// to fn; the bytes consumed (the end record included), or 0 when the block does not start there.
// A record that runs past the end stops the walk.
template <class Fn>
size_t WalkBlock(const uint8_t* data, size_t size, uint16_t begin, uint16_t end, Fn&& fn) {
  const std::span<const uint8_t> bytes(data, data ? size : 0);
  size_t offset = 0;
  uint16_t tag = 0;
  std::span<const uint8_t> payload;
  if (!NextTaggedRecord(bytes, offset, tag, payload) || tag != begin) return 0;
  while (NextTaggedRecord(bytes, offset, tag, payload)) {
    if (tag == end) break;
    fn(tag, payload);
  }
  return offset;
}

}  // namespace

void UIWindowMgr::RecordWindowOpen(int id) { uirecord::RecordWindowOpen(id); }

std::vector<uint8_t> UIWindowMgr::CollectManagerState() const {
  std::vector<uint8_t> out;
  Append(out, kStateTagManagerBegin, nullptr, 0);
  uint8_t value[4];
  StoreLE32(value, static_cast<uint32_t>(m_savedStateValue));
  Append(out, kStateTagManagerValue, value, 4);
  Append(out, kStateTagManagerEnd, nullptr, 0);
  return out;
}

std::vector<uint8_t> UIWindowMgr::CollectWindowStates() {
  std::vector<uint8_t> out;
  Append(out, kStateTagWindowsBegin, nullptr, 0);
  for (UIWindow* w : m_windows) {
    const int32_t id = w->GetId();
    if (id < 0 || id > kActionTableIds - 1 || !IsActionAllowed(kActionRecordState, id)) continue;
    std::vector<uint8_t> body;
    for (const UIStateRecord& r : w->GetStateRecords())
      Append(body, r.tag, r.bytes.data(), static_cast<uint32_t>(r.bytes.size()));
    Append(out, static_cast<uint16_t>(kStateTagWindowFirst + id), body.data(), static_cast<uint32_t>(body.size()));
  }
  Append(out, kStateTagWindowsEnd, nullptr, 0);
  return out;
}

std::vector<uint8_t> UIWindowMgr::MakeEmptyStateBlock() {
  std::vector<uint8_t> out;
  Append(out, kStateTagEmptyBegin, nullptr, 0);
  Append(out, kStateTagEmptyEnd, nullptr, 0);
  return out;
}

size_t UIWindowMgr::RestoreManagerState(const uint8_t* data, size_t size) {
  return WalkBlock(data, size, kStateTagManagerBegin, kStateTagManagerEnd,
                   [&](uint16_t tag, std::span<const uint8_t> payload) {
                     if (tag == kStateTagManagerValue && payload.size() == 4) {
                       m_savedStateValue = static_cast<int32_t>(LoadLE32(payload.data()));
                     }
                   });
}

size_t UIWindowMgr::RestoreWindowStates(const uint8_t* data, size_t size) {
  return WalkBlock(data, size, kStateTagWindowsBegin, kStateTagWindowsEnd,
                   [&](uint16_t tag, std::span<const uint8_t> payload) {
                     if (tag < kStateTagWindowFirst || tag > kStateTagWindowLast) return;
                     UIWindow* w = CreateWindowById(tag - kStateTagWindowFirst);
                     if (!w || payload.empty()) return;
                     // The length handed on is that of the record as read, which fits its bytes.
                     w->HandleMessage(nullptr, kWndMsgRestoreState, reinterpret_cast<intptr_t>(payload.data()),
                                      static_cast<intptr_t>(payload.size()), 0, 0);
                   });
}

size_t UIWindowMgr::SkipEmptyStateBlock(const uint8_t* data, size_t size) {
  return WalkBlock(data, size, kStateTagEmptyBegin, kStateTagEmptyEnd, [](uint16_t, std::span<const uint8_t>) {});
}

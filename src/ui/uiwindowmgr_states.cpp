// The window manager's records in a replay: window-open events, and the state blocks written when
// a recording starts and read back when it plays.
#include "core/lebytes.h"
#include "core/taggedrecord.h"
#include "ui/uireplayrecords.h"
#include "ui/uistaterecords.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"

namespace {

std::span<const uint8_t> BytesOf(const uint8_t* data, size_t size) { return {data, data ? size : 0}; }

// The manager's own blocks answer the bytes consumed, 0 for a block that does not start there.
size_t Consumed(int64_t offset) { return offset < 0 ? 0 : static_cast<size_t>(offset); }

}  // namespace

void UIWindowMgr::RecordWindowOpen(int id) { uirecord::RecordWindowOpen(id); }

std::vector<uint8_t> UIWindowMgr::CollectManagerState() const {
  std::vector<uint8_t> out;
  AppendTaggedRecord(out, kStateTagManagerBegin, nullptr, 0);
  uint8_t value[4];
  StoreLE32(value, static_cast<uint32_t>(m_savedStateValue));
  AppendTaggedRecord(out, kStateTagManagerValue, value, 4);
  AppendTaggedRecord(out, kStateTagManagerEnd, nullptr, 0);
  return out;
}

std::vector<uint8_t> UIWindowMgr::CollectWindowStates() {
  std::vector<uint8_t> out;
  AppendTaggedRecord(out, kStateTagWindowsBegin, nullptr, 0);
  for (UIWindow* w : m_windows) {
    const int32_t id = w->GetId();
    if (id < 0 || id > kActionTableIds - 1 || !IsActionAllowed(kActionRecordState, id)) continue;
    const std::vector<uint8_t> body = JoinStateRecords(w->GetStateRecords());
    AppendTaggedRecord(out, static_cast<uint16_t>(kStateTagWindowFirst + id), body.data(),
                       static_cast<uint32_t>(body.size()));
  }
  AppendTaggedRecord(out, kStateTagWindowsEnd, nullptr, 0);
  return out;
}

std::vector<uint8_t> UIWindowMgr::MakeEmptyStateBlock() {
  std::vector<uint8_t> out;
  AppendTaggedRecord(out, kStateTagEmptyBegin, nullptr, 0);
  AppendTaggedRecord(out, kStateTagEmptyEnd, nullptr, 0);
  return out;
}

size_t UIWindowMgr::RestoreManagerState(const uint8_t* data, size_t size) {
  return Consumed(ReadStateBlock(BytesOf(data, size), kStateTagManagerBegin, kStateTagManagerEnd,
                                 [&](uint16_t tag, std::span<const uint8_t> payload) {
                                   if (tag == kStateTagManagerValue)
                                     m_savedStateValue = StatePayloadInt32(payload, m_savedStateValue);
                                 }));
}

int64_t UIWindowMgr::RestoreWindowStates(const uint8_t* data, size_t size) {
  return ReadStateBlock(BytesOf(data, size), kStateTagWindowsBegin, kStateTagWindowsEnd,
                        [&](uint16_t tag, std::span<const uint8_t> payload) {
                          if (tag < kStateTagWindowFirst || tag > kStateTagWindowLast) return;
                          UIWindow* w = CreateWindowById(tag - kStateTagWindowFirst);
                          if (!w || payload.empty()) return;
                          // The window reads a copy: what it does may reach the stream's owner.
                          std::vector<uint8_t> copy(payload.begin(), payload.end());
                          w->HandleMessage(nullptr, kWndMsgRestoreState, reinterpret_cast<intptr_t>(copy.data()),
                                           static_cast<intptr_t>(copy.size()), 0, 0);
                        });
}

size_t UIWindowMgr::SkipEmptyStateBlock(const uint8_t* data, size_t size) {
  return Consumed(ReadStateBlock(BytesOf(data, size), kStateTagEmptyBegin, kStateTagEmptyEnd, [](uint16_t, auto) {}));
}

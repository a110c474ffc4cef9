// What a replay snapshot carries of the entry queue: the manager's current entry, its state and
// names, the entry queue window's picked row and the stand-by window's status. Given to the client
// context before main, so every program of the client records and restores them.
#include <cstdint>
#include <string>

#include "context/snapshotchunk.h"
#include "ui/uiwindows.h"
#include "windows/social/entryqueuemgr.h"
#include "windows/social/uientryqueuestandbywnd.h"
#include "windows/social/uientryqueuewnd.h"

namespace {

constexpr uint16_t kCurrentEntry = 6511;
constexpr uint16_t kInQueue = 6512;
constexpr uint16_t kQueueName = 6513;
constexpr uint16_t kSecondName = 6514;
constexpr uint16_t kPickedRow = 6515;
constexpr uint16_t kStandByText = 6516;
constexpr uint16_t kStandByFirst = 6517;
constexpr uint16_t kStandBySecond = 6518;
// The buffers the texts pass through on the way in.
constexpr size_t kNameBuffer = 48;
constexpr size_t kStandByTextBuffer = 100;

// The windows only while open, and only of their own class.
template <class Window>
Window* OpenWindow() {
  UIWindows* windows = InstanceUIWindows();
  return windows ? dynamic_cast<Window*>(windows->FindWindowById(Window::kWindowId)) : nullptr;
}

int32_t ReadInt32(std::span<const uint8_t> data, int32_t kept) {
  StoreSnapshotBytes(&kept, sizeof(kept), data);
  return kept;
}

class EntryQueueSnapshot final : public IEntryQueueSnapshot {
 public:
  void WriteSnapshot(SnapshotWriter& writer) override {
    if (const CEntryQueueMgr* queue = InstanceCEntryQueueMgr()) WriteManager(*queue, writer);
    if (const UIEntryQueueWnd* entries = OpenWindow<UIEntryQueueWnd>()) {
      const int32_t row = entries->GetPickedRow();
      writer.Record(kPickedRow, &row, sizeof(row));
    }
    // Its numbers before its text: applying the text uses them.
    if (const UIEntryQueueStandByWnd* standBy = OpenWindow<UIEntryQueueStandByWnd>()) {
      const int32_t first = standBy->GetRequiredPlayers();
      const int32_t second = standBy->GetWaitingNumber();
      writer.Record(kStandByFirst, &first, sizeof(first));
      writer.Record(kStandBySecond, &second, sizeof(second));
      writer.Text(kStandByText, standBy->GetQueueName());
    }
  }

  void ApplyRecord(uint16_t tag, std::span<const uint8_t> data, Pending& pending) override {
    switch (tag) {
      case kStandByFirst: pending.first = ReadInt32(data, pending.first); return;
      case kStandBySecond: pending.second = ReadInt32(data, pending.second); return;
      case kStandByText:
        if (UIEntryQueueStandByWnd* standBy = OpenWindow<UIEntryQueueStandByWnd>()) {
          standBy->SetStatus(SnapshotBufferText(data, kStandByTextBuffer), pending.first, pending.second);
        }
        return;
      case kPickedRow:
        if (UIEntryQueueWnd* entries = OpenWindow<UIEntryQueueWnd>()) {
          entries->HandleMessage(nullptr, UIEntryQueueWnd::kMsgRowPicked, 0, ReadInt32(data, 0), 0, 0);
        }
        return;
      default:
        if (CEntryQueueMgr* queue = InstanceCEntryQueueMgr()) ApplyToManager(*queue, tag, data);
        return;
    }
  }

 private:
  static void WriteManager(const CEntryQueueMgr& queue, SnapshotWriter& writer) {
    if (const EntryQueueRecord* current = queue.GetCurrentEntry()) {
      writer.Record(kCurrentEntry, &current->id, sizeof(current->id));
    }
    const uint8_t inQueue = queue.IsInQueue() ? 1 : 0;
    writer.Record(kInQueue, &inQueue, sizeof(inQueue));
    if (!queue.GetQueueName().empty()) writer.Text(kQueueName, queue.GetQueueName());
    if (!queue.GetSecondName().empty()) writer.Text(kSecondName, queue.GetSecondName());
  }

  static void ApplyToManager(CEntryQueueMgr& queue, uint16_t tag, std::span<const uint8_t> data) {
    switch (tag) {
      case kCurrentEntry: queue.SelectEntryById(ReadInt32(data, 0)); break;
      case kInQueue: {
        uint8_t inQueue = queue.IsInQueue() ? 1 : 0;
        StoreSnapshotBytes(&inQueue, sizeof(inQueue), data);
        queue.SetInQueue(inQueue != 0);
        break;
      }
      case kQueueName: queue.SetQueueName(SnapshotBufferText(data, kNameBuffer)); break;
      case kSecondName: queue.SetSecondName(SnapshotBufferText(data, kNameBuffer)); break;
      default: break;
    }
  }
};

EntryQueueSnapshot g_entryQueueSnapshot;
[[maybe_unused]] const bool g_given = (SetEntryQueueSnapshot(&g_entryQueueSnapshot), true);

}  // namespace

// The entry queue takes its battlefields from the data scripts and its answers from the server:
// any records (ids, names and texts of any bytes), then any of the answers 0x08D8 to 0x090E with
// bodies of any length and bytes, the requests, and the commands of the battlefield list (157), the
// stand-by window (209), the entry request (210) and the help page (211), in any order. Whatever
// they hold, the current entry is one of the records or none, and the names the server gave keep
// their 23 bytes without a NUL.
//
// The input is read as: a count of records, them, then one byte per action (an answer takes its
// body after its byte).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/lebytes.h"
#include "core/shell/messagenumbers.h"
#include "fuzz_quiet.h"
#include "network/packetids.h"
#include "network/packetview.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/social/entryqueuemgr.h"

namespace {

constexpr int kQueueFuzzMostActions = 64;
constexpr uint8_t kQueueFuzzMostRecords = 16;
constexpr size_t kQueueFuzzNumbers = 9;
constexpr size_t kQueueFuzzTexts = 5;

// A text of the input: a length byte, then that many bytes (any byte, NUL included).
std::string QueueFuzzText(LEReader& in) {
  uint8_t length = 0;
  if (!in.U8(length)) return {};
  std::string text;
  for (uint8_t n = 0; n < length; ++n) {
    uint8_t c = 0;
    if (!in.U8(c)) break;
    text.push_back(static_cast<char>(c));
  }
  return text;
}

void AddQueueFuzzRecords(CEntryQueueMgr& queue, LEReader& in) {
  uint8_t count = 0;
  if (!in.U8(count)) return;
  for (uint8_t r = 0; r < count % kQueueFuzzMostRecords; ++r) {
    EntryQueueRecord record;
    uint8_t id = 0;
    if (!in.U8(id)) return;
    record.id = id % 8;  // few ids, so that records meet the names of the answers
    record.name = QueueFuzzText(in);
    record.displayName = QueueFuzzText(in);
    for (size_t n = 0; n < kQueueFuzzNumbers; ++n) {
      uint32_t value = 0;
      if (!in.U32(value)) return;
      record.numbers[n] = static_cast<int32_t>(value);
    }
    for (size_t t = 0; t < kQueueFuzzTexts; ++t) record.texts[t] = QueueFuzzText(in);
    queue.Add(record);
  }
}

constexpr uint16_t kQueueFuzzAnswers[] = {kPacketEntryApplied, kPacketEntryQueueState, kPacketEntryCancelled,
                                          kPacketEntryUnused,  kPacketEntryNotice,     kPacketEntryReady,
                                          kPacketEntryMoved,   kPacketEntryReset};

// An answer of the kind with the body of the input behind its id.
void SendQueueFuzzAnswer(CEntryQueueMgr& queue, uint8_t action, LEReader& in) {
  const uint16_t id = kQueueFuzzAnswers[(action >> 3) % (sizeof(kQueueFuzzAnswers) / sizeof(kQueueFuzzAnswers[0]))];
  const std::string body = QueueFuzzText(in);
  std::vector<uint8_t> packet = {static_cast<uint8_t>(id & 0xFF), static_cast<uint8_t>(id >> 8)};
  packet.insert(packet.end(), body.begin(), body.end());
  const PacketView view(packet.data(), packet.size());
  switch (id) {
    case kPacketEntryApplied: queue.OnApplyResult(view); break;
    case kPacketEntryQueueState: queue.OnQueueState(view); break;
    case kPacketEntryCancelled: queue.OnCancelResult(view); break;
    case kPacketEntryUnused: queue.OnUnusedNotice(view); break;
    case kPacketEntryNotice: queue.OnEntryNotice(view); break;
    case kPacketEntryReady: queue.OnReady(view); break;
    case kPacketEntryMoved: queue.OnMoved(view); break;
    default: queue.ResetState(); break;
  }
}

void SendQueueFuzzRequest(CEntryQueueMgr& queue, uint8_t action, LEReader& in) {
  switch ((action >> 3) % 6) {
    case 0: queue.SendApply(static_cast<uint16_t>(1u << ((action >> 6) % 3)), QueueFuzzText(in)); break;
    case 1: queue.SendCancel(); break;
    case 2: queue.SendNameFlag(QueueFuzzText(in), action >> 6); break;
    case 3: queue.SendReply((action >> 6) % 2 ? CEntryQueueMgr::kReplyAccept : CEntryQueueMgr::kReplyDecline); break;
    case 4: queue.SendOpen(); break;
    default: queue.SelectEntryById((action >> 6) % 8); break;
  }
}

// A window of the queue, opened when closed, given one of its commands (or a draw).
void ActOnQueueWindow(UIWindowMgr& manager, uint8_t action) {
  constexpr int kWindows[] = {kWindowIdEntryQueue, kWindowIdEntryQueueStandBy, kWindowIdEntryQueueRequest,
                              kWindowIdEntryQueueHelp};
  const int id = kWindows[(action >> 3) % 4];
  UIWindow* window = manager.FindWindowById(id);
  if (!window) window = manager.CreateWindowById(id);
  if (!window) return;
  const int32_t command = (action >> 5) % 6;
  if (command == 5) {
    window->OnDraw();
    return;
  }
  window->HandleMessage(nullptr, kWndMsgCommand, command, 0, 0, 0);
}

// The current entry is a record of the queue or none; the names keep to their field.
bool QueueFuzzStateHolds(const CEntryQueueMgr& queue) {
  if (const EntryQueueRecord* current = queue.GetCurrentEntry()) {
    const auto it = queue.Records().find(current->id);
    if (it == queue.Records().end() || &it->second != current) return false;
  }
  for (const std::string* name : {&queue.GetQueueName(), &queue.GetSecondName()}) {
    if (name->size() > CEntryQueueMgr::kNameBytes || name->find('\0') != std::string::npos) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilenceMessageBoxes();
  UIWindowMgr* manager = InstanceUIWindowMgr();
  if (!manager) return 0;
  // Each input starts from a queue of its own records.
  manager->RemoveAllWindows();
  CEntryQueueMgr::DestroyInstance();
  CEntryQueueMgr::CreateInstance();
  CEntryQueueMgr* queue = InstanceCEntryQueueMgr();
  if (!queue) return 0;
  manager->SetScreenSize(800, 600);
  LEReader in(data, size);
  AddQueueFuzzRecords(*queue, in);
  uint8_t action = 0;
  for (int n = 0; n < kQueueFuzzMostActions && in.U8(action); ++n) {
    switch (action % 4) {
      case 0:
      case 1: SendQueueFuzzAnswer(*queue, action, in); break;
      case 2: SendQueueFuzzRequest(*queue, action, in); break;
      default: ActOnQueueWindow(*manager, action); break;
    }
    if (!QueueFuzzStateHolds(*queue)) __builtin_trap();
  }
  manager->RemoveAllWindows();
  return 0;
}

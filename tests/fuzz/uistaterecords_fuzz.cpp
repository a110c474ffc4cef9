// Replay files come from other players: the edit texts and the state blocks that playing one hands
// to the windows must be read within their records whatever the bytes hold.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <span>

#include "core/lebytes.h"
#include "core/shell/messagenumbers.h"
#include "ui/listpackethook.h"
#include "ui/uiedittext.h"
#include "ui/uistaterecords.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"
#include "windows/character/itemidentifywnd.h"
#include "windows/character/uichatroomwnd.h"

namespace {

class FuzzEdit : public UIWindow, public UIEditTextAccess {
 public:
  int32_t GetWindowKind() override { return kEditWindowKind; }
  const char* GetEditText() override { return text.c_str(); }
  bool IsEditMasked() override { return false; }
  void SetEditText(const char* t) override {
    text = t;
    if (text.size() > 259) __builtin_trap();
  }
  std::string text;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A window's own block: every payload handed on lies inside the bytes, and the fields it fills
  // take no more than they hold.
  const std::span<const uint8_t> bytes(data, size);
  const int64_t reached = ReadStateBlock(bytes, 20500, 20501, [&](uint16_t, std::span<const uint8_t> payload) {
    if (payload.data() < data || payload.data() + payload.size() > data + size) __builtin_trap();
    if (StatePayloadText(payload).size() > kStateTextLimit) __builtin_trap();
    int32_t fields[4] = {};
    StatePayloadInt32s(payload, fields);
  });
  if (reached > static_cast<int64_t>(size)) __builtin_trap();

  UIWindow window;
  for (int i = 0; i < 3; ++i) window.AddChild(new FuzzEdit());
  const int consumed = window.RestoreEditTexts(data, size);
  if (consumed < 0 || static_cast<size_t>(consumed) > size) __builtin_trap();

  UIWindowMgr* manager = InstanceUIWindowMgr();
  manager->SetScreenSize(800, 600);
  size_t offset = 0;
  for (int block = 0; block < 3 && offset < size; ++block) {
    size_t used = manager->RestoreManagerState(data + offset, size - offset);
    if (!used) {
      const int64_t read = manager->RestoreWindowStates(data + offset, size - offset);
      if (read > static_cast<int64_t>(size - offset)) __builtin_trap();
      used = read < 0 ? 0 : static_cast<size_t>(read);
    }
    if (!used) used = UIWindowMgr::SkipEmptyStateBlock(data + offset, size - offset);
    if (!used || used > size - offset) break;
    offset += used;
  }
  // The chat room's own block, read straight into an open room: its fields take what they hold.
  auto* room = new UIChatRoomWnd();
  room->Create(280, 120);
  manager->AddWindow(room);
  room->HandleMessage(nullptr, kWndMsgRestoreState, reinterpret_cast<intptr_t>(data), static_cast<intptr_t>(size), 0,
                      0);
  if (room->m_room.title.size() > kStateTextLimit || room->m_room.password.size() > kStateTextLimit) __builtin_trap();
  for (const auto& [name, role] : room->m_members) {
    if (name.size() > kStateTextLimit || (role != 0 && role != 1)) __builtin_trap();
  }
  // The choosers' blocks, as they are and behind each chooser's start record: a list record goes
  // on only as one whole packet, and the making list takes whole numbers only.
  ListPacketHook.restoreListPacket = [](std::span<const uint8_t> packet) {
    if (packet.size() < 4 || LoadLE16(packet.data() + 2) != packet.size()) __builtin_trap();
  };
  UIItemIdentifyWnd* choosers[] = {new UIItemIdentifyWnd(), new UIItemCompositionWnd(), new UIMakingArrowListWnd()};
  const uint16_t starts[] = {UIItemIdentifyWnd::kRecordBegin, UIItemCompositionWnd::kRecordBegin,
                             UIMakingArrowListWnd::kRecordBegin};
  for (size_t n = 0; n < std::size(choosers); ++n) {
    choosers[n]->Create(200, 200);
    manager->AddWindow(choosers[n]);
    std::vector<uint8_t> block = {
        static_cast<uint8_t>(starts[n] & 0xFF), static_cast<uint8_t>(starts[n] >> 8), 0, 0, 0, 0};
    block.insert(block.end(), data, data + size);
    for (const std::vector<uint8_t>& bytes : {std::vector<uint8_t>(data, data + size), block}) {
      choosers[n]->HandleMessage(nullptr, kWndMsgRestoreState, reinterpret_cast<intptr_t>(bytes.data()),
                                 static_cast<intptr_t>(bytes.size()), 0, 0);
    }
    if (choosers[n]->EntryCount() > size / 6 + 1) __builtin_trap();
  }
  ListPacketHook.Reset();
  manager->RemoveAllWindows();
  return 0;
}

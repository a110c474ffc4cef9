// A non-player character's talk reaches the client as server text: the conversation window's pages,
// the menu's options (with item links and hidden entries) and the warp destinations, and a replay
// of someone else hands the same windows their saved rows as state records. Whatever the text
// holds (any length, markup, format directives) and whatever the records say (lengths, rows
// without a terminator), the windows keep their rows within bounds, draw, answer and end.
//
// The first byte picks the steps; the rest splits at zero bytes into the texts, and the whole input
// is also offered as a state block.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/shell/messagenumbers.h"
#include "core/taggedrecord.h"
#include "fuzz_quiet.h"
#include "platform/gdi.h"
#include "ui/controls/listbox.h"
#include "ui/controls/textviewer.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/character/choosewarpwnd.h"
#include "windows/character/choosewnd.h"
#include "windows/character/dialogparts.h"
#include "windows/character/saydialogwnd.h"

namespace {

void SetMetrics() {
  static const bool set = (plat::SetFixedTextMetrics(true), true);
  (void)set;
}

std::vector<std::string> Texts(const uint8_t* data, size_t size) {
  std::vector<std::string> texts(1);
  for (size_t i = 0; i < size && texts.size() < 64; ++i) {
    if (data[i] == 0) texts.emplace_back();
    else texts.back().push_back(static_cast<char>(data[i]));
  }
  return texts;
}

intptr_t Arg(const std::string& text) { return reinterpret_cast<intptr_t>(text.c_str()); }

// The window's own records, made into bytes and handed to a new window of the id.
void RoundTrip(UIWindowMgr& manager, int id, const UIStateRecords& records) {
  std::vector<uint8_t> block, one;
  for (const UIStateRecord& r : records) {
    MakeTaggedRecord(one, r.tag, r.bytes.data(), static_cast<uint32_t>(r.bytes.size()));
    block.insert(block.end(), one.begin(), one.end());
  }
  manager.CloseWindowById(id);
  if (UIWindow* w = manager.CreateWindowById(id)) {
    w->HandleMessage(nullptr, kWndMsgRestoreState, reinterpret_cast<intptr_t>(block.data()),
                     static_cast<intptr_t>(block.size()), 0, 0);
    w->OnDraw();
  }
}

void Talk(UIWindowMgr& manager, const std::vector<std::string>& texts, uint8_t control) {
  auto* w = dynamic_cast<UISayDialogWnd*>(manager.CreateWindowById(kWindowIdSayDialog));
  if (!w) return;
  for (const std::string& t : texts) {
    w->HandleMessage(nullptr, kWndMsgDialogText, Arg(t), 5, control & 0x20 ? 53 : 0, 0);
    if (control & 1) w->HandleMessage(nullptr, UISayDialogWnd::kMsgOfferNext, 0, 0, 0, 0);
    if (control & 2) w->HandleMessage(nullptr, kWndMsgCommand, UISayDialogWnd::kCmdConversation, 0, 0, 0);
  }
  w->HandleMessage(nullptr, UISayDialogWnd::kMsgOfferClose, 0, 0, 0, 0);
  w->OnDraw();
  RoundTrip(manager, kWindowIdSayDialog, w->GetStateRecords());
}

void Menu(UIWindowMgr& manager, const std::vector<std::string>& texts, uint8_t control) {
  auto* w = dynamic_cast<UIChooseWnd*>(manager.CreateWindowById(kWindowIdChoose));
  if (!w) return;
  for (const std::string& t : texts) w->HandleMessage(nullptr, UIChooseWnd::kMsgAddOption, Arg(t), 0, 0, 0);
  if (w->GetRowOptions().size() != static_cast<size_t>(w->GetList()->GetRowCount())) __builtin_trap();
  w->OnDraw();
  const UIStateRecords records = w->GetStateRecords();
  w->GetList()->SetCurSel(static_cast<int>(control >> 4) - 1);
  CharacterDialogs.conversationPressTaken = false;
  w->HandleMessage(nullptr, kWndMsgCommand, control & 4 ? kBtnOk : kBtnCancel, 0, 0, 0);
  RoundTrip(manager, kWindowIdChoose, records);
}

void Warp(UIWindowMgr& manager, const std::vector<std::string>& texts, uint8_t control) {
  auto* w = dynamic_cast<UIChooseWarpWnd*>(manager.CreateWindowById(kWindowIdChooseWarp));
  if (!w) return;
  for (const std::string& t : texts) w->HandleMessage(nullptr, UIChooseWarpWnd::kMsgAddDestination, Arg(t), 0, 0, 0);
  if (w->GetEntries().size() != texts.size()) __builtin_trap();
  w->OnDraw();
  const UIStateRecords records = w->GetStateRecords();
  w->GetList()->SetCurSel(static_cast<int>(control >> 4) - 1);
  w->HandleMessage(nullptr, kWndMsgCommand, control & 8 ? kBtnOk : kBtnCancel, 0, 0, 0);
  RoundTrip(manager, kWindowIdChooseWarp, records);
}

// The raw bytes as a saved state of each window.
void Restore(UIWindowMgr& manager, const uint8_t* data, size_t size) {
  for (int id : {kWindowIdSayDialog, kWindowIdChoose, kWindowIdChooseWarp}) {
    manager.CloseWindowById(id);
    if (UIWindow* w = manager.CreateWindowById(id)) {
      w->HandleMessage(nullptr, kWndMsgRestoreState, reinterpret_cast<intptr_t>(data), static_cast<intptr_t>(size), 0,
                       0);
      w->OnDraw();
    }
  }
}

}  // namespace

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilenceMessageBoxes();
  SetMetrics();
  if (size < 1) return 0;
  const uint8_t control = data[0];
  UIWindowMgr* manager = InstanceUIWindowMgr();
  manager->SetScreenSize(800, 600);
  const std::vector<std::string> texts = Texts(data + 1, size - 1);
  Talk(*manager, texts, control);
  Menu(*manager, texts, control);
  Warp(*manager, texts, control);
  Restore(*manager, data + 1, size - 1);
  manager->RemoveAllWindows();
  CharacterDialogs.Reset();
  return 0;
}

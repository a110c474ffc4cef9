// A non-player character's talk reaches the client as server text: the conversation window's pages,
// the menu's options (with item links and hidden entries) and the warp destinations, and a replay
// of someone else hands the same windows their saved rows as state records. Whatever the text
// holds (any length, markup, format directives) and whatever the records say (lengths, rows
// without a terminator), the windows keep their rows within bounds, draw, answer and end.
//
// The same texts also come the handlers' road (the map server's pages, menus, warp destinations and
// invitation names through the game mode's packet pass), and as what the player typed into the
// number and text input windows, with item links shift-clicked into the text window.
//
// The first byte picks the steps; the rest splits at zero bytes into the texts, and the whole input
// is also offered as a state block.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/shell/messagenumbers.h"
#include "core/taggedrecord.h"
#include "data/itemrecord.h"
#include "fuzz_quiet.h"
#include "modes/game/gamemode.h"
#include "modes/game/npcdialogstate.h"
#include "modes/game/packets/dispatcher.h"
#include "network/packetids.h"
#include "platform/gdi.h"
#include "ui/controls/editctrl.h"
#include "ui/controls/listbox.h"
#include "ui/controls/textviewer.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/character/choosewarpwnd.h"
#include "windows/character/choosewnd.h"
#include "windows/character/dialogparts.h"
#include "windows/character/npceditdialogwnd.h"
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

class QuietNpcFuzzMode final : public CGameMode {
 public:
  intptr_t HandleMessage(int, intptr_t, intptr_t, intptr_t, intptr_t) override { return 0; }
};

void PutFuzzLE(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A packet of the id carrying the text as its variable tail after a partner id (pages, menus), or
// in a fixed field of that many bytes (names).
std::vector<uint8_t> NpcFuzzPacket(uint16_t id, const std::string& text, size_t field, uint32_t partner) {
  std::vector<uint8_t> p;
  PutFuzzLE(p, id, 2);
  if (field == 0) {
    const size_t tail = std::min<size_t>(text.size(), 0xFFFF - 8);
    PutFuzzLE(p, static_cast<uint32_t>(8 + tail), 2);
    PutFuzzLE(p, partner, 4);
    p.insert(p.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(tail));
  } else {
    PutFuzzLE(p, partner, 4);
    for (size_t i = 0; i < field; ++i) p.push_back(i < text.size() ? static_cast<uint8_t>(text[i]) : 0);
  }
  return p;
}

void HandlerRoad(const std::vector<std::string>& texts, uint8_t control) {
  QuietNpcFuzzMode mode;
  for (const std::string& t : texts) {
    const uint32_t partner = control;
    for (const std::vector<uint8_t>& p :
         {NpcFuzzPacket(kPacketDialogText, t, 0, partner), NpcFuzzPacket(kPacketChoiceMenu, t, 0, partner),
          NpcFuzzPacket(kPacketPartyInvitation00FE, t, 24, partner),
          NpcFuzzPacket(kPacketCoupleProposal, t, 28, partner)}) {
      DispatchGamePacket(mode, p.data(), p.size());
    }
    // The warp destinations: the skill id, then the text over the four 16-byte names.
    std::vector<uint8_t> warp;
    PutFuzzLE(warp, kPacketWarpDestinations, 2);
    PutFuzzLE(warp, control, 2);
    for (size_t i = 0; i < 64; ++i) warp.push_back(i < t.size() ? static_cast<uint8_t>(t[i]) : 0);
    DispatchGamePacket(mode, warp.data(), warp.size());
    std::vector<uint8_t> button;
    PutFuzzLE(button, control & 1 ? kPacketNextButton : kPacketCloseButton, 2);
    PutFuzzLE(button, partner, 4);
    DispatchGamePacket(mode, button.data(), button.size());
    if (GameModeNpcDialog(mode).m_isNpcTalking != 0 && GameModeNpcDialog(mode).m_isNpcTalking != 1) __builtin_trap();
  }
  // A text asked for without an NPC opens the text window, whichever world there is.
  std::vector<uint8_t> ask;
  PutFuzzLE(ask, kPacketNpcTextInput, 2);
  PutFuzzLE(ask, 0, 4);
  DispatchGamePacket(mode, ask.data(), ask.size());
}

bool AllDigits(const std::string& t) {
  return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// What the player typed into the input windows, OK pressed after each (a window that answered is
// made again), item links between.
void InputWindows(UIWindowMgr& manager, const std::vector<std::string>& texts, uint8_t control) {
  for (const std::string& t : texts) {
    if (t.size() < 10 && AllDigits(t) && UINpcEditDialogWnd::ReadSignedPrefix(t.c_str()) != std::atoi(t.c_str())) {
      __builtin_trap();
    }
    for (int id : {kWindowIdNpcEditDialog, kWindowIdNpcTextEditDialog}) {
      UIWindow* found = manager.FindWindowById(id);
      auto* w = dynamic_cast<UINpcEditDialogWnd*>(found ? found : manager.CreateWindowById(id));
      if (!w) continue;
      w->HandleMessage(nullptr, kWndMsgOwnerActor, control, 0, 0, 0);
      w->GetEdit()->SetText(t.c_str());
      if (auto* text = dynamic_cast<UINpcTextEditDialogWnd*>(w); text && control & 0x40) {
        CItemRecord item;
        item.SetItemNumber(501 + static_cast<int32_t>(t.size()));
        item.m_isIdentified = 1;
        text->MegaphoneInsertItemLink(item);
        if (text->GetTagCtrl() && text->GetTagCtrl()->Tags().size() > UIItemTagCtrl::kMaxTags) __builtin_trap();
      }
      w->OnDraw();
      w->HandleMessage(nullptr, control & 0x80 ? kWndMsgEnter : kWndMsgCommand, kBtnOk, 0, 0, 0);
    }
  }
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
  HandlerRoad(texts, control);
  InputWindows(*manager, texts, control);
  manager->RemoveAllWindows();
  CharacterDialogs.Reset();
  return 0;
}

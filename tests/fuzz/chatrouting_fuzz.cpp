// Every chat line of the client reaches the chat window as message 37: server texts of any length
// and bytes, any colour, any kind (also outside 0..22) and any sender name (long, empty, unending
// bytes cut by the reader before). Over up to ten tabs with arbitrary options the window routes,
// cuts and stores them within bounds, also into the detached windows of the records that are not
// tabs (one of which may close on the way, the keys renumbered); the send pipeline takes arbitrary
// typed texts (markup, commands, high bytes) without a mode and ends.
//
// The first two bytes pick the tabs and their options; the rest splits at zero bytes into texts,
// taken in turns as a line's text, its sender name and a typed line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "context/chatlayout.h"
#include "context/clientcontext.h"
#include "core/shell/messagenumbers.h"
#include "fuzz_quiet.h"
#include "platform/gdi.h"
#include "ui/controls/chateditctrl.h"
#include "ui/controls/chathisbox.h"
#include "ui/uihooks.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/mapchat/newchatwnd.h"
#include "windows/mapchat/subchathiswnd.h"

namespace {

constexpr size_t kMaxTexts = 48;

void SetChatFuzzMetrics() {
  static const bool set = (plat::SetFixedTextMetrics(true), true);
  (void)set;
}

std::vector<std::string> ChatFuzzTexts(const uint8_t* data, size_t size) {
  std::vector<std::string> texts(1);
  for (size_t i = 0; i < size && texts.size() < kMaxTexts; ++i) {
    if (data[i] == 0) texts.emplace_back();
    else texts.back().push_back(static_cast<char>(data[i]));
  }
  return texts;
}

void FillChatFuzzLayout(ChatLayoutState& layout, uint8_t tabs, uint8_t options) {
  layout.Reset();
  const size_t count = static_cast<size_t>(tabs % ChatLayoutState::kMaxRecords) + 1;
  for (size_t i = 0; i < count; ++i) {
    ChatSubWndInfo record;
    record.name = "tab" + std::to_string(i);
    for (size_t k = 0; k < record.options.size(); ++k) record.options[k] = ((options + i * 7 + k) % 3) == 0 ? 1 : 0;
    layout.Add(i % 4 == 3 ? "Off" : "On", record);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilenceMessageBoxes();
  SetChatFuzzMetrics();
  if (size < 2) return 0;
  CClientContext* context = InstanceCClientContext();
  UIWindowMgr* manager = InstanceUIWindowMgr();
  if (!context || !manager) return 0;
  manager->SetScreenSize(800, 600);
  FillChatFuzzLayout(context->m_chatLayout, data[0], data[1]);
  auto* chat = dynamic_cast<UINewChatWnd*>(manager->CreateWindowById(kWindowIdNewChat));
  if (!chat) return 0;
  // The client's own maker (the fuzz process wires no hooks).
  GetUIHooks().makeSubChatWindow = [](int key) -> UIWindow* { return new UISubChatHisWnd(key); };
  for (size_t key = 0; key < context->m_chatLayout.detached.size(); ++key)
    manager->OpenSubChatWindow(static_cast<int>(key), -1, -1, 0, 0);
  const std::vector<std::string> texts = ChatFuzzTexts(data + 2, size - 2);
  for (size_t i = 0; i + 1 < texts.size(); i += 3) {
    const std::string& text = texts[i];
    const std::string& name = texts[i + 1];
    const uint8_t pick = text.empty() ? 0 : static_cast<uint8_t>(text[0]);
    const int32_t kind = static_cast<int32_t>(pick % 30) - 3;
    const uint32_t colour = pick & 1 ? 0x000000FF : static_cast<uint32_t>(pick) * 0x010101u;
    chat->HandleMessage(nullptr, kWndMsgAddChatLine, reinterpret_cast<intptr_t>(text.c_str()), colour, kind,
                        name.empty() ? 0 : reinterpret_cast<intptr_t>(name.c_str()));
    if (i + 2 < texts.size()) {
      manager->m_chatInputShown = 1;
      chat->m_edit->SetText(texts[i + 2].c_str());
      chat->HandleMessage(nullptr, kWndMsgCommand, kBtnOk, 0, 0, 0);
    }
    chat->HandleMessage(nullptr, kWndMsgTabChosen, pick % 12, 0, 0, 0);
    if (pick % 17 == 0 && !manager->SubChatWindows().empty()) {
      UIWindow* away = manager->SubChatWindows().begin()->second;
      away->HandleMessage(nullptr, kWndMsgCommand, UISubChatHisWnd::kCmdClose, 0, 0, 0);
    }
    chat->HandleMessage(nullptr, kWndMsgEntryPicked, pick % 5, 0, 0, 0);
  }
  for (UIChatHisBox* box : chat->HistoryBoxes()) {
    if (box->m_sourceLines.size() > static_cast<size_t>(UIChatHisBox::kLineLimit)) __builtin_trap();
  }
  // The windows and the records keep one key each, in step.
  if (manager->SubChatWindows().size() > context->m_chatLayout.detached.size()) __builtin_trap();
  for (const auto& entry : manager->SubChatWindows()) {
    const auto* away = dynamic_cast<const UISubChatHisWnd*>(entry.second);
    if (!away || away->GetKey() != entry.first) __builtin_trap();
    if (away->History() && away->History()->m_sourceLines.size() > static_cast<size_t>(UIChatHisBox::kLineLimit))
      __builtin_trap();
  }
  chat->OnDraw();
  manager->RemoveAllWindows();
  context->m_chatLayout.Reset();
  return 0;
}

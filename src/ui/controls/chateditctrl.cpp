#include "ui/controls/chateditctrl.h"

#include <cstddef>

#include "core/shell/messagenumbers.h"
#include "data/itemrecord.h"
#include "ui/controls/itemtagctrl.h"
#include "ui/language.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"

namespace {

using uilang::Language;

}  // namespace

// ---- UIChatEditCtrl ----

UIChatEditCtrl::UIChatEditCtrl() { m_history.reserve(kHistoryLimit); }

// The tag control goes first: its buttons are children of this field.
UIChatEditCtrl::~UIChatEditCtrl() { m_tagCtrl.reset(); }

void UIChatEditCtrl::OnDraw() {
  UIEditCtrl::OnDraw();
  if (!m_tagCtrl) return;
  m_tagCtrl->SetTagInfo(m_text, m_w);
  m_tagCtrl->SyncTags();
  if (m_tagCtrl->GetTagCountAtReorder() == 0) m_tagCtrl.reset();
}

void UIChatEditCtrl::OnLButtonDown(int x, int y) {
  UIEditCtrl::OnLButtonDown(x, y);
  if (m_parent) m_parent->OnLButtonDown(x + m_x, y + m_y);
}

void UIChatEditCtrl::RecallHistory(int direction) {
  const int count = static_cast<int>(m_history.size());
  if (direction < 0) {
    if (count == 0) return;
    if (m_historyIndex == count) m_typingLine = GetText();
    if (m_historyIndex > 0) --m_historyIndex;
    SetText(m_history[static_cast<size_t>(std::min(m_historyIndex, count - 1))].c_str());
  } else {
    if (m_historyIndex >= count) return;
    ++m_historyIndex;
    SetText(m_historyIndex < count ? m_history[static_cast<size_t>(m_historyIndex)].c_str() : m_typingLine.c_str());
  }
  OnSetFocus();
}

int64_t UIChatEditCtrl::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                      intptr_t a4) {
  switch (message) {
    case kWndMsgUp: RecallHistory(-1); return 0;
    case kWndMsgDown: RecallHistory(1); return 0;
    default: return UIEditCtrl::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

void UIChatEditCtrl::AddToHistory() {
  const std::string current = HasFocus() ? Language().GetText() : m_text;
  if (current.empty()) return;
  const std::string line = GetText();  // synced when focused
  const int count = static_cast<int>(m_history.size());
  if (m_historyIndex >= count) {
    if (m_history.size() >= kHistoryLimit) {
      m_history.erase(m_history.begin());
      --m_historyIndex;
    }
    m_history.push_back(line);
  } else {
    m_history[static_cast<size_t>(std::max(m_historyIndex, 0))] = line;
  }
  ++m_historyIndex;
  const int now = static_cast<int>(m_history.size());
  SetText(m_historyIndex < now ? m_history[static_cast<size_t>(m_historyIndex)].c_str() : "");
}

void UIChatEditCtrl::InsertItemLink(const CItemRecord& item) {
  if (!m_tagCtrl) {
    m_tagCtrl = std::make_unique<UIItemTagOnChat>();
    m_tagCtrl->SetHost(this);
  }
  const std::string name = UIItemTagCtrl::TagNameOf(item);
  if (!m_tagCtrl->CanAddTag(name, m_w)) return;
  m_tagCtrl->SetTagInfo(GetText(), m_w);
  const std::string text = m_tagCtrl->MakeTagText(name);
  // The input shows its old text followed by the tag text, the caret behind it.
  if (HasFocus()) {
    Language().ClearInput();
    Language().InsertText(text);
  } else {
    m_text = text;
    m_caret = m_anchor = static_cast<int>(m_text.size());
  }
  m_tagCtrl->AddItemTag(item, kTagColor);
  Invalidate();
}

// ---- UIWhisperEditCtrl ----

void UIWhisperEditCtrl::UpdateNames() {
  const std::string current = HasFocus() ? Language().GetText() : m_text;
  const int count = static_cast<int>(m_names.size());
  if (current.empty()) {
    m_nameIndex = count;
    return;
  }
  for (const std::string& name : m_names) {
    if (name == current) return;
  }
  // A new name moves the index onto itself.
  m_nameIndex = AddName(current);
  SetText(current.c_str());
}

int UIWhisperEditCtrl::AddName(const std::string& name) {
  if (name.empty()) return -1;
  for (size_t i = 0; i < m_names.size(); ++i) {
    if (m_names[i] == name) return static_cast<int>(i);
  }
  // At most kNameLimit names, the oldest going first.
  if (m_names.size() >= kNameLimit) m_names.erase(m_names.begin());
  m_names.push_back(name);
  return static_cast<int>(m_names.size() - 1);
}

int UIWhisperEditCtrl::RemoveName(const std::string& name) {
  for (size_t i = 0; i < m_names.size(); ++i) {
    if (m_names[i] != name) continue;
    m_names.erase(m_names.begin() + static_cast<std::ptrdiff_t>(i));
    return static_cast<int>(i);
  }
  return -1;
}

void UIWhisperEditCtrl::OnKillFocus() {
  UpdateNames();
  SyncWithInput();
  Invalidate();
}

int64_t UIWhisperEditCtrl::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                         intptr_t a4) {
  const int count = static_cast<int>(m_names.size());
  switch (message) {
    case kWndMsgUp:
      if (count == 0) return 0;
      if (m_nameIndex > 0) --m_nameIndex;
      m_nameIndex = std::min(m_nameIndex, count - 1);
      SetText(m_names[static_cast<size_t>(m_nameIndex)].c_str());
      OnSetFocus();
      return 0;
    case kWndMsgDown:
      if (m_nameIndex >= count) return 0;
      ++m_nameIndex;
      SetText(m_nameIndex < count ? m_names[static_cast<size_t>(m_nameIndex)].c_str() : "");
      OnSetFocus();
      return 0;
    default: return UIEditCtrl::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

void UIWhisperEditCtrl::SetText(const char* text) {
  UIEditCtrl::SetText(text);
  if (m_text.empty()) m_nameIndex = static_cast<int>(m_names.size());
}

// ---- inserting a link ----

bool InsertItemLinkIntoFocus(const CItemRecord& item) {
  UIWindows* manager = InstanceUIWindows();
  UIWindow* focus = manager->GetFocus();
  if (!focus || !item.m_isIdentified) return false;
  switch (focus->GetId()) {
    case kItemTagChatInput:
    case kItemTagChatInput2:
      if (auto* chat = dynamic_cast<UIChatEditCtrl*>(focus)) {
        chat->InsertItemLink(item);
        return true;
      }
      return false;
    case kItemTagChatWindowInput:
      if (auto* chat = dynamic_cast<UIChatEditCtrl*>(manager->m_chatMessageEdit)) {
        chat->InsertItemLink(item);
        return true;
      }
      return false;
    case kItemTagMailEditor:
    case kItemTagMegaphoneInput: {
      const int window = focus->GetId() == kItemTagMailEditor ? kWindowIdMailCompose : kWindowIdNpcTextEditDialog;
      if (auto* receiver = dynamic_cast<IItemLinkReceiver*>(manager->FindWindowById(window))) {
        receiver->InsertItemLink(item);
        return true;
      }
      return false;
    }
    default: return false;
  }
}

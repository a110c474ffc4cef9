#include "ui/controls/itemtagctrl.h"

#include <algorithm>

#include "data/itemrecord.h"
#include "platform/codepage.h"
#include "ui/controls/editctrl3.h"
#include "ui/controls/itemlinkcode.h"
#include "ui/controls/tagmgr.h"
#include "ui/controls/uitextbutton.h"
#include "ui/language.h"
#include "ui/textlayout.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"

namespace {

using uilang::Language;

// The longest start of whole characters of at most maxBytes bytes.
std::string CutToBytes(const std::string& text, size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  return text.substr(0, plat::ProcessCodePage().FitBytes(text.data(), text.size(), maxBytes));
}

bool TakesScrolledTags(int32_t id) {
  return id == kItemTagChatInput || id == kItemTagMegaphoneInput || id == kItemTagChatWindowInput ||
         id == kItemTagChatInput2;
}

}  // namespace

UIItemTagCtrl::~UIItemTagCtrl() { RemoveAllTags(); }

bool UIItemTagCtrl::CanAddTag(const std::string&, int) { return true; }

bool UIItemTagCtrl::AttachTag(UIItemTagButton* button) {
  UIWindow* host = m_host ? m_host : InstanceUIWindows()->GetFocus();
  if (!host) return false;
  host->AddChild(button);
  return true;
}

void UIItemTagCtrl::DetachTag(UIItemTagButton* button) {
  // A button goes from the window it is in, whichever control holds the focus now: deleting it
  // from another would leave the real parent holding it.
  if (UIWindow* parent = button->GetParent()) {
    parent->RemoveChild(button, true);
  } else {
    delete button;
  }
}

void UIItemTagCtrl::OnTagsChanged(UIItemTagButton*, const std::string&, int) {}

std::string UIItemTagCtrl::CutNameOf(const std::string& name) { return FitPlainTextToWidth(name, m_tagWidth / 2); }

std::string UIItemTagCtrl::TagTextOf(const std::string& name) { return "<" + CutNameOf(name) + ">"; }

bool UIItemTagCtrl::HostFocused() const { return m_host && InstanceUIWindows()->GetFocus() == m_host; }

bool UIItemTagCtrl::FitsInput(UIEditCtrl* input, const std::string& tagText) {
  if (!input) return false;
  const size_t length = std::string(input->GetText()).size();
  return static_cast<int64_t>(length + tagText.size()) <= input->m_maxLength;
}

void UIItemTagCtrl::ReplaceHostText(const std::string& text, int caret) {
  if (HostFocused()) {
    Language().ClearInput();
    Language().InsertText(text);
    Language().SetSelection(caret, caret);
  } else if (m_host) {
    m_host->SetText(text.c_str());
    m_host->SetCaretPos(caret);
  }
}

bool UIItemTagCtrl::AddItemTag(const CItemRecord& item, uint32_t colour) {
  ItemTagRecord record;
  record.name = CutToBytes(item.GetDisplayName(), ItemTagRecord::kMaxName);
  record.numberCode = CTagMgr::Base62Encode(item.GetItemNumber());
  record.linkCode = ItemLinkEncode(item);
  if (record.numberCode.size() > ItemTagRecord::kMaxNumberCode ||
      record.linkCode.size() > ItemTagRecord::kMaxLinkCode) {
    return false;
  }
  auto* button = new UIItemTagButton();
  button->SetId(kTagButtonId);
  button->m_caption = TagTextOf(record.name);
  button->m_curColour = button->m_normalColour = button->m_hoverColour = colour;
  button->m_fontKind = 0;
  button->m_fontHeight = kTagFontHeight;
  button->m_outline = 0;
  button->m_underline = 0;
  const std::string tooltip = "<" + item.GetDisplayName() + ">";
  button->SetToolTip(tooltip.c_str());
  button->m_itemLink = item;
  button->m_itemName = record.name;
  button->Create(1, kTagFontHeight + 2);
  button->FitToText(GetTextWidth12(button->m_caption.c_str(), static_cast<int>(button->m_caption.size())) + 2,
                    kTagFontHeight + 2);
  button->Move(0, 0);
  if (!AttachTag(button)) {
    delete button;
    return false;
  }
  record.button = button;
  m_tags.push_back(std::move(record));
  return true;
}

std::string UIItemTagCtrl::MakeTagText(const std::string& name) {
  m_baseText += TagTextOf(name);
  return m_baseText;
}

void UIItemTagCtrl::SetTagInfo(const std::string& text, int width) {
  m_baseText = text;
  m_tagWidth = width;
}

void UIItemTagCtrl::DropTag(size_t index) {
  if (index >= m_tags.size()) return;
  UIItemTagButton* button = m_tags[index].button;
  m_tags.erase(m_tags.begin() + static_cast<std::ptrdiff_t>(index));
  if (button) DetachTag(button);
}

void UIItemTagCtrl::RemoveAllTags() {
  std::vector<ItemTagRecord> tags;
  tags.swap(m_tags);
  for (ItemTagRecord& tag : tags) {
    if (tag.button) DetachTag(tag.button);
  }
}

bool UIItemTagCtrl::ReorderTags() {
  std::vector<ItemTagRecord> ordered;
  std::vector<bool> taken(m_tags.size(), false);
  for (size_t open = m_baseText.find('<'); open != std::string::npos;) {
    const size_t close = m_baseText.find('>', open + 1);
    if (close == std::string::npos) break;
    const std::string span = m_baseText.substr(open, close - open + 1);
    for (size_t i = 0; i < m_tags.size(); ++i) {
      if (taken[i] || span.find(CutNameOf(m_tags[i].name)) == std::string::npos) continue;
      taken[i] = true;
      ordered.push_back(m_tags[i]);
      ordered.back().occurrence = static_cast<int32_t>(ordered.size() - 1);
      break;
    }
    // The scan goes on behind the span, so that one tag text is never taken for two tags.
    open = m_baseText.find('<', close + 1);
  }
  for (size_t i = 0; i < m_tags.size(); ++i) {
    if (!taken[i] && m_tags[i].button) DetachTag(m_tags[i].button);
  }
  m_tags.swap(ordered);
  return true;
}

bool UIItemTagCtrl::CheckTagText(size_t index) {
  if (index >= m_tags.size()) return false;
  const std::string name = CutNameOf(m_tags[index].name);
  size_t at = name.empty() ? std::string::npos : m_baseText.find(name);
  if (at == std::string::npos) {
    DropTag(index);
    return true;
  }
  const bool focused = HostFocused();
  const int caret = focused ? Language().GetCaret() : -1;
  int32_t intact = 0;
  for (; at != std::string::npos; at = m_baseText.find(name, at + 1)) {
    const size_t after = at + name.size();
    const bool open = at > 0 && m_baseText[at - 1] == '<';
    const bool close = after < m_baseText.size() && m_baseText[after] == '>';
    if (open && close) {
      if (++intact > m_tags[index].occurrence) return false;
      continue;
    }
    // A bracket erased next to the caret takes the rest of the tag with it.
    size_t cutFrom = 0, cutTo = 0;
    if (!BrokenBracketCut(at, after, open, close, focused, caret, cutFrom, cutTo)) continue;
    m_baseText.erase(cutFrom, cutTo - cutFrom);
    ReplaceHostText(m_baseText, static_cast<int>(cutFrom));
    DropTag(index);
    return true;
  }
  return false;
}

void UIItemTagCtrl::SyncTags() {
  m_outgoingText.clear();
  if (m_tags.size() != m_tagCountAtReorder && ReorderTags()) m_tagCountAtReorder = m_tags.size();
  UIWindows* manager = InstanceUIWindows();
  std::string rest = m_baseText;
  std::string visible;
  for (size_t i = 0; i < m_tags.size(); ++i) {
    if (CheckTagText(i)) {
      // A tag cut or dropped ends this pass: the tags after it are synced at the field's next
      // redraw, which the focused field makes at the next step.
      if (HostFocused()) manager->RedrawFocusAtNextStep();
      break;
    }
    const ItemTagRecord& tag = m_tags[i];
    const std::string tagText = TagTextOf(tag.name);
    const size_t at = rest.find(tagText);
    if (at == std::string::npos) continue;
    const std::string prefix = rest.substr(0, at);
    visible += prefix;
    std::string before = prefix;
    int given = 0;
    if (auto* focus = dynamic_cast<UIEditCtrl*>(manager->GetFocus())) {
      const size_t scrolled =
          TakesScrolledTags(focus->GetId()) ? static_cast<size_t>(std::max(0, focus->GetScrollOffset())) : 0;
      if (visible.size() >= scrolled) before = visible.substr(scrolled);
      if (scrolled != 0 && visible.size() <= scrolled) given = kOutOfSight;
    } else if (manager->GetFocus()) {
      before = visible;
    }
    OnTagsChanged(tag.button, before, given);
    // The caret never rests inside a tag: it jumps over it the way it came. Only the input that
    // holds the focus owns the shared caret.
    const bool mailElsewhere = manager->FindWindowById(kWindowIdMailCompose) && !manager->m_mailBodyFocused;
    if (HostFocused() && !mailElsewhere) {
      const int m = static_cast<int>(visible.size());
      const int n = static_cast<int>(tagText.size()) - 2;
      const int caret = Language().GetCaret();
      if (m < caret && caret < m + n + 2) {
        const int moved = caret < m + n / 2 + 1 ? m + n + 2 : m;
        Language().SetSelection(moved, moved);
      }
    }
    m_outgoingText += prefix;
    m_outgoingText += kItemLinkOpen;
    m_outgoingText += tag.linkCode;
    m_outgoingText += kItemLinkClose;
    rest = rest.substr(at + tagText.size());
    visible += tagText;
  }
  m_outgoingText += rest;
}

// ---- chat ----

bool UIItemTagOnChat::CanAddTag(const std::string& name, int width) {
  UIWindows* manager = InstanceUIWindows();
  const UIWindow* focus = manager->GetFocus();
  const bool chatFocused = focus && (focus->GetId() == kItemTagChatInput || focus->GetId() == kItemTagChatInput2);
  if (!chatFocused && !manager->m_chatInputShown) {
    RemoveAllTags();
    return false;
  }
  if (m_tags.size() >= kMaxTags) return false;
  m_tagWidth = width;
  return FitsInput(m_host, TagTextOf(name));
}

void UIItemTagOnChat::OnTagsChanged(UIItemTagButton* button, const std::string& textBefore, int x) {
  auto* input = dynamic_cast<UIEditCtrl*>(button ? button->GetParent() : nullptr);
  if (!input) return;
  const int bx = x != 0 ? x : input->GetTextWidth12(textBefore.c_str(), static_cast<int>(textBefore.size())) + 2;
  button->Move(bx, input->m_textTop - 1);
}

// ---- mail ----

bool UIItemTagOnMail::CanAddTag(const std::string& name, int width) {
  if (m_tags.size() >= kMaxTags) return false;
  m_tagWidth = width;
  return FitsInput(m_host, TagTextOf(name));
}

bool UIItemTagOnMail::AttachTag(UIItemTagButton* button) {
  UIWindow* compose = InstanceUIWindows()->FindWindowById(kWindowIdMailCompose);
  if (!compose) return false;
  compose->AddChild(button);
  return true;
}

int UIItemTagOnMail::SetLines(const std::vector<std::string>& lines) {
  m_lines = lines;
  return static_cast<int>(m_lines.size());
}

void UIItemTagOnMail::OnTagsChanged(UIItemTagButton* button, const std::string&, int) {
  auto* editor = dynamic_cast<UIEditCtrl3*>(m_host);
  if (!button || !editor) return;
  // Tags with the same caption are told apart by their order in the text.
  const std::string& caption = button->m_caption;
  int skip = 0;
  for (const ItemTagRecord& tag : m_tags) {
    if (tag.button == button) break;
    if (tag.button && tag.button->m_caption == caption) ++skip;
  }
  for (size_t line = 0; line < m_lines.size(); ++line) {
    for (size_t at = m_lines[line].find(caption); at != std::string::npos; at = m_lines[line].find(caption, at + 1)) {
      if (skip-- > 0) continue;
      const int first = editor->GetFirstVisibleLine();
      const int visible = editor->GetVisibleLineCount();
      const int index = static_cast<int>(line);
      if (index < first || index >= first + visible) {
        button->Move(kOutOfSight, kOutOfSight);
        return;
      }
      const int x = editor->GetX() + GetTextWidth12(m_lines[line].c_str(), static_cast<int>(at)) + 2;
      button->Move(x, (index - first) * editor->GetLineHeight() + editor->GetY());
      return;
    }
  }
  button->Move(kOutOfSight, kOutOfSight);
}

// ---- megaphone ----

std::string UIItemTagCtrl::TagNameOf(const CItemRecord& item) {
  const std::string display = item.GetDisplayName();
  return display.substr(0, plat::ProcessCodePage().FitBytes(display.data(), display.size(), ItemTagRecord::kMaxName));
}

bool UIItemTagOnMegaPhone::CanAddTag(const std::string& name, int width) {
  if (m_tags.size() >= kMaxTags) return false;
  m_tagWidth = width;
  const std::string tagText = TagTextOf(name);
  m_newestTagWidth = GetTextWidth12(tagText.c_str(), static_cast<int>(tagText.size()));
  return FitsInput(m_host, tagText);
}

bool UIItemTagOnMegaPhone::AttachTag(UIItemTagButton* button) {
  UIWindow* megaphone = InstanceUIWindows()->FindWindowById(kWindowIdNpcTextEditDialog);
  if (!megaphone) return false;
  megaphone->AddChild(button);
  return true;
}

void UIItemTagOnMegaPhone::OnTagsChanged(UIItemTagButton* button, const std::string& textBefore, int x) {
  if (!button || !m_host || m_host->GetId() != kItemTagMegaphoneInput) return;
  const int before = GetTextWidth12(textBefore.c_str(), static_cast<int>(textBefore.size()));
  int bx = x != 0 ? x : before + m_host->GetX() + 2;
  if (m_host->GetWidth() < m_newestTagWidth + before) bx = kOutOfSight;
  button->Move(bx, m_host->GetY() + 1);
}

// ---- wrapping ----

void WrapTaggedLines(std::vector<std::string>& lines, std::vector<bool>& hardBreaks, int maxWidth) {
  constexpr size_t kCarryingLines = 41;
  hardBreaks.resize(lines.size(), false);
  bool rewrap = false;  // set when line i got text in front of it
  for (size_t i = 0; i < lines.size() && i < kCarryingLines; ++i) {
    std::string overflow;
    if (rewrap) {
      std::vector<std::string> pieces;
      std::vector<bool> flags;
      WrapTextWithBreaks(lines[i].c_str(), maxWidth, pieces, flags);
      if (pieces.size() > 1) {
        lines[i] = pieces[0];
        for (size_t k = 1; k < pieces.size(); ++k) overflow += pieces[k];
      }
    }
    rewrap = false;
    // A line that ends in a break carries nothing over it; the tail it wrapped off goes on a line
    // of its own before the break's next line.
    const bool hard = hardBreaks[i];
    if (!hard || !overflow.empty()) {
      std::string& line = lines[i];
      const size_t open = line.rfind('<');
      const bool tagCut = open != std::string::npos && open > 0 && line.find('>', open) == std::string::npos;
      if (tagCut && (i + 1 < lines.size() || !overflow.empty())) {
        overflow.insert(0, line, open, std::string::npos);
        line.resize(open);
      }
    }
    if (overflow.empty()) continue;
    if (hard) {
      // The break stays at the end of the carried text.
      hardBreaks[i] = false;
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i) + 1, overflow);
      hardBreaks.insert(hardBreaks.begin() + static_cast<std::ptrdiff_t>(i) + 1, true);
    } else if (i + 1 < lines.size()) {
      lines[i + 1].insert(0, overflow);
    } else {
      lines.push_back(overflow);
      hardBreaks.push_back(false);
    }
    rewrap = true;
  }
}

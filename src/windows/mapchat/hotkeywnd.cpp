// The key-binding window: its controls, the entries by group and page with the pending changes laid
// over the script's bindings, the key capture with its conflict check, and OK, reset, the page
// arrows and the chat-mode option.
#include "windows/mapchat/hotkeywnd.h"

#include <algorithm>
#include <string>

#include "context/optionstate.h"
#include "context/playeroperations.h"
#include "context/shortcutstate.h"
#include "context/skilloperations.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "data/userhotkeymgr.h"
#include "ui/controls/balloontext.h"
#include "ui/controls/chateditctrl.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/itemtagctrl.h"
#include "ui/controls/tabcontrol.h"
#include "ui/controls/uibutton.h"
#include "ui/uimessagebox.h"
#include "ui/uipath.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowparts.h"
#include "windows/character/dialogparts.h"
#include "windows/mapchat/newchatwnd.h"

REGISTER_WINDOW(UIHotKeyWnd::kWindowId, UIHotKeyWnd);

namespace {

constexpr int kMsgHotKeyHint = 1486;
constexpr int kMsgHotKeyModifierAlone = 1487;
constexpr int kMsgHotKeyUnsupported = 1488;
constexpr int kMsgHotKeyConflict = 1489;
constexpr int kMsgHotKeyTitle = 1494;
constexpr int kMsgHotKeyNoKeyText = 1700;
constexpr int kMsgHotKeyUnbound = 1518;
constexpr int kMsgHotKeySaved = 3572;
constexpr int kMsgHotKeyChatMode = 1775;
constexpr int kMsgHotKeyPagePrevious = 1053;
constexpr int kMsgHotKeyPageNext = 1054;
constexpr int kHotKeyTabTexts[UIHotKeyWnd::kGroups] = {1491, 3595, 1492, 1493};
constexpr int kHotKeyHintWrap = 60;
constexpr int kHotKeyHintHeight = 20;
constexpr int kHotKeyTabHeight = 17;
constexpr int kHotKeyTabPadding = 20;
constexpr int kHotKeyButtonsUp = 25;
constexpr int kHotKeyOkRight = 139;
constexpr int kHotKeyCancelRight = 92;
constexpr int kHotKeyCloseRight = 46;
constexpr int kHotKeyResetX = 5;
constexpr int kHotKeyCheckX = 80;
constexpr int kHotKeyCheckUp = 22;
constexpr int kHotKeyCheckWidth = 150;
constexpr int kHotKeyCheckHeight = 12;
constexpr int kHotKeyLeftArrowRight = 80;
constexpr int kHotKeyRightArrowRight = 20;
constexpr int kHotKeyArrowY = 25;
constexpr int kHotKeyConflictTextMax = 99;
constexpr int kHotKeyTextFit = 130;
constexpr int kHotKeyRowLine = 215;
constexpr int kHotKeyTextDown = 5;
constexpr int kHotKeyFontHeight = 12;
constexpr int kHotKeyPageFontHeight = 11;
constexpr int kHotKeyPageTextSpan = 60;
constexpr int kHotKeyHoverRight = 20;
constexpr uint32_t kHotKeyWhite = 0xFFFFFF;
constexpr uint32_t kHotKeyWarning = 0xFFFF;
constexpr uint32_t kHotKeyLine = 0xC0C0C0;
constexpr uint32_t kHotKeySelected = 0xE1E1FF;
constexpr uint32_t kHotKeyPageNumber = 0x7F3CFF;
constexpr uint32_t kHotKeyPageTotal = 0x666666;
constexpr uint32_t kHotKeyCellColours[UIHotKeyWnd::kGroups] = {0xFFEFD6, 0xEFD6FF, 0xDFFFFE, 0xDFFFFE};
// Virtual-key codes the restricted entry looks at.
constexpr int32_t kHotKeyShift = 16;
constexpr int32_t kHotKeyCtrl = 17;
constexpr int32_t kHotKeyAlt = 18;
constexpr int32_t kHotKeySpace = 32;
constexpr int32_t kHotKeyNumLock = 144;

UIWindowMgr* HotKeyWindows() { return InstanceUIWindowMgr(); }

UIBitmapButton* AddHotKeyArrow(UIWindow* parent, const char* name, int id, int x, int tip) {
  const std::string bitmap = std::string(kUIFolder) + "basic_interface\\" + name;
  UIBitmapButton* arrow =
      wndparts::AddButton(parent, new UIBitmapButton(), id, x, kHotKeyArrowY, bitmap, bitmap, bitmap);
  arrow->SetActive(false);
  arrow->SetToolTip(GetMsgString(tip));
  return arrow;
}

bool IsHotKeyModifier(int32_t code) { return code == kHotKeyShift || code == kHotKeyCtrl || code == kHotKeyAlt; }

// What the restricted entry makes of a bindable key: only function keys and keys with Tab; Space and
// Num Lock need a modifier.
int RestrictedHotKeyCode(int code, int32_t key, int32_t modifier) {
  if (code != UIWindowMgr::kKeyMayBeHotKey) return code;
  if (IsHotKeyModifier(key) || IsHotKeyModifier(modifier)) return UIWindowMgr::kKeyNeverHotKey;
  if (key == kHotKeySpace || key == kHotKeyNumLock) {
    return modifier == 0 ? UIWindowMgr::kKeyLone : UIWindowMgr::kKeyMayBeHotKey;
  }
  if (modifier != 0 || UIWindowMgr::IsModifierOrFunctionKey(static_cast<WPARAM>(key))) {
    return UIWindowMgr::kKeyMayBeHotKey;
  }
  return UIWindowMgr::kKeyNeverHotKey;
}

}  // namespace

UIHotKeyWnd::~UIHotKeyWnd() {
  // The balloon is the manager's; when the manager removes every window it may have gone first.
  UIWindowMgr* mgr = HotKeyWindows();
  if (!mgr || !m_hint) return;
  const auto& listed = mgr->Windows();
  if (std::find(listed.begin(), listed.end(), m_hint) != listed.end()) mgr->PostDeleteWindow(m_hint);
}

int32_t UIHotKeyWnd::GroupSize(int32_t group) const { return std::max(0, ContextGetOriginalHotKeyListSize(group)); }

void UIHotKeyWnd::OnCreate(int width, int height) {
  ContextSendPendingShortcutPacket();
  AddBaseButton();
  AddCloseButton("", width);
  m_hint = new UITransBalloonText();
  m_hint->Create(width, kHotKeyHintHeight);
  m_hint->SetText(GetMsgString(kMsgHotKeyHint), kHotKeyHintWrap);
  m_hint->SetShow(0);
  HotKeyWindows()->AddWindow(m_hint);
  m_tabs = new UITabControl();
  m_tabs->Create(1, kHotKeyTabHeight, kHotKeyTabPadding, 1, 0, 0, UITabControl::kDefaultBackground,
                 UITabControl::kDefaultBackground, UITabControl::kDefaultFrame, UITabControl::kDefaultFrame, 0, 0);
  for (int text : kHotKeyTabTexts) m_tabs->AddTab(GetMsgString(text));
  m_tabs->Move(kMarginX, kMarginY + m_titleHeight);
  AddChild(m_tabs);
  const int buttonsY = height - kHotKeyButtonsUp;
  dialogparts::AddDialogButton(*this, kBtnOk, width - kHotKeyOkRight, buttonsY, "btn_ok");
  dialogparts::AddDialogButton(*this, kBtnCancel, width - kHotKeyCancelRight, buttonsY, "btn_cancel");
  dialogparts::AddDialogButton(*this, kCmdReset, kHotKeyResetX, buttonsY, "btn_reset");
  dialogparts::AddDialogButton(*this, kBtnClose, width - kHotKeyCloseRight, buttonsY, "btn_close");
  m_chatModeCheck = new UICheckBox();
  m_chatModeCheck->Create(kHotKeyCheckWidth, kHotKeyCheckHeight);
  m_chatModeCheck->SetBitmapsAndCaption(std::string(kUIFolder) + "checkbox_1.bmp",
                                        std::string(kUIFolder) + "checkbox_0.bmp", GetMsgString(kMsgHotKeyChatMode));
  m_chatModeCheck->Resize(kHotKeyCheckWidth, kHotKeyCheckHeight);
  m_chatModeCheck->Move(kHotKeyCheckX, height - kHotKeyCheckUp);
  m_chatModeCheck->SetId(kCmdChatMode);
  const OptionValues* options = ContextOptions();
  m_chatModeCheck->SetCheckQuiet(options && options->m_bCanSetChatMode ? 1 : 0);
  AddChild(m_chatModeCheck);
  m_leftArrow =
      AddHotKeyArrow(this, "arw_left.bmp", kCmdPagePrevious, width - kHotKeyLeftArrowRight, kMsgHotKeyPagePrevious);
  m_rightArrow =
      AddHotKeyArrow(this, "arw_right.bmp", kCmdPageNext, width - kHotKeyRightArrowRight, kMsgHotKeyPageNext);
}

HotKeyEntry UIHotKeyWnd::GetEntry(int32_t group, int32_t position) const {
  HotKeyEntry entry;
  if (group < 0 || group >= kGroups) return entry;
  const int32_t keyIndex = ContextGetHotKeyIndex(group, position);
  if (keyIndex == -1) return entry;
  entry.keyIndex = keyIndex;
  auto pending = m_pending[group].find(keyIndex);
  if (pending != m_pending[group].end() && !pending->second.actionText.empty()) {
    entry.binding = pending->second;
    return entry;
  }
  ShortcutState::HotKeyDef def;
  if (ContextGetHotKey(def, group, keyIndex)) {
    entry.binding = HotKeyBinding{def.keyCode, def.modifierKey, def.firstText, def.secondText};
  }
  return entry;
}

std::vector<int32_t> UIHotKeyWnd::RowPositions() const {
  std::vector<int32_t> rows;
  const int32_t size = GroupSize(m_group);
  const int32_t first = m_paged ? (m_page - 1) * kPageEntries : 0;
  for (int32_t position = first; position < size && position < first + kPageEntries; ++position) {
    if (!GetEntry(m_group, position).binding.actionText.empty()) rows.push_back(position);
  }
  return rows;
}

int UIHotKeyWnd::HitTestRow(int x, int y) const {
  const int top = m_titleHeight + kListTop;
  if (x < kMarginX || x > m_w - kMarginX || y < top || y > m_h - m_bottomHeight - kMarginY) return -1;
  const int inColumn = (y - top) / kRowHeight;
  if (inColumn >= kRowsPerColumn) return -1;
  const int row = inColumn + (x > m_w / 2 ? kRowsPerColumn : 0);
  return row < static_cast<int>(RowPositions().size()) ? row : -1;
}

bool UIHotKeyWnd::SelectedEntry(int32_t& position, int32_t& keyIndex) const {
  if (m_selection < 0) return false;
  const std::vector<int32_t> rows = RowPositions();
  if (m_selection >= static_cast<int32_t>(rows.size())) return false;
  position = rows[static_cast<size_t>(m_selection)];
  keyIndex = ContextGetHotKeyIndex(m_group, position);
  return keyIndex != -1;
}

void UIHotKeyWnd::ShowHint(int message, uint32_t colour) {
  if (!m_hint) return;
  m_hint->m_textColor = colour;
  m_hint->SetText(GetMsgString(message), kHotKeyHintWrap);
  if (m_selection < 0) return;
  int gx = 0, gy = 0;
  GetGlobalPos(gx, gy);
  const int rowAbove = m_selection % kRowsPerColumn - 1;
  m_hint->Move(gx + (m_w - m_hint->GetWidth()) / 2, gy + m_titleHeight + kListTop + kRowHeight * rowAbove);
}

void UIHotKeyWnd::Select(int row) {
  const bool changed = row != m_selection;
  m_selection = row;
  if (m_hint) {
    if (m_selection < 0) {
      m_hint->SetShow(0);
    } else {
      ShowHint(kMsgHotKeyHint, kHotKeyWhite);
      m_hint->SetShow(1);
      HotKeyWindows()->BringToFront(m_hint);
    }
  }
  if (changed) Invalidate();
}

void UIHotKeyWnd::CaptureKey(int code, int32_t key, int32_t modifier) {
  ShowHint(kMsgHotKeyHint, kHotKeyWhite);
  Invalidate();
  int32_t position = 0, keyIndex = -1;
  if (!SelectedEntry(position, keyIndex)) return;
  if (m_group == kRestrictedGroup && keyIndex == kRestrictedIndex) code = RestrictedHotKeyCode(code, key, modifier);
  if (code == UIWindowMgr::kKeyMayBeHotKey && CheckConflict(key, modifier) != 0) return;
  switch (code) {
    case UIWindowMgr::kKeyGrabbed: return;
    case UIWindowMgr::kKeyLone: ShowHint(kMsgHotKeyModifierAlone, kHotKeyWarning); return;
    case UIWindowMgr::kKeyNeverHotKey: ShowHint(kMsgHotKeyUnsupported, kHotKeyWarning); return;
    case UIWindowMgr::kKeyEsc:
    case UIWindowMgr::kKeyMayBeHotKey: StoreChange(code, key, modifier); return;
    default: return;
  }
}

void UIHotKeyWnd::StoreChange(int code, int32_t key, int32_t modifier) {
  int32_t position = 0, keyIndex = -1;
  if (!SelectedEntry(position, keyIndex)) return;
  HotKeyBinding binding = GetEntry(m_group, position).binding;
  if (code == UIWindowMgr::kKeyEsc) {
    binding.key = binding.modifier = 0;
    binding.keyText.clear();
  } else {
    binding.key = key;
    binding.modifier = modifier;
    // Without the script's text the entry keeps its old one.
    std::string text;
    if (CUserHotkeyMgr::DescribeKey(key, modifier, text)) binding.keyText = text;
  }
  m_pending[m_group][keyIndex] = binding;
  Invalidate();
}

int UIHotKeyWnd::CheckConflict(int32_t key, int32_t modifier) {
  int32_t selectedPosition = 0, selectedIndex = -1;
  const bool selected = SelectedEntry(selectedPosition, selectedIndex);
  for (int32_t group = 0; group < kGroups; ++group) {
    // The two shortcut sets never share a bar: their keys do not collide.
    if ((m_group == 0 && group == 1) || (m_group == 1 && group == 0)) continue;
    const int32_t size = GroupSize(group);
    for (int32_t position = 0; position < size; ++position) {
      const HotKeyEntry entry = GetEntry(group, position);
      if (entry.keyIndex == -1 || entry.binding.key != key || entry.binding.modifier != modifier) continue;
      if (selected && group == m_group && entry.keyIndex == selectedIndex) return 1;
      const std::string action = entry.binding.actionText.substr(0, kHotKeyConflictTextMax);
      const std::string question = FormatMessageText(GetMsgString(kMsgHotKeyConflict), {action});
      if (!wndparts::AskYesNo(question)) return 1;
      auto unbind = [this](int32_t g, const HotKeyEntry& e) {
        HotKeyBinding freed = e.binding;
        freed.key = freed.modifier = 0;
        freed.keyText.clear();
        m_pending[g][e.keyIndex] = freed;
      };
      unbind(group, entry);
      if (group == 0 && m_group != 0) {
        const int32_t size1 = GroupSize(1);
        for (int32_t p = 0; p < size1; ++p) {
          const HotKeyEntry other = GetEntry(1, p);
          if (other.keyIndex != -1 && other.binding.key == key && other.binding.modifier == modifier) unbind(1, other);
        }
      }
      return 0;
    }
  }
  return 0;
}

void UIHotKeyWnd::SelectGroup(int group) {
  if (group < 0 || group >= kGroups) return;
  if (!(group == m_group && group == kRestrictedGroup)) {
    if (m_leftArrow) m_leftArrow->SetActive(false);
    if (m_rightArrow) m_rightArrow->SetActive(false);
  }
  if (group == m_group) return;
  Select(-1);
  m_group = group;
  m_paged = false;
  m_page = 1;
  m_pageCount = 1;
  const int32_t size = GroupSize(group);
  if (size > kPageEntries) {
    m_paged = true;
    m_pageCount = (size + kPageEntries - 1) / kPageEntries;
    if (m_rightArrow) m_rightArrow->SetActive(true);
  }
  Invalidate();
}

void UIHotKeyWnd::UpdateArrows() {
  if (m_leftArrow) m_leftArrow->SetActive(m_page > 1);
  if (m_rightArrow) m_rightArrow->SetActive(m_page < m_pageCount);
  Invalidate();
}

void UIHotKeyWnd::ResetToDefaults() {
  Select(-1);
  for (int32_t group = 0; group < kGroups; ++group) {
    m_pending[group].clear();
    const int32_t size = GroupSize(group);
    for (int32_t position = 0; position < size; ++position) {
      const int32_t keyIndex = ContextGetHotKeyIndex(group, position);
      if (keyIndex == -1) continue;
      UserHotKeyEntry user, original;
      if (!CUserHotkeyMgr::ReadUserHotKeyInfo(group, keyIndex, user) ||
          !CUserHotkeyMgr::ReadOriginalHotKeyInfo(group, keyIndex, original)) {
        continue;
      }
      m_pending[group][keyIndex] = HotKeyBinding{original.key1, original.key2, original.keyText, original.description};
    }
  }
  Invalidate();
}

void UIHotKeyWnd::SaveUserKeys() {
  CUserHotkeyMgr* keys = InstanceCUserHotkeyMgr();
  if (!keys) return;
  // The maps keep their key indexes in order.
  for (int32_t group = 0; group < kGroups; ++group) {
    for (const auto& [keyIndex, binding] : m_pending[group]) {
      keys->ChangeUserHotKey(group, keyIndex, binding.key, binding.modifier, binding.actionText);
    }
  }
  keys->SaveUserHotKeys();
  HotKeyWindows()->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(GetMsgString(kMsgHotKeySaved)),
                                    kHotKeyWarning, 0, 0);
}

void UIHotKeyWnd::SetChatMode(bool checked) {
  OptionValues* options = ContextOptions();
  if (options) options->m_bCanSetChatMode = checked ? 1 : 0;
  UIWindowMgr* mgr = HotKeyWindows();
  auto* chat = dynamic_cast<UINewChatWnd*>(mgr->FindWindowById(kWindowIdNewChat));
  if (!chat) return;
  if (checked) {
    chat->Invalidate();
    return;
  }
  // Without the option the input row stays open: it comes back with the focus, emptied.
  mgr->m_chatInputShown = 1;
  chat->LayoutInputRow();
  mgr->SetFocus(chat->m_lastFocusEdit);
  if (auto* edit = dynamic_cast<UIEditCtrl*>(chat->m_lastFocusEdit)) edit->SetText("");
  chat->SetLevel(chat->GetLevel());
  if (chat->m_edit && chat->m_edit->GetItemTagCtrl()) chat->m_edit->GetItemTagCtrl()->RemoveAllTags();
}

std::string UIHotKeyWnd::KeyCellText(const HotKeyBinding& binding) {
  if (!binding.keyText.empty()) return binding.keyText;
  return GetMsgString(binding.key != 0 ? kMsgHotKeyNoKeyText : kMsgHotKeyUnbound);
}

void UIHotKeyWnd::DrawRows(int titleHeight) {
  const std::vector<int32_t> rows = RowPositions();
  const int columnWidth = m_w / 2 - kMarginX;
  for (size_t k = 0; k < rows.size(); ++k) {
    const int row = static_cast<int>(k);
    const int columnX = row / kRowsPerColumn == 0 ? kMarginX : m_w / 2;
    const int y = kRowHeight * (row % kRowsPerColumn) + kListTop + titleHeight;
    const int keyX = columnX + columnWidth - kKeyColumnWidth;
    const HotKeyBinding binding = GetEntry(m_group, rows[k]).binding;
    FillRect(keyX, y, kKeyColumnWidth, kRowHeight - 1, kHotKeyCellColours[m_group]);
    if (row == m_selection) FillRect(columnX + 1, y, m_w / 2 - 4, kRowHeight - 1, kHotKeySelected);
    FillRect(columnX, y + kRowHeight - 1, kHotKeyRowLine, 1, kHotKeyLine);
    FillRect(keyX, y, 1, kRowHeight, kHotKeyLine);
    const std::string action = FitTextToWidth(binding.actionText, kHotKeyTextFit, 0, kHotKeyFontHeight, 0);
    TextOutCentered(columnX, y + kHotKeyTextDown, action.c_str(), columnWidth - kKeyColumnWidth, 0, kHotKeyFontHeight,
                    0, 0);
    const std::string keyText = KeyCellText(binding);
    TextOutCentered(keyX, y + kHotKeyTextDown, keyText.c_str(), kKeyColumnWidth, 0, kHotKeyFontHeight, 0, 0);
  }
}

void UIHotKeyWnd::DrawFrame(int titleHeight, int bottomHeight) {
  const int top = titleHeight + kListTop;
  const int listHeight = m_h - 6 - bottomHeight - kTabAreaHeight - titleHeight;
  FillRect(kMarginX, top, m_w - 2 * kMarginX, 1, kHotKeyLine);
  FillRect(kMarginX, top + listHeight, m_w - 2 * kMarginX, 1, kHotKeyLine);
  FillRect(kMarginX, top, 1, listHeight, kHotKeyLine);
  FillRect(m_w - kMarginX - 1, top, 1, listHeight, kHotKeyLine);
  FillRect(m_w / 2, top, 1, listHeight, kHotKeyLine);
  FillRect(kMarginX, top - 3, 1, 3, kHotKeyLine);
  FillRect(m_w - kMarginX - 1, top - 3, 1, 3, kHotKeyLine);
  if (m_tabs) {
    const int tabsRight = m_tabs->GetX() + m_tabs->GetWidth();
    FillRect(tabsRight, top - 1, std::max(0, m_w - kMarginX - tabsRight), 1, kHotKeyLine);
  }
}

void UIHotKeyWnd::OnDraw() {
  if (m_h == m_titleHeight) return;
  m_titleHeight = DrawTitleBar(true, GetMsgString(kMsgHotKeyTitle), m_w);
  m_bottomHeight = DrawButtonBar(2, m_w, 1);
  DrawBackground(m_titleHeight, m_w, nullptr);
  DrawRows(m_titleHeight);
  if (m_paged && m_leftArrow) {
    const std::string number = std::to_string(m_page);
    const std::string total = " / " + std::to_string(m_pageCount);
    const int width = GetTextWidth((number + total).c_str(), 0, 0, kHotKeyPageFontHeight, 0);
    const int x = m_leftArrow->GetX() + (m_leftArrow->GetWidth() - width + kHotKeyPageTextSpan) / 2;
    const int numberWidth = GetTextWidth(number.c_str(), 0, 0, kHotKeyPageFontHeight, 0);
    TextOut(x, kHotKeyArrowY, number.c_str(), 0, 0, kHotKeyPageFontHeight, kHotKeyPageNumber, 0);
    TextOut(x + numberWidth, kHotKeyArrowY, total.c_str(), 0, 0, kHotKeyPageFontHeight, kHotKeyPageTotal, 0);
  }
  DrawFrame(m_titleHeight, m_bottomHeight);
}

void UIHotKeyWnd::OnLButtonDown(int x, int y) {
  if (y < m_titleHeight) UIFrameWnd::OnLButtonDown(x, y);
  Select(HitTestRow(x, y));
}

void UIHotKeyWnd::OnMouseHover(int x, int y) {
  const int row = HitTestRow(x, y);
  if (row < 0) return;
  const std::vector<int32_t> rows = RowPositions();
  const HotKeyBinding binding = GetEntry(m_group, rows[static_cast<size_t>(row)]).binding;
  CMode* mode = CModeRunner::CurrentMode();
  if (!mode || binding.actionText.empty()) return;
  int gx = 0, gy = 0;
  GetGlobalPos(gx, gy);
  mode->ShowBalloonNotice(binding.actionText.c_str(), gx + (row / kRowsPerColumn) * (m_w / 2) + kHotKeyHoverRight,
                          gy + m_titleHeight + kListTop + kRowHeight * (row % kRowsPerColumn - 1), 0, 0);
}

void UIHotKeyWnd::OnRButtonDown(int, int) {}

int64_t UIHotKeyWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  switch (message) {
    case kWndMsgCommand:
      switch (a1) {
        case kBtnOk:
          if (CUserHotkeyMgr* keys = InstanceCUserHotkeyMgr()) ++keys->m_changeCount;
          SaveUserKeys();
          HotKeyWindows()->CloseWindowById(kWindowId);
          return 0;
        case kBtnClose: HotKeyWindows()->CloseWindowById(kWindowId); return 0;
        case kBtnCancel:
          Select(-1);
          for (auto& pending : m_pending) pending.clear();
          Invalidate();
          return 0;
        case kCmdReset: ResetToDefaults(); return 0;
        case kCmdPagePrevious:
          if (m_page > 1) --m_page;
          UpdateArrows();
          return 0;
        case kCmdPageNext:
          if (m_page < m_pageCount) ++m_page;
          UpdateArrows();
          return 0;
        case kCmdChatMode:
          if (sender == m_chatModeCheck) SetChatMode(a2 != 0);
          return 0;
        default: break;
      }
      break;
    case kWndMsgTabChosen:
      if (m_tabs && sender == m_tabs) SelectGroup(static_cast<int>(a1));
      else if (m_tabs) m_tabs->SetCurTab(static_cast<int>(a1));
      return 0;
    case kWndMsgKeyBinding:
      CaptureKey(static_cast<int>(a1), static_cast<int32_t>(a2), static_cast<int32_t>(a3));
      return 0;
    default: break;
  }
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}

#include "windows/mapchat/emotionwnd.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "context/chatstate.h"
#include "context/contextlua.h"
#include "context/playeroperations.h"
#include "context/shortcutstate.h"
#include "core/config/clientinfo.h"
#include "core/lua/luabridge.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "platform/registry.h"
#include "ui/controls/chateditctrl.h"
#include "ui/controls/editvariants.h"
#include "ui/controls/uibutton.h"
#include "ui/controls/uispritebutton.h"
#include "ui/controls/uistatictext.h"
#include "ui/controls/uitextbutton.h"
#include "ui/skinmgr.h"
#include "ui/uipath.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "windows/mapchat/newchatwnd.h"

REGISTER_WINDOW(UIEmotionListWnd::kWindowId, UIEmotionListWnd);
REGISTER_WINDOW(UIEmotionWnd::kWindowId, UIEmotionWnd);

namespace {

// "이팩트\emotion.spr": the icons' sprite, its actions beside it.
constexpr const char* kEmotionSprite = "\xC0\xCC\xC6\xD1\xC6\xAE\\emotion.spr";
constexpr const char* kEmotionActions = "\xC0\xCC\xC6\xD1\xC6\xAE\\emotion.act";
constexpr uint32_t kEmotionPageColour = 0x009FB3E1;
constexpr uint32_t kEmotionPageHoverColour = 0x009A9AFF;
constexpr int kEmotionFontHeight = 12;
constexpr int kEmotionPageTextBottom = 20;
constexpr int kEmotionPageButtonBottom = 22;
constexpr int kEmotionPageButtonGap = 10;
constexpr int kEmotionRowRoom = 87;
constexpr int kEmotionTitleStrip = 16;
constexpr int kEmotionHoverTop = 20;
constexpr int kEmotionChipX = 14, kEmotionChipY = 6;
constexpr int kMacroEditX = 83, kMacroEditYLess = 3, kMacroEditWidth = 270, kMacroEditHeight = 16;
constexpr int kMacroLabelX = 20, kMacroLabelWidth = 70, kMacroLabelHeight = 16;
constexpr int kMacroListRight = 50, kMacroListBottom = 25;
constexpr int kMacroButtonBarStyle = 2;
constexpr uint8_t kMacroEditGrey = 232;

int32_t EmotionListCount() {
  int32_t count = 0;
  if (!CallLuaFunction(ContextLuaBridge(), "GetEmotionOrderListSize", ">d", &count) || count < 0) return 0;
  return count;
}

std::string EmotionMessage(int32_t index) {
  // The script's text is valid only until the next call: it is copied at once.
  const char* text = nullptr;
  if (!CallLuaFunction(ContextLuaBridge(), "GetEmotionMsg", "d>s", index, &text) || !text) return {};
  return text;
}

// The default places of the list and the macro window: x, y, width, height.
struct EmotionRect {
  int32_t x, y, width, height;
};
constexpr EmotionRect kEmotionListFallback = {200, 200, 246, 330};
constexpr EmotionRect kEmotionMacroFallback = {200, 150, 375, 280};

// The window goes where the record says; a record that is no place on the screen becomes the
// window's own default first.
void PlaceByEmotionRect(UIRectInfo* record, UIWindow& window, const EmotionRect& fallback) {
  if (!record) return;
  UIWindows* manager = InstanceUIWindows();
  if (record->width <= 0 || record->height <= 0 || record->x < 0 || record->y < 0 ||
      record->x + record->width > manager->ScreenWidth() || record->y + record->height > manager->ScreenHeight()) {
    record->x = fallback.x;
    record->y = fallback.y;
    record->width = fallback.width;
    record->height = fallback.height;
  }
  window.Move(record->x, record->y);
}

void KeepEmotionRect(UIRectInfo* record, const UIWindow& window) {
  if (!record) return;
  record->x = window.GetX();
  record->y = window.GetY();
  record->width = window.GetWidth();
  record->height = window.GetHeight();
}

}  // namespace

// The list.

UIEmotionListWnd::UIEmotionListWnd() : m_count(EmotionListCount()) {
  m_pageCount = (m_count + kPerPage - 1) / kPerPage;
}

void UIEmotionListWnd::OnCreate(int, int) {
  AddCloseButton("Alt+L", 0);
  m_hovered = m_lastHovered = -1;
  for (int32_t i = 0; i < m_count; ++i) {
    auto* button = new UISpriteButton();
    button->Create(kCellSize, kCellSize);
    button->SetSpriteName(kEmotionSprite);
    button->SetActName(kEmotionActions);
    int32_t action = -1;
    if (CallLuaFunction(ContextLuaBridge(), "GetEmotionActionByWndIdx", "d>d", i, &action) && action >= 0)
      button->m_action = action;
    button->m_frame = kIconFrame;
    button->SetId(kIconId);
    button->Move(kHidden, kHidden);
    AddChild(button);
    m_buttons.push_back(button);
  }
  const auto addPageButton = [this](int message, int32_t id) {
    auto* button = new UITextButton();
    button->SetText(GetMsgString(message), kEmotionPageColour, 0, kEmotionFontHeight, 0, 0);
    button->SetColors(kEmotionPageColour, kEmotionPageHoverColour);
    button->SetToolTip(GetMsgString(message));
    button->SetId(id);
    button->Move(kHidden, kHidden);
    AddChild(button);
    return button;
  };
  m_previousButton = addPageButton(kMsgPreviousPage, kCmdPreviousPage);
  m_nextButton = addPageButton(kMsgNextPage, kCmdNextPage);
  LayoutPage();
}

std::string UIEmotionListWnd::PageText() const {
  char text[32];
  std::snprintf(text, sizeof text, "%d / %d", m_page, m_pageCount);
  return text;
}

void UIEmotionListWnd::LayoutPage() {
  const int first = (m_page - 1) * kPerPage;
  int x = kFirstX, y = kFirstY;
  for (int i = 0; i < static_cast<int>(m_buttons.size()); ++i) {
    if (i < first || i >= first + kPerPage) {
      m_buttons[static_cast<size_t>(i)]->Move(kHidden, kHidden);
      continue;
    }
    m_buttons[static_cast<size_t>(i)]->Move(x, y);
    if (x + kEmotionRowRoom < m_w) {
      x += kCellStep;
    } else {
      x = kFirstX;
      y += kCellStep;
    }
  }
  const std::string text = PageText();
  const int textWidth = GetTextWidth(text.c_str(), 0, 0, kEmotionFontHeight, 0);
  const int textX = (m_w - textWidth) / 2;
  if (m_previousButton) {
    if (m_page > 1) {
      m_previousButton->Move(textX - m_previousButton->GetWidth() - kEmotionPageButtonGap,
                             m_h - kEmotionPageButtonBottom);
    } else {
      m_previousButton->Move(kHidden, kHidden);
    }
  }
  if (m_nextButton) {
    if (m_page < m_pageCount)
      m_nextButton->Move(textX + textWidth + kEmotionPageButtonGap, m_h - kEmotionPageButtonBottom);
    else m_nextButton->Move(kHidden, kHidden);
  }
  m_hovered = -1;
  Invalidate();
}

int UIEmotionListWnd::CellAt(int x, int y) const {
  const int columns = (m_w - kFirstX) / kCellStep;
  if (x < kFirstX || y < kEmotionHoverTop || columns <= 0) return -1;
  const int column = (x - kFirstX) / kCellStep;
  if (column >= columns) return -1;
  const int cell = columns * ((y - kEmotionHoverTop) / kCellStep) + column;
  if (cell >= kPerPage || EmotionIndex(cell) >= m_count) return -1;
  return cell;
}

void UIEmotionListWnd::OnDraw() {
  const int top = DrawTitleBar(false, GetMsgString(kMsgTitle), 0);
  DrawBackground(top, 0, nullptr);
  if (m_hovered >= 0 && m_hovered < kPerPage && EmotionIndex(m_hovered) < m_count) {
    const int columns = std::max(1, (m_w - kFirstX) / kCellStep);
    int red = 0, green = 0, blue = 0;
    GetColorChip(kEmotionChipX, kEmotionChipY, red, green, blue);
    const uint32_t colour =
        static_cast<uint32_t>(blue) << 16 | static_cast<uint32_t>(green) << 8 | static_cast<uint32_t>(red);
    DrawRoundedFrame(m_hovered % columns * kCellStep + kFirstX, m_hovered / columns * kCellStep + kFirstY, kCellSize,
                     kCellSize, colour);
  }
  const std::string text = PageText();
  const int textWidth = GetTextWidth(text.c_str(), 0, 0, kEmotionFontHeight, 0);
  TextOut((m_w - textWidth) / 2, m_h - kEmotionPageTextBottom, text.c_str(), static_cast<int>(text.size()), 0,
          kEmotionFontHeight, 0, 0);
}

void UIEmotionListWnd::OnMouseMove(int x, int y) {
  UIFrameWnd::OnMouseMove(x, y);
  const int cell = CellAt(x, y);
  if (cell == m_hovered) return;
  m_lastHovered = m_hovered;
  m_hovered = cell;
  Invalidate();
}

void UIEmotionListWnd::OnLButtonDown(int x, int y) {
  if (y <= kEmotionTitleStrip) {
    UIFrameWnd::OnLButtonDown(x, y);
    return;
  }
  if (m_hovered < 0) return;
  const std::string text = EmotionMessage(EmotionIndex(m_hovered));
  UIWindows* manager = InstanceUIWindows();
  if (auto* macros = dynamic_cast<UIEmotionWnd*>(manager->FindWindowById(kWindowIdEmotion))) {
    macros->SetMacroText(text.c_str(), -1);
  } else if (auto* chat = dynamic_cast<UINewChatWnd*>(manager->FindWindowById(kWindowIdNewChat))) {
    if (chat->m_edit) {
      chat->m_edit->SetText(text.c_str());
      chat->m_edit->Invalidate();
    }
  }
}

void UIEmotionListWnd::OnLButtonDblClk(int, int) {
  if (m_hovered < 0) return;
  CallLuaFunction(ContextLuaBridge(), "ReqEmotionByIndex", "d", EmotionIndex(m_hovered));
}

void UIEmotionListWnd::OnProcess() {
  for (UISpriteButton* button : m_buttons) {
    if (button->m_animate) button->Invalidate();
  }
}

void UIEmotionListWnd::SaveLayout() { KeepEmotionRect(m_savedRect, *this); }

void UIEmotionListWnd::TakeSavedRect(UIRectInfo* record) {
  m_savedRect = record;
  PlaceByEmotionRect(record, *this, kEmotionListFallback);
}

int64_t UIEmotionListWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                        intptr_t a4) {
  switch (message) {
    case kWndMsgCommand:
      if (a1 == kCloseButtonId) {
        InstanceUIWindows()->CloseWindowById(kWindowId);
        return 0;
      }
      break;
    case kWndMsgSetUp: TakeSavedRect(reinterpret_cast<UIRectInfo*>(a1)); return 0;
    case kWndMsgTextLeftClick:
      if (a1 == kCmdPreviousPage && m_page > 1) --m_page;
      else if (a1 == kCmdNextPage && m_page < m_pageCount) ++m_page;
      LayoutPage();
      return 0;
    default: break;
  }
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}

// The macros.

void UIEmotionWnd::OnCreate(int width, int height) {
  const ChatState* chat = ContextChat();
  for (int k = 0; k < kMacroCount; ++k) {
    const int y = kFirstRowY + kRowStep * k;
    auto* edit = new UIEditCtrl2();
    edit->Create(kMacroEditWidth, kMacroEditHeight);
    edit->Move(kMacroEditX, y - kMacroEditYLess);
    edit->m_maxLength = kMacroBytes;
    edit->SetBackColor(kMacroEditGrey, kMacroEditGrey, kMacroEditGrey);
    if (chat && static_cast<size_t>(k) < chat->m_emotionHotkeys.size())
      edit->SetText(chat->m_emotionHotkeys[static_cast<size_t>(k)].c_str());
    AddChild(edit);
    m_edits[static_cast<size_t>(k)] = edit;
    char label[16];
    std::snprintf(label, sizeof label, "Alt + %d", (k + 1) % kMacroCount);
    m_labels[static_cast<size_t>(k)] =
        wndparts::AddText(this, kMacroLabelX, y, kMacroLabelWidth, kMacroLabelHeight, label);
  }
  AddCloseButton("Alt+M", 0);
  const std::string folder = kUIFolder;
  m_listButton = wndparts::AddButton(this, new UIBitmapButton(), kCmdList, 0, 0, folder + "btn_view.bmp",
                                     folder + "btn_view_a.bmp", folder + "btn_view_b.bmp");
  m_listButton->Move(width - kMacroListRight, height - kMacroListBottom);
  InstanceUIWindows()->SetFocus(m_edits[0]);
  m_edits[0]->MoveCaretToEnd();
  for (int k = 0; k < kMacroCount; ++k) {
    ShortcutState::HotKeyDef key;
    if (ContextGetHotKey(key, kHotKeyGroup, k) && !key.secondText.empty())
      m_labels[static_cast<size_t>(k)]->SetText(key.firstText.c_str(), 0);
  }
}

void UIEmotionWnd::OnDraw() {
  const int top = DrawTitleBar(false, GetMsgString(kMsgTitle), 0);
  DrawBackground(top, 0, nullptr);
  DrawButtonBar(kMacroButtonBarStyle, 0, 1);
}

void UIEmotionWnd::OnLButtonDown(int x, int y) {
  if (y <= kEmotionTitleStrip) UIFrameWnd::OnLButtonDown(x, y);
}

void UIEmotionWnd::SetMacroText(const char* text, int index) {
  UIEditCtrl2* edit = nullptr;
  if (index == -1) {
    UIWindow* focus = InstanceUIWindows()->GetFocus();
    for (UIEditCtrl2* candidate : m_edits) {
      if (candidate && candidate == focus) edit = candidate;
    }
  } else if (index >= 0 && index < kMacroCount) {
    edit = m_edits[static_cast<size_t>(index)];
  }
  if (edit) edit->SetText(text ? text : "");
}

void UIEmotionWnd::SaveMacros() {
  plat::CRegistryStore& store = plat::CRegistryStore::Instance();
  const std::string key = ClientInfo.ClientRegistryKey + "\\ShortCutList\\";
  if (!store.CreateKey(HKEY_LOCAL_MACHINE, key)) return;
  ChatState* chat = ContextChat();
  store.BeginBatch();
  for (int k = 0; k < kMacroCount; ++k) {
    const char* typed = m_edits[static_cast<size_t>(k)] ? m_edits[static_cast<size_t>(k)]->GetText() : nullptr;
    const std::string text = typed ? typed : "";
    store.SetValue(HKEY_LOCAL_MACHINE, key, std::to_string(k), REG_SZ, text.c_str(),
                   static_cast<DWORD>(text.size() + 1));
    if (!text.empty() && chat) {
      if (chat->m_emotionHotkeys.size() < static_cast<size_t>(kMacroCount)) chat->m_emotionHotkeys.resize(kMacroCount);
      chat->m_emotionHotkeys[static_cast<size_t>(k)] = text;
    }
  }
  store.EndBatch();
}

void UIEmotionWnd::SaveLayout() {
  KeepEmotionRect(m_savedRect, *this);
  SaveMacros();
}

void UIEmotionWnd::TakeSavedRect(UIRectInfo* record) {
  m_savedRect = record;
  PlaceByEmotionRect(record, *this, kEmotionMacroFallback);
}

int64_t UIEmotionWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  UIWindows* manager = InstanceUIWindows();
  switch (message) {
    case kWndMsgEnter: SaveMacros(); return 0;
    case kWndMsgCommand:
      if (a1 == kCloseButtonId) {
        manager->CloseWindowById(kWindowId);
        return 0;
      }
      if (a1 == kCmdList) {
        if (manager->FindWindowById(kWindowIdEmotionList)) manager->CloseWindowById(kWindowIdEmotionList);
        else manager->CreateWindowById(kWindowIdEmotionList);
        return 0;
      }
      break;
    case kWndMsgSetUp: TakeSavedRect(reinterpret_cast<UIRectInfo*>(a1)); return 0;
    default: break;
  }
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}

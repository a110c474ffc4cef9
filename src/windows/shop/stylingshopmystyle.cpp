// The styling shop's saved styles page: the slots of the saved styles file for the character, the
// selection by a click, the double click that carries a style to the basic page, and the file
// written when the page goes, only when a slot changed.
#include <algorithm>
#include <string>

#include "context/contextaccess.h"
#include "context/playerstate.h"
#include "core/file/diskpath.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "platform/log.h"
#include "ui/uiwindowmgr.h"
#include "windows/character/dialogparts.h"
#include "windows/shop/likelistfile.h"
#include "windows/shop/stylingshopwnd.h"

namespace {

constexpr uint32_t kMyStyleWhite = 0xFFFFFFFF;
constexpr uint32_t kMyStyleChatRed = 0x0000FF;
// The saved styles file could not be written.
constexpr const char* kMyStyleSaveFailedLine = "The saved styles could not be written; the file keeps its old styles.";

std::string CharacterName() {
  const PlayerState* player = ContextPlayer();
  return player ? player->GetCharacterName() : std::string();
}

}  // namespace

UIMyStyleWnd::~UIMyStyleWnd() {
  if (!m_changed) return;
  likelist::Slots slots;
  for (int s = 0; s < kSlots; ++s) {
    if (m_slots[s]) slots[static_cast<size_t>(s)] = m_slots[s]->m_look;
  }
  if (!likelist::SaveSlots(m_path, CharacterName(), slots)) {
    plat::LogWarning("styling shop: %s not written", m_path.c_str());
    dialogparts::ChatLine(kMyStyleSaveFailedLine, kMyStyleChatRed);
  }
}

void UIMyStyleWnd::OnCreate(int, int) {
  if (m_path.empty()) m_path = DiskPathOf(likelist::kFileName);
  const likelist::Slots slots = likelist::LoadSlots(m_path, CharacterName());
  for (int s = 0; s < kSlots; ++s) {
    if (slots[static_cast<size_t>(s)]) PlaceSlot(s, *slots[static_cast<size_t>(s)]);
  }
}

void UIMyStyleWnd::PlaceSlot(int slot, const StyleLook& look) {
  auto* preview = new UIDisplayCharacter(true);
  const double width = m_w, height = m_h;
  preview->Create(static_cast<int>(width * 0.31), static_cast<int>(height * 0.6));
  preview->Move(static_cast<int>(width * 0.33 * slot + 4), 5);
  AddChild(preview);
  preview->m_look = look;
  preview->m_look.slot = slot;
  m_slots[slot] = preview;
}

bool UIMyStyleWnd::Holds(const StyleLook& look) const {
  return std::any_of(std::begin(m_slots), std::end(m_slots), [&](const UIDisplayCharacter* s) {
    if (!s) return false;
    const StyleLook& l = s->m_look;
    return l.hairStyle == look.hairStyle && l.hairColour == look.hairColour && l.clothesColour == look.clothesColour &&
           l.topView == look.topView && l.midView == look.midView && l.bottomView == look.bottomView &&
           l.bodyStyle == look.bodyStyle;
  });
}

bool UIMyStyleWnd::SaveStyle(const UIDisplayCharacter& from) {
  for (int s = 0; s < kSlots; ++s) {
    if (m_slots[s]) continue;
    PlaceSlot(s, from.m_look);
    m_changed = true;
    return true;
  }
  return false;
}

void UIMyStyleWnd::DeleteSlot(int slot) {
  if (slot < 0 || slot >= kSlots || !m_slots[slot]) return;
  RemoveChild(m_slots[slot], true);
  m_slots[slot] = nullptr;
  m_changed = true;
}

void UIMyStyleWnd::OnDraw() { ClearDC(kMyStyleWhite); }

void UIMyStyleWnd::OnLButtonDown(int x, int y) { HandleMessage(this, kWndMsgCommand, kCmdSelect, x, y, 0); }

void UIMyStyleWnd::OnLButtonDblClk(int, int) { HandleMessage(this, kMsgDoubleClick, 0, 0, 0, 0); }

int64_t UIMyStyleWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  UIWindowMgr* windows = InstanceUIWindowMgr();
  auto* shop = windows ? dynamic_cast<UIStylingShopWnd*>(windows->FindWindowById(kWindowIdStylingShop)) : nullptr;
  if (message == kWndMsgCommand && a1 == kCmdSelect && GetShow()) {
    const int third = std::max(m_w / kSlots, 1);
    m_selected = std::clamp(static_cast<int32_t>(a2) / third, 0, kSlots - 1);
    InvalidateTree();
    return 0;
  }
  if (message == kMsgDoubleClick) {
    UIDisplayCharacter* chosen = m_slots[m_selected];
    if (chosen && shop && shop->m_shopModel && shop->VisibleTab() == UIStylingShopWnd::kTabFavourite) {
      shop->m_shopModel->CopyStyle(*chosen);
      shop->HandleMessage(this, kWndMsgCommand, UIStylingShopWnd::kTabBasic, 0, 0, 0);
    }
    return 0;
  }
  if (message == kWndMsgCommand) return 0;
  return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
}

bool UIStylingShopWnd::SaveCurrentStyle() {
  auto* saved = dynamic_cast<UIMyStyleWnd*>(Page(kTabFavourite));
  UIStylingshopTabParentWnd* page = VisiblePage();
  if (!saved || !page || !page->m_preview || saved->Holds(page->m_preview->m_look)) return false;
  if (saved->SaveStyle(*page->m_preview)) return true;
  dialogparts::Box(GetMsgString(UIMyStyleWnd::kMsgSaveFailed), dialogparts::kBoxOk);
  return false;
}

// The styling shop's saved styles page: the slots of the saved styles file for the character, each
// a preview over its own cost panel with its delete and turn buttons; the selection by a click, the
// double click that carries a style to the basic page, the purchase of the selected style, and the
// file written when the page goes, only when a slot changed.
#include <algorithm>
#include <string>

#include "context/contextaccess.h"
#include "context/playerstate.h"
#include "core/file/diskpath.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "platform/log.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "windows/character/dialogparts.h"
#include "windows/shop/likelistfile.h"
#include "windows/shop/stylingshopwnd.h"

namespace {

constexpr uint32_t kMyStyleWhite = 0xFFFFFFFF;
constexpr uint32_t kMyStyleChatRed = 0x0000FF;
// The saved styles file could not be written.
constexpr const char* kMyStyleSaveFailedLine = "The saved styles could not be written; the file keeps its old styles.";
constexpr int kMyStyleButtonsY = 111;
constexpr int kMyStyleLeftX = 40, kMyStyleRightX = 61;
constexpr int kMyStyleDeleteX = 7, kMyStyleDeleteY = 4;

std::string CharacterName() {
  const PlayerState* player = ContextPlayer();
  return player ? player->GetCharacterName() : std::string();
}

UIStylingShopWnd* Shop() {
  UIWindows* windows = InstanceUIWindows();
  return windows ? dynamic_cast<UIStylingShopWnd*>(windows->FindWindowById(kWindowIdStylingShop)) : nullptr;
}

UIButton* AddSlotButton(UIWindow& page, int32_t id, const char* stem, int x, int y) {
  const std::string base(stem);
  return wndparts::AddButton(&page, new UIBitmapButton(), id, x, y, StyleShopPicture(base + "_out.bmp"),
                             StyleShopPicture(base + "_over.bmp"), StyleShopPicture(base + "_press.bmp"));
}

}  // namespace

// ---- a slot and the click catcher ----

void UISlotOfMyStyleWnd::OnCreate(int width, int height) {
  const double h = height;
  m_preview = new UIDisplayCharacter(true);
  m_preview->Create(width, static_cast<int>(h * 0.6));
  m_preview->Move(0, 5);
  AddChild(m_preview);
  AddCostPanel(UIStylingShopWnd::kTabFavourite, 0, static_cast<int>(h * 0.6 + 5), width, static_cast<int>(h * 0.4));
}

int64_t UISlotOfMyStyleWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                          intptr_t a4) {
  if (message == kWndMsgCommand) {
    Invalidate();
    return 0;
  }
  return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
}

void UISlotForSelectWnd::OnLButtonDown(int x, int y) {
  if (UIWindow* page = GetParent()) page->HandleMessage(this, kWndMsgCommand, kId, x, y, 0);
}

void UISlotForSelectWnd::OnLButtonDblClk(int, int) {
  if (UIWindow* page = GetParent()) page->HandleMessage(this, UIMyStyleWnd::kMsgDoubleClick, 0, 0, 0, 0);
}

// ---- the page ----

UIMyStyleWnd::~UIMyStyleWnd() {
  if (!m_changed) return;
  likelist::Slots slots;
  for (int s = 0; s < kSlots; ++s) {
    if (const UIDisplayCharacter* preview = SlotPreview(s)) slots[static_cast<size_t>(s)] = preview->m_look;
  }
  if (!likelist::SaveSlots(m_path, CharacterName(), slots)) {
    plat::LogWarning("styling shop: %s not written", m_path.c_str());
    dialogparts::ChatLine(kMyStyleSaveFailedLine, kMyStyleChatRed);
  }
}

void UIMyStyleWnd::OnCreate(int width, int height) {
  if (m_path.empty()) m_path = DiskPathOf(likelist::kFileName);
  const likelist::Slots slots = likelist::LoadSlots(m_path, CharacterName());
  for (int s = 0; s < kSlots; ++s) {
    if (slots[static_cast<size_t>(s)]) PlaceSlot(s, *slots[static_cast<size_t>(s)]);
  }
  m_catcher = new UISlotForSelectWnd();
  m_catcher->Create(width, height);
  m_catcher->Move(0, 0);
  m_catcher->SetId(UISlotForSelectWnd::kId);
  AddChild(m_catcher);
  const double w = width;
  const int third = width / kSlots;
  for (int s = 0; s < kSlots; ++s) {
    m_delete[s] = AddSlotButton(*this, kCmdDelete, "btn_delete", static_cast<int>((w * 0.33 - 1) * s + kMyStyleDeleteX),
                                kMyStyleDeleteY);
  }
  for (int s = 0; s < kSlots; ++s) {
    m_rotateLeft[s] = AddSlotButton(*this, UIDisplayCharacter::kCmdRotateLeft, "btn_rotatearrow_l",
                                    s * (third - 1) + kMyStyleLeftX, kMyStyleButtonsY);
    m_rotateRight[s] = AddSlotButton(*this, UIDisplayCharacter::kCmdRotateRight, "btn_rotatearrow_r",
                                     s * (third - 1) + kMyStyleRightX, kMyStyleButtonsY);
  }
  for (int s = 0; s < kSlots; ++s) SetSlotButtons(s);
}

void UIMyStyleWnd::PlaceSlot(int slot, const StyleLook& look) {
  auto* window = new UISlotOfMyStyleWnd();
  const double width = m_w;
  window->Create(static_cast<int>(width * 0.31), m_h);
  window->Move(static_cast<int>(width * 0.33 * slot + 4), 0);
  AddChild(window);
  window->m_preview->m_look = look;
  window->m_preview->m_look.slot = slot;
  window->m_preview->Invalidate();
  m_slots[slot] = window;
  // The slot comes under the click catcher and the buttons made after it.
  if (m_catcher) {
    RemoveChild(m_catcher, false);
    AddChild(m_catcher);
    for (int s = 0; s < kSlots; ++s) {
      for (UIButton* button : {m_delete[s], m_rotateLeft[s], m_rotateRight[s]}) {
        if (!button) continue;
        RemoveChild(button, false);
        AddChild(button);
      }
    }
  }
  SetSlotButtons(slot);
}

void UIMyStyleWnd::SetSlotButtons(int slot) {
  const bool held = m_slots[slot] != nullptr;
  for (UIButton* button : {m_delete[slot], m_rotateLeft[slot], m_rotateRight[slot]}) {
    if (button) button->SetActive(held);
  }
}

int UIMyStyleWnd::SlotOfButton(const UIWindow* button) const {
  for (int s = 0; s < kSlots; ++s) {
    if (button == m_delete[s] || button == m_rotateLeft[s] || button == m_rotateRight[s]) return s;
  }
  return -1;
}

bool UIMyStyleWnd::Holds(const StyleLook& look) const {
  return std::any_of(std::begin(m_slots), std::end(m_slots), [&](const UISlotOfMyStyleWnd* s) {
    if (!s || !s->m_preview) return false;
    const StyleLook& l = s->m_preview->m_look;
    return l.hairStyle == look.hairStyle && l.hairColour == look.hairColour && l.clothesColour == look.clothesColour &&
           l.topView == look.topView && l.midView == look.midView && l.bottomView == look.bottomView &&
           l.bodyStyle == look.bodyStyle;
  });
}

bool UIMyStyleWnd::HasEmptySlot() const {
  return std::any_of(std::begin(m_slots), std::end(m_slots), [](const UISlotOfMyStyleWnd* s) { return !s; });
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
  SetSlotButtons(slot);
  m_changed = true;
}

bool UIMyStyleWnd::SelectedIsPaid() const {
  const UISlotOfMyStyleWnd* slot = m_slots[m_selected];
  return slot && slot->m_costPanel && slot->m_costPanel->m_costs.AllPaid();
}

bool UIMyStyleWnd::BuySelected() {
  UISlotOfMyStyleWnd* slot = m_slots[m_selected];
  if (!slot || !slot->m_costPanel || !slot->m_costPanel->Buy()) return false;
  DeleteSlot(m_selected);
  return true;
}

void UIMyStyleWnd::OnDraw() {
  ClearDC(kMyStyleWhite);
  const double width = m_w;
  for (int i = 1; i < kSlots; ++i) {
    DrawBitmap(static_cast<int>(width * 0.33 * i), 0, dialogparts::InterfacePicture("styleshop\\line_dotted_2px.bmp"),
               false);
  }
  // The selected slot decides the buy button while this page shows.
  if (UIStylingShopWnd* shop = Shop(); shop && GetShow()) {
    if (UISlotOfMyStyleWnd* slot = m_slots[m_selected]; slot && slot->m_costPanel) slot->m_costPanel->Recompute();
    shop->SetBuyEnabled(SelectedIsPaid());
  }
}

void UIMyStyleWnd::OnLButtonDown(int x, int y) { HandleMessage(this, kWndMsgCommand, kCmdSelect, x, y, 0); }

void UIMyStyleWnd::OnLButtonDblClk(int, int) { HandleMessage(this, kMsgDoubleClick, 0, 0, 0, 0); }

int64_t UIMyStyleWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  UIStylingShopWnd* shop = Shop();
  if (message == kWndMsgCommand) {
    switch (a1) {
      case kCmdSelect: {
        if (!GetShow()) break;
        const int third = std::max(m_w / kSlots, 1);
        m_selected = std::clamp(static_cast<int32_t>(a2) / third, 0, kSlots - 1);
        for (int s = 0; s < kSlots; ++s) {
          if (!m_slots[s]) continue;
          m_slots[s]->m_preview->m_shadowOn = s == m_selected;
          m_slots[s]->InvalidateTree();
        }
        break;
      }
      case kCmdDelete: {
        const int slot = SlotOfButton(sender);
        if (slot < 0 || !m_slots[slot]) break;
        if (dialogparts::Box(GetMsgString(kMsgAskDelete), dialogparts::kBoxYesNo) != kBtnYes) break;
        DeleteSlot(slot);
        break;
      }
      case UIDisplayCharacter::kCmdRotateLeft:
      case UIDisplayCharacter::kCmdRotateRight: {
        const int slot = SlotOfButton(sender);
        if (UIDisplayCharacter* preview = slot >= 0 ? SlotPreview(slot) : nullptr)
          preview->HandleMessage(this, kWndMsgCommand, a1, 0, 0, 0);
        break;
      }
      default: break;
    }
    Invalidate();
    return 0;
  }
  if (message == kMsgDoubleClick) {
    UIDisplayCharacter* chosen = SlotPreview(m_selected);
    if (chosen && shop && shop->m_shopModel && shop->VisibleTab() == UIStylingShopWnd::kTabFavourite) {
      shop->m_shopModel->CopyStyle(*chosen);
      shop->HandleMessage(this, kWndMsgCommand, UIStylingShopWnd::kTabBasic, 0, 0, 0);
      shop->Invalidate();
    }
    Invalidate();
    return 0;
  }
  return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
}

// ---- the shop's side of the saved styles ----

bool UIStylingShopWnd::SaveCurrentStyle() {
  auto* saved = dynamic_cast<UIMyStyleWnd*>(Page(kTabFavourite));
  UIStylingshopTabParentWnd* page = VisiblePage();
  if (!saved || !page || !page->m_preview || saved->Holds(page->m_preview->m_look)) return false;
  return saved->SaveStyle(*page->m_preview);
}

void UIStylingShopWnd::RefreshFavoriteButton() {
  auto* saved = dynamic_cast<UIMyStyleWnd*>(Page(kTabFavourite));
  UIStylingshopTabParentWnd* page = VisiblePage();
  if (!saved || m_visibleTab == kTabFavourite || !page || !page->m_preview || !page->m_preview->m_favourite) return;
  UIDisplayCharacter& preview = *page->m_preview;
  if (saved->HasEmptySlot()) preview.m_favourite->SetToolTip("");
  const bool on = saved->Holds(preview.m_look);
  const std::string picture = StyleShopPicture(on ? "btn_favorite_on.bmp" : "btn_favorite_off.bmp");
  if (on != (preview.m_favouriteValue != 0)) {
    preview.m_favouriteValue = on ? 1 : 0;
    for (const int state : {UIButton::kStateNormal, UIButton::kStateHover, UIButton::kStatePressed}) {
      preview.m_favourite->SetBitmapName(picture.c_str(), state);
    }
    preview.m_favourite->Invalidate();
  }
}

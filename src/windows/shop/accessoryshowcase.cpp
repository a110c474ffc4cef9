// The accessory showcase of the styling shop: its grid of icon buttons and shadows, the choice that
// dresses the page's preview, the description on a right release.
#include "windows/shop/accessoryshowcase.h"

#include <string>

#include "context/itempaths.h"
#include "core/shell/messagenumbers.h"
#include "data/itemrecord.h"
#include "ui/controls/uistatictext.h"
#include "ui/itemlinkview.h"
#include "ui/uiwindows.h"
#include "windows/shop/stylingshopscript.h"
#include "windows/shop/stylingshopwnd.h"

namespace {

constexpr uint32_t kShowCaseWhite = 0xFFFFFFFF;
constexpr int kShowCaseGap = 7;
constexpr int kShowCaseShadowDrop = 10;

std::string ShadowPicture(bool on) { return StyleShopPicture(on ? "shadow_item_on.bmp" : "shadow_item_off.bmp"); }

}  // namespace

void UIAccBitmapButton::OnRButtonUp(int, int) {
  if (UIWindow* showCase = GetParent()) showCase->HandleMessage(this, kMsgRightRelease, kId, m_userValue, 0, 0);
}

void UIAccessoryShowCase::BuildRows(bool secondRace) {
  const std::vector<UIAccessoryCusWnd::Accessory> shown = UIAccessoryCusWnd::ShownAccessories(secondRace);
  const double width = m_w, height = m_h;
  for (const UIAccessoryCusWnd::Accessory& accessory : shown) {
    auto* shadow = new UIStaticBitmap();
    shadow->SetBitmap(ShadowPicture(false).c_str());
    auto* button = new UIAccBitmapButton();
    std::string icon;
    ItemPaths::GetItemIconPath(std::to_string(accessory.item).c_str(), icon, true);
    for (const int state : {UIButton::kStateNormal, UIButton::kStateHover, UIButton::kStatePressed}) {
      button->SetBitmapName(icon.c_str(), state);
    }
    button->SetId(UIAccBitmapButton::kId);
    button->m_row = accessory.row;
    button->m_item = accessory.item;
    button->m_userValue = accessory.index;
    CItemRecord record;
    record.SetItemNumber(accessory.item);
    record.m_isIdentified = 1;
    std::string name;
    record.GetTableName(name);
    button->SetToolTip(name.c_str());
    const int w = button->m_bitmapWidth, h = button->m_bitmapHeight;
    const int columns = std::max(m_w / (w + kShowCaseGap) - 1, 1);
    const int k = accessory.index - 1;
    const int column = k % columns, line = k / columns;
    shadow->Create(shadow->GetWidth(), shadow->GetHeight());
    button->Create(w, h);
    AddChild(shadow);
    MoveChild(shadow, static_cast<int>(column * (w + kShowCaseGap) + width * 0.03),
              static_cast<int>(line * (h + kShowCaseGap) + height * 0.03 + kShowCaseShadowDrop));
    AddChild(button);
    MoveChild(button, static_cast<int>(column * (w + kShowCaseGap) + width * 0.03 + 2.5),
              static_cast<int>(line * (h + kShowCaseGap) + height * 0.03));
    m_shadows.push_back(shadow);
    m_buttons.push_back(button);
  }
  RecomputeExtent();
}

const UIAccBitmapButton* UIAccessoryShowCase::ButtonOfIndex(int32_t index) const {
  for (const UIAccBitmapButton* button : m_buttons) {
    if (button->m_userValue == index) return button;
  }
  return nullptr;
}

void UIAccessoryShowCase::Choose(int32_t index) {
  for (size_t k = 0; k < m_shadows.size(); ++k) {
    m_shadows[k]->SetBitmap(ShadowPicture(static_cast<int32_t>(k + 1) == index).c_str());
    m_shadows[k]->Invalidate();
  }
  if (m_page) m_page->HandleMessage(this, kWndMsgCommand, UIAccessoryCusWnd::kCmdAccessory, index, 0, 0);
}

void UIAccessoryShowCase::Describe(int32_t index) const {
  const UIAccBitmapButton* button = ButtonOfIndex(index);
  if (!button) return;
  CItemRecord record;
  record.SetItemNumber(button->m_item);
  record.m_isIdentified = 1;
  std::string name;
  record.GetTableName(name);
  record.m_name = name;
  ShowLinkedItem(nullptr, &record, 0);
}

void UIAccessoryShowCase::OnDraw() { ClearDC(kShowCaseWhite); }

int64_t UIAccessoryShowCase::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                           intptr_t a4) {
  if (message == kWndMsgCommand && a1 == UIAccBitmapButton::kId) {
    Choose(static_cast<int32_t>(a2));
    return 0;
  }
  if (message == UIAccBitmapButton::kMsgRightRelease && a1 == UIAccBitmapButton::kId) {
    Describe(static_cast<int32_t>(a2));
    return 0;
  }
  if (UIWindows* windows = InstanceUIWindows()) {
    if (UIWindow* shop = windows->FindWindowById(kWindowIdStylingShop)) shop->InvalidateTree();
  }
  return UIScrollWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}

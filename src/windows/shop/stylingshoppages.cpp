// The styling shop's pages and cost panel: hair and colours, the accessory rows, the second
// costume's pair of boxes; the panel that lists and prices what the page's preview changed and
// sends the purchase.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "context/bankstate.h"
#include "context/contextaccess.h"
#include "context/itemliststate.h"
#include "context/itempaths.h"
#include "context/playerstate.h"
#include "core/shell/messagenumbers.h"
#include "data/itemtexttables.h"
#include "data/msgstringtable.h"
#include "platform/log.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/controlbitmap.h"
#include "ui/uiwindows.h"
#include "windows/character/dialogparts.h"
#include "windows/shop/accessoryshowcase.h"
#include "windows/shop/stylingshopscript.h"
#include "windows/shop/stylingshopwnd.h"

namespace {

constexpr uint32_t kPagesWhite = 0xFFFFFFFF, kPagesPaid = 0x5A5A84, kPagesUnpaid = 0xBFBFBF;
constexpr int kPagesCostX = 142, kPagesCostY = 13, kPagesCostW = 194, kPagesCostH = 182;
constexpr int kPagesBoxW = 17, kPagesBoxH = 13;
constexpr int kPagesSeparatorDrop = 17;
constexpr int kPagesHintIndent = 20, kPagesHintHeight = 11;
constexpr int kPagesColourColumns = 4, kPagesColourGap = 4, kPagesColourX = 40, kPagesColourY = 134;

UIStylingShopWnd* StylingShop() {
  UIWindows* windows = InstanceUIWindows();
  return windows ? dynamic_cast<UIStylingShopWnd*>(windows->FindWindowById(kWindowIdStylingShop)) : nullptr;
}

StyleLook PlayerLook() {
  UIDisplayCharacter player;
  player.LoadPlayerLook();
  return player.m_look;
}

StyleCostList::Purse PlayerPurse() {
  StyleCostList::Purse purse;
  if (const PlayerState* player = ContextPlayer()) purse.raru = player->m_money;
  if (const BankState* bank = ContextBank()) purse.bank = bank->m_bankBalance;
  purse.holds = [](int32_t item) {
    const ItemListState* lists = ContextItemLists();
    if (!lists) return false;
    CItemRecord found;
    lists->FindInventoryItemByNumber(found, item, false);
    return found.m_index != 0;
  };
  return purse;
}

}  // namespace

// ---- the page base ----

void UIStylingshopTabParentWnd::AddPreview(int width, int height) {
  m_preview = new UIDisplayCharacter();
  m_preview->Create(static_cast<int>(width * 0.33), static_cast<int>(height * 0.6));
  m_preview->Move(0, 0);
  AddChild(m_preview);
}

void UIStylingshopTabParentWnd::AddCostPanel(int32_t tabId, int x, int y, int width, int height) {
  m_costPanel = new UIShowInfoWnd();
  m_costPanel->Create(width, height);
  m_costPanel->Move(x, y);
  m_costPanel->m_preview = m_preview;
  m_costPanel->Init(tabId);
  AddChild(m_costPanel);
}

// ---- the cost panel ----

void UIShowInfoWnd::OnCreate(int width, int height) {
  const int step = height / kLineSlots;
  for (int k = 0; k < kLineSlots; ++k) {
    auto* box = new UICheckBox();
    box->SetBitmaps(StyleShopPicture("check_able.bmp"), StyleShopPicture("Notcheck.bmp"));
    box->Create(kPagesBoxW, kPagesBoxH);
    box->Move(static_cast<int>(width * 0.1), k * step + m_rowTop);
    box->SetId(kCmdBox);
    AddChild(box);
    box->SetShow(0);
    m_boxes[k] = box;
  }
}

void UIShowInfoWnd::Init(int32_t tabId) {
  const bool large = tabId == UIStylingShopWnd::kTabBasic || tabId == UIStylingShopWnd::kTabCostume;
  m_rowTop = large ? 6 : 1;
  m_fontHeight = large ? 12 : 11;
  m_showHint = m_showIcons = m_showSeparators = large;
  m_iconX = large ? 35 : 0;
  m_iconY = large ? 1 : 0;
  m_textX = large ? 62 : 24;
  m_textY = large ? 8 : 0;
  m_boxX = large ? 2 : 7;
  m_boxBackground = StyleShopPicture(large ? "checkbox_off.bmp" : "checkbox_mini_off.bmp");
  const std::string checked = StyleShopPicture(large ? "check_able.bmp" : "checkbox_mini_on.bmp");
  const std::string unchecked = StyleShopPicture(large ? "Notcheck.bmp" : "checkbox_mini_non.bmp");
  // Only the boxes past the current lines take the layout: a listed line keeps its look.
  const int step = m_h / kLineSlots;
  for (size_t k = m_costs.Lines().size(); k < static_cast<size_t>(kLineSlots); ++k) {
    UICheckBox* box = m_boxes[k];
    if (!box) continue;
    box->SetBitmaps(checked, unchecked);
    box->Move(m_boxX, m_rowTop + static_cast<int>(k) * step);
  }
}

void UIShowInfoWnd::DrawGoodsIcon(const StyleCostList::Line& line, int k) {
  if (!m_showIcons || !m_preview) return;
  const StyleLook& look = m_preview->m_look;
  int32_t item = 0;
  switch (line.type) {
    case stylingscript::kTopAccessory: item = look.topItem; break;
    case stylingscript::kMidAccessory: item = look.midItem; break;
    case stylingscript::kBottomAccessory: item = look.bottomItem; break;
    default: item = line.payment.raru != 0 ? 0 : line.payment.coupon; break;
  }
  CBitmapRes* icon = nullptr;
  if (item != 0) {
    std::string path;
    ItemPaths::GetItemIconPath(std::to_string(item).c_str(), path, true);
    icon = LoadUIBitmapIfPresent(path);
  } else if (line.payment.raru != 0) {
    icon = dialogparts::InterfacePicture("styleshop\\icon_raru.bmp");
  }
  if (!icon) return;
  const int y = m_iconY + k * (m_h / kLineSlots);
  constexpr int kGreyTint = 0;
  if (line.paid || line.couponBoxHeld) DrawBitmap(m_iconX, y, icon, true);
  else DrawBitmapAlphaCopy(kGreyTint, m_iconX, y, icon, true, false);
}

std::string UIShowInfoWnd::LineText(const StyleCostList::Line& line) const {
  if (line.payment.raru != 0) return std::to_string(line.payment.raru) + "\tRaru";
  const int32_t item = line.couponBoxHeld ? line.payment.couponBox : line.payment.coupon;
  if (item == 0) return {};
  CItemRecord record;
  record.SetItemNumber(item);
  std::string name;
  record.GetTableName(name);
  return name;
}

void UIShowInfoWnd::Recompute() {
  if (!m_preview) return;
  const bool secondRace = stylingscript::PlayerIsSecondRace();
  const StyleScript script = StyleScript::OfShop(secondRace);
  m_costs.Rebuild(PlayerLook(), m_preview->m_look, script, secondRace);
  m_costs.Price(m_preview->m_look, script, PlayerPurse());
  UIStylingShopWnd* shop = StylingShop();
  // Only the visible page's panel decides the buy button; on the saved styles page the page does,
  // by its selected slot.
  if (shop && GetParent() && GetParent()->GetShow() && !dynamic_cast<UISlotOfMyStyleWnd*>(GetParent()))
    shop->SetBuyEnabled(m_costs.AllPaid());
}

void UIShowInfoWnd::OnDraw() {
  ClearDC(0xFFFF00FF);
  if (!m_preview) return;
  Recompute();
  const int step = m_h / kLineSlots;
  if (m_showSeparators) {
    for (int k = 0; k < kLineSlots; ++k) {
      DrawBitmap(m_boxX, m_rowTop + k * step + kPagesSeparatorDrop,
                 dialogparts::InterfacePicture("styleshop\\line_dotted_1px_light.bmp"), true);
    }
  }
  const std::vector<StyleCostList::Line>& lines = m_costs.Lines();
  for (int k = 0; k < kLineSlots; ++k) {
    UICheckBox* box = m_boxes[k];
    if (!box) continue;
    const bool listed = static_cast<size_t>(k) < lines.size();
    box->SetShow(listed ? 1 : 0);
    box->SetCheckQuiet(listed && lines[static_cast<size_t>(k)].checked ? 1 : 0);
    if (!listed) continue;
    const StyleCostList::Line& line = lines[static_cast<size_t>(k)];
    if (CBitmapRes* background = LoadUIBitmapIfPresent(m_boxBackground))
      DrawBitmap(m_boxX, m_rowTop + k * step, background, true);
    DrawGoodsIcon(line, k);
    box->SetToolTip(line.tooltip ? GetMsgString(line.tooltip) : "");
    const std::string text = LineText(line);
    const uint32_t colour = line.paid ? kPagesPaid : kPagesUnpaid;
    const int y = m_textY + k * step;
    TextOut(m_textX, y, text.c_str(), static_cast<int>(text.size()), 0, m_fontHeight, colour, 0);
    if (!line.paid && !text.empty()) {
      const int width = GetTextWidth(text.c_str(), static_cast<int>(text.size()), 0, m_fontHeight, 0);
      DrawRectFrame(m_textX - 2, y + 5, width + 2, 1, colour);
    }
    if (line.payment.raru != 0) plat::LogTrace("ui: style cost %d", static_cast<int>(line.payment.raru));
  }
  if (lines.empty() && m_showHint) {
    std::vector<std::string> wrapped;
    WrapTextToWidth(GetMsgString(kMsgNothingChanged), m_w - kPagesHintIndent, wrapped);
    for (size_t i = 0; i < wrapped.size(); ++i) {
      TextOut(kPagesHintIndent, m_textY + static_cast<int>(i) * step, wrapped[i].c_str(),
              static_cast<int>(wrapped[i].size()), 0, kPagesHintHeight, 0, 0);
    }
  }
}

bool UIShowInfoWnd::Buy() {
  if (!m_preview) return false;
  std::vector<uint8_t> packet =
      m_costs.BuyPacket(m_preview->m_look, StyleScript::OfShop(stylingscript::PlayerIsSecondRace()));
  if (packet.empty()) return false;
  plat::LogTrace("game: styling shop buys");
  dialogparts::SendPacket(std::move(packet));
  return true;
}

int64_t UIShowInfoWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                     intptr_t a4) {
  if (message != kWndMsgCommand) return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
  if (a1 == kCmdBox) {
    // A click on a box changes what the purchase takes.
    for (int k = 0; k < kLineSlots; ++k) {
      std::vector<StyleCostList::Line>& lines = m_costs.Lines();
      if (m_boxes[k] == sender && static_cast<size_t>(k) < lines.size()) {
        lines[static_cast<size_t>(k)].checked = m_boxes[k]->IsChecked() != 0;
      }
    }
    Invalidate();
  }
  return 0;
}

// ---- hair and colours ----

void UIBasicStylingWnd::OnCreate(int width, int height) {
  AddPreview(width, height);
  const int32_t n = stylingscript::SizeInTable("HeadPalette");
  for (int32_t k = 0; k < n; ++k) {
    char stem[16];
    std::snprintf(stem, sizeof stem, "color%02d", static_cast<int>(k + 1));
    auto* button = new UIStylingShopButton();
    button->SetBitmapName(StyleShopPicture(std::string(stem) + "_off.bmp").c_str(), UIButton::kStateNormal);
    button->SetBitmapName(StyleShopPicture(std::string(stem) + "_off_over.bmp").c_str(), UIButton::kStateHover);
    button->SetBitmapName(StyleShopPicture(std::string(stem) + "_on.bmp").c_str(), UIButton::kStatePressed);
    const int w = button->m_bitmapWidth, h = button->m_bitmapHeight;
    button->Create(w, h);
    button->Move((w + kPagesColourGap) * (k % kPagesColourColumns) + kPagesColourX,
                 (h + kPagesColourGap) * (k / kPagesColourColumns) + kPagesColourY);
    button->SetId(kCmdColour);
    AddChild(button);
    m_colours.push_back(button);
  }
  AddCostPanel(UIStylingShopWnd::kTabBasic, kPagesCostX, kPagesCostY, kPagesCostW, kPagesCostH);
}

void UIBasicStylingWnd::OnDraw() {
  ClearDC(kPagesWhite);
  DrawBitmap(119, 0, dialogparts::InterfacePicture("styleshop\\line_dotted_2px.bmp"), false);
  DrawBitmap(4, 129, dialogparts::InterfacePicture("styleshop\\bg_styling_color.bmp"), false);
}

int64_t UIBasicStylingWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                         intptr_t a4) {
  if (message != kWndMsgCommand || a1 != kCmdColour) return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
  for (size_t i = 0; i < m_colours.size(); ++i) {
    if (m_colours[i] != sender) {
      m_colours[i]->SetState(UIButton::kStateNormal);
      continue;
    }
    if (!m_preview) continue;
    const bool allowed =
        !stylingscript::PlayerIsSecondRace() || stylingscript::SecondRaceMayDye(m_preview->m_look.hairStyle);
    if (allowed) {
      m_preview->m_look.hairColour = static_cast<int32_t>(i + 1);
      m_preview->Invalidate();
    } else {
      dialogparts::Box(GetMsgString(kMsgMayNotDye), dialogparts::kBoxOk);
    }
  }
  Invalidate();
  if (m_costPanel) m_costPanel->Invalidate();
  return 0;
}

// ---- the accessories ----

std::vector<UIAccessoryCusWnd::Accessory> UIAccessoryCusWnd::ShownAccessories(bool secondRace) {
  std::vector<Accessory> shown;
  const int32_t rows[] = {stylingscript::kTopAccessory, stylingscript::kMidAccessory, stylingscript::kBottomAccessory};
  for (int32_t row = 0; row < 3; ++row) {
    const std::string table = stylingscript::GetStyleTableName(rows[row], secondRace);
    const int32_t n = stylingscript::SizeInTable(table);
    for (int32_t sequence = 1; sequence <= n; ++sequence) {
      const int32_t item = stylingscript::GoodsAt(table, sequence);
      if (secondRace && !stylingscript::SecondRaceMayWear(table, item)) continue;
      shown.push_back({row, item, static_cast<int32_t>(shown.size() + 1)});
    }
  }
  return shown;
}

void UIAccessoryCusWnd::OnCreate(int width, int height) {
  AddPreview(width, height);
  AddCostPanel(UIStylingShopWnd::kTabAccessory, 0, static_cast<int>(height * 0.6), static_cast<int>(width * 0.35),
               static_cast<int>(height * 0.4));
  m_accessories = ShownAccessories(stylingscript::PlayerIsSecondRace());
  const double w = width;
  m_showCase = new UIAccessoryShowCase(static_cast<int>(w * 0.6), height);
  m_showCase->m_page = this;
  m_showCase->Create(static_cast<int>(w * 0.6), height);
  m_showCase->Move(static_cast<int>(w * 0.38), 5);
  AddChild(m_showCase);
  m_showCase->BuildRows(stylingscript::PlayerIsSecondRace());
}

void UIAccessoryCusWnd::Toggle(const Accessory& accessory) {
  if (!m_preview) return;
  CItemRecord record;
  record.SetItemNumber(accessory.item);
  // The item's headgear view is its look number; an item the table gives none stands for itself.
  const int32_t classView = GetItemTextEntry(accessory.item).classNum;
  const int32_t view = classView != 0 ? classView : accessory.item;
  int32_t* views[] = {&m_preview->m_look.topView, &m_preview->m_look.midView, &m_preview->m_look.bottomView};
  int32_t* items[] = {&m_preview->m_look.topItem, &m_preview->m_look.midItem, &m_preview->m_look.bottomItem};
  const size_t row = static_cast<size_t>(std::clamp(accessory.row, 0, 2));
  if (*views[row] == view) {
    *views[row] = 0;
    *items[row] = 0;
  } else {
    *views[row] = view;
    *items[row] = accessory.item;
  }
  InvalidateTree();
}

void UIAccessoryCusWnd::OnDraw() {
  ClearDC(kPagesWhite);
  DrawBitmap(119, 0, dialogparts::InterfacePicture("styleshop\\line_dotted_2px.bmp"), false);
}

int64_t UIAccessoryCusWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                         intptr_t a4) {
  if (message != kWndMsgCommand) return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
  if (a1 == kCmdAccessory) {
    for (const Accessory& accessory : m_accessories) {
      if (accessory.index == a2) Toggle(accessory);
    }
  }
  Invalidate();
  return 0;
}

// ---- the second costume ----

void UI2ndCostumeWnd::OnCreate(int width, int height) {
  AddPreview(width, height);
  for (UICheckBox** box : {&m_basic, &m_second}) {
    *box = new UICheckBox();
    (*box)->SetBitmaps(StyleShopPicture("check_able.bmp"), StyleShopPicture("Notcheck.bmp"));
    (*box)->Create(kPagesBoxW, kPagesBoxH);
    (*box)->Move(6, box == &m_basic ? 140 : 170);
    (*box)->SetId(kCmdBox);
    AddChild(*box);
  }
  AddCostPanel(UIStylingShopWnd::kTabCostume, kPagesCostX, kPagesCostY, kPagesCostW, kPagesCostH);
  SetBoxesFromPreview();
}

void UI2ndCostumeWnd::SetBoxesFromPreview() {
  if (!m_preview || !m_basic || !m_second) return;
  const bool basic = m_preview->m_look.bodyStyle == 0;
  m_basic->SetCheckQuiet(basic ? 1 : 0);
  m_second->SetCheckQuiet(basic ? 0 : 1);
}

void UI2ndCostumeWnd::OnDraw() {
  ClearDC(kPagesWhite);
  CBitmapRes* box = dialogparts::InterfacePicture("styleshop\\checkbox.bmp");
  DrawBitmap(5, 140, box, false);
  DrawBitmap(5, 170, box, false);
  DrawBitmap(119, 0, dialogparts::InterfacePicture("styleshop\\line_dotted_2px.bmp"), false);
  TextOut(26, 143, GetMsgString(2837), -1, 0, 11, 0, 0);
  TextOut(26, 173, GetMsgString(2832), -1, 0, 11, 0, 0);
}

int64_t UI2ndCostumeWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                       intptr_t a4) {
  if (message != kWndMsgCommand) return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
  if (a1 == kCmdBox && m_preview) {
    if (sender == m_second && m_second->IsChecked()) m_preview->m_look.bodyStyle = 1;
    if (sender == m_basic && m_basic->IsChecked()) m_preview->m_look.bodyStyle = 0;
    SetBoxesFromPreview();
  }
  Invalidate();
  return 0;
}

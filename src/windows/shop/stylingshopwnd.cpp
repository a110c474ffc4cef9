// The styling shop's frame and its preview: the four tabs with their pages, shopModel carried
// between them, the buy button the cost panels enable, the close; the preview's look, its arrows,
// turns and refresh, drawn through the character drawing of the windows.
#include "windows/shop/stylingshopwnd.h"

#include <algorithm>
#include <string>

#include "actors/actorhooks.h"
#include "actors/player.h"
#include "context/contextaccess.h"
#include "context/jobrulesset.h"
#include "context/playerstate.h"
#include "core/shell/messagenumbers.h"
#include "core/text/textutil.h"
#include "data/msgstringtable.h"
#include "network/packetids.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "ui/controls/uistatictext.h"
#include "ui/funcdrawwndchar.h"
#include "ui/uipath.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "windows/character/dialogparts.h"
#include "windows/shop/stylingshopscript.h"
#include "world/world.h"

namespace {

constexpr int kStyleTitleMsg = 2813, kStyleMoneyMsg = 2773;
constexpr int kStyleTabX = 3, kStyleTabY = 21;
constexpr int kStyleBuyX = 316, kStyleBuyY = 226;
constexpr int kStyleMoneyX = 9, kStyleMoneyY = 230, kStyleMoneyW = 200, kStyleMoneyH = 12;
constexpr uint32_t kStyleWhite = 0xFFFFFFFF;
constexpr int kStyleModelSize = 120;
constexpr int kStyleFootRise = 33;
constexpr int kStyleShadowX = 32, kStyleShadowY = 76;

bool PlayerInGroupA() {
  const PlayerState* player = ContextPlayer();
  return player && JobRules::IsJobInGroupA(player->GetPlayerDisplayJob());
}

UIBitmapButton* AddStyleButton(UIWindow& parent, int32_t id, int x, int y, const char* normal, const char* hover,
                               const char* pressed) {
  return wndparts::AddButton(&parent, new UIBitmapButton(), id, x, y, StyleShopPicture(normal), StyleShopPicture(hover),
                             StyleShopPicture(pressed));
}

}  // namespace

std::string StyleShopPicture(const std::string& name) { return std::string(kUIFolder) + "styleshop\\" + name; }

// ---- the preview ----

void UIDisplayCharacter::OnCreate(int, int) {
  m_createdAt = timeGetTime();
  if (!m_slotMode) BuildControls();
  LoadPlayerLook();
}

void UIDisplayCharacter::BuildControls() {
  AddStyleButton(*this, kCmdPrevHair, 15, 30, "arrow_chr_l_upper_out.bmp", "arrow_chr_l_upper_over.bmp",
                 "arrow_chr_l_upper_over.bmp");
  AddStyleButton(*this, kCmdNextHair, 95, 30, "arrow_chr_r_upper_out.bmp", "arrow_chr_r_upper_over.bmp",
                 "arrow_chr_r_upper_over.bmp");
  AddStyleButton(*this, kCmdPrevClothes, 15, 59, "arrow_chr_l_upper_out.bmp", "arrow_chr_l_upper_over.bmp",
                 "arrow_chr_l_upper_over.bmp");
  AddStyleButton(*this, kCmdNextClothes, 95, 59, "arrow_chr_r_upper_out.bmp", "arrow_chr_r_upper_over.bmp",
                 "arrow_chr_r_upper_over.bmp");
  m_favourite = AddStyleButton(*this, kCmdFavourite, 7, 83, "btn_favorite_off.bmp", "btn_favorite_off_over.bmp",
                               "btn_favorite_on.bmp");
  AddStyleButton(*this, kCmdRefresh, 7, 101, "btn_refresh_out.bmp", "btn_refresh_over.bmp", "btn_refresh_press.bmp");
  AddStyleButton(*this, kCmdRotateLeft, 39, 108, "btn_rotatearrow_l_out.bmp", "btn_rotatearrow_l_over.bmp",
                 "btn_rotatearrow_l_press.bmp");
  AddStyleButton(*this, kCmdRotateRight, 60, 108, "btn_rotatearrow_r_out.bmp", "btn_rotatearrow_r_over.bmp",
                 "btn_rotatearrow_r_press.bmp");
}

void UIDisplayCharacter::LoadPlayerLook() {
  if (const PlayerState* player = ContextPlayer()) {
    m_look.hairStyle = player->m_headStyle;
    m_look.hairColour = player->m_headPalette;
    m_look.clothesColour = player->m_bodyPalette;
    m_look.robe = player->m_robe;
  }
  const CWorld* world = ActorHooks.world ? ActorHooks.world() : nullptr;
  if (const CPlayer* actor = world ? world->m_player : nullptr) {
    m_look.bodyStyle = actor->m_bodyStyle;
    m_look.topView = actor->m_accessoryTop;
    m_look.midView = actor->m_accessoryMid;
    m_look.bottomView = actor->m_accessoryBottom;
  }
  Invalidate();
}

void UIDisplayCharacter::CopyStyle(const UIDisplayCharacter& from) {
  // The drawing's start stays the preview's own.
  m_look = from.m_look;
  Invalidate();
}

int32_t UIDisplayCharacter::NextStyleValue(int32_t goodsType, int32_t value) {
  const std::string table = stylingscript::GetStyleTableName(goodsType, stylingscript::PlayerIsSecondRace());
  const int32_t n = stylingscript::SizeInTable(table);
  if (n == 0) return value;
  const int32_t s = stylingscript::SequenceOfGoods(table, value);
  const int32_t next = s + 1 > n || s < 0 ? 1 : s + 1;
  return stylingscript::GoodsAt(table, next);
}

int32_t UIDisplayCharacter::PrevStyleValue(int32_t goodsType, int32_t value) {
  const std::string table = stylingscript::GetStyleTableName(goodsType, stylingscript::PlayerIsSecondRace());
  const int32_t n = stylingscript::SizeInTable(table);
  if (n == 0) return value;
  const int32_t s = stylingscript::SequenceOfGoods(table, value);
  const int32_t previous = s - 1 < 1 || s > n ? n : s - 1;
  return stylingscript::GoodsAt(table, std::max(previous, 1));
}

int64_t UIDisplayCharacter::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                          intptr_t a4) {
  if (message != kWndMsgCommand) return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
  switch (a1) {
    case kCmdPrevHair: m_look.hairStyle = PrevStyleValue(stylingscript::kHairStyle, m_look.hairStyle); break;
    case kCmdNextHair: m_look.hairStyle = NextStyleValue(stylingscript::kHairStyle, m_look.hairStyle); break;
    case kCmdPrevClothes:
      m_look.clothesColour = PrevStyleValue(stylingscript::kClothesColour, m_look.clothesColour);
      break;
    case kCmdNextClothes:
      m_look.clothesColour = NextStyleValue(stylingscript::kClothesColour, m_look.clothesColour);
      break;
    case kCmdRefresh: LoadPlayerLook(); break;
    case kCmdFavourite: SaveAsFavourite(); break;
    case kCmdRotateLeft: m_look.direction = (m_look.direction + 1) % kDirections; break;
    case kCmdRotateRight: m_look.direction = (m_look.direction + kDirections - 1) % kDirections; break;
    default: break;
  }
  plat::LogTrace("ui: style hair %d colour %d clothes %d facing %d", static_cast<int>(m_look.hairStyle),
                 static_cast<int>(m_look.hairColour), static_cast<int>(m_look.clothesColour),
                 static_cast<int>(m_look.direction));
  Invalidate();
  if (UIWindows* windows = InstanceUIWindows()) {
    if (UIWindow* shop = windows->FindWindowById(kWindowIdStylingShop)) shop->InvalidateTree();
  }
  return 0;
}

void UIDisplayCharacter::SaveAsFavourite() {
  // An on button means a slot holds this look already.
  if (m_favouriteValue != 0) return;
  UIWindows* windows = InstanceUIWindows();
  auto* shop = windows ? dynamic_cast<UIStylingShopWnd*>(windows->FindWindowById(kWindowIdStylingShop)) : nullptr;
  if (!shop) return;
  if (shop->SaveCurrentStyle()) {
    dialogparts::Box(GetMsgString(UIMyStyleWnd::kMsgSaved), dialogparts::kBoxOk);
  } else if (m_favourite) {
    m_favourite->SetToolTip(GetMsgString(UIMyStyleWnd::kMsgSaveFailed));
  }
}

void UIDisplayCharacter::OnDraw() {
  ClearDC(kStyleWhite);
  DrawBitmap(
      m_slotMode ? kStyleShadowX - 2 : kStyleShadowX, kStyleShadowY,
      dialogparts::InterfacePicture(m_shadowOn ? "styleshop\\shadow_chr_on.bmp" : "styleshop\\shadow_chr_off.bmp"),
      true);
  PlayerState* player = ContextPlayer();
  if (!player) return;
  FuncDrawWNDChar character(this, m_w / 2 + 1, m_h - kStyleFootRise, static_cast<uint8_t>(player->GetSex()),
                            static_cast<int16_t>(player->m_job), static_cast<int16_t>(m_look.bodyStyle),
                            static_cast<int16_t>(m_look.hairStyle), static_cast<int16_t>(m_look.bottomView),
                            static_cast<int16_t>(m_look.topView), static_cast<int16_t>(m_look.midView), m_look.robe, 0,
                            0, m_look.clothesColour, m_look.hairColour, m_look.direction, 0,
                            static_cast<int32_t>(m_createdAt));
  character.Draw(false);
}

// ---- the tab button ----

void UIStylingShopButton::OnMouseMove(int x, int y) {
  UIBitmapButton::OnMouseMove(x, y);
  // No hover look: the button shows pressed only while it is held.
  if (m_state == kStateHover) SetState(kStateNormal);
}

void UIStylingShopButton::OnLButtonUp(int x, int y) {
  const bool inside = IsInside(x, y) && !m_disabled;
  UIBitmapButton::OnLButtonUp(x, y);
  if (inside) SetState(kStatePressed);
  Invalidate();
}

// ---- the frame ----

void UIStylingShopWnd::OnCreate(int width, int) {
  AddCloseButton("", width);
  const bool groupA = PlayerInGroupA();
  AddTab("tab_hair_off.bmp", "tab_hair_off.bmp", "tab_hair_on.bmp", kTabBasic, new UIBasicStylingWnd(), 2837);
  AddTab("tab_accessories_off.bmp", "tab_accessories_off_over.bmp", "tab_accessories_on.bmp", kTabAccessory,
         new UIAccessoryCusWnd(), 2831);
  AddTab("tab_2ndcostume_off.bmp", groupA ? "tab_2ndcostume_on_over.bmp" : "tab_2ndcostume_off.bmp",
         groupA ? "tab_2ndcostume_on.bmp" : "tab_2ndcostume_off.bmp", kTabCostume, new UI2ndCostumeWnd(), 2832);
  AddTab("tab_favorite_off.bmp", "tab_favorite_off_over.bmp", "tab_favorite_on.bmp", kTabFavourite, new UIMyStyleWnd(),
         2833);
  if (UIStylingshopTabParentWnd* basic = Page(kTabBasic)) basic->SetShow(1);
  if (!m_tabs.empty()) m_tabs.front().first->SetState(UIButton::kStatePressed);
  m_shopModel = new UIDisplayCharacter(true);
  m_shopModel->Create(kStyleModelSize, kStyleModelSize);
  AddChild(m_shopModel);
  m_shopModel->SetShow(0);
  m_buy =
      AddStyleButton(*this, kCmdBuy, kStyleBuyX, kStyleBuyY, "btn_buy_out.bmp", "btn_buy_over.bmp", "btn_buy_down.bmp");
  SetBuyEnabled(false);
  m_money = new UIStaticText();
  m_money->Create(kStyleMoneyW, kStyleMoneyH);
  m_money->Move(kStyleMoneyX, kStyleMoneyY);
  const PlayerState* player = ContextPlayer();
  const std::string money = std::string(GetMsgString(kStyleMoneyMsg)) + " " +
                            FormatNumberGrouped(player ? player->m_money : 0, true, false) + "\tz";
  m_money->SetText(money.c_str(), 0);
  AddChild(m_money);
}

void UIStylingShopWnd::AddTab(const char* normal, const char* hover, const char* pressed, int32_t tabId,
                              UIStylingshopTabParentWnd* page, int tooltip) {
  auto* button = new UIStylingShopButton();
  button->SetBitmapName(StyleShopPicture(normal).c_str(), UIButton::kStateNormal);
  button->SetBitmapName(StyleShopPicture(hover).c_str(), UIButton::kStateHover);
  button->SetBitmapName(StyleShopPicture(pressed).c_str(), UIButton::kStatePressed);
  button->Create(button->m_bitmapWidth, button->m_bitmapHeight);
  button->Move(kStyleTabX, kStyleTabY + static_cast<int>(m_tabs.size()) * button->m_bitmapHeight);
  button->SetId(tabId);
  button->SetToolTip(GetMsgString(tooltip));
  AddChild(button);
  // The page takes nine tenths of the width beside the tabs, below the title bar.
  const double width = m_w, height = m_h;
  page->Create(static_cast<int>(width * 0.905), static_cast<int>(height * 0.885) - 17);
  page->Move(static_cast<int>(width * 0.1), 17);
  AddChild(page);
  page->SetShow(0);
  m_tabs.emplace_back(button, page);
}

UIStylingshopTabParentWnd* UIStylingShopWnd::Page(int32_t tabId) const {
  for (const auto& [button, page] : m_tabs) {
    if (button->GetId() == tabId) return page;
  }
  return nullptr;
}

UIStylingshopTabParentWnd* UIStylingShopWnd::VisiblePage() const { return Page(m_visibleTab); }

void UIStylingShopWnd::SwitchTab(int32_t tabId) {
  if (tabId == kTabCostume && !PlayerInGroupA()) return;
  UIStylingshopTabParentWnd* chosen = Page(tabId);
  if (!chosen || !m_shopModel) return;
  UIStylingshopTabParentWnd* shown = VisiblePage();
  if (shown && m_visibleTab != kTabFavourite && shown->m_preview) m_shopModel->CopyStyle(*shown->m_preview);
  if (tabId != kTabFavourite && chosen->m_preview) chosen->m_preview->CopyStyle(*m_shopModel);
  if (auto* costume = dynamic_cast<UI2ndCostumeWnd*>(chosen)) costume->SetBoxesFromPreview();
  for (const auto& [button, page] : m_tabs) {
    const bool on = page == chosen;
    page->SetShow(on ? 1 : 0);
    button->SetState(on ? UIButton::kStatePressed : UIButton::kStateNormal);
  }
  m_visibleTab = tabId;
  chosen->InvalidateTree();
  Invalidate();
}

void UIStylingShopWnd::SetBuyEnabled(bool on) {
  if (!m_buy) return;
  m_buyValue = on ? 0 : 1;
  const std::string disabled = StyleShopPicture("btn_buy_disable.bmp");
  m_buy->SetBitmapName(on ? StyleShopPicture("btn_buy_out.bmp").c_str() : disabled.c_str(), UIButton::kStateNormal);
  m_buy->SetBitmapName(on ? StyleShopPicture("btn_buy_over.bmp").c_str() : disabled.c_str(), UIButton::kStateHover);
  m_buy->SetBitmapName(on ? StyleShopPicture("btn_buy_down.bmp").c_str() : disabled.c_str(), UIButton::kStatePressed);
  m_buy->Invalidate();
}

void UIStylingShopWnd::Buy() {
  if (m_buyValue != 0) return;
  plat::LogTrace("game: styling shop asks to buy");
  if (dialogparts::Box(GetMsgString(kMsgAskBuy), dialogparts::kBoxYesNo) != kBtnYes) return;
  UIStylingshopTabParentWnd* page = VisiblePage();
  if (auto* saved = dynamic_cast<UIMyStyleWnd*>(page)) {
    saved->BuySelected();
  } else if (page && page->m_costPanel) {
    page->m_costPanel->Buy();
  }
  Invalidate();
}

int64_t UIStylingShopWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                        intptr_t a4) {
  if (message != kWndMsgCommand) return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  switch (a1) {
    case kTabBasic:
    case kTabFavourite:
    case kTabAccessory:
    case kTabCostume: SwitchTab(static_cast<int32_t>(a1)); return 0;
    case kCmdBuy: Buy(); return 0;
    case kCloseButtonId:
      // The result of a purchase closes the window itself and tells the server there.
      dialogparts::SendPacket({static_cast<uint8_t>(kPacket0A48 & 0xFF), static_cast<uint8_t>(kPacket0A48 >> 8)});
      wndparts::CloseWindowOf(kWindowId);
      return 0;
    default: Invalidate(); return 0;
  }
}

void UIStylingShopWnd::OnProcess() {
  UIStylingshopTabParentWnd* page = VisiblePage();
  if (page && m_visibleTab != kTabFavourite && page->m_preview) page->m_preview->Invalidate();
}

void UIStylingShopWnd::OnDraw() {
  RefreshFavoriteButton();
  ClearDC(kStyleWhite);
  DrawTitleBar(false, GetMsgString(kStyleTitleMsg), m_w);
  // Keyed: the picture's key colour leaves the title bar seen.
  DrawBitmap(0, 0, dialogparts::InterfacePicture("styleshop\\bg_styling.bmp"), true);
}

REGISTER_WINDOW(UIStylingShopWnd::kWindowId, UIStylingShopWnd);

// The equipment window's children, its messages and the state they change: the release and
// cart-items buttons, the minimise toggle, the pages, the saved rectangle and the title list.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "context/achievementprogress.h"
#include "context/chatstate.h"
#include "context/playeroperations.h"
#include "context/playerstate.h"
#include "context/snapshotstate.h"
#include "core/lebytes.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "core/shell/shellstate.h"
#include "data/msgstringtable.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/window.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/listbox.h"
#include "ui/controls/tabcontrol.h"
#include "ui/controls/uibutton.h"
#include "ui/uipath.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "ui/windowopentrace.h"
#include "ui/windowparts.h"
#include "ui/windowrectrecord.h"
#include "windows/character/dialogparts.h"
#include "windows/character/menuwnd.h"
#include "windows/character/uiequipwnd.h"
#include "windows/item/swapequipwnd.h"

namespace {

constexpr int kMsgEquipOpenCaption = 1362;
constexpr int kMsgCartItemsTip = 237;
constexpr int kMsgRegularTab = 1805;
constexpr int kMsgSpecialTab = 2419;
constexpr int kMsgTitleTab = 2685;
constexpr int kMsgNoTitle = 2686;
constexpr int kMsgEquipSetCaption = 2986;
constexpr int kMsgCloseShopFirst = 525;
constexpr int kMsgFalconTip = 441;
constexpr int kMsgMountTip = 442;
constexpr int kMsgMountTipDragon = 2096;
constexpr int kMsgMechTip = 1464;
constexpr int kMsgOtherMountTip = 1463;
constexpr int kMsgCartAndMoreTip = 3636;
constexpr int kMsgCartTip = 223;
constexpr uint16_t kPacketChangeTitle = 0x0A2E;
constexpr int kEquipChatLinePrepare = 3;
constexpr int kEquipChatLine = 1;
constexpr uint32_t kChatRed = 255;
constexpr int kEquipOutOfSight = -1000;
// The option word's bits.
constexpr int kBitFalcon = 4;
constexpr int kBitMount = 5;
constexpr int kBitMech = 22;
constexpr int kOtherMountBits[] = {19, 23, 24, 25, 26};
constexpr int32_t kDragonJobs[] = {4082, 4083, 4110};

bool OptionBit(uint32_t word, int bit) { return ((word >> bit) & 1) != 0; }
bool AnyOtherMount(uint32_t word) {
  return std::any_of(std::begin(kOtherMountBits), std::end(kOtherMountBits), [&](int b) { return OptionBit(word, b); });
}

bool EquipHasCart() {
  const SnapshotValues* values = ContextSnapshot();
  return values && values->m_noticeValue > 0;
}

std::string EquipUiPath(const char* rest) { return std::string(kUIFolder) + rest; }

// Window 139 shows another character's equipment: the view mode is set before Create.
void MakeViewedEquipWindow(UIWindows&, int, UIWindow& window, WindowLayout&) {
  if (auto* equip = dynamic_cast<UIEquipWnd*>(&window)) equip->m_secondSource = 1;
}

}  // namespace

int32_t UIEquipWnd::s_equipSetPanelFlag = 0;

REGISTER_WINDOW(kWindowIdEquip, UIEquipWnd);
REGISTER_WINDOW_WITH(kWindowIdViewedEquip, UIEquipWndViewed, UIEquipWnd());
WINDOW_MADE(kWindowIdViewedEquip, MakeViewedEquipWindow);

void UIEquipWnd::OnCreate(int width, int height) {
  UIFrameWnd::OnCreate(width, height);
  m_createdAt = timeGetTime();
  m_extraHeight = m_secondSource ? 0 : kOwnExtraHeight;
  if (m_h != height + m_extraHeight) Resize(width, height + m_extraHeight);
  const int w = m_w;
  const int h = m_h;
  if (!m_secondSource) {
    m_equipOpenCheck = new UICheckBox();
    m_equipOpenCheck->Create(80, 12);
    m_equipOpenCheck->Move(10, h - 15);
    m_equipOpenCheck->SetBitmapsAndCaption(EquipUiPath("checkbox_1.bmp"), EquipUiPath("checkbox_0.bmp"),
                                           GetMsgString(kMsgEquipOpenCaption));
    m_equipOpenCheck->SetId(kCmdEquipOpenCheck);
    if (const ChatState* context = ContextChat())
      m_equipOpenCheck->SetCheckQuiet(context->m_chatSwitches.m_isEquipOpen);
    AddChild(m_equipOpenCheck);
  }
  AddBaseButton();
  AddCloseButton("Alt+Q", 0);
  AddMinimizeButton("Ctrl+Q", 0);
  if (!m_secondSource) {
    const std::string off = EquipUiPath("basic_interface\\btn_off.bmp");
    m_releaseButton = wndparts::AddButton(this, new UIBitmapButton(), kCmdRelease, w / 2 - 18, 127, off, off, off);
    m_cartButton = wndparts::AddButton(
        this, new UIBitmapButton(), kCmdCartItems, w / 2 - 14, 107, EquipUiPath("basic_interface\\btn_items_off.bmp"),
        EquipUiPath("basic_interface\\btn_items_on.bmp"), EquipUiPath("basic_interface\\btn_items_on.bmp"));
    PlaceReleaseButtons();
  }
  m_restoreHeight = m_h;
  std::fill(std::begin(m_highlight), std::end(m_highlight), -1);

  m_tabs = new UITabControl();
  m_tabs->Create(1, 17, 20, 1, 0, 0, 0, 0, 0, 0, 0, 0);
  AddChild(m_tabs);
  m_tabs->Move(0, 17);
  m_tabs->AddTab(GetMsgString(kMsgRegularTab));
  m_tabs->AddTab(GetMsgString(kMsgSpecialTab));
  if (!m_secondSource) m_tabs->AddTab(GetMsgString(kMsgTitleTab));

  m_titleList = new UIListBoxTitle();
  m_titleList->Init(3, m_top + 39, w - 6, 105, 0);
  m_titleList->SetId(kCmdTitleList);
  m_titleList->SetShow(0);
  AddChild(m_titleList);

  if (!m_secondSource) {
    const char* caption = GetMsgString(kMsgEquipSetCaption);
    const int buttonWidth = GetTextWidth12(caption, static_cast<int>(std::char_traits<char>::length(caption))) + 6;
    m_equipSetButton = new UIBasicButton();
    m_equipSetButton->Create(buttonWidth, UIBasicButton::kHeight);
    m_equipSetButton->SetText(buttonWidth, caption);
    m_equipSetButton->SetId(kCmdEquipSet);
    m_equipSetButton->Move(w - buttonWidth - 15, h - 20);
    AddChild(m_equipSetButton);
    if (s_equipSetPanelFlag == 1) ToggleEquipSet(false);
  }
}

static_assert(UIEquipWnd::kSwapPanelHeight == UISwapEquipmentWnd::kHeight, "the window makes room for the whole panel");

// The swap panel is made on its first showing and kept; hiding moves it out of sight. A hiding
// asked by the panel's own close (not the button) leaves the process-wide flag as the panel set it.
void UIEquipWnd::ToggleEquipSet(bool fromButton) {
  if (!m_equipSetShown) {
    Resize(m_w, m_extraHeight + kEquipSetHeight);
    m_equipSetShown = true;
    if (fromButton) s_equipSetPanelFlag = 1;
    if (!m_swapWnd) {
      auto* swap = new UISwapEquipmentWnd();
      swap->Create(UISwapEquipmentWnd::kWidth, UISwapEquipmentWnd::kHeight);
      AddChild(swap);
      SetSwapWindow(swap);
    }
    if (auto* swap = dynamic_cast<UISwapEquipmentWnd*>(m_swapWnd)) {
      swap->SetPage(m_page == kSpecialPage ? UISwapEquipmentWnd::kSpecialPage : UISwapEquipmentWnd::kNormalPage);
      swap->Move(0, m_extraHeight + kRegularHeight);
      swap->SetShown(true);
    }
  } else {
    Resize(m_w, m_extraHeight + kRegularHeight);
    m_equipSetShown = false;
    if (fromButton) s_equipSetPanelFlag = 0;
    if (auto* swap = dynamic_cast<UISwapEquipmentWnd*>(m_swapWnd)) {
      swap->Move(kEquipOutOfSight, kEquipOutOfSight);
      swap->SetShown(false);
    }
  }
  if (m_equipSetButton && m_page != kTitlePage)
    m_equipSetButton->Move(m_w - m_equipSetButton->GetWidth() - 15, m_extraHeight + 147);
  Invalidate();
  // Whoever watches from outside finds the panel below the window's new height.
  plat::LogTrace("ui: equipment set panel %s", m_equipSetShown ? "shown" : "hidden");
  TraceWindowPlace(kWindowId, *this);
}

bool UIEquipWnd::HasNothingToRelease() {
  const PlayerState* player = ContextPlayer();
  const uint32_t word = player ? player->m_optionWord : 0;
  return !EquipHasCart() && !OptionBit(word, kBitFalcon) && !OptionBit(word, kBitMount) && !OptionBit(word, kBitMech) &&
         !AnyOtherMount(word);
}

int UIEquipWnd::ReleaseKind(int choice, bool hasCart, uint32_t word) {
  if (choice == 0 && hasCart) return 6;
  if (OptionBit(word, kBitFalcon)) return 5;
  if (OptionBit(word, kBitMount)) return 4;
  if (OptionBit(word, kBitMech)) return 3;
  if (AnyOtherMount(word)) return 1;
  return 0;
}

void UIEquipWnd::RequestRelease(int choice) {
  const PlayerState* player = ContextPlayer();
  wndparts::SendToMode(kReqByteRequestB35, ReleaseKind(choice, EquipHasCart(), player ? player->m_optionWord : 0));
}

const char* UIEquipWnd::MountText(uint32_t word, int32_t displayJob) {
  if (OptionBit(word, kBitMount)) {
    const bool dragon = std::find(std::begin(kDragonJobs), std::end(kDragonJobs), displayJob) != std::end(kDragonJobs);
    return GetMsgString(dragon ? kMsgMountTipDragon : kMsgMountTip);
  }
  if (OptionBit(word, kBitMech)) return GetMsgString(kMsgMechTip);
  if (AnyOtherMount(word)) return GetMsgString(kMsgOtherMountTip);
  return "";
}

void UIEquipWnd::PlaceReleaseButtons() {
  if (!m_releaseButton || !m_cartButton) return;
  const bool cart = EquipHasCart();
  m_releaseButton->Move(m_w / 2 - 18, HasNothingToRelease() ? 357 : 127);
  m_cartButton->Move(m_w / 2 - 14, cart ? 107 : 337);
  m_cartButton->SetToolTip(cart ? GetMsgString(kMsgCartItemsTip) : "");
  const PlayerState* player = ContextPlayer();
  const uint32_t word = player ? player->m_optionWord : 0;
  int tip = 0;
  if (OptionBit(word, kBitFalcon)) tip = kMsgFalconTip;
  else if (OptionBit(word, kBitMount))
    tip = player && MountText(word, player->GetPlayerDisplayJob()) == GetMsgString(kMsgMountTipDragon)
              ? kMsgMountTipDragon
              : kMsgMountTip;
  else if (OptionBit(word, kBitMech)) tip = kMsgMechTip;
  else if (AnyOtherMount(word)) tip = kMsgOtherMountTip;
  if (cart) tip = tip ? kMsgCartAndMoreTip : kMsgCartTip;
  m_releaseButton->SetToolTip(tip ? GetMsgString(tip) : "");
}

void UIEquipWnd::Release() {
  UIWindows* manager = InstanceUIWindows();
  if (manager && manager->FindWindowById(kWindowIdMerchantItemMyShop)) {
    wndparts::SendToMode(kEquipChatLinePrepare);
    wndparts::SendToMode(kEquipChatLine, wndparts::TextArg(GetMsgString(kMsgCloseShopFirst)), kChatRed);
    return;
  }
  const PlayerState* player = ContextPlayer();
  const std::string mount = player ? MountText(player->m_optionWord, player->GetPlayerDisplayJob()) : "";
  if (EquipHasCart() && !mount.empty() && manager) {
    if (manager->GetOpenWindow(kWindowIdMenu)) manager->CloseWindowById(kWindowIdMenu);
    if (auto* menu = dynamic_cast<UIMenuWnd*>(manager->CreateWindowById(kWindowIdMenu))) {
      menu->HandleMessage(this, kWndMsgRemoveAll, 0, 0, 0, 0);
      menu->HandleMessage(this, kWndMsgAddEntry, wndparts::TextArg("\xC4\xAB\xC6\xAE \xC7\xD8\xC1\xA6"), 0, 0,
                          0);  // "카트 해제"
      menu->HandleMessage(this, kWndMsgAddEntry, wndparts::TextArg(mount.c_str()), 0, 0, 0);
      menu->HandleMessage(this, kWndMsgSetOwner, kWindowIdEquip, 0, 0, 0);
      menu->HandleMessage(this, kWndMsgFitMenu, 0, 0, 0, 0);
      menu->KeepOpenOnce();
      const POINT cursor = plat::Window().GetCursorPos();
      const int mx = cursor.x;
      const int my = cursor.y;
      const int x = std::clamp(mx + 1, 1, std::max(1, manager->ScreenWidth() - menu->GetWidth()));
      const int y = std::clamp(my + 1, 1, std::max(1, manager->ScreenHeight() - menu->GetHeight()));
      menu->Move(x, y);
    }
  } else {
    RequestRelease(0);
  }
  PlaceReleaseButtons();
  Invalidate();
}

void UIEquipWnd::ToggleCartItems() {
  UIWindows* manager = InstanceUIWindows();
  if (!manager || manager->FindWindowById(kWindowIdMergeItem)) return;
  if (manager->FindWindowById(kWindowIdMerchantItem)) {
    manager->CloseWindowById(kWindowIdMerchantItem);
  } else if (EquipHasCart()) {
    manager->CreateWindowById(kWindowIdMerchantItem);
  }
}

void UIEquipWnd::ToggleMinimise() {
  if (m_h == kMinimisedHeight) {
    Resize(m_w, m_restoreHeight);
  } else {
    m_restoreHeight = m_h;
    Resize(m_w, kMinimisedHeight);
  }
  if (UIWindows* manager = InstanceUIWindows()) {
    manager->RememberWindowRect(this);
    manager->BringToFront(this);
  }
}

void UIEquipWnd::ChangePage(int32_t page) {
  m_page = page;
  if (auto* swap = dynamic_cast<UISwapEquipmentWnd*>(m_swapWnd); swap && page != kTitlePage) {
    swap->SetPage(page == kSpecialPage ? UISwapEquipmentWnd::kSpecialPage : UISwapEquipmentWnd::kNormalPage);
    swap->Invalidate();
  }
  if (m_titleList) m_titleList->SetShow(page == kTitlePage ? 1 : 0);
  if (page == kTitlePage) {
    FillTitleList();
    if (m_equipSetButton) {
      m_equipSetButton->SetState(0);
      m_equipSetButton->Move(kEquipOutOfSight, kEquipOutOfSight);
    }
  } else if (m_equipSetButton) {
    m_equipSetButton->Move(m_w - m_equipSetButton->GetWidth() - 15, m_extraHeight + 147);
  }
  Invalidate();
}

void UIEquipWnd::TakeSavedRect(UIRectInfo* record) {
  m_record = record;
  UIWindows* manager = InstanceUIWindows();
  if (!record || !manager) return;
  CheckRectRule("UIEquipWnd", *record, manager->ScreenWidth(), manager->ScreenHeight(), s_equipSetPanelFlag);
  if (record->height != record->orgHeight && s_equipSetPanelFlag == 0) {
    m_restoreHeight = m_h;
    HandleMessage(this, kWndMsgCommand, kMinimizeButtonId, 0, 0, 0);
  } else {
    record->height = record->orgHeight = m_h;
  }
  Move(record->x, record->y);
}

void UIEquipWnd::SaveLayout() { SaveWindowRect(m_record, *this, m_restoreHeight); }

void UIEquipWnd::Refresh() {
  if (m_page == kTitlePage) {
    FillTitleList();
  } else if (m_equipOpenCheck) {
    if (const ChatState* context = ContextChat())
      m_equipOpenCheck->SetCheckQuiet(context->m_chatSwitches.m_isEquipOpen);
    m_equipOpenCheck->Invalidate();
    PlaceReleaseButtons();
  }
  Invalidate();
}

void UIEquipWnd::FillTitleList() {
  if (!m_titleList) return;
  m_titleList->ResetContent();
  m_titleList->AddString(GetMsgString(kMsgNoTitle), 0);
  const AchievementProgress* context = ContextAchievements();
  if (!context) return;
  for (int32_t id : context->m_titleIds) m_titleList->AddString(ContextGetTitleString(id).c_str(), id);
}

int64_t UIEquipWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  switch (message) {
    case kWndMsgCommand:
      switch (a1) {
        case kCloseButtonId:
          if (UIWindows* manager = InstanceUIWindows())
            manager->CloseWindowById(m_secondSource ? kWindowIdViewedEquip : kWindowIdEquip);
          return 0;
        case kMinimizeButtonId: ToggleMinimise(); return 0;
        case kCmdEquipOpenCheck:
          if (!m_secondSource) wndparts::SendToMode(kReqShowEquipOption, a2);
          return 0;
        case kCmdRelease:
          if (!m_secondSource) Release();
          return 0;
        case kCmdCartItems:
          if (!m_secondSource) ToggleCartItems();
          return 0;
        case kCmdEquipSet:
          if (!m_secondSource) ToggleEquipSet(sender == m_equipSetButton || sender == nullptr);
          return 0;
        case kCmdTitleList: {
          std::vector<uint8_t> packet;
          LEWriter out(packet);
          out.U16(kPacketChangeTitle);
          out.I32(static_cast<int32_t>(a2));
          dialogparts::SendPacket(std::move(packet));
          return 0;
        }
        default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
      }
    case kWndMsgTabChosen: ChangePage(static_cast<int32_t>(a1)); return 0;
    case kWndMsgSetUp: TakeSavedRect(reinterpret_cast<UIRectInfo*>(a1)); return 0;
    case kWndMsgMenuChosen: RequestRelease(static_cast<int>(a1)); return 0;
    case kWndMsgRefresh: Refresh(); return 0;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

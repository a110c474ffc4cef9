// Opening windows by id: one protocol for every id, its placement, and the ids whose steps differ.
#include <algorithm>

#include "3dlib/renderer.h"
#include "context/clientcontext.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/shellstate.h"
#include "core/syslib/random.h"
#include "navigation/navigationv4wnd.h"
#include "network/replaymgr.h"
#include "resources/bitmapres.h"
#include "resources/resourcecache.h"
#include "ui/controls/uistatictext.h"
#include "ui/keypadwindow.h"
#include "ui/macrodetectorwindow.h"
#include "ui/msgstringtable.h"
#include "ui/uireplayrecords.h"
#include "ui/uistate.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowidtable.h"
#include "world/mappropertymgr.h"

namespace {

constexpr int kKeypadWidth = 540;
constexpr int kKeypadHeight = 365;
constexpr int kMerchantMapProperty = 40;
constexpr uint32_t kRefusalColor = 255;  // the chat colour of refusals
constexpr int kMessengerTabButton = 198;
// The replay option byte that allows the messenger window while a replay plays back.
constexpr int kReplayMessengerOption = 5;
constexpr int kReplayInterfaceOption = 0;
constexpr int32_t kTopLayer = 5;
constexpr int32_t kCameraInfoLayer = 1;
constexpr int kMsgMerchantRefused = 2380;
constexpr int kMsgBankRefused = 3014;
constexpr int kMsgRefiningClosesMail = 2991;
constexpr int kMsgRefiningClosesBank = 3013;
constexpr int kWindowIdCashCall = 190;
constexpr int kWindowIdMileage = 267;
constexpr int kWindowIdMailInbox = 263;
constexpr int kWindowIdMailRead = 264;
constexpr int kWindowIdMailWrite = 265;
constexpr int kWindowIdBank = 275;
constexpr int kWindowIdRefining = 295;
constexpr int kRefiningWidth = 264;
constexpr int kRefiningHeight = 346;
constexpr int kCloseButton = 184;
// The mileage icon's background, which gives its size; without it the icon is 150 x 70.
constexpr const char* kMileageBackground =
    "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\basic_interface\\mileage_bg1.bmp";
constexpr int kMileageWidth = 150;
constexpr int kMileageHeight = 70;
constexpr const char* kMakeCharBackdrop =
    "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\make_character_ver2\\bg_back2.tga";

// The character selection stands on a backdrop of this picture, laid five times over, and takes its
// size and place; without the picture both take the size of the selection screen's layout.
constexpr const char* kSelectCharBackdrop =
    "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\select_character_ver3\\bg_back1.tga";
constexpr int32_t kSelectCharBackdropCopies = 5;
constexpr int kSelectCharLayoutWidth = 1024;
constexpr int kSelectCharLayoutHeight = 768;

bool IsFramed(UIWindow* w) { return w && w->IsFrameWindow(); }

CBitmapRes* MileageBackground() {
  CResourceCache* cache = InstanceCResourceCache();
  const char* name = GetUIPath(kMileageBackground);
  if (!cache || !name || !cache->IsResExist(name)) return nullptr;
  return dynamic_cast<CBitmapRes*>(cache->GetRes(name));
}

void ChatLine(int msgId) {
  InstanceUIWindowMgr()->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(GetMsgString(msgId)),
                                          kRefusalColor, 0, 0);
}

}  // namespace

void UIWindowMgr::PlaceKeypad(int& x, int& y) const {
  const int spanX = m_screenWidth - kKeypadWidth;
  const int spanY = m_screenHeight - kKeypadHeight;
  // An admissible value needs span / 2 < v < span, which exists only for spans of 3 and more; a
  // smaller screen centres the keypad (at 0 when the screen is smaller still).
  if (spanX < 3 || spanY < 3) {
    x = std::max(0, spanX / 2);
    y = std::max(0, spanY / 2);
    return;
  }
  for (;;) {
    x = Rand() % spanX;
    y = Rand() % spanY;
    if (spanX / 2 < x && x < spanX && spanY / 2 < y && y < spanY) return;
    // A failed try draws two further numbers before the next pair.
    Rand();
    Rand();
  }
}

void UIWindowMgr::SortByLayer() {
  std::vector<UIWindow*> windows(m_windows.begin(), m_windows.end());
  std::stable_sort(windows.begin(), windows.end(), [](UIWindow* a, UIWindow* b) { return a->m_layer < b->m_layer; });
  m_windows.assign(windows.begin(), windows.end());
}

UIWindow* UIWindowMgr::OpenWindowOfId(int id) {
  const WindowIdRow* row = FindWindowIdRow(id);
  UIWindow* open = row && row->member ? GetMember(id) : FindWindowById(id);
  if (row && (row->flags & kWindowFrameOnly) && !IsFramed(open)) return nullptr;
  return open;
}

UIWindow* UIWindowMgr::RegisterWindowOfId(int id, UIWindow* window) {
  window->SetId(id);
  m_byId[id] = window;
  SetLastClickedRoot(window);
  return window;
}

UIWindow* UIWindowMgr::CreateGuildWindowOfSavedTab() {
  UIRectInfo& guild = m_rectInfo.Get("GUILD");
  CheckRectRule("UIGuildWnd", guild, m_screenWidth, m_screenHeight);
  if (guild.curTab < 0 || guild.curTab > 6) return nullptr;
  UIWindow* w = CreateWindowById(kWindowIdGuildFirst + guild.curTab);
  return w ? RegisterWindowOfId(59, w) : nullptr;
}

void UIWindowMgr::SetUpKeypad(UIWindow* window, int id) {
  auto* keypad = dynamic_cast<IKeypadWindow*>(window);
  if (!keypad) return;
  keypad->Setup(InstanceCClientContext()->m_keypadValue);
  keypad->SetMode(id == 199 ? IKeypadWindow::kModeInput : IKeypadWindow::kModeEdit);
}

void UIWindowMgr::OpenBasicInfoCompanions(UIWindow* basic) {
  if (UIWindow* icons = CreateWindowById(kWindowIdMenuIcon)) {
    int x = 0, y = 0;
    basic->GetGlobalPos(x, y);
    icons->Move(x, y + basic->GetHeight());
  }
  if (ShellState.ReplayPlaybackActive) {
    const int shown = InstanceCReplayMgr()->Header().options[kReplayInterfaceOption] ? 1 : 0;
    basic->SetShow(shown);
    if (UIWindow* buttons = FindWindowById(kWindowIdButtonsOfBasic)) buttons->SetShow(shown);
  } else {
    basic->SetShow(1);
  }
  auto reopen = [&](const char* record, int id) {
    if (m_rectInfo.Get(record).show) CreateWindowById(id);
  };
  reopen("ITEMWNDINFO", kWindowIdItem);
  reopen("EQUIPWNDINFO", kWindowIdEquip);
  reopen("STATUSWNDINFO", 11);
  reopen("OPTIONWNDINFO", 13);
  reopen("SKILLLISTWNDINFO", kWindowIdNewSkillList);
  reopen("QUESTWNDINFO", 321);
  // The map zoom comes back where the map allows the mini-map (window 0 opens only in the game).
  if (m_minimapAllowed) CreateWindowById(kWindowIdMinimapZoom);
  OpenAndRaise(kWindowIdNewChat, m_rectInfo.Get("M_CHATWNDSHOW").value);
  OpenAndRaise(kWindowIdShortCut, m_rectInfo.Get("SHORTCUTWNDINFO").show);
  OpenAndRaise(kWindowIdItemDropCount, 0);
  reopen("MESSENGERGROUPWNDINFO", kWindowIdMessengerGroup);
  if (!InstanceCClientContext()->m_trackedAchievements.empty()) CreateWindowById(271);
  if (m_macroReporterReopen == 1) CreateWindowById(286);
  RebuildMiniPartyWindows();
}

UIWindow* UIWindowMgr::CreateWindowById(int id) {
  TouchWindowId(id);
  const WindowIdRow* row = FindWindowIdRow(id);
  if (!row) return nullptr;
  CClientContext* context = InstanceCClientContext();
  const int W = m_screenWidth;
  const int H = m_screenHeight;

  // Refusals and the ids that open other windows instead.
  switch (id) {
    case 34:
      if (ShellState.ReplayPlaybackActive && !InstanceCReplayMgr()->Header().options[kReplayMessengerOption])
        return nullptr;
      CloseWindowById(69);
      break;
    case 40: {
      // Without the map properties (before the managers are made) no map allows a shop.
      const CMapPropertyMgr* properties = InstanceCMapPropertyMgr();
      if (!properties || !properties->GetProperty(context->m_curMapType, kMerchantMapProperty)) {
        OnManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0, 0);
        ChatLine(kMsgMerchantRefused);
        return nullptr;
      }
      break;
    }
    case 59: return CreateGuildWindowOfSavedTab();
    case 69: {
      if (UIWindow* messenger = CreateWindowById(34)) {
        const int tab = m_rectInfo.Get("MESSENGERGROUPWNDINFO").radio == 0 ? 1 : 2;
        messenger->HandleMessage(nullptr, kWndMsgCommand, kMessengerTabButton, tab, 0, 0);
      }
      return nullptr;
    }
    case 88:
      if (context->m_petId == -1) return nullptr;
      break;
    case 113:
      if (context->m_homunId == -1) return nullptr;
      break;
    case 125:
      if (context->m_mercId == -1) return nullptr;
      break;
    case 137:
      if (context->m_memorialDunName.empty()) return nullptr;
      break;
    case 155:
      if (FindWindowById(kWindowIdMacroDetector)) return nullptr;
      break;
    case 168:
      if (GetMember(168)) {
        if (!GetMember(164)) CloseWindowById(168);
        return nullptr;
      }
      if (GetMember(164)) return nullptr;
      break;
    case 169:
      if (GetMember(169)) {
        CloseWindowById(169);
        return nullptr;
      }
      break;
    case 170:
      if (GetMember(168) || GetMember(169)) return nullptr;
      break;
    case 203: UIState.NavigationSearchPending = 0; break;
    case 275:
      if (FindWindowById(295)) {
        ChatLine(kMsgBankRefused);
        return nullptr;
      }
      break;
    case kWindowIdRefining: {
      // The refining window stands in the middle with the inventory beside it; the mail and the
      // bank close for it.
      const int x = static_cast<int>((W - kRefiningWidth) * 0.5);
      const int y = static_cast<int>((H - kRefiningHeight) * 0.5);
      if (UIWindow* inventory = CreateWindowById(kWindowIdItem)) {
        inventory->Move(x + kRefiningWidth, y + kRefiningHeight - inventory->GetHeight());
      }
      if (UIWindow* inbox = FindWindowById(kWindowIdMailInbox)) {
        CloseWindowById(kWindowIdMailRead);
        CloseWindowById(kWindowIdMailWrite);
        inbox->HandleMessage(nullptr, kWndMsgCommand, kCloseButton, 0, 0, 0);
        ChatLine(kMsgRefiningClosesMail);
      }
      if (FindWindowById(kWindowIdBank)) {
        CloseWindowById(kWindowIdBank);
        ChatLine(kMsgRefiningClosesBank);
      }
      // The window itself is made at (x, y) by the common steps (its row centres it so).
      break;
    }
    default: break;
  }
  if (row->flags & kWindowLuaDescribed) {
    UIWindow* w = MakeLuaWindow(id);
    if (!w) return nullptr;
    w->SetShow(1);
    return RegisterWindowOfId(id, w);
  }

  // The window-open record goes out on every call for 321 and 322, for 8 and 203 only when new.
  UIWindow* open = row->whenOpen == WindowWhenOpen::kAgain ? nullptr : OpenWindowOfId(id);
  if ((id == 321 || id == 322) || ((row->flags & kWindowRecordsOpen) && !open)) RecordWindowOpen(id);

  UIRectInfo* record = row->setUp == WindowSetUp::kRecord && row->record ? &m_rectInfo.Get(row->record) : nullptr;
  if (id >= 146 && id <= 152) record = &m_rectInfo.Get(ItemStoreSubRecordName(id - 146));
  auto sendSetUp = [&](UIWindow* w) {
    if (row->setUp == WindowSetUp::kNone) return;
    const intptr_t value = record ? reinterpret_cast<intptr_t>(record) : row->setUpValue;
    // The chat room takes its record with another message.
    w->HandleMessage(nullptr, id == 28 ? kWndMsgChatRoomRecord : kWndMsgSetUp, value, 0, 0, 0);
  };
  auto afterShown = [&](UIWindow* w) {
    if (row->flags & kWindowSetsShow) {
      if (record) record->show = 1;
    }
    switch (id) {
      case 11: CloseWindowById(21); break;
      case 37: CloseWindowById(49); break;
      case 321: CloseWindowById(143); break;
      case 23: CreateWindowById(50); break;
      case 41: CreateWindowById(42); break;
      case 174: CreateWindowById(175); break;
      case 137: context->m_memorialWndFlag = 1; break;
      case 164: context->m_party.m_partyBookingFlag = 1; break;
      case 140:
        BringToFront(w);
        BringToFront(GetMember(kWindowIdNavigationV4));
        break;
      case 286:
        sendSetUp(w);
        m_macroReporterReopen = 1;
        break;
      case kWindowIdMacroDetector:
        if (auto* detector = dynamic_cast<IMacroDetectorWindow*>(w))
          m_macroDetectorControl = detector->GetAnswerControl();
        break;
      default: break;
    }
  };
  auto showPerFlag = [&](UIWindow* w) {
    int shown = 1;
    if (id == 190) shown = context->m_cashCallIconShown;
    if (id == 267) shown = context->m_mileageIconShown;
    if (id == 268) shown = context->m_rouletteIconShown;
    if (id == 289) shown = context->m_cameraInfoShown;
    w->SetShow(shown);
  };

  if (open) {
    switch (row->whenOpen) {
      case WindowWhenOpen::kNull: return nullptr;
      case WindowWhenOpen::kToggle: CloseWindowById(id); return nullptr;
      case WindowWhenOpen::kRegister: break;
      case WindowWhenOpen::kNewOne:
        if (id == 99) {
          PostDeleteWindow(open);
          SetMember(id, nullptr);
          open = nullptr;
        }
        break;
      case WindowWhenOpen::kSpecial:
        if (id == 1 || id == 234) sendSetUp(open);
        if (id == 78) open->HandleMessage(nullptr, kWndMsgSetUp, -1, 0, 0, 0);
        if (id == 78 || id == 234) open->SetShow(1);
        if (id == 291) {
          open->SetShow(1);
          BringToFront(open);
        }
        break;
      default:
        if (row->flags & kWindowHidden) open->SetShow(0);
        else if (row->flags & kWindowShowPerFlag) showPerFlag(open);
        else {
          open->SetShow(1);
          afterShown(open);
        }
        break;
    }
    if (open) {
      if (id == 0) OpenBasicInfoCompanions(open);
      if (id == 199 || id == 200) {
        open->SetShow(1);
        SetUpKeypad(open, id);
      }
      return id == 204 ? nullptr : RegisterWindowOfId(id, open);
    }
  }

  // A new window.
  UIWindow* w = MakeWindowOfId(id);
  if (!w) return nullptr;
  if (id == kWindowIdNewMakeChar) {
    // The character creation stands on a backdrop of its own, listed first.
    auto* backdrop = new UIRPImageWnd(kMakeCharBackdrop, 1);
    backdrop->Create(1028, 768);
    backdrop->Move((W - 1028) / 2 - 2, (H - 768) / 2);
    AddWindow(backdrop);
  }
  int selectWidth = kSelectCharLayoutWidth;
  int selectHeight = kSelectCharLayoutHeight;
  if (id == kWindowIdNewSelectChar) {
    CResourceCache* cache = InstanceCResourceCache();
    if (auto* picture = cache ? dynamic_cast<CBitmapRes*>(cache->GetRes(kSelectCharBackdrop)) : nullptr) {
      selectWidth = picture->GetWidth();
      selectHeight = picture->GetHeight();
    }
    auto* backdrop = new UIRPImageWnd(kSelectCharBackdrop, kSelectCharBackdropCopies);
    backdrop->Create(selectWidth, selectHeight);
    backdrop->Move((W - selectWidth) / 2, (H - selectHeight) / 2);
    AddWindow(backdrop);
  }
  SetMember(id, w);
  int width = row->width;
  int height = row->height;
  if (width == kWindowSizeScreen) width = W;
  if (height == kWindowSizeScreen) height = H;
  switch (id) {
    case 1: height = m_chatHeight; break;
    case 53: height = context->m_party.m_partyList.empty() ? 180 : 245; break;
    case 127: width = context->m_characterListCount > 12 ? 783 : 540; break;
    case 209: width = 280, height = 120; break;
    case kWindowIdMileage: {
      const CBitmapRes* background = MileageBackground();
      width = background ? background->GetWidth() : kMileageWidth;
      height = background ? background->GetHeight() : kMileageHeight;
      break;
    }
    case kWindowIdNewSelectChar:
      width = selectWidth;
      height = selectHeight;
      break;
    case 273: {
      const UIRectInfo& minimap = m_rectInfo.Get("MINIMAPWNDINFO");
      width = minimap.width;
      height = minimap.height;
      break;
    }
    case 293: {
      // A quarter of the frame renderer's screen, which the manager's size follows in the client.
      const CFrameRenderer* renderer = InstanceCFrameRenderer();
      width = static_cast<int>((renderer ? renderer->GetWidth() : W) * 0.25);
      height = static_cast<int>((renderer ? renderer->GetHeight() : H) * 0.25);
      break;
    }
    default: break;
  }
  if (width < 0) width = 0;
  if (height < 0) height = 0;
  w->Create(width, height);

  // The place.
  int x = row->x.Resolve(W, H);
  int y = row->y.Resolve(W, H);
  bool move = row->x.kind != WindowCoordKind::kNone;
  switch (id) {
    case 127: x = (W - width) / 2; break;
    case 137: {
      const UIRectInfo& memorial = m_rectInfo.Get("MEMORIALDUNWND");
      x = memorial.x >= 0 && memorial.y >= 0 ? memorial.x : 0;
      y = memorial.x >= 0 && memorial.y >= 0 ? memorial.y : 310;
      break;
    }
    case 199:
    case 200: PlaceKeypad(x, y); break;
    case kWindowIdMileage:
      if (!MileageBackground()) x = W - 480, y = 12;
      else if (FindWindowById(kWindowIdCashCall)) x = W - 292, y = 11;
      else x = W - width - 340, y = 12;
      break;
    case 204: x = m_screenWidth - 320; break;
    case kWindowIdNewSelectChar:
      x = (W - width) / 2;
      y = (H - height) / 2;
      move = true;
      break;
    case 209:
      x = CenterX(185);
      y = CenterY(180);
      break;
    case 210: move = false; break;
    case 274:
      x = m_lastMouseX;
      y = m_lastMouseY;
      break;
    case 289: {
      y = 200;
      if (UIWindow* minimap = FindWindowById(273)) y = minimap->GetY() + minimap->GetHeight() + 20;
      break;
    }
    case 306:
    case 314: {
      int bx = 200, by = 200;
      if (UIWindow* nav = FindWindowById(kWindowIdNavigationV4)) bx = nav->GetX(), by = nav->GetY();
      x = id == 306 ? bx + 113 : bx + 272;
      y = id == 306 ? by + 211 : by;
      break;
    }
    case 322:
      if (UIWindow* quest = FindWindowById(321)) x = quest->GetX() + quest->GetWidth(), y = quest->GetY();
      else x = (W - 342) / 2, y = (H - 412) / 2;
      break;
    case 333:
      if (UIWindow* shop = FindWindowById(41)) x = shop->GetX() + shop->GetWidth() + 5, y = shop->GetY();
      else x = (W - 358) / 2, y = (H - 275) / 2;
      break;
    default: break;
  }
  if (id == 227) w->SetShow(1);
  if (move) w->Move(x, y);

  // Listed, handed its record, shown.
  if (id == 130 || id == 131) w->SetId(id);
  const bool setUpFirst = (row->flags & kWindowSetUpBeforeAdd) != 0;
  if (setUpFirst && id != 286) sendSetUp(w);
  if (id == 270 || id == 271) w->SetShow(1);
  if (id == 204 || id == 271) w->m_layer = kTopLayer;
  if (id == 289) w->m_layer = kCameraInfoLayer;
  if (id == 78) {
    AddTopLevelWindow(w);
    SortByLayer();
  } else {
    AddWindow(w);
  }
  if (id == 204 || id == 271 || id == 289) SortByLayer();
  if (!setUpFirst && id != 286) sendSetUp(w);

  if (row->flags & kWindowHidden) {
    w->SetShow(0);
  } else if (row->flags & kWindowShowPerFlag) {
    showPerFlag(w);
  } else if (id == 257 || id == 258) {
    w->SetShow(0);
  } else if (!(row->flags & kWindowNoShowCall) && id != 227 && id != 270 && id != 271) {
    w->SetShow(1);
    afterShown(w);
  }
  if (id == 0) OpenBasicInfoCompanions(w);
  if (id == 199 || id == 200) SetUpKeypad(w, id);
  m_snapMgr.OnWindowCreated(w, id);
  // The quest display is reached through its member alone.
  if (id == 204) return nullptr;
  return RegisterWindowOfId(id, w);
}

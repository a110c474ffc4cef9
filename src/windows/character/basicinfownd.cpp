#include "windows/character/basicinfownd.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "context/achievementprogress.h"
#include "context/appearancequeries.h"
#include "context/itemliststate.h"
#include "context/loginvalues.h"
#include "context/playerstate.h"
#include "context/skilloperations.h"
#include "context/snapshotstate.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "core/shell/shellstate.h"
#include "core/text/textutil.h"
#include "data/msgstringtable.h"
#include "network/replaymgr.h"
#include "ui/controls/bargraph.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/uibutton.h"
#include "ui/controls/uistatictext.h"
#include "ui/shownvaluewindows.h"
#include "ui/skinmgr.h"
#include "ui/snapmgr.h"
#include "ui/uihooks.h"
#include "ui/uipath.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowparts.h"
#include "ui/windowrectrecord.h"
#include "windows/character/companionwndparts.h"
#include "windows/content/menuiconwnd.h"

namespace {

constexpr int kMsgBasicCaption = 238;
constexpr int kMsgNoChatRoomWhileVending = 587;
constexpr int kBasicTitleBarHeight = 16;
constexpr int kBasicHiddenAt = -100;
constexpr int kBarHiddenX = -200;
constexpr int kSnapBelow = 3;
// The service whose job names are drawn in the small font.
constexpr int32_t kServiceSmallJobFont = kServiceRussia;
constexpr uint32_t kBasicRed = 255;
constexpr uint32_t kBasicBlack = 0;
constexpr uint32_t kBasicWhite = 0xFFFFFF;
constexpr uint32_t kBalloonColour = 0xFFFFFFFF;
constexpr int kHoverWidth = 100;
constexpr int kHoverBand = 20;
constexpr int kBalloonRise = 39;
// The slots of the context's experience values.
constexpr int kExpBaseSlot = 0;
constexpr int kExpBaseNextSlot = 2;
constexpr int kExpJobSlot = 1;
constexpr int kExpJobNextSlot = 3;
// The replay option byte that says whether the interface shows while a replay plays back.
constexpr int kBasicReplayInterfaceOption = 0;

constexpr int kCloseAllOrder[] = {kWindowIdStatus,       kWindowIdOption,         kWindowIdItem,
                                  kWindowIdRenewQuest,   kWindowIdEquip,          kWindowIdMessengerGroup,
                                  kWindowIdChatRoomMake, kWindowIdChatRoomChange, kWindowIdNewSkillList,
                                  kWindowIdTipOfTheDay,  kWindowIdPetInfo,        kWindowIdEmotion,
                                  kWindowIdEmotionList,  kWindowIdMerchantItem,   kWindowIdGuildOfTab};

// Displayed jobs whose compact line uses the small font in the Korean service.
bool SmallFontJob(int32_t job) { return (job >= 4046 && job <= 4049) || (job >= 4239 && job <= 4244); }

UIWindowMgr& BasicWindows() { return *InstanceUIWindowMgr(); }

void PlaceBelowBasic(UIWindow& window, int id, int show = -1) {
  UIWindow* below = BasicWindows().FindWindowById(id);
  if (!below) return;
  int x = 0, y = 0;
  window.GetGlobalPos(x, y);
  below->Move(x, y + window.GetHeight());
  if (show >= 0) below->SetShow(show);
}

// The launcher stands below the basic window, over whose lower edge it reaches a little; while the
// button bar shows there, it stands wholly below the bar, so that the bar never covers the
// launcher's first row of icons.
void PlaceMenuIconsBelow(const UIWindow& basic) {
  UIWindow* icons = BasicWindows().FindWindowById(kWindowIdMenuIcon);
  if (!icons) return;
  int x = 0, y = 0;
  basic.GetGlobalPos(x, y);
  y += basic.GetHeight();
  const UIWindow* bar = BasicWindows().FindWindowById(kWindowIdButtonsOfBasic);
  if (bar && bar->GetShow()) y += bar->GetHeight() + UIMenuIconWnd::kAnchorOverlap;
  icons->Move(x, y);
}

std::string BasicFormatted(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string BasicFormatted(const char* format, ...) {
  char line[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof(line), format, args);
  va_end(args);
  return line;
}

// The basic window, new or open: the menu icons below it, its visibility (a replay's interface
// byte during playback), then the windows that were open when it last closed, in this order.
void OpenBasicInfoCompanions(UIWindows& mgr, int, UIWindow& basic) {
  mgr.CreateWindowById(kWindowIdMenuIcon);
  // The button bar comes with it where the window script describes the bar: below it, shown in
  // the full layout and by the side-window flag in the compact one.
  if (mgr.CreateWindowById(kWindowIdButtonsOfBasic)) {
    const auto* info = dynamic_cast<const UIBasicInfoWnd*>(&basic);
    PlaceBelowBasic(basic, kWindowIdButtonsOfBasic, !info || !info->IsCompact() || info->m_sideWindowFlag ? 1 : 0);
  }
  PlaceMenuIconsBelow(basic);
  if (ShellState.ReplayPlaybackActive) {
    const int shown = InstanceCReplayMgr()->Header().options[kBasicReplayInterfaceOption] ? 1 : 0;
    basic.SetShow(shown);
    if (UIWindow* buttons = mgr.FindWindowById(kWindowIdButtonsOfBasic)) buttons->SetShow(shown);
    PlaceMenuIconsBelow(basic);
  } else {
    basic.SetShow(1);
  }
  auto reopen = [&](const char* record, int id) {
    if (mgr.GetRectInfo(record).show) mgr.CreateWindowById(id);
  };
  reopen("ITEMWNDINFO", kWindowIdItem);
  reopen("EQUIPWNDINFO", kWindowIdEquip);
  reopen("STATUSWNDINFO", kWindowIdStatus);
  reopen("OPTIONWNDINFO", kWindowIdOption);
  reopen("SKILLLISTWNDINFO", kWindowIdNewSkillList);
  reopen("QUESTWNDINFO", kWindowIdRenewQuest);
  // The map zoom comes back where the map allows the mini-map (window 0 opens only in the game).
  if (mgr.m_minimapAllowed) mgr.CreateWindowById(kWindowIdMinimapZoom);
  mgr.OpenAndRaise(kWindowIdNewChat, mgr.GetRectInfo("M_CHATWNDSHOW").value);
  mgr.OpenAndRaise(kWindowIdShortCut, mgr.GetRectInfo("SHORTCUTWNDINFO").show);
  mgr.OpenAndRaise(kWindowIdItemDropCount, 0);
  reopen("MESSENGERGROUPWNDINFO", kWindowIdMessengerGroup);
  if (!ContextAchievements()->m_trackedAchievements.empty()) mgr.CreateWindowById(kWindowIdAchTracing);
  if (mgr.m_macroReporterReopen == 1) mgr.CreateWindowById(kWindowIdMacroReporter);
  static_cast<UIWindowMgr&>(mgr).RebuildMiniPartyWindows();
}

}  // namespace

REGISTER_WINDOW(UIBasicInfoWnd::kWindowId, UIBasicInfoWnd);
WINDOW_SHOWS_VALUES(UIBasicInfoWnd::kWindowId, BasicInfo,
                    ShownValueBit(ShownValue::kMoney) | ShownValueBit(ShownValue::kWeight) |
                        ShownValueBit(ShownValue::kVitals) | ShownValueBit(ShownValue::kLevels) |
                        ShownValueBit(ShownValue::kExperience));
WINDOW_SHOW_STEP(UIBasicInfoWnd::kWindowId, OpenBasicInfoCompanions);

double UIBasicInfoWnd::ExperiencePercent(int64_t exp, int64_t next, bool atMaxLevel) {
  if (atMaxLevel) return 100.0;
  if (exp < 0) exp = 0;
  if (next <= 0) next = exp + 1;
  const auto permille = static_cast<int64_t>(static_cast<double>(exp) / static_cast<double>(next) * 1000.0);
  return static_cast<double>(permille) * 0.1;
}

bool UIBasicInfoWnd::IsLow(int32_t current, int32_t maximum) { return int64_t{current} * 100 < int64_t{maximum} * 25; }

int64_t UIBasicInfoWnd::Percent(int32_t current, int32_t maximum) {
  return maximum == 0 ? 0 : int64_t{current} * 100 / maximum;
}

bool UIBasicInfoWnd::IsOverweight(int32_t weight, int32_t maximum, int32_t thresholdPercent) {
  // Until the server names a threshold every load would reach it.
  if (thresholdPercent <= 0) return false;
  return int64_t{weight} * 100 / (maximum < 1 ? 1 : maximum) >= thresholdPercent;
}

std::string UIBasicInfoWnd::CompactFirstLine(const BasicInfoValues& v, int serviceType, bool shortForm) {
  const double percent = ExperiencePercent(v.baseExp, v.baseExpNext, v.atMaxBaseLevel);
  const char* job = v.jobName.c_str();
  if (serviceType == kServiceBrazil) {
    return BasicFormatted("Nv. %2d / %s / Nv. %2d / Exp. %lld %%", v.baseLevel, job, v.jobLevel,
                          static_cast<long long>(percent));
  }
  if (shortForm) return BasicFormatted("Lv%2d / %s / Lv%2d / Exp%.1lf%%", v.baseLevel, job, v.jobLevel, percent);
  return BasicFormatted("Lv.%2d / %s / Lv.%2d / Exp. %.1lf %%", v.baseLevel, job, v.jobLevel, percent);
}

std::string UIBasicInfoWnd::VitalText(const char* label, int32_t current, int32_t maximum, bool shortForm) {
  return BasicFormatted(shortForm ? "%s %d / %d" : "%s. %d / %d", label, current, maximum);
}

std::string UIBasicInfoWnd::WeightBalloon(int32_t weight, int32_t maximum) {
  return BasicFormatted("Weight %lld%%", static_cast<long long>(Percent(weight, maximum)));
}

std::string UIBasicInfoWnd::RaruText(int32_t money) {
  char digits[16];
  return BasicFormatted("Raru : %s", FormatNumberWithCommas(money, digits));
}

BasicInfoValues UIBasicInfoWnd::CurrentValues() {
  BasicInfoValues v;
  PlayerState* context = ContextPlayer();
  SnapshotValues* snapshot = ContextSnapshot();
  if (!context) return v;
  v.name = context->GetCharacterName();
  v.displayJob = context->GetPlayerDisplayJob();
  const char* jobName = ContextGetJobName(v.displayJob, -1);
  v.jobName = jobName ? jobName : "";
  v.baseLevel = context->m_baseLevel;
  v.jobLevel = context->m_statusVar55;
  v.baseExp = context->m_expValues[kExpBaseSlot];
  v.baseExpNext = context->m_expValues[kExpBaseNextSlot];
  v.atMaxBaseLevel = v.baseLevel == ContextGetMaxBaseLevelForJob(v.displayJob);
  v.hp = context->m_hp;
  v.maxHp = context->m_maxHp;
  v.sp = snapshot->m_sp;
  v.maxSp = snapshot->m_maxSp;
  v.money = context->m_money;
  const UIPlayerWeight weight = GetUIHooks().playerWeight();
  v.weight = weight.weight;
  v.maxWeight = weight.maxWeight;
  v.overweightPercent = ContextLogin() ? ContextLogin()->overweightPercent : 0;
  return v;
}

void UIBasicInfoWnd::OnCreate(int width, int height) {
  AddBaseButton();
  if (UIBitmapButton* minimise = AddMinimizeButton("Alt+V, Ctrl+V", 0)) minimise->Move(width - kSystemButtonStep, 3);
  PlayerState* context = ContextPlayer();
  SnapshotValues* snapshot = ContextSnapshot();
  m_nameText = new UIStaticText();
  m_nameText->Create(width - 20, 15);
  m_nameText->Move(9, 23);
  m_nameText->SetFont(0, 12, 0);
  AddChild(m_nameText);
  m_nameText->SetTextEllipsis(context ? context->GetCharacterName().c_str() : "");
  auto gauge = [&](int32_t* current, int32_t* maximum) {
    auto* bar = new UIBarGraphPlayer();
    bar->Create(135, 9);
    bar->Move(kBasicHiddenAt, kBasicHiddenAt);
    bar->BindValues(current, maximum);
    AddChild(bar);
    return bar;
  };
  m_hpGauge = gauge(context ? &context->m_hp : nullptr, context ? &context->m_maxHp : nullptr);
  m_spGauge = gauge(context ? &snapshot->m_sp : nullptr, context ? &snapshot->m_maxSp : nullptr);
  auto expBar = [&](int y, int currentSlot, int nextSlot) {
    auto* bar = new UIINT64BarGraph();
    bar->m_keepColor = 1;
    bar->Create(112, 6);
    bar->Move(84, y);
    if (context) {
      const auto current = static_cast<uint64_t>(context->m_expValues[currentSlot]);
      const auto next = static_cast<uint64_t>(context->m_expValues[nextSlot]);
      bar->SetValues(static_cast<uint32_t>(current), static_cast<uint32_t>(current >> 32), static_cast<uint32_t>(next),
                     static_cast<uint32_t>(next >> 32));
    }
    AddChild(bar);
    return bar;
  };
  m_baseBar = expBar(89, kExpBaseSlot, kExpBaseNextSlot);
  m_jobBar = expBar(99, kExpJobSlot, kExpJobNextSlot);
  SetMode(height);
}

void UIBasicInfoWnd::SetMode(int height) {
  if (height == kCompactHeight) {
    Resize(m_w, kCompactHeight);
    PlaceBelowBasic(*this, kWindowIdButtonsOfBasic, 0);
    m_nameText->Resize(m_w - 30, 15);
    m_nameText->Move(17, 3);
    m_nameText->SetTextEllipsis(m_nameText->m_fullText.c_str());
    for (UIWindow* child : {static_cast<UIWindow*>(m_hpGauge), static_cast<UIWindow*>(m_spGauge),
                            static_cast<UIWindow*>(m_baseBar), static_cast<UIWindow*>(m_jobBar)}) {
      child->Move(kBasicHiddenAt, kBasicHiddenAt);
    }
  } else if (height == kFullHeight) {
    Resize(m_w, kFullHeight);
    PlaceBelowBasic(*this, kWindowIdButtonsOfBasic, 1);
    m_hpGauge->Move(35, 53);
    m_spGauge->Move(35, 68);
    m_nameText->Resize(m_w - 20, 15);
    m_nameText->Move(9, 22);
    m_nameText->SetTextEllipsis(m_nameText->m_fullText.c_str());
    PlayerState* context = ContextPlayer();
    const int32_t job = context ? context->GetPlayerDisplayJob() : 0;
    const bool baseAtMax = context && context->m_baseLevel == ContextGetMaxBaseLevelForJob(job);
    const bool jobBelowMax = !context || context->m_statusVar55 < ContextGetMaxJobLevelForJob(job);
    if (baseAtMax) m_baseBar->Move(kBarHiddenX, 78);
    else m_baseBar->Move(85, 89);
    if (jobBelowMax) m_jobBar->Move(85, 101);
    else m_jobBar->Move(kBarHiddenX, 88);
  }
  PlaceMenuIconsBelow(*this);
}

void UIBasicInfoWnd::TakeRecord(UIRectInfo* record) {
  m_record = record;
  if (!record) return;
  UIWindowMgr& windows = BasicWindows();
  CheckRectRule("UIBasicInfoWnd", *record, windows.ScreenWidth(), windows.ScreenHeight());
  m_sideWindowFlag = (record->isShow & 0xFF) != 0 ? 1 : 0;
  SetMode(record->height);
  Move(record->x, record->y);
  if (UIWindow* buttons = windows.FindWindowById(kWindowIdButtonsOfBasic)) {
    buttons->Move(record->x, record->y + record->height);
    buttons->SetShow(m_sideWindowFlag);
  }
  PlaceMenuIconsBelow(*this);
}

void UIBasicInfoWnd::SaveLayout() {
  if (!m_record) return;
  SaveWindowRect(m_record, *this);
  m_record->isShow = m_sideWindowFlag;
}

void UIBasicInfoWnd::ToggleLayout() {
  const int before = m_h;
  SetMode(IsCompact() ? kFullHeight : kCompactHeight);
  UIWindowMgr& windows = BasicWindows();
  windows.RememberWindowRect(this);
  windows.BringToFront(this);
  if (m_h != before) windows.GetSnapMgr().OnWindowResized(this, 0, m_h - before, kSnapBelow);
}

void UIBasicInfoWnd::CloseAll() {
  UIWindowMgr& windows = BasicWindows();
  for (int id : kCloseAllOrder) windows.CloseWindowById(id);
  windows.OpenAndRaise(kWindowIdShortCut, 1);
  SetMode(kCompactHeight);
  windows.RememberWindowRect(this);
}

void UIBasicInfoWnd::ToggleChatRoom() {
  UIWindowMgr& windows = BasicWindows();
  if (windows.CloseWindowById(kWindowIdChatRoomMake)) return;
  if (windows.FindWindowById(kWindowIdChatRoom)) return;
  if (windows.FindWindowById(kWindowIdMerchantShopMake) || windows.FindWindowById(kWindowIdMerchantItemMyShop)) {
    wndparts::ShowOkBox(GetMsgString(kMsgNoChatRoomWhileVending));
    return;
  }
  windows.CreateWindowById(kWindowIdChatRoomMake);
}

void UIBasicInfoWnd::ToggleCart() {
  UIWindowMgr& windows = BasicWindows();
  if (windows.FindWindowById(kWindowIdMergeItem)) return;
  if (windows.CloseWindowById(kWindowIdMerchantItem)) return;
  const ItemListState* items = ContextItemLists();
  if (items && items->m_cartItemCount > 0) windows.CreateWindowById(kWindowIdMerchantItem);
}

int64_t UIBasicInfoWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                      intptr_t a4) {
  UIWindowMgr& windows = BasicWindows();
  if (message == kWndMsgSetUp) {
    TakeRecord(reinterpret_cast<UIRectInfo*>(a1));
    return 0;
  }
  if (message == kWndMsgRefresh) {
    if (IsCompact()) {
      if (UIWindow* buttons = windows.FindWindowById(kWindowIdButtonsOfBasic)) buttons->SetShow(m_sideWindowFlag);
      PlaceMenuIconsBelow(*this);
      Invalidate();
    }
    return 0;
  }
  if (message != kWndMsgCommand) return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  switch (a1) {
    case kCmdStatus: companion::ToggleWindow(windows, kWindowIdStatus); break;
    case kCmdOptions: companion::ToggleWindow(windows, kWindowIdEscOption); break;
    case kCmdInventory: companion::ToggleWindow(windows, kWindowIdItem); break;
    case kCmdEquipment: companion::ToggleWindow(windows, kWindowIdEquip); break;
    case kCmdSkills: companion::ToggleWindow(windows, kWindowIdNewSkillList); break;
    case kCmdMessenger: companion::ToggleWindow(windows, kWindowIdMessengerGroup); break;
    case kCmdLayout: ToggleLayout(); break;
    case kCmdChatRoom: ToggleChatRoom(); break;
    case kCmdWorldMap: companion::ToggleWindow(windows, kWindowIdKsMap); break;
    case kCmdCloseAll: CloseAll(); break;
    case kCmdCart: ToggleCart(); break;
    case kCmdQuests: companion::ToggleWindow(windows, kWindowIdRenewQuest); break;
    case kCmdGuild: companion::ToggleWindow(windows, kWindowIdGuildOfTab); break;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
  return 0;
}

void UIBasicInfoWnd::OnLButtonDown(int x, int y) {
  if (y <= kBasicTitleBarHeight) UIFrameWnd::OnLButtonDown(x, y);
}

void UIBasicInfoWnd::OnLButtonDblClk(int, int y) {
  if (y <= kBasicTitleBarHeight) ToggleLayout();
}

void UIBasicInfoWnd::OnMouseMove(int x, int y) {
  UIFrameWnd::OnMouseMove(x, y);
  PlaceCompanionsBelow();
}

void UIBasicInfoWnd::PlaceCompanionsBelow() {
  PlaceBelowBasic(*this, kWindowIdButtonsOfBasic);
  PlaceMenuIconsBelow(*this);
}

void UIBasicInfoWnd::OnMouseHover(int x, int y) {
  if (IsCompact() || m_h != kFullHeight) return;
  if (x < 0 || x >= kHoverWidth || y < m_h - kHoverBand || y >= m_h) return;
  CMode* mode = CModeRunner::CurrentMode();
  if (!mode) return;
  const BasicInfoValues v = CurrentValues();
  int sx = 0, sy = 0;
  GetGlobalPos(sx, sy);
  mode->ShowBalloonNotice(WeightBalloon(v.weight, v.maxWeight).c_str(), sx, sy + m_h - kBalloonRise, kBalloonColour, 0);
}

void UIBasicInfoWnd::OnDraw() {
  const BasicInfoValues v = CurrentValues();
  if (IsCompact()) DrawCompact(v);
  else DrawFull(v);
}

void UIBasicInfoWnd::DrawCompact(const BasicInfoValues& v) {
  const uint32_t edge = ColorChipRef(14, 6);
  const uint32_t body = ColorChipRef(2, 2);
  DrawRoundedFrame(0, 17, m_w, m_h - 17, edge);
  FillRect(0, 17, m_w, 5, edge);
  FillRect(1, 17, m_w - 2, m_h - 19, body);
  FillRect(2, m_h - 2, m_w - 4, 1, body);
  DrawTitleBar(false, "", 0);
  const int service = ClientInfo.ServiceType;
  const bool smallFont = service == kServiceKorea && SmallFontJob(v.displayJob);
  const int fontKind = smallFont ? 0 : 1;
  const int fontHeight = smallFont ? 11 : 14;
  std::string first = CompactFirstLine(v, service, false);
  int x = 9;
  bool shortForm = false;
  if (service != kServiceBrazil && GetTextWidth(first.c_str(), 0, fontKind, fontHeight, 0) > m_w - 9) {
    first = CompactFirstLine(v, service, true);
    shortForm = true;
    x = (m_w - GetTextWidth(first.c_str(), 0, fontKind, fontHeight, 0)) / 2;
    if (x < 0) x = 3;
  }
  TextOut(x, 20, first.c_str(), 0, fontKind, fontHeight, kBasicBlack, 0);
  int lineX = x;
  if (v.maxHp != 0) {
    const std::string hp = VitalText("HP", v.hp, v.maxHp, shortForm) + " | ";
    TextOut(lineX, 36, hp.c_str(), 0, 1, 14, IsLow(v.hp, v.maxHp) ? kBasicRed : kBasicBlack, 0);
    lineX += GetTextWidth(hp.c_str(), 0, 1, 14, 0);
  }
  if (v.maxSp >= 0) {
    const std::string sp = VitalText("SP", v.sp, v.maxSp, shortForm);
    TextOut(lineX, 36, sp.c_str(), 0, 1, 14, IsLow(v.sp, v.maxSp) ? kBasicRed : kBasicBlack, 0);
  }
}

void UIBasicInfoWnd::DrawFull(const BasicInfoValues& v) {
  DrawBitmap(0, 0, LoadUIBitmap(std::string(kUIFolder) + "basic_interface\\basewin_bg2.bmp"), false);
  DrawTitleBar(false, "", 0);
  const int service = ClientInfo.ServiceType;
  const bool smallJob = service == kServiceKorea || service == kServiceSmallJobFont;
  TextOut(9, 36, v.jobName.c_str(), 0, smallJob ? 0 : 1, smallJob ? 12 : 14, kBasicBlack, 0);
  const char* caption = service == kServiceAmerica ? "Basic Info" : GetMsgString(kMsgBasicCaption);
  TextOut(18, 3, caption, 0, 0, 12, kBasicWhite, 0);
  TextOut(17, 2, caption, 0, 0, 12, kBasicBlack, 0);
  TextOut(17, 51, "HP", 0, 1, 14, kBasicBlack, 0);
  TextOut(17, 65, "SP", 0, 1, 14, kBasicBlack, 0);
  if (v.maxHp != 0) {
    TextOut(173, 51, BasicFormatted("%lld%%", static_cast<long long>(Percent(v.hp, v.maxHp))).c_str(), 0, 1, 14,
            kBasicBlack, 0);
  }
  if (v.maxSp != 0) {
    TextOut(173, 65, BasicFormatted("%lld%%", static_cast<long long>(Percent(v.sp, v.maxSp))).c_str(), 0, 1, 14,
            kBasicBlack, 0);
  }
  const bool portuguese = service == kServiceBrazil;
  TextOut(17, 84, BasicFormatted(portuguese ? "Base. %d" : "Base Lv. %d", v.baseLevel).c_str(), 0, 1, 14, kBasicBlack,
          0);
  TextOut(17, 96, BasicFormatted(portuguese ? "Classe. %d" : "Job Lv. %d", v.jobLevel).c_str(), 0, 1, 14, kBasicBlack,
          0);
  const std::string raru = RaruText(v.money);
  TextOutRight(m_w - 5, 116, raru.c_str(), 0, 1, 14, kBasicBlack, 0);
  const int raruWidth = GetTextWidth(raru.c_str(), 0, 1, 14, 0);
  const std::string weight =
      BasicFormatted(portuguese ? "Peso : %3d / %3d" : "Weight : %3d / %3d", v.weight, v.maxWeight);
  const bool heavy = IsOverweight(v.weight, v.maxWeight, v.overweightPercent);
  TextOutRight(m_w - raruWidth - 10, 116, weight.c_str(), 0, 1, 14, heavy ? kBasicRed : kBasicBlack, 0);
}

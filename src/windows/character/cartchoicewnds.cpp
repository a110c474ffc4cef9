#include "windows/character/cartchoicewnds.h"

#include <string>

#include "context/contextlua.h"
#include "context/playerstate.h"
#include "core/lua/luabridge.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/shellstate.h"
#include "data/msgstringtable.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "resources/actres.h"
#include "resources/bitmapres.h"
#include "resources/resourcecache.h"
#include "resources/sprres.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/textviewer.h"
#include "ui/controls/uibutton.h"
#include "ui/controls/uispritebutton.h"
#include "ui/language.h"
#include "ui/skinmgr.h"
#include "ui/spriteblit.h"
#include "ui/uipath.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"

namespace {

constexpr int kMsgCartCaption = 659;
constexpr int kCartTitleHeight = 16;
constexpr int kCartColumns = 5;
constexpr int kCartColumnWidth = 70;
constexpr int kCartRowStep = 82;
constexpr int kCartButtonSize = 100;
// "이팩트\": the folder of the cart sprites.
constexpr const char* kEffectFolder = "\xC0\xCC\xC6\xD1\xC6\xAE\\";

struct CartKind {
  const char* sprite;
  int xOffset, yInRow;
};
// "손수레", "손수레1" ... "손수레8", "선물상자카트", "쿠밀싣은카트", "쿠밀카트".
#define KES_CART "\xBC\xD5\xBC\xF6\xB7\xB9"
constexpr CartKind kCartKindRows[UISelectCartWnd::kCartKinds] = {
    {KES_CART, 0, 15},
    {KES_CART "1", 0, 15},
    {KES_CART "2", 0, 28},
    {KES_CART "3", 18, 18},
    {KES_CART "4", 15, 23},
    {KES_CART "5", 13, 28},
    {KES_CART "6", 13, 28},
    {KES_CART "7", 13, 28},
    {KES_CART "8", 13, 28},
    {"\xBC\xB1\xB9\xB0\xBB\xF3\xC0\xDA\xC4\xAB\xC6\xAE", 0, 15},
    {"\xC4\xED\xB9\xD0\xBD\xC6\xC0\xBA\xC4\xAB\xC6\xAE", 16, 15},
    {"\xC4\xED\xB9\xD0\xC4\xAB\xC6\xAE", 0, 5},
};
#undef KES_CART
constexpr int32_t kCartLevelSteps[] = {0, 40, 65, 80, 90, 100, 110, 120, 130};

// The slot machine's pictures.
constexpr const char* kSlotMachineAct = "SlotMachine.act";
constexpr const char* kSlotMachineSpr = "SlotMachine.spr";

constexpr uint32_t kDescribeKey = 0xFFFF00FF;
constexpr uint32_t kDescribeOuter = 0xC3C3C3;
constexpr uint32_t kDescribeInner = 0xFFFFFF;
constexpr int kDescribeRowHeight = 18;
constexpr int kUnknownSkillLimit = 33;

}  // namespace

REGISTER_WINDOW(UISelectCartWnd::kWindowId, UISelectCartWnd);
REGISTER_WINDOW(UIPetTamingDeceiveWnd::kWindowId, UIPetTamingDeceiveWnd);
REGISTER_WINDOW(UISkillDescribeWnd::kWindowId, UISkillDescribeWnd);

// ---- The cart choice ----

int32_t UISelectCartWnd::LevelCartCount(int32_t baseLevel) {
  int32_t count = 0;
  for (int32_t step : kCartLevelSteps) {
    if (baseLevel > step) ++count;
  }
  return count;
}

const char* UISelectCartWnd::GetCartSpriteName(int32_t kind) {
  return kind >= 0 && kind < kCartKinds ? kCartKindRows[kind].sprite : nullptr;
}

void UISelectCartWnd::OnCreate(int, int) {
  AddCloseButton("", 0);
  const PlayerState* player = ContextPlayer();
  m_levelCartCount = LevelCartCount(player ? player->m_baseLevel : 0);
  BuildLevelCartList();
}

void UISelectCartWnd::BuildLevelCartList() {
  for (int i = 0; i < m_levelCartCount; ++i) AddCartButton(i, i);
  ResizeForCount(m_levelCartCount);
}

void UISelectCartWnd::ResizeForCount(int count) {
  if (count > 0) UIFrameWnd::Resize(m_w, HeightFor(count));
}

void UISelectCartWnd::AddCartButton(int index, int32_t kind) {
  const char* sprite = GetCartSpriteName(kind);
  if (!sprite) {
    plat::LogWarning("cart choice: cart number %d names no cart; no button", kind + 1);
    return;
  }
  const CartKind& cart = kCartKindRows[kind];
  const int row = index / kCartColumns;
  const int x = index % kCartColumns * kCartColumnWidth + cart.xOffset;
  const int y = row * kCartRowStep + cart.yInRow;
  auto* button = new UISpriteButton();
  button->SetSpriteName((std::string(kEffectFolder) + sprite + ".spr").c_str());
  button->SetActName((std::string(kEffectFolder) + sprite + ".act").c_str());
  button->Create(kCartButtonSize, kCartButtonSize);
  button->Move(x, y);
  button->SetId(kFirstCartButtonId + kind);
  AddChild(button);
}

void UISelectCartWnd::SetCartList(std::span<const uint8_t> cartNumbers, int32_t packetValue) {
  DeleteChildren();
  AddCloseButton("", 0);
  m_packetValue = packetValue;
  int index = 0;
  for (uint8_t number : cartNumbers) AddCartButton(index++, static_cast<int8_t>(number) - 1);
  ResizeForCount(static_cast<int>(cartNumbers.size()));
}

void UISelectCartWnd::Pick(int32_t id) {
  const bool byLevel = id >= kFirstCartButtonId && id < kFirstCartButtonId + m_levelCartCount;
  if (!byLevel && m_packetValue == 0) return;
  wndparts::SendToMode(kReqChangeCart, id - (kFirstCartButtonId - 1), m_packetValue);
  InstanceUIWindows()->CloseWindowById(kWindowId);
}

int64_t UISelectCartWnd::HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t) {
  if (message == kWndMsgSetUp) {
    const auto* numbers = reinterpret_cast<const uint8_t*>(a1);
    const size_t count = numbers && a2 > 0 ? static_cast<size_t>(a2) : 0;
    SetCartList({numbers, count}, static_cast<int32_t>(a3));
    return 0;
  }
  if (message != kWndMsgCommand) return 0;
  if (a1 == kCloseButtonId) InstanceUIWindows()->CloseWindowById(kWindowId);
  else Pick(static_cast<int32_t>(a1));
  return 0;
}

void UISelectCartWnd::OnLButtonDown(int x, int y) {
  if (y <= kCartTitleHeight) UIFrameWnd::OnLButtonDown(x, y);
}

void UISelectCartWnd::OnDraw() {
  const int title = DrawTitleBar(true, GetMsgString(kMsgCartCaption), 0);
  DrawBackground(title, 0, nullptr);
  DrawBoxBottomCorners();
}

// ---- The taming slot machine ----

void UIPetTamingDeceiveWnd::Step(int32_t motionCount) {
  if (motionCount < 1) return;
  m_lastMotion = motionCount - 1;
  // A stop picture past the action's motions would never show: the machine stops on the last one.
  if (m_stopPicture > m_lastMotion) m_stopPicture = m_lastMotion;
  const int32_t picture = Picture();
  if (picture != m_stopPicture || m_framesPerPicture > m_speedLimit) ++m_counter;
  if (picture >= motionCount) {
    m_counter = 0;
    if (m_stopPicture != -1) ++m_framesPerPicture;
  }
}

void UIPetTamingDeceiveWnd::Process(uint32_t now) {
  if (m_clicked && !m_answered && now - m_clickTime >= kAnswerTimeoutMs) {
    Close("no answer to the taming came in 30 s");
    return;
  }
  if (Picture() != m_stopPicture) return;
  if (m_stopTime == -1) {
    if (m_framesPerPicture <= m_speedLimit) m_stopTime = now;
    return;
  }
  if (m_framesPerPicture <= m_speedLimit && now - static_cast<uint32_t>(m_stopTime) >= kCloseAfterStopMs) {
    Close(nullptr);
  }
}

void UIPetTamingDeceiveWnd::Close(const char* why) {
  if (why) plat::LogInfo("taming window: %s; closed", why);
  InstanceUIWindows()->CloseWindowById(kWindowId);
}

void UIPetTamingDeceiveWnd::OnProcess() {
  Invalidate();
  Process(timeGetTime());
}

void UIPetTamingDeceiveWnd::OnDraw() {
  CResourceCache* cache = InstanceCResourceCache();
  const auto* act = cache ? dynamic_cast<const CActRes*>(cache->GetRes(kSlotMachineAct)) : nullptr;
  const auto* sprite = cache ? dynamic_cast<const CSprRes*>(cache->GetRes(kSlotMachineSpr)) : nullptr;
  if (!act || !sprite) return;
  // The clips of the picture shown, each at its own size around the window's middle.
  BlitMotionClips(m_dc, m_w / 2, m_h / 2, act->GetMotion(m_action, Picture()), *sprite);
  Step(act->GetMotionCount(m_action));
}

void UIPetTamingDeceiveWnd::OnLButtonDown(int, int) {
  if (ShellState.ReplayPlaybackActive || m_clicked) return;
  m_action = 1;
  m_stopPicture = kWinPicture;
  m_clicked = 1;
  m_clickTime = timeGetTime();
  wndparts::SendToMode(kReqCatchPet, m_targetId);
}

int64_t UIPetTamingDeceiveWnd::HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t a2, intptr_t, intptr_t) {
  if (message != kWndMsgTakeTargetId) return 0;
  if (a1 == 0) {
    m_targetId = static_cast<int32_t>(a2);
    return 0;
  }
  m_answered = true;
  m_stopPicture = static_cast<int32_t>(a2);
  if (m_lastMotion >= 0 && m_stopPicture > m_lastMotion) m_stopPicture = m_lastMotion;
  m_framesPerPicture = kAnsweredSpeed;
  m_speedLimit = kAnsweredSpeed;
  return 0;
}

// ---- The skill description ----

void UISkillDescribeWnd::OnCreate(int width, int height) {
  m_skillId = -1;
  m_viewer = new UITextViewer();
  m_viewer->Init(3, 3, width - 6, height - 6, 0);
  m_viewer->m_textColor = ColorChipRef(2, 2) | 0xFF000000;
  AddChild(m_viewer);
  m_closeButton = AddCloseButton("ESC", 0);
}

void UISkillDescribeWnd::OnDraw() {
  ClearDC(kDescribeKey);
  DrawRoundedFrame(0, 0, m_w, m_h, kDescribeOuter);
  DrawRoundedFrame(2, 2, m_w - 4, m_h - 4, kDescribeInner);
}

int64_t UISkillDescribeWnd::ShowSkill(int32_t skillId, intptr_t a2, intptr_t a3, intptr_t hideClose) {
  if (m_closeButton) {
    if (hideClose != 0) m_closeButton->Move(-100, -100);
    else m_closeButton->Move(m_w - kSystemButtonStep, kSystemButtonTop);
  }
  if (skillId == m_skillId) return -1;
  m_skillId = skillId;
  m_viewer->ResetContent();
  const PlayerState* player = ContextPlayer();
  const int32_t job = player ? player->m_job : 0;
  const int32_t brief = a2 == 0 && a3 == 0 && hideClose == 1 ? 1 : 0;
  const char* text = nullptr;
  if (CallLuaFunction(ContextLuaBridge(), "GetSkillDescript", "ddd>s", job, skillId, brief, &text)) {
    if (text && *text) {
      CLanguage* language = CurrentLanguage();
      const std::string shown = std::string(language ? language->GetFontPrefix(true) : "") + text;
      m_viewer->HandleMessage(nullptr, kWndMsgSetText, reinterpret_cast<intptr_t>(shown.c_str()), 0, 0, 1);
    }
  } else {
    m_viewer->HandleMessage(nullptr, kWndMsgSetText, reinterpret_cast<intptr_t>(kUnknownSkill), kUnknownSkillLimit, 0,
                            0);
  }
  const int lines = m_viewer->GetRowCount();
  m_viewer->Resize(m_viewer->GetWidth(), kDescribeRowHeight * lines + 4);
  UIFrameWnd::Resize(m_w, HeightFor(lines));
  Invalidate();
  InstanceUIWindows()->BringToFront(this);
  return 0;
}

int64_t UISkillDescribeWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                          intptr_t a4) {
  if (message == kMsgShowSkill) return ShowSkill(static_cast<int32_t>(a1), a2, a3, a4);
  if (message == kWndMsgCommand && a1 == kCloseButtonId) {
    InstanceUIWindows()->CloseWindowById(kWindowId);
    return 0;
  }
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}

namespace {

bool CloseSkillDescription(UIWindows& mgr, int id) {
  const bool result = mgr.RunUsualCloseStep(id);
  mgr.m_shownFlag46 = 0;
  return result;
}

}  // namespace

WINDOW_CLOSE_STEP(UISkillDescribeWnd::kWindowId, CloseSkillDescription);

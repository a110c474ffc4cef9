// The race choice of the character-creation screen: its picture follows the chosen flag, a press
// goes to the creation window, and the chosen race's preview figure walks through its frames.
#include <string>
#include <vector>

#include "context/appearancequeries.h"
#include "context/contextaccess.h"
#include "context/interfacestate.h"
#include "context/itempaths.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "platform/clock.h"
#include "ui/controls/uislotbuttons.h"
#include "ui/itemnumberlinks.h"
#include "ui/twolayerpreview.h"
#include "ui/uicolors.h"
#include "ui/uipath.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"

namespace {

constexpr int kMsgHumanName = 3016;
constexpr int kMsgDoramName = 3018;
constexpr int kMsgHumanText = 3020;
constexpr int kMsgDoramText = 3021;
constexpr int kTextColumns = 40;
constexpr uint32_t kNameShadow = 0x99634C;  // RGB 76, 99, 153
using uicolor::kWhite;
constexpr int32_t kHumanJob = 0;
constexpr int32_t kDoramJob = 4218;
constexpr int32_t kActionChosen = 9;
constexpr int32_t kActionIdle = 1;
constexpr int32_t kPreviewHead = 1;
constexpr int kPreviewX = 60;
constexpr int kPreviewY = 140;
constexpr const char* kPictureFolder = "make_character_ver2\\";

std::string Picture(const char* name) { return std::string(kUIFolder) + kPictureFolder + name; }

}  // namespace

bool UIDescriptRace::IsInert() const {
  const InterfaceState* context = ContextInterface();
  return m_race == kDoram && (!context || context->m_makeableDoram == 0);
}

void UIDescriptRace::OnCreate(int width, int height) {
  UIBitmapButton::OnCreate(width, height);
  HandleMessage(this, kWndMsgStateChanged, m_isFirstRace, 0, 0, 0);
}

int64_t UIDescriptRace::HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t, intptr_t, intptr_t) {
  if (message != kWndMsgStateChanged || IsInert()) return 0;
  const bool human = m_race == kHuman;
  m_isFirstRace = a1 != 0 ? 1 : 0;
  const char* name =
      a1 != 0 ? (human ? "img_human_on.bmp" : "img_doram_on.bmp") : (human ? "img_human_off.bmp" : "img_doram_off.bmp");
  SetBitmapName(Picture(name).c_str(), kStateNormal);
  Invalidate();
  return 0;
}

void UIDescriptRace::OnLButtonDown(int x, int y) {
  UIBitmapButton::OnLButtonDown(x, y);
  UIWindows* manager = InstanceUIWindows();
  if (UIWindow* creation = manager ? manager->FindWindowById(kWindowIdNewMakeChar) : nullptr) {
    creation->HandleMessage(this, kWndMsgCommand, kPressCommand, 0, 0, 0);
  }
}

int32_t UIDescriptRace::StepPreview(uint32_t nowMs, int32_t motionCount) {
  if (!IsChosen() || nowMs - m_createdMs < kFrameStepMs) return m_counter;
  m_createdMs = nowMs;
  ++m_counter;
  if (motionCount <= 0 || m_counter >= motionCount) m_counter = 0;
  return m_counter;
}

void UIDescriptRace::OnDraw() {
  UIBitmapButton::OnDraw();
  if (IsInert()) return;
  const bool human = m_race == kHuman;
  const char* name = GetMsgString(human ? kMsgHumanName : kMsgDoramName);
  TextOut(kNameX + 1, kNameY + 1, name, 0, 0, 12, kNameShadow, 1);
  TextOut(kNameX, kNameY, name, 0, 0, 12, kWhite, 1);
  std::vector<std::string> lines;
  SplitTextLines(GetMsgString(human ? kMsgHumanText : kMsgDoramText), lines, kTextColumns);
  int y = 22;
  for (const std::string& line : lines) {
    TextOut(112, y, line.c_str(), 0, 0, 12, 0, 0);
    y += 20;
  }

  if (HasClientContext()) {
    const int32_t job = human ? kHumanJob : kDoramJob;
    const int32_t action = IsChosen() ? kActionChosen : kActionIdle;
    TwoLayerPreviewPaths paths;
    int32_t head = kPreviewHead;
    ItemPaths::GetBodySprPath(paths.bodySpr, job, m_previewSex, 0, 0);
    ItemPaths::GetBodyActPath(paths.bodyAct, job, m_previewSex, 0, 0);
    ItemPaths::GetHeadSprPath(paths.headSpr, job, m_previewSex, &head);
    head = kPreviewHead;
    ItemPaths::GetHeadActPath(paths.headAct, job, m_previewSex, &head);
    ItemPaths::GetImfPath(paths.imf, job, m_previewSex, kPreviewHead);
    const int32_t motions = DrawTwoLayerPreview(*this, paths, action, m_counter, kPreviewX, kPreviewY);
    StepPreview(timeGetTime(), motions);
  }

  if (m_race == kDoram && !m_badge) {
    m_badge = new UIBitmapButton();
    const std::string badge = std::string(kUIFolder) + "make_character\\badge_new.bmp";
    m_badge->SetBitmapName(badge.c_str(), kStateNormal);
    m_badge->Create(m_badge->m_bitmapWidth, m_badge->m_bitmapHeight);
    m_badge->Move(kBadgeX, kBadgeY);
    m_badge->m_disabled = 1;
    AddChild(m_badge);
  }
}

#include "windows/shop/macroreporterwnd.h"

#include <algorithm>
#include <string>

#include "actors/actorhooks.h"
#include "actors/gameactor.h"
#include "context/clientcontext.h"
#include "core/lebytes.h"
#include "core/shell/messagenumbers.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "network/packetids.h"
#include "platform/log.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/editctrl.h"
#include "ui/controls/radiobtn.h"
#include "ui/controls/scrollbar.h"
#include "ui/controls/uibutton.h"
#include "ui/controls/uitextbutton.h"
#include "ui/snapmgr.h"
#include "ui/uihooks.h"
#include "ui/uipath.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "ui/windowrectrecord.h"
#include "windows/character/dialogparts.h"
#include "world/world.h"

REGISTER_WINDOW(UIMacroReporterWnd::kWindowId, UIMacroReporterWnd);

namespace {

// The reporter opens again with the basic window while it was open.
void MarkReporterOpen(UIWindows& mgr, int, UIWindow&) { mgr.m_macroReporterReopen = 1; }

bool CloseReporter(UIWindows& mgr, int id) {
  const bool result = mgr.RunUsualCloseStep(id);
  mgr.m_macroReporterReopen = 0;
  return result;
}

}  // namespace

WINDOW_SHOW_STEP(UIMacroReporterWnd::kWindowId, MarkReporterOpen);
WINDOW_CLOSE_STEP(UIMacroReporterWnd::kWindowId, CloseReporter);

namespace {

constexpr int kReporterMsgCharacters = 2887;
constexpr int kReporterMsgRange = 2888;
constexpr int kReporterMsgCharactersTip = 2889;
constexpr int kReporterMsgRangeTip = 2890;
constexpr int kReporterMsgRangeEditTip = 2891;

constexpr int kReporterRowLeft = 14;
constexpr int kReporterRowTop = 56;
constexpr int kReporterRowStep = 22;
constexpr int kReporterRowWidth = 169;
constexpr int kReporterRowHeight = 18;
constexpr uint32_t kReporterRowColour = 0xE6E6E6;
constexpr int kReporterRemoveX = 15;
constexpr int kReporterRemoveY = 59;
constexpr int kReporterNameX = 36;
constexpr int kReporterNameY = 57;
constexpr int kReporterNameWidth = 142;
constexpr int kReporterNameFont = 13;
constexpr uint32_t kReporterNameColour = 0x2D2D2D;
constexpr int kReporterScrollX = 186;
constexpr int kReporterScrollLength = 216;
constexpr int kReporterBoxX = 157;
constexpr int kReporterBoxY = 27;
constexpr int kReporterBoxWidth = 42;
constexpr int kReporterBoxHeight = 20;
constexpr int kReporterRadioY = 31;
constexpr int kReporterRadioX[2] = {14, 69};
constexpr int kReporterRadioWidth = 50;
constexpr int kReporterRadioHeight = 12;
constexpr int kReporterEditGap = 83;
constexpr int kReporterEditY = 30;
constexpr int kReporterEditWidth = 15;
constexpr int kReporterEditHeight = 14;
constexpr int kReporterEditBorder = 125;
constexpr int kReporterOkX = 157;
constexpr int kReporterOkY = 285;
// Where window 287 shows beside the name clicked.
constexpr int kReporterInfoX = 15;
constexpr int kReporterInfoY = 78;

std::string ReporterText(int id) {
  const char* text = GetMsgString(id);
  return text ? text : "";
}

// A record that does not fit the screen takes the window's default size and place.
void ReporterCheckRecord(UIRectInfo& record) { CheckRectRuleOnScreen("UIMacroReporterWnd", record); }

}  // namespace

UIMacroReporterWnd::UIMacroReporterWnd() = default;

void UIMacroReporterWnd::OnCreate(int width, int height) {
  UIFrameWnd::OnCreate(width, height);
  AddBaseButton();
  AddCloseButton("", 0);

  m_scroll = wndparts::AddVerticalBar(this, kReporterScrollX, kReporterRowTop, kReporterScrollLength);

  m_selectionBox = new UICheckBox();
  m_selectionBox->SetBitmaps(UIFolderPath("btn_q_active_a.bmp"), UIFolderPath("btn_q_active.bmp"));
  m_selectionBox->Resize(kReporterBoxWidth, kReporterBoxHeight);
  m_selectionBox->Move(kReporterBoxX, kReporterBoxY);
  m_selectionBox->SetCheckQuiet(0);
  AddChild(m_selectionBox);

  const int captions[2] = {kReporterMsgCharacters, kReporterMsgRange};
  const int tips[2] = {kReporterMsgCharactersTip, kReporterMsgRangeTip};
  for (int i = 0; i < 2; ++i) {
    auto* radio = new UIRadioBtn();
    radio->Create(kReporterRadioWidth, kReporterRadioHeight);
    radio->Move(kReporterRadioX[i], kReporterRadioY);
    radio->m_caption = ReporterText(captions[i]);
    radio->m_toolTip = ReporterText(tips[i]);
    radio->m_value = i;
    AddChild(radio);
    m_modeButtons[i] = radio;
    radio->HandleMessage(this, kWndMsgStateChanged, i == m_mode ? 1 : 0, 0, 0, 0);
  }

  m_rangeEdit = new UIEditCtrl();
  m_rangeEdit->Create(kReporterEditWidth, kReporterEditHeight);
  const std::string rangeCaption = ReporterText(kReporterMsgRange);
  m_rangeEdit->Move(GetTextWidth(rangeCaption.c_str(), 0, 0, 12, 0) + kReporterEditGap, kReporterEditY);
  m_rangeEdit->m_maxLength = 1;
  m_rangeEdit->m_frameless = 0;
  m_rangeEdit->SetBorderColor(kReporterEditBorder, kReporterEditBorder, kReporterEditBorder);
  m_rangeEdit->m_keepTextOnEnter = 1;
  m_rangeEdit->m_tooltip = ReporterText(kReporterMsgRangeEditTip);
  m_rangeEdit->m_disabled = m_mode == kModeRange ? 0 : 1;
  AddChild(m_rangeEdit);
  m_rangeEdit->SetText(std::to_string(m_range).c_str());

  const std::string okLooks[] = {UIFolderPath("btn_ok.bmp"), UIFolderPath("btn_ok_a.bmp"), UIFolderPath("btn_ok_b.bmp"),
                                 UIFolderPath("btn_ok_c.bmp")};
  m_report = wndparts::AddLookButton(this, new UIBitmapButton(), kReportButtonId, kReporterOkX, kReporterOkY, okLooks);
}

void UIMacroReporterWnd::AddSuspect(uint32_t actorId) {
  CWorld* world = ActorHooks.world();
  CGameActor* actor = world ? world->FindActor(static_cast<int32_t>(actorId)) : nullptr;
  if (!actor || !CGameActor::IsPlayerJob(actor->GetSpriteJob())) return;
  AddSuspect(actorId, GetUIHooks().actorName(static_cast<int32_t>(actorId)),
             static_cast<uint16_t>(actor->GetSpriteJob()));
}

void UIMacroReporterWnd::AddSuspect(uint32_t actorId, const std::string& name, uint16_t job) {
  const bool listed = std::any_of(m_suspects.begin(), m_suspects.end(),
                                  [actorId](const MacroSuspectRecord& s) { return s.actorId == actorId; });
  if (!listed) m_suspects.push_back({name, actorId, job});
  AddRow(actorId, name);
  UpdateScroll();
}

void UIMacroReporterWnd::AddRow(uint32_t actorId, const std::string& name) {
  const bool shown = std::any_of(m_rows.begin(), m_rows.end(), [actorId](const Row& row) {
    return static_cast<uint32_t>(row.name->GetId()) == actorId;
  });
  if (shown) return;
  Row row;
  row.remove = new UIBitmapButton();
  const std::string closeOn = UIFolderPath("basic_interface\\que_close_on.bmp");
  const std::string closeOff = UIFolderPath("basic_interface\\que_close_off.bmp");
  row.remove->SetBitmapName(closeOn.c_str(), UIButton::kStateNormal);
  row.remove->SetBitmapName(closeOff.c_str(), UIButton::kStateHover);
  row.remove->SetBitmapName(closeOff.c_str(), UIButton::kStatePressed);
  row.remove->Create(row.remove->m_bitmapWidth, row.remove->m_bitmapHeight);
  row.remove->SetId(kRemoveButtonId);
  row.remove->m_userValue = static_cast<int32_t>(actorId);
  row.remove->SetActive(false);

  row.name = new UITextButton();
  const std::string caption = FitTextToWidth(name, kReporterNameWidth, 0, kReporterNameFont, 0);
  row.name->SetText(caption.c_str(), kReporterNameColour, 0, kReporterNameFont, 0, 0);
  row.name->FitToTextInPlace();
  row.name->SetToolTip(name.c_str());
  row.name->SetId(static_cast<int32_t>(actorId));
  row.name->SetActive(false);

  AddChild(row.remove);
  AddChild(row.name);
  m_rows.push_back(row);
  plat::LogTrace("game: macro suspect %u listed as %s", actorId, name.c_str());
}

void UIMacroReporterWnd::UpdateScroll() {
  if (m_rows.empty()) return;
  const int32_t n = static_cast<int32_t>(m_rows.size());
  const int32_t hidden = n - kVisibleRows;
  m_scrolling = hidden > 0;
  m_firstRow = m_scroll->FitToContent(m_firstRow, kVisibleRows, n);
  PlaceRows();
  m_scroll->Invalidate();
  Invalidate();
}

int64_t UIMacroReporterWnd::Scroll(int32_t first) {
  const int32_t before = m_firstRow;
  if (first == before) return 0;
  m_firstRow = first;
  UpdateScroll();
  return m_firstRow - before;
}

void UIMacroReporterWnd::DropRowControls(const Row& row) {
  for (UIButton* control : {static_cast<UIButton*>(row.remove), static_cast<UIButton*>(row.name)}) {
    control->m_disabled = 1;
    control->SetActive(false);
    control->SetShow(0);
    m_deferred.push_back(control);
  }
}

void UIMacroReporterWnd::RemoveSuspect(UIWindow* sender, uint32_t actorId) {
  m_suspects.erase(std::remove_if(m_suspects.begin(), m_suspects.end(),
                                  [actorId](const MacroSuspectRecord& s) { return s.actorId == actorId; }),
                   m_suspects.end());
  const auto row = std::find_if(m_rows.begin(), m_rows.end(), [sender](const Row& r) { return r.remove == sender; });
  if (row != m_rows.end()) {
    DropRowControls(*row);
    m_rows.erase(row);
  }
  UpdateScroll();
  Invalidate();
}

void UIMacroReporterWnd::SendAreaReport(int32_t x, int32_t y, int32_t range) {
  std::vector<uint8_t> packet;
  LEWriter out(packet);
  out.U16(kPacketMacroReporterAreaRequest);
  out.U16(static_cast<uint16_t>(x));
  out.U16(static_cast<uint16_t>(y));
  out.U8(static_cast<uint8_t>(range));
  dialogparts::SendPacket(std::move(packet));
  plat::LogTrace("game: macro area %d %d range %d", x, y, range);
}

void UIMacroReporterWnd::Report() {
  std::vector<uint32_t> ids;
  for (const MacroSuspectRecord& suspect : m_suspects) {
    if (std::find(ids.begin(), ids.end(), suspect.actorId) == ids.end()) ids.push_back(suspect.actorId);
  }
  if (ids.empty()) return;
  const std::string question =
      FormatMessageText(ReporterText(kMsgConfirmReport).c_str(), {static_cast<int32_t>(ids.size())});
  if (dialogparts::Box(question, dialogparts::kBoxYesNo) == kBtnNo) return;
  for (uint32_t id : ids) {
    std::vector<uint8_t> packet;
    LEWriter out(packet);
    out.U16(kPacket0A56);
    out.U32(id);
    dialogparts::SendPacket(std::move(packet));
  }
  m_suspects.clear();
  for (const Row& row : m_rows) DropRowControls(row);
  m_rows.clear();
  Invalidate();
}

void UIMacroReporterWnd::SetSelectionMode(bool on) {
  m_selectionMode = on;
  FadeTo(on ? kSelectingAlpha : kOpaqueAlpha);
  plat::LogTrace("game: macro reporter picking %s", on ? "on" : "off");
  Invalidate();
}

void UIMacroReporterWnd::ChooseMode(UIWindow* sender, int32_t mode) {
  m_mode = mode == kModeRange ? kModeRange : kModeCharacters;
  for (UIRadioBtn* radio : m_modeButtons) radio->HandleMessage(this, kWndMsgStateChanged, 0, 0, 0, 0);
  if (sender) sender->HandleMessage(this, kWndMsgStateChanged, 1, 0, 0, 0);
  m_rangeEdit->m_disabled = sender == m_modeButtons[1] ? 0 : 1;
  plat::LogTrace("game: macro reporter mode %d, range edit at %d %d", m_mode, m_rangeEdit->GetX(), m_rangeEdit->GetY());
  Invalidate();
}

void UIMacroReporterWnd::TakeRangeText() {
  const std::string text = m_rangeEdit->GetText() ? m_rangeEdit->GetText() : "";
  if (text.size() == 1 && text[0] >= '0' && text[0] <= '9') {
    m_range = std::min<int32_t>(text[0] - '0', kMaxRange);
  }
  m_rangeEdit->SetText(std::to_string(m_range).c_str());
  plat::LogTrace("game: macro reporter range %d", m_range);
}

void UIMacroReporterWnd::Restore(UIRectInfo* record) {
  m_record = record;
  if (!m_record) return;
  ReporterCheckRecord(*m_record);
  Resize(m_record->width, m_record->height);
  Move(m_record->x, m_record->y);
  // The box reports the change, which sets the look of the selection mode.
  m_selectionBox->SetCheck(MacroReporterRecord.selectionMode ? 1 : 0);
  m_suspects.clear();
  for (const MacroSuspectRecord& suspect : MacroReporterRecord.suspects) {
    m_suspects.push_back(suspect);
    AddRow(suspect.actorId, suspect.name);
  }
  UpdateScroll();
}

void UIMacroReporterWnd::SaveLayout() {
  SaveWindowRect(m_record, *this);
  MacroReporterRecord.selectionMode = m_selectionMode ? 1 : 0;
  MacroReporterRecord.suspects = m_suspects;
}

void UIMacroReporterWnd::ShowSuspectInfo(UIWindow* sender, uint32_t actorId) {
  const auto suspect = std::find_if(m_suspects.begin(), m_suspects.end(),
                                    [actorId](const MacroSuspectRecord& s) { return s.actorId == actorId; });
  if (suspect == m_suspects.end()) return;
  const auto row = std::find_if(m_rows.begin(), m_rows.end(), [sender](const Row& r) { return r.name == sender; });
  const int index = row == m_rows.end() ? 0 : static_cast<int>(row - m_rows.begin());
  UIWindows* windows = InstanceUIWindows();
  if (!windows) return;
  // A second click on a name hides the card.
  if (windows->FindWindowById(kWindowIdMacroUserInfo)) {
    windows->CloseWindowById(kWindowIdMacroUserInfo);
    return;
  }
  auto* info = dynamic_cast<UIMacroUserInfoWnd*>(windows->CreateWindowById(kWindowIdMacroUserInfo));
  if (!info) return;
  info->Move(m_x + kReporterInfoX, m_y + kReporterInfoY + kReporterRowStep * index);
  CClientContext* context = InstanceCClientContext();
  const char* job = context ? context->GetJobName(suspect->job, -1) : nullptr;
  info->SetInfo(suspect->name, job ? job : "");
}

void UIMacroReporterWnd::OnProcess() {
  // The range is typed once its edit holds the focus, which a click gives at the next frame.
  const UIWindows* windows = InstanceUIWindows();
  const bool editFocused = windows && windows->GetFocus() == m_rangeEdit;
  if (editFocused && !m_rangeEditFocused) plat::LogTrace("game: macro reporter range edit focused");
  m_rangeEditFocused = editFocused;
  if (m_deferred.empty()) return;
  std::vector<UIWindow*> kept;
  for (UIWindow* control : m_deferred) {
    auto* button = dynamic_cast<UIButton*>(control);
    if (button && button->m_disabled) RemoveChild(control, true);
    else kept.push_back(control);
  }
  m_deferred.swap(kept);
  Invalidate();
}

void UIMacroReporterWnd::PlaceRows() {
  for (const Row& row : m_rows) {
    row.remove->SetActive(false);
    row.name->SetActive(false);
  }
  const int32_t n = static_cast<int32_t>(m_rows.size());
  for (int32_t j = 0; j < kVisibleRows && m_firstRow + j < n; ++j) {
    const Row& row = m_rows[static_cast<size_t>(m_firstRow + j)];
    row.remove->SetActive(true);
    row.name->SetActive(true);
    row.remove->Move(kReporterRemoveX, kReporterRemoveY + kReporterRowStep * j);
    row.name->Move(kReporterNameX, kReporterNameY + kReporterRowStep * j);
  }
}

void UIMacroReporterWnd::OnDraw() {
  m_report->m_disabled = m_suspects.empty() ? 1 : 0;
  DrawFrameBox(0, 0, m_w, m_h, static_cast<uint32_t>(-1));
  DrawTitleBar(true, "", 0);
  DrawButtonBar(1, 0, 1);
  for (int k = 0; k < kVisibleRows; ++k) {
    FillRect(kReporterRowLeft, kReporterRowTop + kReporterRowStep * k, kReporterRowWidth, kReporterRowHeight,
             kReporterRowColour);
  }
}

void UIMacroReporterWnd::OnLButtonDown(int x, int y) {
  // While suspects are picked only the title strip drags the window, so clicks beside it stay still.
  if (m_selectionMode && y > kDragStripHeight) return;
  UIWindows* manager = InstanceUIWindows();
  if (!manager) return;
  StartDrag(*manager, x, y);
  manager->GetSnapMgr().BeginGroupDrag(this);
}

void UIMacroReporterWnd::OnLButtonUp(int, int) {
  UIWindows* manager = InstanceUIWindows();
  if (!manager || manager->GetCapture() != this) return;
  manager->m_lastTouchedId = -1;
  manager->ReleaseCapture();
  manager->GetSnapMgr().EndGroupDrag(this);
}

void UIMacroReporterWnd::OnMouseWheel(int delta) {
  if (!m_scrolling) return;
  HandleMessage(this, kWndMsgScrollVertical, delta < 0 ? kWheelRows : -kWheelRows, 0, 0, 0);
}

int64_t UIMacroReporterWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                          intptr_t a4) {
  if (wndparts::ClosedByButton(message, a1, kCloseButtonId, kWindowId)) return 0;
  switch (message) {
    case kWndMsgEnter:
      if (sender == m_rangeEdit) TakeRangeText();
      break;
    case kWndMsgCommand:
      if (a1 == kRemoveButtonId) RemoveSuspect(sender, static_cast<uint32_t>(a2));
      else if (a1 == UICheckBox::kWindowId && sender == m_selectionBox) SetSelectionMode(a2 != 0);
      else if (a1 == UIRadioBtn::kWindowId) ChooseMode(sender, static_cast<int32_t>(a2));
      else if (a1 == kReportButtonId) Report();
      break;
    case kWndMsgScrollVertical: return Scroll(m_firstRow + static_cast<int32_t>(a1));
    case kWndMsgScrollUp: return Scroll(m_firstRow - kPageRows);
    case kWndMsgScrollDown: return Scroll(m_firstRow + kPageRows);
    case kWndMsgSetUp: Restore(reinterpret_cast<UIRectInfo*>(a1)); break;
    case kWndMsgTextLeftClick:
      // A name button's click carries no item for the frame to show.
      ShowSuspectInfo(sender, static_cast<uint32_t>(a1));
      return 0;
    default: break;
  }
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}

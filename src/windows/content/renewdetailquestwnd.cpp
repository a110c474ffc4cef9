// The quest detail window: choosing the pane for a quest, the deadline line, the drawing of the
// backgrounds and titles, and its opening from the quest book and the tracker.
#include "windows/content/renewdetailquestwnd.h"

#include <cstdio>
#include <string>

#include "core/shell/messagenumbers.h"
#include "core/shell/shellstate.h"
#include "data/msgstringtable.h"
#include "data/renewquestmgr.h"
#include "platform/msgbox.h"
#include "resources/bitmapres.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/uibutton.h"
#include "ui/uipath.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"

REGISTER_WINDOW(UIRenewDetailQuestInfoWnd::kWindowId, UIRenewDetailQuestInfoWnd);

namespace {

constexpr int kQuestDetailMsgQuest = 3400;
constexpr int kQuestDetailMsgDeadline = 2195;
constexpr int kQuestDetailCloseX = 288, kQuestDetailCloseY = 388;
constexpr int kQuestDetailTitleY = 39, kQuestDetailFont = 12, kQuestDetailBold = 700;
constexpr uint32_t kQuestDetailTitleColour = 0x553219;     // RGB(29, 50, 85)
constexpr uint32_t kQuestDetailDeadlineColour = 0x161BD2;  // RGB(210, 27, 22)
constexpr int kQuestDetailDeadlineX = 12, kQuestDetailDeadlineY = 393;
constexpr int kQuestDetailImageX = 3, kQuestDetailImageY = 64;
constexpr uint32_t kQuestDetailHalfWhite = 0x80FFFFFF;
constexpr int kQuestDetailCaptionX = 16, kQuestDetailCaptionY = 2, kQuestDetailCaptionFont = 13;
constexpr int kQuestDetailDragBand = 16;
constexpr int kQuestDetailEarliestYear = 1970;
constexpr const char* kQuestDetailArt = "renew_questui\\";

std::string QuestDetailArt(const char* name) { return std::string(kUIFolder) + kQuestDetailArt + name; }

CBitmapRes* QuestDetailBitmap(const std::string& path) { return LoadUIBitmap(std::string(GetUIPath(path.c_str()))); }

// The detail stands right of the quest window, or in the middle without it.
void PlaceQuestDetail(UIWindows& mgr, int, UIWindow&, WindowLayout& layout) {
  if (UIWindow* quest = mgr.FindWindowById(kWindowIdRenewQuest)) {
    layout.x = quest->GetX() + quest->GetWidth();
    layout.y = quest->GetY();
  } else {
    layout.x = (mgr.ScreenWidth() - layout.width) / 2;
    layout.y = (mgr.ScreenHeight() - layout.height) / 2;
  }
}

}  // namespace

WINDOW_MADE(kWindowIdRenewDetailQuestInfo, PlaceQuestDetail);

void UIRenewDetailQuestInfoWnd::OnCreate(int, int) {
  m_ongoing = new UIOngoingQuestScrollWnd(kPaneWidth, kPaneHeight);
  m_ongoing->Move(0, kPaneY);
  AddChild(m_ongoing);
  m_recommendedPane = new UIRecommededQuestScrollWnd(kPaneWidth, kPaneHeight);
  m_recommendedPane->Move(0, kPaneY);
  m_recommendedPane->SetShow(0);
  AddChild(m_recommendedPane);
  m_close = AddNamedButton("basic_interface\\btn_close", kBtnClose, kQuestDetailCloseX, kQuestDetailCloseY);
}

int64_t UIRenewDetailQuestInfoWnd::SetQuest(uint32_t questId, bool recommended) {
  if (questId == 0) return 0;
  const CRenewQuestMgr* quests = InstanceCRenewQuestMgr();
  if (!recommended) {
    const QuestInfoRecord* record = nullptr;
    if (quests) record = &quests->FindQuest(questId);
    if (!record || record->title.empty()) {
      char text[64];
      std::snprintf(text, sizeof text, "Not found Quest Info = %lu", static_cast<unsigned long>(questId));
      MessageBoxA(ShellState.MainWindow, text, "Error", MB_OK);
      return 0;
    }
  }
  m_questId = questId;
  m_recommended = recommended;
  m_deadline.clear();
  if (recommended) {
    m_ongoing->SetShow(0);
    m_recommendedPane->SetShow(1);
    m_recommendedPane->Build(questId);
    m_imageName = quests ? quests->FindRecommendedQuest(questId).imageName : std::string();
    if (!m_imageName.empty()) m_imageName = QuestDetailArt(m_imageName.c_str());
  } else {
    const QuestInfoRecord& record = quests->FindQuest(questId);
    m_recommendedPane->SetShow(0);
    m_ongoing->SetShow(1);
    m_ongoing->Build(questId);
    if (record.endYear > kQuestDetailEarliestYear) {
      char text[128];
      std::snprintf(text, sizeof text, "%s [%02d/%02d/%02d %02d:%02d]", GetMsgString(kQuestDetailMsgDeadline),
                    record.endYear, record.endMonth, record.endDay, record.endHour, record.endMinute);
      m_deadline = text;
    }
  }
  Invalidate();
  return 1;
}

void UIRenewDetailQuestInfoWnd::OnDraw() {
  ClearDC(0xFFFFFFFF);
  const CRenewQuestMgr* quests = InstanceCRenewQuestMgr();
  const int centre = m_w / 2;
  if (m_recommended) {
    if (CBitmapRes* back = QuestDetailBitmap(QuestDetailArt("bg_questSub2.bmp"))) DrawBitmap(0, 0, back, false);
    const std::string title = quests ? quests->FindRecommendedQuest(m_questId).title : std::string();
    TextOutCentered(centre, kQuestDetailTitleY, title.c_str(), 0, 0, kQuestDetailFont, kQuestDetailTitleColour,
                    kQuestDetailBold);
    if (!m_imageName.empty()) {
      if (CBitmapRes* image = QuestDetailBitmap(m_imageName))
        DrawBitmap(kQuestDetailImageX, kQuestDetailImageY, image, true);
    }
    DrawTextureQuad(9, 70, QuestDetailArt("bg_quest01.bmp").c_str(), kQuestDetailHalfWhite, 324, 138);
    DrawTextureQuad(9, 283, QuestDetailArt("bg_quest02.bmp").c_str(), kQuestDetailHalfWhite, 208, 92);
  } else {
    if (CBitmapRes* back = QuestDetailBitmap(QuestDetailArt("bg_questSub.bmp"))) DrawBitmap(0, 0, back, false);
    const std::string title = quests && m_questId ? quests->FindQuest(m_questId).title : std::string();
    TextOutCentered(centre, kQuestDetailTitleY, title.c_str(), 0, 0, kQuestDetailFont, kQuestDetailTitleColour,
                    kQuestDetailBold);
    TextOut(kQuestDetailDeadlineX, kQuestDetailDeadlineY, m_deadline.c_str(), 0, 0, kQuestDetailFont,
            kQuestDetailDeadlineColour, 0);
  }
  TextOut(kQuestDetailCaptionX, kQuestDetailCaptionY, GetMsgString(kQuestDetailMsgQuest), 0, 0, kQuestDetailCaptionFont,
          0, 0);
}

void UIRenewDetailQuestInfoWnd::OnLButtonDown(int x, int y) {
  if (y <= kQuestDetailDragBand) UIFrameWnd::OnLButtonDown(x, y);
}

int64_t UIRenewDetailQuestInfoWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                                 intptr_t a4) {
  if (wndparts::ClosedByButton(message, a1, kBtnClose, kWindowId)) return 0;
  if (message == kWndMsgRefreshData) {
    UIWindow* pane = m_recommended ? static_cast<UIWindow*>(m_recommendedPane) : m_ongoing;
    if (pane) pane->HandleMessage(this, kWndMsgRefreshData, 0, 0, 0, 0);
    return 0;
  }
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}

void OpenQuestDetail(uint32_t questId, bool recommended) {
  UIWindows* windows = InstanceUIWindows();
  if (!windows) return;
  if (auto* detail = dynamic_cast<UIRenewDetailQuestInfoWnd*>(windows->CreateWindowById(kWindowIdRenewDetailQuestInfo)))
    detail->SetQuest(questId, recommended);
}

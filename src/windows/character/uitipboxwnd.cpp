#include "windows/character/uitipboxwnd.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/shell/messagenumbers.h"
#include "core/text/textutil.h"
#include "data/msgstringtable.h"
#include "data/tipboxmgr.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "resources/actres.h"
#include "resources/bitmapres.h"
#include "resources/resourcecache.h"
#include "resources/sprres.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/editvariants.h"
#include "ui/controls/listbox.h"
#include "ui/controls/textviewer.h"
#include "ui/controls/uibutton.h"
#include "ui/controls/uistatictext.h"
#include "ui/skinmgr.h"
#include "ui/uipath.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "windows/character/dialogparts.h"
#include "windows/character/tipofthedaywnd.h"

REGISTER_WINDOW(UITipboxWnd::kWindowId, UITipboxWnd);

namespace {

// "시작할 때 열기" (open at start) and "닫기" (close).
constexpr const char* kTipboxStartupCaption = "\xBD\xC3\xC0\xDB\xC7\xD2\x20\xB6\xA7\x20\xBF\xAD\xB1\xE2";
constexpr const char* kTipboxCloseCaption = "\xB4\xDD\xB1\xE2";
constexpr int kTipboxTextRed = 44;
constexpr int kTipboxTextGreen = 77;
constexpr int kTipboxTextBlue = 160;
constexpr uint32_t kTipboxListColour = 0x38302E;
constexpr uint8_t kTipboxRowGrey = 240;
constexpr int kTipboxBold = 1;
// The page viewer: under one title line, or under two.
constexpr int kTipboxViewerX = 250;
constexpr int kTipboxViewerY = 70;
constexpr int kTipboxViewerLowY = 90;
constexpr int kTipboxViewerWidth = 226;
constexpr int kTipboxViewerHeight = 245;
constexpr int kTipboxViewerLowHeight = 225;
// The page number and count are centred in this many pixels around kTipboxPagesX.
constexpr int kTipboxPagesX = 426;
constexpr int kTipboxPagesRoom = 36;
constexpr int kTipboxPagesY = 320;
constexpr int kTipboxSearchMaxBytes = 150;
constexpr int kTipboxCaptionHeight = 12;

// Point j of n from a to b, in 64 bits: the ends come from the script.
int32_t PathCoordinate(int32_t a, int32_t b, int j, int n) {
  const int64_t value = a + static_cast<int64_t>(j) * (static_cast<int64_t>(b) - a) / n;
  return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// Whether a mark's coordinate is a number the surface can take (it is drawn clipped).
bool OnTipboxSurface(float v) { return std::isfinite(v) && v > -1.0e6f && v < 1.0e6f; }

std::string TipboxPicture(const char* name) { return std::string(kUIFolder) + "tipbox\\" + name; }

UIBitmapButton* AddTipboxArrow(UIWindow& parent, int32_t id, int x, int y, const char* on, const char* off) {
  auto* arrow = new UIBitmapButton();
  const std::string onName = TipboxPicture(on);
  wndparts::MakeButton(arrow, id, x, y, onName, onName, onName);
  arrow->SetBitmapName(TipboxPicture(off).c_str(), UIButton::kLookDisabled);
  parent.AddChild(arrow);
  return arrow;
}

void SetArrowDisabled(UIBitmapButton* arrow, bool disabled) {
  if (!arrow) return;
  arrow->m_disabled = disabled ? 1 : 0;
  arrow->Invalidate();
}

UIStaticText* AddTipboxText(UIWindow& parent, int x, int y, int width, int height, int fontHeight, int weight) {
  UIStaticText* text = wndparts::AddText(&parent, x, y, width, height, "");
  text->SetFont(0, fontHeight, weight);
  text->SetTextColor(kTipboxTextRed, kTipboxTextGreen, kTipboxTextBlue);
  return text;
}

}  // namespace

std::vector<std::string> UITipboxWnd::SplitWholeChars(const std::string& text, size_t bytes) {
  std::vector<std::string> pieces;
  const plat::CodePage& codePage = plat::ProcessCodePage();
  size_t at = 0;
  while (at < text.size()) {
    size_t take = codePage.FitBytes(text.data() + at, text.size() - at, bytes);
    if (take == 0) take = std::min(text.size() - at, bytes > 0 ? bytes : size_t{1});
    pieces.push_back(text.substr(at, take));
    at += take;
  }
  return pieces;
}

std::vector<std::string> UITipboxWnd::TitleLines(const std::string& title) {
  return SplitWholeChars(title.substr(0, title.find('#')), kTitleLineBytes);
}

void UITipboxWnd::OnCreate(int width, int) {
  m_showAtStartup = ShowTipsAtStartupValue();
  m_enterCommandId = kCmdSearch;
  m_viewer = new UITextViewer();
  m_viewer->Init(kTipboxViewerX, kTipboxViewerY, kTipboxViewerWidth, kTipboxViewerHeight, 1);
  m_viewer->m_textColor = 0xFF000000u | ColorChipRef(2, 2);
  m_viewer->m_selectionColor = kTipboxListColour;
  m_viewer->m_wrapTips = 1;
  AddChild(m_viewer);
  m_titleLines[0] = AddTipboxText(*this, 254, 50, 220, 18, 13, kTipboxBold);
  m_titleLines[1] = AddTipboxText(*this, 254, 70, 220, 18, 13, kTipboxBold);
  m_pageNumber = AddTipboxText(*this, kTipboxPagesX, kTipboxPagesY, 150, 20, 12, kTipboxBold);
  m_pageNumber->SetText("1", 0);
  m_pageCount = AddTipboxText(*this, kTipboxPagesX, kTipboxPagesY, 90, 15, 12, 0);
  wndparts::AddButton(this, new UIBitmapButton(), kCmdSearch, 448, 21, TipboxPicture("btn_searchbar_normal.bmp"),
                      TipboxPicture("btn_searchbar_over.bmp"), TipboxPicture("btn_searchbar_press.bmp"));
  const int boxWidth = GetTextWidth(kTipboxStartupCaption, 0, 0, kTipboxCaptionHeight, 0) + 12;
  AddCheckBox(kCmdStartupBox, boxWidth, kTipboxCaptionHeight, kTipboxStartupCaption, 9, 347, m_showAtStartup, "",
              UICheckBox::kDefaultCaptionHeight, UICheckBox::kDefaultCaptionColor,
              TipboxPicture("checkBox_check.bmp").c_str(), TipboxPicture("checkBox.bmp").c_str());
  auto* close = new UIBmpTextButton();
  wndparts::MakeButton(close, kCloseButtonId, 415, 341, TipboxPicture("btn_close_normal.bmp"),
                       TipboxPicture("btn_close_over.bmp"), TipboxPicture("btn_close_press.bmp"));
  close->m_bmpCaption = kTipboxCloseCaption;
  AddChild(close);
  m_searchEdit = new UIEditCtrl4();
  m_searchEdit->Create(193, 15);
  m_searchEdit->Move(253, 22);
  m_searchEdit->m_maxLength = kTipboxSearchMaxBytes;
  m_searchEdit->SetBackColor(255, 255, 255);
  m_searchEdit->UseSearchHint();
  AddChild(m_searchEdit);
  m_previousArrow = AddTipboxArrow(*this, kCmdPreviousPage, 415, 319, "bt_arrowL_on.bmp", "bt_arrowL_off.bmp");
  m_nextArrow = AddTipboxArrow(*this, kCmdNextPage, 462, 319, "bt_arrowR_on.bmp", "bt_arrowR_off.bmp");
  m_resultList = new UIListBoxID();
  m_resultList->Init(250, 50, 216, 266, 0);
  m_resultList->m_backRed = m_resultList->m_backGreen = m_resultList->m_backBlue = kTipboxRowGrey;
  m_resultList->SetId(kCmdResultRow);
  m_resultList->SetShow(0);
  AddChild(m_resultList);
  const std::string sysClose = std::string(kUIFolder) + "basic_interface\\sys_close_";
  wndparts::AddButton(this, new UIBitmapButton(), kCloseButtonId, width - 15, kSystemButtonTop, sysClose + "off.bmp",
                      sysClose + "on.bmp", sysClose + "on.bmp");
  ShowCurrentTip();
  SetArrowDisabled(m_previousArrow, true);
  const CTipBoxMgr* tips = InstanceCTipBoxMgr();
  SetArrowDisabled(m_nextArrow, !tips || tips->PageCount() < 2);
}

void UITipboxWnd::ShowCurrentTip() {
  const CTipBoxMgr* tips = InstanceCTipBoxMgr();
  const int32_t index = tips ? tips->PageIndex() : -1;
  const int32_t count = tips ? tips->PageCount() : 0;
  char grouped[32];
  const std::string number = std::to_string(index < 0 ? 1 : index + 1);
  const std::string pages = std::string("/") + FormatNumberWithCommas(count, grouped);
  m_pageNumber->SetText(number.c_str(), 0);
  m_pageCount->SetText(pages.c_str(), 0);
  const int numberWidth = GetColorCodedTextWidth(number.c_str(), 0, 0, 12, kTipboxBold);
  const int countWidth = GetColorCodedTextWidth(pages.c_str(), 0, 0, 12, 0);
  const int startX = kTipboxPagesX + (kTipboxPagesRoom - numberWidth - countWidth) / 2;
  m_pageNumber->Move(startX, kTipboxPagesY);
  m_pageCount->Move(startX + numberWidth, kTipboxPagesY);
  RebuildMarkers();
  m_resultList->SetShow(0);
  for (UIStaticText* line : m_titleLines) {
    line->SetText("", 0);
    line->SetShow(0);
  }
  const std::vector<std::string> lines = TitleLines(tips ? tips->CurrentTip().title : std::string());
  for (size_t i = 0; i < lines.size() && i < 2; ++i) {
    m_titleLines[i]->SetText(lines[i].c_str(), 0);
    m_titleLines[i]->SetShow(1);
  }
  if (lines.size() >= 2) {
    m_viewer->Move(kTipboxViewerX, kTipboxViewerLowY);
    m_viewer->Resize(kTipboxViewerWidth, kTipboxViewerLowHeight);
  } else {
    m_viewer->Move(kTipboxViewerX, kTipboxViewerY);
    m_viewer->Resize(kTipboxViewerWidth, kTipboxViewerHeight);
  }
  m_titleChanged = true;
  Invalidate();
}

void UITipboxWnd::RebuildMarkers() {
  m_markers.clear();
  m_pathPoints.clear();
  const uint32_t now = plat::Clock().Milliseconds();
  m_pathTimer = now;
  m_lastStep = now;
  const CTipBoxMgr* tips = InstanceCTipBoxMgr();
  if (!tips) return;
  for (const TipMark& mark : tips->CurrentTip().marks) {
    if (mark.kind == TipMark::kKindPath) {
      // A count beyond the cap (or no number) is held to it before it becomes an integer.
      int steps = mark.value >= static_cast<float>(kMaxPathPoints) ? kMaxPathPoints
                  : mark.value > 0                                 ? static_cast<int>(mark.value)
                                                                   : 0;
      if (steps <= 0) steps = kDefaultPathSteps;
      // A path is a few points: a step count from the script cannot make the box draw thousands.
      for (int j = 0; j < steps && m_pathPoints.size() < static_cast<size_t>(kMaxPathPoints); ++j) {
        m_pathPoints.push_back(
            {PathCoordinate(mark.x1, mark.x2, j, steps), PathCoordinate(mark.y1, mark.y2, j, steps), false});
      }
      continue;
    }
    TimedMarker marker;
    marker.startTime = marker.restartTime = now;
    marker.kind = mark.kind;
    marker.active = mark.parameter != 0;
    marker.x = marker.startX = static_cast<float>(mark.x1);
    marker.y = marker.startY = static_cast<float>(mark.y1);
    marker.endX = static_cast<float>(mark.x2);
    marker.endY = static_cast<float>(mark.y2);
    marker.duration = mark.value;
    marker.visible = !marker.active;
    m_markers.push_back(marker);
  }
}

void UITipboxWnd::StepMarkers(uint32_t now) {
  const float elapsed = static_cast<float>(now - m_lastStep) / 1000.0f;
  for (TimedMarker& m : m_markers) {
    if (m.active) {
      const uint32_t sinceRestart = now - m.restartTime;
      if (sinceRestart >= kBlinkCycleMs) {
        m.restartTime = now;
        m.visible = false;
      } else if (sinceRestart >= kBlinkShowMs) {
        m.visible = true;
      }
    }
    // A mark without a duration stays at its start: its moves would divide by it.
    if (!(m.duration > 0) || !std::isfinite(m.duration) || (m.startX == m.endX && m.startY == m.endY)) continue;
    m.x += (m.endX - m.startX) * elapsed / m.duration;
    m.y += (m.endY - m.startY) * elapsed / m.duration;
    if (static_cast<float>(now - m.startTime) >= m.duration * 1000.0f) {
      m.x = m.startX;
      m.y = m.startY;
      m.startTime = now;
    }
  }
}

void UITipboxWnd::StepPathPoints(uint32_t now) {
  if (now - m_pathTimer < kPathStepMs) return;
  m_pathTimer = now;
  const auto next = std::find_if(m_pathPoints.begin(), m_pathPoints.end(), [](const PathPoint& p) { return !p.shown; });
  if (next != m_pathPoints.end()) {
    next->shown = true;
  } else {
    for (PathPoint& p : m_pathPoints) p.shown = false;
  }
  if (!m_pathPoints.empty()) Invalidate();
}

void UITipboxWnd::OnProcess() {
  const CTipBoxMgr* tips = InstanceCTipBoxMgr();
  if (m_titleChanged) {
    m_titleChanged = false;
    m_viewer->ResetContent();
    if (tips) {
      for (const std::string& piece : SplitWholeChars(tips->CurrentPageText(), kPagePieceBytes)) {
        m_viewer->HandleMessage(nullptr, kWndMsgSetText, reinterpret_cast<intptr_t>(piece.c_str()), kPageRowBytes, 0,
                                0);
      }
    }
    Invalidate();
  }
  if (tips && tips->HasMarks()) Invalidate();
  const uint32_t now = plat::Clock().Milliseconds();
  StepPathPoints(now);
  StepMarkers(now);
  m_lastStep = now;
}

void UITipboxWnd::Search() {
  const std::string keyword = m_searchEdit->GetText() ? m_searchEdit->GetText() : "";
  if (keyword.empty()) return;
  m_resultList->SetShow(1);
  m_resultList->ResetContent();
  m_viewer->ResetContent();
  for (UIStaticText* line : m_titleLines) line->SetText("", 0);
  m_pageNumber->SetText("", 0);
  m_pageCount->SetText("", 0);
  SetArrowDisabled(m_previousArrow, true);
  SetArrowDisabled(m_nextArrow, true);
  m_searchEdit->SetText("");
  m_markers.clear();
  m_pathPoints.clear();
  CTipBoxMgr* tips = InstanceCTipBoxMgr();
  if (!tips) return;
  const std::vector<int32_t> ids = tips->SearchTitles(keyword);
  for (int32_t id : ids) {
    const std::string title = tips->GetTip(id).title;
    const std::string shown = title.substr(0, title.find('#'));
    if (!shown.empty()) m_resultList->AddString(shown.c_str(), id);
  }
  m_resultList->Invalidate();
}

int64_t UITipboxWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  if (message != kWndMsgCommand) return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  CTipBoxMgr* tips = InstanceCTipBoxMgr();
  switch (a1) {
    case kCmdSearch: Search(); return 0;
    case kCmdResultRow:
      SetArrowDisabled(m_previousArrow, false);
      SetArrowDisabled(m_nextArrow, false);
      if (tips) tips->SelectTip(static_cast<int32_t>(a2));
      [[fallthrough]];
    case kCmdShowTip:
      SetArrowDisabled(m_nextArrow, !tips || tips->IsLastPage());
      Invalidate();
      ShowCurrentTip();
      return 0;
    case kCmdNextPage: {
      if (!tips || tips->IsLastPage()) return 0;
      const int32_t index = tips->PageIndex();
      tips->SetPageIndex(index < 0 ? 1 : index + 1);
      SetArrowDisabled(m_nextArrow, tips->IsLastPage());
      SetArrowDisabled(m_previousArrow, false);
      ShowCurrentTip();
      return 0;
    }
    case kCmdPreviousPage: {
      if (!tips) return 0;
      const int32_t old = tips->PageIndex();
      tips->SetPageIndex(std::max(old, 0) - 1);
      SetArrowDisabled(m_nextArrow, false);
      if (old == 1) SetArrowDisabled(m_previousArrow, true);
      ShowCurrentTip();
      return 0;
    }
    case kCmdStartupBox:
      m_showAtStartup = static_cast<int32_t>(a2);
      StoreShowTipsAtStartup(m_showAtStartup);
      return 0;
    case kCloseButtonId: InstanceUIWindows()->CloseWindowById(kWindowId); return 0;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

void UITipboxWnd::DrawMedia() {
  if (m_resultList->GetShow()) {
    const CTipBoxMgr* tips = InstanceCTipBoxMgr();
    const bool loading = tips && tips->IsSearchLoading();
    DrawBitmap(1, 17,
               dialogparts::InterfacePicture(loading ? "tipbox\\img_loading.bmp" : "tipbox\\img_NoSearchResults.bmp"),
               true);
    return;
  }
  const CTipBoxMgr* tips = InstanceCTipBoxMgr();
  if (!tips) return;
  const TipImageLayout& image = tips->CurrentImage();
  CResourceCache* cache = InstanceCResourceCache();
  switch (image.kind) {
    case TipImageLayout::kKindBitmap: {
      auto* bitmap = cache ? dynamic_cast<CBitmapRes*>(cache->GetRes(GetUIPath(image.name.c_str()))) : nullptr;
      const TipRecord& tip = tips->CurrentTip();
      if (tip.imageCell == CTipBoxMgr::kFullPictureCell && tip.imageScale == CTipBoxMgr::kFullPictureScale) {
        DrawBitmap(1, 17, bitmap, true);
      } else if (bitmap) {
        DrawBitmapScaled(static_cast<int>(image.x), static_cast<int>(image.y), static_cast<int>(image.w),
                         static_cast<int>(image.h), bitmap);
      }
      return;
    }
    case TipImageLayout::kKindSprite: {
      if (!cache) return;
      const auto* sprite = dynamic_cast<CSprRes*>(cache->GetResByString(image.name + ".spr"));
      const auto* action = dynamic_cast<CActRes*>(cache->GetResByString(image.name + ".act"));
      DrawSpriteFrame(sprite, action, static_cast<int>(image.x), static_cast<int>(image.y),
                      std::max(1, static_cast<int>(image.w)), std::max(1, static_cast<int>(image.h)), 0, false);
      return;
    }
    case TipImageLayout::kKindNone:
      DrawBitmap(0, 17, dialogparts::InterfacePicture("tipbox\\img_noImage.bmp"), true);
      return;
    default: return;  // other kinds draw nothing
  }
}

void UITipboxWnd::DrawMarkers() {
  for (const TimedMarker& m : m_markers) {
    if (!m.visible || !OnTipboxSurface(m.x) || !OnTipboxSurface(m.y)) continue;
    const std::string name = "tipbox\\ico_effect" + std::to_string(m.kind) + ".bmp";
    DrawBitmap(static_cast<int>(m.x), static_cast<int>(m.y), dialogparts::InterfacePicture(name), true);
  }
  CBitmapRes* pathIcon = dialogparts::InterfacePicture("tipbox\\ico_effect6.bmp");
  for (const PathPoint& p : m_pathPoints) {
    if (p.shown) DrawBitmap(p.x, p.y, pathIcon, true);
  }
}

void UITipboxWnd::OnDraw() {
  ClearDC(kColorKey);
  DrawTitleBar(false, GetMsgString(kMsgCaption), 0);
  DrawBitmap(0, 17, dialogparts::InterfacePicture("tipbox\\TipboxBG.bmp"), false);
  DrawMedia();
  DrawMarkers();
  DrawBitmap(17, 241, dialogparts::InterfacePicture("tipbox\\bg_tipbox.bmp"), true);
  DrawBitmap(337, 0, dialogparts::InterfacePicture("tipbox\\btnbar_bottom.bmp"), true);
}

void UITipboxWnd::ShowTip(int32_t tip) {
  if (CTipBoxMgr* tips = InstanceCTipBoxMgr()) tips->SelectTip(tip);
  HandleMessage(this, kWndMsgCommand, kCmdShowTip, 0, 0, 0);
}

bool ShowTipInTipbox(int32_t tip) {
  UIWindows* windows = InstanceUIWindows();
  auto* box = windows ? dynamic_cast<UITipboxWnd*>(windows->CreateWindowById(UITipboxWnd::kWindowId)) : nullptr;
  if (!box) return false;
  box->ShowTip(tip);
  return true;
}

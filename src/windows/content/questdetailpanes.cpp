// The quest detail's two panes, built anew for each quest from the quest manager's record, and the
// quest character's sprite that navigates to the character when clicked.
#include <algorithm>
#include <cstdio>
#include <string>

#include "3dlib/dc.h"
#include "core/file/safefilename.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "data/itemtexttables.h"
#include "data/msgstringtable.h"
#include "data/renewquestmgr.h"
#include "resources/actres.h"
#include "resources/resourcecache.h"
#include "resources/sprres.h"
#include "ui/controls/scrollbar.h"
#include "ui/controls/textviewer.h"
#include "ui/controls/uistatictext.h"
#include "ui/uihooks.h"
#include "ui/uipath.h"
#include "ui/windowparts.h"
#include "windows/content/renewdetailquestwnd.h"
#include "windows/content/renewquestwnd.h"

namespace {

constexpr int kQuestPaneMsgContents = 3401, kQuestPaneMsgMonsters = 3402, kQuestPaneMsgRewards = 3403;
constexpr int kQuestPaneMsgExp = 3404, kQuestPaneMsgJobExp = 3405, kQuestPaneMsgItems = 3406;
constexpr int kQuestPaneMsgDone = 2030;
constexpr int kQuestPaneFont = 12, kQuestPaneBold = 700;
constexpr int kQuestPaneHeaderX = 9, kQuestPaneHeaderCaptionX = 24, kQuestPaneLineX = 32, kQuestPaneValueX = 109;
constexpr int kQuestPaneFirstHeaderY = 9;
constexpr int kQuestPaneViewerX = 32, kQuestPaneViewerY = 30, kQuestPaneViewerW = 290, kQuestPaneViewerH = 200;
constexpr uint32_t kQuestPaneViewerColour = 0x382F2E;  // RGB(46, 47, 56)
constexpr uint32_t kQuestPaneRewardColour = 0xA0551D;  // RGB(29, 85, 160)
constexpr int kQuestPaneAfterViewer = 18, kQuestPaneAfterSeparator = 8, kQuestPaneAfterHeader = 22;
constexpr int kQuestPaneObjectiveStep = 17, kQuestPaneRewardStep = 20, kQuestPaneSlotGap = 3;
constexpr int kQuestPaneCaptionPad = 4;
constexpr int kQuestPaneSpriteFromRight = 30, kQuestPaneRecommendedFromRight = 40, kQuestPaneRecommendedFromBottom = 10;
constexpr int kQuestPaneItemIconDx = 7, kQuestPaneItemIconDy = 7, kQuestPaneItemNameX = 154;
constexpr int kQuestPaneItemNameDy = 5, kQuestPaneItemCountDy = 20;
constexpr int kQuestPaneWheelStep = 15;
constexpr int kQuestPaneHandCursor = 2;
constexpr const char* kQuestPaneDefaultIcon = "\xBB\xE7\xB0\xFA";  // "사과"

std::string QuestPaneArt(const char* name) { return std::string(kUIFolder) + "renew_questui\\" + name; }

const char* QuestPaneText(int id) {
  const char* text = GetMsgString(id);
  return text ? text : "";
}

// A bitmap child at its own size; the answer is its height (0 when the bitmap is missing).
int AddPaneBitmap(UIScrollWnd& pane, const std::string& name, int x, int y) {
  auto* bitmap = new UIStaticBitmap();
  bitmap->SetBitmap(name.c_str());
  bitmap->Create(bitmap->GetWidth(), bitmap->GetHeight());
  bitmap->Move(x, y);
  pane.AddChild(bitmap);
  return bitmap->GetHeight();
}

UITextViewer* AddPaneViewer(UIScrollWnd& pane, int x, int y, int w, int h, uint32_t colour) {
  auto* viewer = new UITextViewer();
  viewer->Create(w, h);
  viewer->Move(x, y);
  viewer->m_textColor = colour;
  pane.AddChild(viewer);
  return viewer;
}

void AddViewerLines(UITextViewer& viewer, const std::vector<std::string>& lines) {
  for (const std::string& line : lines)
    viewer.HandleMessage(nullptr, kWndMsgSetText, reinterpret_cast<intptr_t>(line.c_str()), 1, 1, 1);
}

// The character of a record on the pane, with its navigation when a map is named.
UINpcSprWnd* MakePaneNpc(const std::string& sprite, const std::string& map, int32_t x, int32_t y) {
  auto* npc = new UINpcSprWnd();
  npc->SetNpc(UINpcSprWnd::kDefaultWidth, UINpcSprWnd::kDefaultHeight, sprite);
  if (!map.empty()) npc->SetNaviTarget(map, x, y);
  return npc;
}

}  // namespace

// ---- what both panes share ----

void UIQuestDetailPane::OnDraw() {
  ClearDC(kColorKey);
  if (m_parent) m_parent->Invalidate();
}

// The wheel moves an active vertical scroll by 15 pixels a notch.
void UIQuestDetailPane::OnMouseWheel(int delta) {
  if (!IsVerticalBarShown() || !GetVerticalBar()) return;
  HandleMessage(GetVerticalBar(), kWndMsgScrollVertical, delta < 0 ? kQuestPaneWheelStep : -kQuestPaneWheelStep, 0, 0,
                0);
}

int64_t UIQuestDetailPane::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                         intptr_t a4) {
  if (wndparts::ClosedByButton(message, a1, kBtnClose, kWindowIdRenewDetailQuestInfo)) return 0;
  return UIScrollWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}

// ---- the character ----

void UINpcSprWnd::SetNpc(int width, int height, const std::string& name) {
  m_act = nullptr;
  m_spr = nullptr;
  CResourceCache* cache = InstanceCResourceCache();
  // The name comes from quest data: only a plain file name is looked for under the folder.
  if (cache && !name.empty() && IsPlainFileName(name)) {
    const std::string act = "npc\\" + name + ".act", spr = "npc\\" + name + ".spr";
    if (cache->IsResExist(act) && cache->IsResExist(spr)) {
      m_act = dynamic_cast<CActRes*>(cache->GetRes(act.c_str()));
      m_spr = dynamic_cast<CSprRes*>(cache->GetRes(spr.c_str()));
    }
  }
  int w = width, h = height;
  if (HasSprite() && m_act->GetActionCount() > 0 && m_act->GetMotionCount(0) > 0) {
    const CActFrame& motion = m_act->GetMotion(0, 0);
    for (int i = 0; i < motion.GetLayerCount(); ++i) {
      const CSpriteLayer& layer = motion.GetSprClip(i);
      if (layer.m_sprIndex == -1) continue;
      if (const SprImg* image = m_spr->GetSprite(layer.m_sprType, layer.m_sprIndex)) {
        w = image->width;
        h = image->height;
      }
      break;
    }
  }
  Create(w, h);
}

void UINpcSprWnd::SetNaviTarget(const std::string& map, int32_t x, int32_t y) {
  m_naviMap = map;
  m_naviX = x;
  m_naviY = y;
}

void UINpcSprWnd::OnDraw() {
  ClearDC(kColorKey);
  if (m_parent) m_parent->Invalidate();
  if (!HasSprite() || !m_dc || m_act->GetActionCount() < 1 || m_act->GetMotionCount(0) < 1) return;
  const CActFrame& motion = m_act->GetMotion(0, 0);
  for (int i = 0; i < motion.GetLayerCount(); ++i) {
    const CSpriteLayer& layer = motion.GetSprClip(i);
    if (layer.m_sprIndex == -1) continue;
    const SprImg* image = m_spr->GetSprite(layer.m_sprType, layer.m_sprIndex);
    if (!image) continue;
    if (image->width != m_w || image->height != m_h) Resize(image->width, image->height);
    if (layer.m_sprType == kSprRgba) {
      m_dc->DrawTextureRegion(0, 0, image->texture.get(), 0, 0, image->width, image->height, layer.m_flags != 0, 1, 1);
      continue;
    }
    CActFrame single;
    single.m_layers.push_back(layer);
    m_dc->DrawSprite(image->width / 2, image->height / 2, m_spr, &single, m_spr->m_pal);
  }
}

void UINpcSprWnd::OnLButtonUp(int, int) {
  if (m_naviMap.empty()) return;
  GetUIHooks().startNaviByLink(m_naviMap, kNaviKind, kNaviOptions, kNaviFlag, m_naviX, m_naviY, kNaviLink);
}

void UINpcSprWnd::OnSetCursor(int, int) {
  if (CMode* mode = CModeRunner::CurrentMode()) mode->SetCursor(kQuestPaneHandCursor);
}

// ---- the in-progress pane ----

std::string UIOngoingQuestScrollWnd::ObjectiveLine(const QuestInfoRecord& record, int i) {
  if (i < 0 || i >= QuestInfoRecord::kMaxObjectives) return {};
  const QuestObjective& o = record.objectives[i];
  std::string name = o.targetId == QuestObjective::kByConditions
                         ? CRenewQuestMgr::BuildQuestText(o.conditionFlags, o.lowestLevel, o.highestLevel)
                         : o.name;
  if (o.targetCount == 0) return name;
  char line[256];
  const int low = o.lowestLevel, high = o.highestLevel, now = o.currentCount, target = o.targetCount;
  if (now == target) {
    std::snprintf(line, sizeof line, "%s ( %s )", name.c_str(), QuestPaneText(kQuestPaneMsgDone));
  } else if (low < 0 || high < 0 || (low == 0 && high == 0)) {
    std::snprintf(line, sizeof line, "%s ( %d / %d )", name.c_str(), now, target);
  } else if (low != 0 && high != 0) {
    std::snprintf(line, sizeof line, "%s Lv.%d~Lv.%d ( %d / %d )", name.c_str(), low, high, now, target);
  } else if (low != 0) {
    std::snprintf(line, sizeof line, "%s Lv.%d\xA1\xE3 ( %d / %d )", name.c_str(), low, now, target);  // ▲
  } else {
    std::snprintf(line, sizeof line, "%s Lv.%d\xA1\xE5 ( %d / %d )", name.c_str(), high, now, target);  // ▼
  }
  return line;
}

int UIOngoingQuestScrollWnd::AddHeader(int y, int message) {
  AddPaneBitmap(*this, QuestPaneArt("img_raroda.bmp"), kQuestPaneHeaderX, y);
  AddCaption(kQuestPaneHeaderCaptionX, y, QuestPaneText(message), 0);
  return y;
}

int UIOngoingQuestScrollWnd::AddSeparator(int y) { return AddPaneBitmap(*this, QuestPaneArt("img_line.bmp"), -1, y); }

UIStaticText* UIOngoingQuestScrollWnd::AddCaption(int x, int y, const char* text, uint32_t colour) {
  auto* caption = new UIStaticText();
  caption->Create(GetTextWidth(text, 0, 0, kQuestPaneFont, kQuestPaneBold) + kQuestPaneCaptionPad, kQuestPaneFont);
  caption->Move(x, y);
  caption->SetFont(0, kQuestPaneFont, kQuestPaneBold);
  caption->SetTextColor(static_cast<int32_t>(colour & 0xFF), static_cast<int32_t>(colour >> 8 & 0xFF),
                        static_cast<int32_t>(colour >> 16 & 0xFF));
  caption->SetText(text, 0);
  AddChild(caption);
  return caption;
}

void UIOngoingQuestScrollWnd::AddRewards(const QuestInfoRecord& record, int y) {
  y += kQuestPaneRewardStep;
  AddCaption(kQuestPaneLineX, y, QuestPaneText(kQuestPaneMsgItems), 0);
  m_rewardRows.clear();
  for (const auto& [itemId, count] : record.rewards) {
    const int slot = AddPaneBitmap(*this, QuestPaneArt("img_questIocn.bmp"), kQuestPaneValueX, y);
    m_rewardRows.push_back(y);
    if (itemId == 0) continue;
    const ItemTextEntry& entry = GetItemTextEntry(static_cast<int32_t>(itemId));
    const char* resource =
        entry.identifiedResource && *entry.identifiedResource ? entry.identifiedResource : kQuestPaneDefaultIcon;
    AddPaneBitmap(*this, std::string(kUIFolder) + "item\\" + resource + ".bmp", kQuestPaneValueX + kQuestPaneItemIconDx,
                  y + kQuestPaneItemIconDy);
    AddCaption(kQuestPaneItemNameX, y + kQuestPaneItemNameDy, entry.identifiedName ? entry.identifiedName : "", 0);
    char amount[32];
    std::snprintf(amount, sizeof amount, "%u \xB0\xB3", count);  // "개"
    AddCaption(kQuestPaneItemNameX, y + kQuestPaneItemCountDy, amount, kQuestPaneRewardColour);
    y += slot + kQuestPaneSlotGap;
  }
}

void UIOngoingQuestScrollWnd::Build(uint32_t questId) {
  m_objectives.clear();
  m_questId = questId;
  DeleteScrollBars();
  ClearContent();
  const CRenewQuestMgr* quests = InstanceCRenewQuestMgr();
  if (!quests) return;
  const QuestInfoRecord& record = quests->FindQuest(questId);
  AddHeader(kQuestPaneFirstHeaderY, kQuestPaneMsgContents);
  UITextViewer* viewer = AddPaneViewer(*this, kQuestPaneViewerX, kQuestPaneViewerY, kQuestPaneViewerW,
                                       kQuestPaneViewerH, kQuestPaneViewerColour);
  AddViewerLines(*viewer, record.descriptions);
  const int rows = record.descriptions.empty() ? 1 : viewer->GetRowCount();
  viewer->Resize(kQuestPaneViewerW, std::max(1, rows) * kViewerRow);
  m_separatorY = kQuestPaneViewerY + viewer->GetHeight() + kQuestPaneAfterViewer;
  int y = m_separatorY + AddSeparator(m_separatorY) + kQuestPaneAfterSeparator;
  AddHeader(y, kQuestPaneMsgMonsters);
  y += kQuestPaneAfterHeader;
  const int objectives = std::clamp<int>(record.objectiveCount, 0, QuestInfoRecord::kMaxObjectives);
  for (int i = 0; i < objectives; ++i) {
    auto* line = new UIStaticText();
    line->Create(10, kQuestPaneFont);
    line->Move(kQuestPaneLineX, y);
    AddChild(line);
    m_objectives.push_back(line);
    y += kQuestPaneObjectiveStep;
  }
  UpdateObjectiveLines();
  y += AddSeparator(y) + kQuestPaneAfterSeparator;
  if (!record.npcSpriteName.empty()) {
    UINpcSprWnd* npc = MakePaneNpc(record.npcSpriteName, record.npcMapName, record.npcX, record.npcY);
    npc->Move(m_w - npc->GetWidth() - kQuestPaneSpriteFromRight, y);
    AddChild(npc);
  }
  AddHeader(y, kQuestPaneMsgRewards);
  y += kQuestPaneAfterHeader;
  AddCaption(kQuestPaneLineX, y, QuestPaneText(kQuestPaneMsgExp), 0);
  AddCaption(kQuestPaneValueX, y, record.detailText1.c_str(), kQuestPaneRewardColour);
  y += kQuestPaneRewardStep;
  AddCaption(kQuestPaneLineX, y, QuestPaneText(kQuestPaneMsgJobExp), 0);
  AddCaption(kQuestPaneValueX, y, record.detailText2.c_str(), kQuestPaneRewardColour);
  AddRewards(record, y);
  m_hBar = new UIScrollBar();
  m_hBar->Create(0, m_h - kBarThickness, UIScrollBar::kHorizontal, m_w - kBarWidth);
  m_vBar = new UIRenewQuestScrollBar();
  m_vBar->Create(m_w - kBarWidth, 0, UIScrollBar::kVertical, m_h - kBarThickness);
  UIWindow::AddChild(m_hBar);
  UIWindow::AddChild(m_vBar);
  RecomputeExtent();
  Invalidate();
}

void UIOngoingQuestScrollWnd::UpdateObjectiveLines() {
  const CRenewQuestMgr* quests = InstanceCRenewQuestMgr();
  if (!quests) return;
  const QuestInfoRecord& record = quests->FindQuest(m_questId);
  for (size_t i = 0; i < m_objectives.size(); ++i) {
    const std::string line = ObjectiveLine(record, static_cast<int>(i));
    UIStaticText* text = m_objectives[i];
    text->Resize(GetTextWidth(line.c_str(), 0, 0, kQuestPaneFont, kQuestPaneBold) + kQuestPaneCaptionPad,
                 kQuestPaneFont);
    text->SetText(line.c_str(), 0);
  }
  Invalidate();
}

int64_t UIOngoingQuestScrollWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                               intptr_t a4) {
  if (message == kWndMsgRefreshData) {
    UpdateObjectiveLines();
    return 0;
  }
  return UIQuestDetailPane::HandleMessage(sender, message, a1, a2, a3, a4);
}

// ---- the recommended pane ----

void UIRecommededQuestScrollWnd::Build(uint32_t questId) {
  m_questId = questId;
  DeleteScrollBars();
  ClearContent();
  const CRenewQuestMgr* quests = InstanceCRenewQuestMgr();
  static const RecommendedQuestRecord kNone;
  const RecommendedQuestRecord& record = quests ? quests->FindRecommendedQuest(questId) : kNone;
  constexpr uint32_t kSecondBlockColour = 0x2A2A2A;  // RGB(42, 42, 42)
  UITextViewer* blocks[3] = {AddPaneViewer(*this, 18, 12, 298, 121, 0),
                             AddPaneViewer(*this, 17, 158, 200, 60, kSecondBlockColour),
                             AddPaneViewer(*this, 18, 225, 182, 83, 0)};
  for (int i = 0; i < 3; ++i) AddViewerLines(*blocks[i], record.textLists[i]);
  if (!record.npcSpriteName.empty()) {
    UINpcSprWnd* npc = MakePaneNpc(record.npcSpriteName, record.npcMapName, record.npcX, record.npcY);
    npc->Move(m_w - npc->GetWidth() - kQuestPaneRecommendedFromRight,
              m_h - npc->GetHeight() - kQuestPaneRecommendedFromBottom);
    AddChild(npc);
  }
  Invalidate();
}

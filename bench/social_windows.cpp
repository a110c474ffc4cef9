// Two windows drawn every frame on the recording device, each against a bare window that draws the
// same things the plain way, measured in turns. The skill tree (window 37) in its tree layout with
// 42 skills and points to spend: 1,000 frames of its character step (the 45 x 60 area) of which 50
// are full redraws after the pointer moved to another cell, with that cell's prerequisites marked;
// the bare window draws the same bars, title, cells, icons, levels, names and points line on those
// 50 frames, and on every frame the character area: the player's body and head drawn on a small
// canvas with the window's character call and put into the area. The quest tracker (window 204) over 300 quests of
// which 5 are tracked: 1,000 redrawn frames; the bare window finds the same five quests in the
// manager's map and draws their titles, cut summaries and objective counts. Counters "x_bare" are
// the ratios (target: at most 1.5 each).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "3dlib/dc.h"
#include "bench_target.h"
#include "context/contextaccess.h"
#include "context/itempaths.h"
#include "context/optionstate.h"
#include "context/playerstate.h"
#include "context/skillstate.h"
#include "context/snapshotstate.h"
#include "data/msgstringtable.h"
#include "data/renewquestmgr.h"
#include "recording_setup.h"
#include "resources/bitmapres.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/tabcontrol.h"
#include "ui/funcdrawwndchar.h"
#include "ui/uipath.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/content/questdisplay.h"
#include "windows/social/newskilllistwnd.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr uint32_t kSocialWidth = 1024;
constexpr uint32_t kSocialHeight = 768;
constexpr int kSocialFrames = 1000;
constexpr int kSocialFullRedrawEvery = 20;  // 50 of the 1,000 frames
constexpr double kSocialLimit = 1.5;
constexpr int kSocialPointsTag = 1020;
constexpr int32_t kSocialPoints = 5;
constexpr int32_t kSocialFirstSkill = 100;
constexpr int32_t kSocialNeededLevel = 2;
constexpr int kSocialQuests = 300;
constexpr uint32_t kSocialFirstQuest = 1000;
constexpr int kSocialTrackedEvery = 60;  // quests 0, 60, ... 240 of the 300
constexpr size_t kSocialSummaryBytes = 30;

std::string SocialNumber(const char* format, int value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// The grid position the pointer rests on at a full redraw: two cells in turn.
int SocialHoveredCell(int fullRedraw) { return fullRedraw % 2 ? 20 : 27; }

// Skill k sits at grid position k; every third is not learned yet. The two hovered skills each need
// the one before them at level 2, so that hovering marks two cells.
std::vector<SkillInfoRecord> SocialSkills() {
  std::vector<SkillInfoRecord> skills;
  for (int k = 0; k < UINewSkillListWnd::kTreeCells; ++k) {
    SkillInfoRecord r;
    r.known = 1;
    r.id = kSocialFirstSkill + k;
    r.type = 1;
    r.level = k % 3 == 0 ? 0 : 1 + k % 5;
    r.upgradable = 1;
    r.name = "sm_bash";
    r.pageSlot = k;
    r.treeValue = 10;
    r.pageFlag = 1;
    if (k == SocialHoveredCell(0) || k == SocialHoveredCell(1))
      r.AddNeedSkill(kSocialFirstSkill + k - 1, kSocialNeededLevel);
    skills.push_back(r);
  }
  return skills;
}

CBitmapRes* SocialBasic(const char* name) {
  return LoadUIBitmap(std::string(GetUIPath((std::string(kUIFolder) + "basic_interface\\" + name).c_str())));
}

// What the tree shows, drawn with the window's calls and none of its own steps: the marked cells
// are the hovered one and the one before it.
class BareSkillTree : public UIWindow {
 public:
  void OnDraw() override {
    if (!m_full) {
      FillRect(m_barWidth + 10, 302, 45, 60, 0xFFFFFF);
      DrawCharacter();
      return;
    }
    m_full = false;
    const int b = m_barWidth;
    ClearDC(0xFFFF00FF);
    FillRect(b, 20, m_w - b, m_h - 52, 0xFFFFFF);
    DrawRoundedFrame(b, 0, m_w - b, m_h, 0xC3C3C3);
    DrawRoundedFrame(b + 2, 2, m_w - b - 4, m_h - 4, 0xC3C3C3);
    if (CBitmapRes* left = SocialBasic("skill_upbar_left.bmp")) DrawBitmap(b, 0, left, true);
    if (CBitmapRes* right = SocialBasic("skill_upbar_right.bmp")) DrawBitmap(m_w - right->GetWidth(), 0, right, true);
    if (CBitmapRes* mid = SocialBasic("skill_upbar_mid.bmp")) {
      for (int x = b + 12; x < m_w - 12; x += 5) DrawBitmap(x, 0, mid, true);
    }
    if (CBitmapRes* left = SocialBasic("skill_botbar_left.bmp")) DrawBitmap(b, m_h - left->GetHeight(), left, true);
    if (CBitmapRes* right = SocialBasic("skill_botbar_right.bmp"))
      DrawBitmap(m_w - right->GetWidth(), m_h - right->GetHeight(), right, true);
    TextOut(41, 6, GetMsgString(283), 0, 0, 12, 0xFFFFFF, 0);
    TextOut(40, 5, GetMsgString(283), 0, 0, 12, 0x000000, 0);
    CBitmapRes* empty = SocialBasic("no_skill.bmp");
    for (int i = 0; empty && i < UINewSkillListWnd::kTreeCells; ++i)
      DrawBitmap(68 * (i % 7) + 76, 56 * (i / 7) + 44, empty, true);
    for (const SkillInfoRecord& e : *m_skills) DrawCell(e);
    TextOut(80, m_h - 23, SocialNumber(GetMsgString(284), kSocialPoints).c_str(), 0, 0, 12, 0x000000, 0);
    DrawCharacter();
  }

  void DrawCharacter() {
    PlayerState* player = ContextPlayer();
    if (!player) return;
    m_character.ClearDC(0xFFFF00FF);
    FuncDrawWNDChar character(&m_character, 22, 55, static_cast<uint8_t>(player->GetSex()),
                              static_cast<int16_t>(player->GetPlayerDisplayJob()), 0,
                              static_cast<int16_t>(player->m_headStyle), 0, 0, 0, 0, 0, 0, player->m_bodyPalette,
                              player->m_headPalette, 23, 0, 0);
    character.Draw(false);
    if (const CDCBitmap* canvas = m_character.GetSurface(); canvas && canvas->GetPixels())
      GetSurface()->PutPixels(m_barWidth + 10, 302, 45, 60, canvas->GetPixels(), true);
  }

  void DrawCell(const SkillInfoRecord& e) {
    const int cell = e.pageSlot;
    const int x0 = 68 * (cell % 7) + 72;
    const int y0 = 56 * (cell / 7);
    const bool marked = cell == m_hovered || cell == m_hovered - 1;
    const bool raisable = e.known && e.upgradable;
    FillRect(x0 + 3, y0 + 43, 26, 26, marked ? 0xCCC0FF : raisable ? 0xF0C4AF : 0xFFFFFF);
    if (marked || raisable) DrawRectFrame(x0 + 2, y0 + 42, 28, 28, marked ? 0xC1B6FF : 0xF0C4AF);
    std::string path;
    if (CBitmapRes* icon = LoadUIBitmap(ItemPaths::FormatItemIconPath(path, e.name.c_str())))
      DrawBitmapAlphaCopy(marked ? 1 : 3, x0 + 4, y0 + 44, icon, true, true);
    if (cell == m_hovered - 1) {
      TextOutOutlined(x0 + 30, y0 + 58, SocialNumber("%d", kSocialNeededLevel).c_str(), 0, 0xFFFFFF, 0x000000, 0, 11,
                      0);
    }
    const uint32_t grey = e.level == 0 ? 0x787878 : 0x666666;
    if (e.level != 0) {
      const std::string level = SocialNumber("%d", e.level);
      const int width = GetTextWidth(level.c_str(), 0, 0, 11, 0);
      TextOutOutlined(x0 + 4 + (24 - width) / 2, y0 + 70, level.c_str(), 0, grey, 0xFFFFFF, 0, 11, 0);
    }
    const std::string name = GetSkillNameOf(e);
    TextOutCentered(x0 - 8, y0 + 30, EllipsizeText(name.c_str(), 48, 0, 11, 0), 48, 0, 11, grey, 0);
  }

  UIWindow m_character;  // made 45 x 60 with the window
  const std::vector<SkillInfoRecord>* m_skills = nullptr;
  int m_barWidth = 0;
  int m_hovered = -1;
  bool m_full = true;
};

void ShowOnly(UIWindow* shown, UIWindow* hidden) {
  hidden->SetShow(0);
  shown->SetShow(1);
}

void BM_SkillTreeFrames(benchmark::State& state) {
  RecordingSetup setup(kSocialWidth, kSocialHeight);
  UIWindowMgr* manager = InstanceUIWindowMgr();
  if (!manager || !ContextSkills() || !ContextSnapshot() || !ContextOptions()) {
    state.SkipWithError("no window manager or client context");
    return;
  }
  manager->Reset();
  manager->SetScreenSize(static_cast<int>(kSocialWidth), static_cast<int>(kSocialHeight));
  ContextSkills()->m_skillTreeLists[0] = SocialSkills();
  ContextSnapshot()->PlayerValue(kSocialPointsTag) = kSocialPoints;
  ContextOptions()->m_isSimpleSkillWnd = 0;
  auto* tree = dynamic_cast<UINewSkillListWnd*>(manager->CreateWindowById(kWindowIdNewSkillList));
  if (!tree) {
    state.SkipWithError("no skill tree");
    return;
  }
  auto* bare = new BareSkillTree();
  bare->Create(tree->GetWidth(), tree->GetHeight());
  bare->m_character.Create(45, 60);
  bare->Move(tree->GetX(), tree->GetY());
  bare->m_skills = &ContextSkills()->m_skillTreeLists[0];
  bare->m_barWidth = tree->Tabs() ? tree->Tabs()->GetWidth() : 0;
  manager->AddWindow(bare);
  manager->Render();
  setup.renderer->DrawScene();
  int fullRedraws = 0;
  const auto treeRun = [&] {
    ShowOnly(tree, bare);
    const auto t0 = Clock::now();
    for (int f = 0; f < kSocialFrames; ++f) {
      if (f % kSocialFullRedrawEvery == 0) {
        const int cell = SocialHoveredCell(fullRedraws++);
        tree->OnMouseHover(76 + 68 * (cell % 7) + 4, 44 + 56 * (cell / 7) + 4);
      } else {
        tree->Invalidate();
      }
      manager->Render();
      setup.renderer->DrawScene();
    }
    return Seconds(Clock::now() - t0);
  };
  const auto bareRun = [&] {
    ShowOnly(bare, tree);
    const auto t0 = Clock::now();
    for (int f = 0; f < kSocialFrames; ++f) {
      if (f % kSocialFullRedrawEvery == 0) {
        bare->m_hovered = SocialHoveredCell(fullRedraws++);
        bare->m_full = true;
      }
      bare->Invalidate();
      manager->Render();
      setup.renderer->DrawScene();
    }
    return Seconds(Clock::now() - t0);
  };
  TimeAgainstFloor(state, treeRun, bareRun, kSocialLimit);
  manager->Reset();
  ContextSkills()->m_skillTreeLists[0].clear();
}
BENCHMARK(BM_SkillTreeFrames)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);

void FillSocialQuests(CRenewQuestMgr& quests) {
  quests.ClearOngoingQuests();
  for (int k = 0; k < kSocialQuests; ++k) {
    QuestInfoRecord& q = quests.QuestFor(kSocialFirstQuest + static_cast<uint32_t>(k));
    q.active = 1;
    q.trackerFlag = k % kSocialTrackedEvery == 0 ? 1 : 0;
    q.title = "Quest number " + std::to_string(k);
    q.subtitle = "Bring the crates back to the field keeper " + std::to_string(k);
    q.descriptions = {"A long day in the field."};
    q.objectiveCount = static_cast<int8_t>(1 + k % 3);
    for (int w = 0; w < q.objectiveCount; ++w) {
      q.objectives[w].targetId = 1002 + static_cast<uint32_t>(w);
      q.objectives[w].name = "Bloblet";
      q.objectives[w].targetCount = 10;
      q.objectives[w].currentCount = static_cast<uint16_t>(w);
    }
  }
}

// The five tracked quests found in the map and drawn as the tracker shows them, without its markup
// steps: the texts carry no markup.
class BareQuestTracker : public UIWindow {
 public:
  void OnDraw() override {
    ClearDC(0xFF00FF);
    int top = 0, shown = 0;
    for (const auto& [id, q] : m_quests->GetQuests()) {
      if (q.active != 1 || q.trackerFlag != 1) continue;
      TextOutShadow(0, top, q.title.c_str(), 0, 0x00D6E1, 0, 0, 12, 0);
      const std::string summary =
          q.subtitle.size() <= kSocialSummaryBytes ? q.subtitle : q.subtitle.substr(0, kSocialSummaryBytes) + "...";
      TextOutShadow(0, top + 15, summary.c_str(), 0, 0xFFFFFF, 0, 0, 12, 0);
      for (int w = 0; w < q.objectiveCount; ++w) {
        char line[128];
        std::snprintf(line, sizeof line, "%s ( %d / %d )", q.objectives[w].name.c_str(),
                      static_cast<int>(q.objectives[w].currentCount), static_cast<int>(q.objectives[w].targetCount));
        const int y = top + 28 + 13 * w;
        TextOut(11, y + 1, line, 0, 0, 12, 0, 0);
        TextOut(10, y, line, 0, 0, 12, 0xFFFFFF, 0);
      }
      top += QuestTrackerBlockHeight(q.objectiveCount);
      if (++shown == UIQuestDisplay::kMaxShown) break;
    }
  }
  const CRenewQuestMgr* m_quests = nullptr;
};

void BM_QuestTrackerFrames(benchmark::State& state) {
  RecordingSetup setup(kSocialWidth, kSocialHeight);
  UIWindowMgr* manager = InstanceUIWindowMgr();
  // The quest manager exists once the game mode runs; here the benchmark makes it.
  const bool madeQuests = !InstanceCRenewQuestMgr() && CRenewQuestMgr::CreateInstance();
  CRenewQuestMgr* quests = InstanceCRenewQuestMgr();
  if (!manager || !quests) {
    state.SkipWithError("no window manager or quest manager");
    return;
  }
  manager->Reset();
  manager->SetScreenSize(static_cast<int>(kSocialWidth), static_cast<int>(kSocialHeight));
  FillSocialQuests(*quests);
  manager->CreateWindowById(kWindowIdQuestDisplay);
  auto* tracker = manager->GetKept<UIQuestDisplay>(kWindowIdQuestDisplay);
  if (!tracker || tracker->ShownQuests().size() != UIQuestDisplay::kMaxShown) {
    state.SkipWithError("no tracker showing five quests");
    if (madeQuests) CRenewQuestMgr::DestroyInstance();
    return;
  }
  auto* bare = new BareQuestTracker();
  bare->Create(tracker->GetWidth(), tracker->GetHeight());
  bare->Move(tracker->GetX(), tracker->GetY());
  bare->m_quests = quests;
  manager->AddWindow(bare);
  manager->Render();
  setup.renderer->DrawScene();
  const auto trackerRun = [&] {
    ShowOnly(tracker, bare);
    const auto t0 = Clock::now();
    for (int f = 0; f < kSocialFrames; ++f) {
      tracker->Invalidate();
      manager->Render();
      setup.renderer->DrawScene();
    }
    return Seconds(Clock::now() - t0);
  };
  const auto bareRun = [&] {
    ShowOnly(bare, tracker);
    const auto t0 = Clock::now();
    for (int f = 0; f < kSocialFrames; ++f) {
      bare->Invalidate();
      manager->Render();
      setup.renderer->DrawScene();
    }
    return Seconds(Clock::now() - t0);
  };
  TimeAgainstFloor(state, trackerRun, bareRun, kSocialLimit);
  manager->Reset();
  quests->ClearOngoingQuests();
  if (madeQuests) CRenewQuestMgr::DestroyInstance();
}
BENCHMARK(BM_QuestTrackerFrames)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace

// The launcher (window 307) unfolded with its marks set, and twelve mini party cards each told an
// HP change a frame: 1,000 frames of the manager's news to the cards and its render to the recording
// device, against a bare loop of windows without the cards' and the launcher's own steps that draw
// the same icons, backgrounds, texts and gauges, invalidated as the news would, rendered the same
// way, measured in turns. Counter "x_bare" is the ratio (target: at most 1.5).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench_target.h"
#include "context/partystate.h"
#include "context/socialextras.h"
#include "core/shell/messagenumbers.h"
#include "recording_setup.h"
#include "resources/bitmapres.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/gage.h"
#include "ui/uipath.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowparts.h"
#include "windows/content/menuiconwnd.h"
#include "windows/social/minipartywnd.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr uint32_t kCardsWidth = 1024;
constexpr uint32_t kCardsHeight = 768;
constexpr int kCardsFrames = 1000;
constexpr int kCardsCount = 12;
constexpr uint32_t kCardsFirstAccount = 700001;
constexpr int kCardsMaxHp = 5000;
constexpr double kCardsLimit = 1.5;
constexpr int32_t kCardsMarks[] = {177, 175, 179, 456, 459};

std::string CardsPicture(const std::string& file) { return std::string(kUIFolder) + "renewalparty\\" + file; }

// What a card shows, drawn with the card's calls and nothing of its lookups.
class BareCardFace : public UIWindow {
 public:
  void OnCreate(int width, int) override {
    m_gauge = new UIPcGage();
    m_gauge->Create(static_cast<int>(width * 0.38), 5);
    m_gauge->Move(35, 23);
    AddChild(m_gauge);
  }
  void OnDraw() override {
    ClearDC(0xFFFF00FF);
    if (CBitmapRes* icon = LoadUIBitmapIfPresent(GetUIPath(CardsPicture("icon_jobs_4046.bmp").c_str())))
      DrawBitmap(7, 6, icon, true);
    TextOut(35, 9, m_text.c_str(), 0, 0, 12, 0xFFFFFF, 700);
  }
  std::string m_text;
  UIPcGage* m_gauge = nullptr;
};

class BareCard : public UIWindow {
 public:
  BareCard() : UIWindow(kTextureMode) {}
  void OnCreate(int width, int height) override {
    m_face = new BareCardFace();
    m_face->Create(width, height);
    AddChild(m_face);
  }
  void OnDraw() override {
    ResetTextureDraws(m_w, m_h, 0);
    const std::string background = CardsPicture("img_partymini_bg.tga");
    for (int i = 0; i < UIMiniPartyWnd::kOnlineLayers; ++i) DrawTextureQuad(0, 0, background.c_str(), 0xFFFFFFFF, 0, 0);
  }
  BareCardFace* m_face = nullptr;
};

// The launcher's panel and its nineteen icons, as plain buttons on a plain panel.
class BareLauncher : public UIWindow {
 public:
  BareLauncher() : UIWindow(kTextureMode) {}
  void OnCreate(int, int) override {
    int k = 0;
    for (const MenuIconRow& row : UIMenuIconWnd::IconTable()) {
      if (!row.makesIcon) continue;
      const std::string name = std::string(kUIFolder) + "menu_icon\\bt_" + row.name;
      wndparts::AddButton(this, new UIBitmapButton(), row.command, k % 5 * 42 + 9, k / 5 * 43 + 23, name + ".bmp",
                          name + ".bmp", name + "_press.bmp");
      ++k;
    }
  }
  void OnDraw() override {
    ResetTextureDraws(m_w, m_h, 0);
    const std::string background = std::string(kUIFolder) + "menu_icon\\bg_menu.tga";
    DrawTextureQuad(0, 13, background.c_str(), 0xFFFFFFFF, 0, 0);
  }
};

void ShowAll(const std::vector<UIWindow*>& windows, int show) {
  for (UIWindow* w : windows) w->SetShow(show);
}

void BM_MenuAndCardFrames(benchmark::State& state) {
  RecordingSetup setup(kCardsWidth, kCardsHeight);
  UIWindowMgr* manager = InstanceUIWindowMgr();
  PartyState* party = ContextParty();
  if (!manager || !party) {
    state.SkipWithError("no window manager or client context");
    return;
  }
  manager->Reset();
  manager->SetScreenSize(static_cast<int>(kCardsWidth), static_cast<int>(kCardsHeight));
  party->m_partyList.clear();
  std::vector<UIWindow*> real, bare;
  UIWindow* launcher = manager->CreateWindowById(kWindowIdMenuIcon);
  if (!launcher) {
    state.SkipWithError("no launcher");
    return;
  }
  launcher->HandleMessage(nullptr, kWndMsgCommand, UIMenuIconWnd::kCmdUnfold, 0, 0, 0);
  for (int32_t mark : kCardsMarks)
    launcher->HandleMessage(nullptr, kWndMsgCommand, UIMenuIconWnd::kCmdMark, mark, 1, 0);
  real.push_back(launcher);
  auto* bareLauncher = new BareLauncher();
  bareLauncher->Create(UIMenuIconWnd::kWidth, UIMenuIconWnd::kHeight);
  bareLauncher->Move(launcher->GetX(), launcher->GetY());
  manager->AddWindow(bareLauncher);
  bare.push_back(bareLauncher);
  std::vector<BareCard*> bareCards;
  for (int i = 0; i < kCardsCount; ++i) {
    CPartyMemberRecord member;
    member.m_isValid = 1;
    member.m_accountId = kCardsFirstAccount + static_cast<uint32_t>(i);
    member.m_name = "Member" + std::to_string(i);
    member.m_mapName = "demofield.rsw";
    member.m_role = i == 0 ? 0 : 1;
    party->m_partyList.push_back(member);
    SocialExtras.m_partyMemberDetails[member.m_accountId] = {4046, static_cast<uint16_t>(10 + i)};
    auto* card = new UIMiniPartyWnd();
    card->Create(UIMiniPartyWnd::kWidth, UIMiniPartyWnd::kHeight);
    card->m_slot = i;
    manager->AddMiniPartyWindow(card);
    const MiniPartyEntry entry{1, static_cast<int32_t>(member.m_accountId), i};
    card->HandleMessage(nullptr, kWndMsgRefreshData, reinterpret_cast<intptr_t>(&entry), 0, 0, 0);
    real.push_back(card);
    auto* twin = new BareCard();
    twin->Create(UIMiniPartyWnd::kWidth, UIMiniPartyWnd::kHeight);
    twin->Move(card->GetX(), card->GetY());
    twin->m_face->m_text = card->GetInfo()->MemberText();
    manager->AddWindow(twin);
    bare.push_back(twin);
    bareCards.push_back(twin);
  }
  // The first frame draws every window of both sets.
  manager->Render();
  setup.renderer->DrawScene();
  int frame = 0;
  const auto realRun = [&] {
    ShowAll(bare, 0);
    ShowAll(real, 1);
    const auto t0 = Clock::now();
    for (int f = 0; f < kCardsFrames; ++f, ++frame) {
      for (int i = 0; i < kCardsCount; ++i)
        manager->NotifyKeyedWindows(static_cast<int32_t>(kCardsFirstAccount) + i, (frame + i) % kCardsMaxHp,
                                    kCardsMaxHp);
      manager->Render();
      setup.renderer->DrawScene();
    }
    return Seconds(Clock::now() - t0);
  };
  const auto bareRun = [&] {
    ShowAll(real, 0);
    ShowAll(bare, 1);
    const auto t0 = Clock::now();
    for (int f = 0; f < kCardsFrames; ++f, ++frame) {
      for (int i = 0; i < kCardsCount; ++i) {
        BareCard* card = bareCards[static_cast<size_t>(i)];
        card->m_face->m_gauge->SetValues((frame + i) % kCardsMaxHp, kCardsMaxHp);
        card->InvalidateTree();
      }
      manager->Render();
      setup.renderer->DrawScene();
    }
    return Seconds(Clock::now() - t0);
  };
  TimeAgainstFloor(state, realRun, bareRun, kCardsLimit);
  manager->Reset();
  party->m_partyList.clear();
  SocialExtras.Reset();
}
BENCHMARK(BM_MenuAndCardFrames)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace

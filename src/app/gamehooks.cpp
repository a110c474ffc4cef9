// The game's answers behind the engine's hooks.
#include <algorithm>
#include <string>

#include "3dlib/renderer.h"
#include "app/wiring.h"
#include "contents/accountlinkeduserdata/accountlinkeduserdatamgr.h"
#include "contents/characterlinkeduserdata/characterlinkeduserdatamgr.h"
#include "context/clientcontext.h"
#include "context/snapshotchunks.h"
#include "core/hooks/gamehooks.h"
#include "core/shell/mode.h"
#include "effects/manager/effectmgr.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/mapweather.h"
#include "ui/controls/balloontext.h"
#include "ui/language.h"
#include "ui/uiwindowmgr.h"
#include "windows/social/guildmgr.h"
#include "world/world.h"

namespace {

void InterfaceScreenSize(int& width, int& height) {
  width = InstanceUIWindowMgr()->ScreenWidth();
  height = InstanceUIWindowMgr()->ScreenHeight();
}

void ScreenSize(int& width, int& height) {
  if (CFrameRenderer* r = InstanceCFrameRenderer()) {
    width = r->GetWidth();
    height = r->GetHeight();
  } else {
    InterfaceScreenSize(width, height);
  }
}

// The notice is word-wrapped at this many bytes a line.
constexpr int kNoticeLineBytes = 35;

void ShowBalloonNotice(CMode& mode, const char* text, int x, int y, uint32_t rgb, uint8_t style) {
  std::string line = CClientContext::UnderscoreToBlank(text);
  UIWindowMgr* manager = InstanceUIWindowMgr();
  UITransBalloonText*& balloon = mode.m_balloon;
  if (balloon) {
    manager->BringToFront(balloon);
  } else {
    balloon = new UITransBalloonText();
    balloon->Create(8, 8);
    manager->AddWindow(balloon);
  }
  balloon->m_style = style;
  balloon->SetText(line, kNoticeLineBytes);
  // 0xRRGGBB in, window colour order 0x00BBGGRR out.
  balloon->m_textColor = SwapRedBlue(rgb) & 0x00FFFFFFu;
  balloon->m_shadowColor = 0;
  balloon->SetBackColor(0x88000000);
  int width = 0, height = 0;
  ScreenSize(width, height);
  int bx = std::min(std::max(x, -3), width - balloon->GetWidth() + 3);
  int by = std::min(std::max(y, -3), height - balloon->GetHeight() + 3);
  balloon->Move(bx, by);
}

// A rule flag of the running game mode's world; 0 without one.
int MapRuleFlag(int index) {
  CGameMode* mode = GetGameMode();
  const CWorld* world = mode ? GameModeWorld(*mode) : nullptr;
  return world ? world->m_mapRuleFlags[index] : 0;
}

}  // namespace

void InstallGameHooks() {
  GameHooks& hooks = Hooks();

  hooks.managerMessage = [](int message, intptr_t value, intptr_t a1, intptr_t a2, intptr_t a3) {
    InstanceUIWindowMgr()->OnManagerMessage(message, value, a1, a2, a3);
  };
  hooks.drawBitmapAt = [](int x, int y, CBitmapRes* bitmap) { InstanceUIWindowMgr()->DrawBitmapAt(x, y, bitmap); };
  hooks.screenSize = InterfaceScreenSize;
  hooks.showBalloonNotice = ShowBalloonNotice;
  hooks.deleteBalloonNotice = [](CMode& mode) { InstanceUIWindowMgr()->PostDeleteWindow(mode.m_balloon); };

  hooks.processKey = [](WPARAM key) { CurrentLanguage()->OnImeKey(key); };
  hooks.selectLanguage = [](LanguageKind kind, int32_t codePage) { SelectLanguage(kind, codePage); };
  hooks.userLanguage = []() -> int {
    CLanguage* language = CurrentLanguage();
    return language ? language->m_userLanguage : 9;
  };
  hooks.localizePath = [](const char* path) {
    CLanguage* language = CurrentLanguage();
    return language ? language->LocalizePath(path) : path;
  };

  hooks.accountId = [] { return InstanceCClientContext()->m_accountId; };
  hooks.playerName = [] { return InstanceCClientContext()->GetCharacterName(); };
  hooks.jobName = [](int job) { return InstanceCClientContext()->GetJobName(job, -1); };
  hooks.mapRuleFlagA = [] { return MapRuleFlag(1); };
  hooks.mapRuleFlagB = [] { return MapRuleFlag(2); };
  hooks.buildListPacket = [](int id) { return BuildSkillListPacket(*InstanceCClientContext(), id); };
  hooks.buildStatusPacket = [](std::vector<uint8_t>& packet) {
    if (InstanceCClientContext()->m_snap.m_noticeValue == 0) return false;
    packet = BuildStatusIconPacket(*InstanceCClientContext());
    return true;
  };
  hooks.addMapWeather = AddMapWeather;

  hooks.saveLinkedUserData = [](bool withCharacter) {
    if (auto* account = InstanceCAccountLinkedUserDataMgr()) account->Save();
    if (withCharacter) {
      if (auto* character = InstanceCCharacterLinkedUserDataMgr()) character->Save();
    }
  };
  hooks.videoCache = []() -> CVideoCache* {
    CGameMode* mode = GetGameMode();
    const CWorld* world = mode ? GameModeWorld(*mode) : nullptr;
    return world ? world->GetVideoCache() : nullptr;
  };
  hooks.flushDeferredDeletes = [] {
    if (CEffectMgr* effects = InstanceCEffectMgr()) effects->FlushDeleteList();
  };

  hooks.emblemSizeLimit = []() -> int64_t {
    CGuildMgr* guilds = InstanceCGuildMgr();
    return guilds ? guilds->m_emblemSizeLimit : CGuildMgr::kDefaultEmblemSizeLimit;
  };
  hooks.isBadEmblem = [](const std::string& path) {
    CGuildMgr* guilds = InstanceCGuildMgr();
    return guilds && guilds->IsBadEmblem(path);
  };
  hooks.addBadEmblem = [](const std::string& path) {
    if (CGuildMgr* guilds = InstanceCGuildMgr()) guilds->AddBadEmblem(path);
  };
}

// The pop-up menu of an actor: a right release (not a drag, which turns the camera) on another
// player character, or on the player's own homunculus, mercenary or pet, opens window 18 at the
// pointer with the rows that apply. Each row is a command id in m_menuCommands; choosing one sends
// request 24 with the row's index. The rights shown here only decide what is offered: the server
// checks every request again.
#include <algorithm>
#include <string>

#include "actors/pc.h"
#include "actors/player.h"
#include "context/companionstate.h"
#include "context/optionbits.h"
#include "context/partyqueries.h"
#include "context/partystate.h"
#include "context/playeroperations.h"
#include "context/playerstate.h"
#include "context/socialstate.h"
#include "context/textrules.h"
#include "core/config/clientinfo.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mouse.h"
#include "core/shell/shellstate.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "data/whisperblockmgr.h"
#include "modes/game/actormenustate.h"
#include "modes/game/gamemode.h"
#include "platform/log.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "world/actorpicknode.h"
#include "world/world.h"

namespace {

constexpr int32_t kMenuNodeCompanion = 4;
constexpr int32_t kMenuNpcKind = 1;  // the actor-kind answer of a non-player character
constexpr int32_t kMenuNoFriendServer = 3;
constexpr const char* kMenuHiddenName = "??????";

// The rows of one menu as they are added: the command ids go to the mode, the texts to window 18.
class MenuRows {
 public:
  MenuRows(std::vector<int32_t>& commands, UIWindow& window) : m_commands(commands), m_window(window) {}
  void Add(int32_t command, const std::string& text) {
    m_commands.push_back(command);
    m_window.HandleMessage(nullptr, kWndMsgAddEntry, reinterpret_cast<intptr_t>(text.c_str()), 0, 0, 0);
    // Where the row stands, for a walk that picks it: a text row takes two half-rows.
    plat::LogTrace("game: menu command %d at half-row %d", command, m_halfRows);
    m_halfRows += 2;
  }
  // A row of a message text with the shown name in it.
  void AddNamed(int32_t command, int message, const std::string& name) {
    Add(command, FormatMessageText(GetMsgString(message), {name}));
  }
  void Separator() {
    m_window.HandleMessage(nullptr, kWndMsgAddSeparator, 0, 0, 0, 0);
    ++m_halfRows;
  }

 private:
  std::vector<int32_t>& m_commands;
  UIWindow& m_window;
  int m_halfRows = 0;
};

bool IsCompanionJob(int32_t job) {
  return CGameActor::IsNpcSpriteJob(job) || CGameActor::IsMonsterJob(job) || (job >= 6001 && job <= 6052);
}

bool IsAdministrator(const PlayerState& context) { return IsAdminAccountId(static_cast<int32_t>(context.m_accountId)); }

bool IsNameInParty(const PartyState& context, const std::string& name) {
  const auto& list = context.m_partyList;
  return std::any_of(list.begin(), list.end(), [&name](const CPartyMemberRecord& m) { return m.m_name == name; });
}

// The companion rows; false when the actor is none of the player's own companions.
bool AddCompanionRows(MenuRows& rows, const CompanionState& context, const CGameActor& actor, int32_t id) {
  if (context.IsOwnHomunId(id)) {
    rows.Add(37, GetMsgString(1112));
    rows.Add(38, GetMsgString(1113));
    rows.Add(39, GetMsgString(1114));
  } else if (context.IsOwnMercenaryId(id)) {
    rows.Add(40, GetMsgString(1112));
    rows.Add(41, GetMsgString(1114));
  } else if (context.IsOwnPetId(id) && actor.m_objectType == kObjectTypePet) {
    rows.Add(33, GetMsgString(596));
    rows.Add(29, GetMsgString(592));
    rows.Add(30, GetMsgString(593));
    rows.Add(32, GetMsgString(595));
    rows.Add(31, GetMsgString(594));
  } else {
    return false;
  }
  return true;
}

struct CharacterMenuFacts {
  PlayerState* context = nullptr;
  const CGameActor* actor = nullptr;
  const CPlayer* player = nullptr;
  int32_t id = 0;
  std::string name;  // as shown
  bool admin = false;
};

void AddSocialRows(MenuRows& rows, const CharacterMenuFacts& f) {
  const PartyState& context = *ContextParty();
  if (f.admin) rows.AddNamed(28, 458, f.name);
  if (f.player && !IsOptionBit1(f.player->m_option) && !IsOptionBit2(f.player->m_option)) {
    rows.AddNamed(42, 1360, f.name);
    rows.AddNamed(4, 391, f.name);
  }
  if (!context.m_partyList.empty() && !IsNameInParty(context, f.name)) rows.AddNamed(5, 392, f.name);
  if (ContextCanOfferAdoption(f.id)) rows.AddNamed(36, 887, f.name);
}

void AddGuildRows(MenuRows& rows, const CharacterMenuFacts& f, const CGameMode& mode) {
  const int32_t guild = ContextSocial()->m_guildId;
  if (guild == 0) return;
  if (mode.m_guildInviteRight && f.actor->GetGuildId() == 0) rows.AddNamed(22, 382, f.name);
  if (mode.m_isGuildMaster && f.actor->GetGuildId() != guild) {
    rows.Separator();
    rows.AddNamed(25, 399, f.name);
    rows.AddNamed(26, 403, f.name);
  }
}

void AddChatRows(MenuRows& rows, const CharacterMenuFacts& f) {
  const CWhisperBlockMgr* blocks = InstanceCWhisperBlockMgr();
  const bool blocked = blocks && blocks->IsBlocked(f.name);
  rows.Separator();
  rows.AddNamed(20, 360, f.name);
  if (!IsAdminAccountId(f.id) && !blocked && ClientInfo.ServerType != kMenuNoFriendServer) {
    rows.AddNamed(10, 358, f.name);
  }
  rows.AddNamed(58, 2808, f.name);
  rows.Separator();
  if (blocked) rows.AddNamed(13, 316, f.name);
  else rows.AddNamed(12, 315, f.name);
}

void AddAdministratorRows(MenuRows& rows, const CharacterMenuFacts& f, uint32_t targetId) {
  if (!f.admin) return;
  rows.Separator();
  rows.AddNamed(44, 1590, f.name);
  if (ClientInfo.ServerType != kMenuNoFriendServer) {
    rows.AddNamed(23, 389, f.name);
    rows.AddNamed(24, 390, f.name);
    rows.Add(35, FormatMessageText(GetMsgString(713), {ContextCountChatBansOnActor(f.id)}));
  }
  rows.Add(34, FormatMessageText("%s : %d (GID) : %s", {f.context->GetCharacterName(), targetId, f.name}));
}

// The character menu's facts, or false when no menu opens for the actor.
bool CharacterMenuApplies(CGameMode& mode, const PickEntry& node, CharacterMenuFacts& f) {
  PlayerState& context = *f.context;
  const auto id = static_cast<uint32_t>(node.objectId);
  if (id == context.m_accountId) return false;
  if (!CGameActor::IsPlayerJob(node.kind) && !f.admin) return false;
  CWorld* world = mode.GetWorld();
  f.actor = world ? world->FindActor(node.objectId) : nullptr;
  if (f.actor && f.actor->m_objectType == kMenuNpcKind) return false;
  if (!mode.m_nameCards.HasCard(id) && !f.admin) return false;
  std::string kept;
  mode.GetActorName(kept, id);
  if (kept.empty() && !f.admin) return false;
  const CMouse& mouse = ShellState.Mouse;
  if (mouse.GetXPos() != mode.m_rightPressX || mouse.GetYPos() != mode.m_rightPressY) return false;
  if (!CGameActor::IsPlayerJob(node.kind) || !f.actor) return false;
  const bool fighting = world->m_mapRuleFlags[0] != 0 || world->m_mapRuleFlags[1] != 0;
  f.name = f.actor->m_hideNameMode == 1 && fighting ? kMenuHiddenName : kept;
  f.player = world->m_player;
  f.id = node.objectId;
  return true;
}

// Closes the old menu and opens window 18 empty for the object; null when it cannot be made.
UIWindow* OpenMenuWindow(CGameMode& mode, uint32_t targetId) {
  UIWindows* windows = InstanceUIWindows();
  if (windows->FindWindowById(kWindowIdMenu)) windows->CloseWindowById(kWindowIdMenu);
  GameModeActorMenu(mode).m_menuCommands.clear();
  UIWindow* menu = windows->CreateWindowById(kWindowIdMenu);
  if (menu) GameModeActorMenu(mode).m_menuTargetId = targetId;
  return menu;
}

void FinishMenu(UIWindow& menu) {
  menu.HandleMessage(nullptr, kWndMsgFitMenu, 0, 0, 0, 0);
  const CMouse& mouse = ShellState.Mouse;
  menu.Move(mouse.GetXPos() + 1, mouse.GetYPos() + 1);
  // The menu's place once it stands at the pointer (its opening traced it where it was made).
  plat::LogTrace("game: window %d at %d %d %d %d", kWindowIdMenu, menu.GetX(), menu.GetY(), menu.GetWidth(),
                 menu.GetHeight());
}

bool MenuMayOpen(const PickEntry* node, int r) {
  const CMouse& mouse = ShellState.Mouse;
  if (CGameMode::IsReplayPlaying() || mouse.GetLButton() == CMouse::BUTTON_HELD) return false;
  if (CGameMode::IsShiftHeld() || CGameMode::IsAltHeld()) return false;
  if (!node || r != 0 || mouse.GetRButton() != CMouse::BUTTON_RELEASED) return false;
  return !InstanceUIWindows()->FindWindowById(kWindowIdStore);
}

}  // namespace

void CGameMode::ProcessActorMenu(const PickEntry* node, int r) {
  CompanionState* context = ContextCompanions();
  if (!context || !m_world || !MenuMayOpen(node, r)) return;
  const auto id = static_cast<uint32_t>(node->objectId);
  if (IsCompanionJob(node->kind) || node->type == kMenuNodeCompanion) {
    CGameActor* actor = m_world->FindActor(node->objectId);
    if (actor && (context->IsOwnHomunId(node->objectId) || context->IsOwnMercenaryId(node->objectId) ||
                  (context->IsOwnPetId(node->objectId) && actor->m_objectType == kObjectTypePet))) {
      if (UIWindow* menu = OpenMenuWindow(*this, id)) {
        MenuRows rows(GameModeActorMenu(*this).m_menuCommands, *menu);
        AddCompanionRows(rows, *context, *actor, node->objectId);
        FinishMenu(*menu);
      }
      return;
    }
  }
  CharacterMenuFacts facts;
  facts.context = ContextPlayer();
  facts.admin = IsAdministrator(*facts.context);
  if (!CharacterMenuApplies(*this, *node, facts)) return;
  if (facts.actor->m_isStall && !facts.admin) return;
  UIWindow* menu = OpenMenuWindow(*this, id);
  if (!menu) return;
  MenuRows rows(GameModeActorMenu(*this).m_menuCommands, *menu);
  if (facts.actor->m_isStall) {
    rows.Add(65, GetMsgString(3493));
  } else {
    AddSocialRows(rows, facts);
    AddGuildRows(rows, facts, *this);
    AddChatRows(rows, facts);
    AddAdministratorRows(rows, facts, id);
    rows.Separator();
    if (dynamic_cast<const CPc*>(facts.actor)) {
      std::string code;
      TextRules::FormatIdCode(code, static_cast<uint32_t>(facts.actor->m_charId));
      rows.Add(57, "[C-Code] : " + code);
    }
  }
  FinishMenu(*menu);
}

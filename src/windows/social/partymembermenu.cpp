#include "windows/social/partymembermenu.h"

#include "context/socialstate.h"
#include "context/textrules.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "ui/uiwindowmgr.h"

namespace partymenu {

namespace {

constexpr int kMsgFriend = 102;
constexpr const char* kGuildMember = "GuildMember";

struct CommandCaption {
  int32_t command;
  int message;
};
constexpr CommandCaption kCaptions[] = {
    {kMail, 2808},     {kLeave, 96},     {kWhisper, 360},     {kExpel, 97},
    {kDelegate, 1532}, {kAddCard, 3101}, {kRemoveCard, 3102}, {kDelete, 351},
};

}  // namespace

std::string Caption(int32_t command) {
  for (const CommandCaption& c : kCaptions) {
    if (c.command == command) return GetMsgString(c.message);
  }
  return {};
}

void Add(std::vector<PopupMenuEntry>& menu, int32_t command) { menu.emplace_back(Caption(command), command); }

void AddMemberLines(std::vector<PopupMenuEntry>& menu, bool ownLine, bool leader) {
  Add(menu, kMail);
  if (ownLine) {
    Add(menu, kLeave);
    return;
  }
  Add(menu, kWhisper);
  if (!leader) return;
  Add(menu, kExpel);
  Add(menu, kDelegate);
}

void OpenWhisper(const CPartyMemberRecord& member) {
  UIWindowMgr* windows = InstanceUIWindowMgr();
  if (!windows) return;
  const SocialState* social = ContextSocial();
  const char* subtitle = nullptr;
  if (social && social->IsFriendName(member.m_name)) subtitle = GetMsgString(kMsgFriend);
  else if (social && social->IsIdInGuildMemberCopy(static_cast<int32_t>(member.m_charId))) subtitle = kGuildMember;
  std::string code;
  TextRules::FormatIdCode(code, member.m_charId);
  windows->OnManagerMessage(kMgrMsgOpenWhisper, reinterpret_cast<intptr_t>(member.m_name.c_str()),
                            reinterpret_cast<intptr_t>(subtitle), reinterpret_cast<intptr_t>(code.c_str()), 0);
}

}  // namespace partymenu

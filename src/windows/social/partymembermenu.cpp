#include "windows/social/partymembermenu.h"

#include "data/msgstringtable.h"

namespace partymenu {

namespace {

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

}  // namespace partymenu

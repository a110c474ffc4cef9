// The demo walk's letter and quest: the map entry brings the mail icon with the box's one header,
// and the guide's talk, once closed, the hunting quest with its line and its mark.
#include <string>

#include "demoserver/world.h"
#include "support/login_walk.h"
#include "ui/windowids.h"

namespace kestest {

namespace {
constexpr int kQuestWalkStepMs = 60000;
}  // namespace

std::string LoginWalk::SeesTheQuestAndMail() {
  const std::string mails = "game: mail box 0: 1 mails";
  if (!WaitForWorldTrace(mails, kQuestWalkStepMs)) return "no trace \"" + mails + "\"" + Context();
  const std::string icon = "game: window " + std::to_string(kWindowIdOpenMailBox) + " opened";
  if (!WaitForWorldTrace(icon, kQuestWalkStepMs)) return "the mail icon did not open" + Context();
  const std::string quest = "game: quest " + std::to_string(demoserver::DemoQuest::kQuestId) + " added";
  if (!WaitForWorldTrace(quest, kQuestWalkStepMs)) return "the guide's talk gave no quest" + Context();
  KeepPictureAfter("quest-mail", 400);
  return {};
}

}  // namespace kestest

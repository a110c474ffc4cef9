// The lines of the trade and party answers, put together from their rows.
#include "modes/game/packets/socialoutcomes.h"

#include <cstdint>

#include "core/shell/messagenumbers.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "ui/uiwindows.h"

std::string SocialOutcomeText(const SocialOutcomeRow& row, const std::string& name) {
  const char* text = GetMsgString(row.message);
  switch (row.form) {
    case SocialOutcomeForm::kNamed: return FormatMessageText(text, {name});
    case SocialOutcomeForm::kNameFirst: return name + text;
    case SocialOutcomeForm::kText: break;
  }
  return text;
}

void ShowSocialChatWindow() {
  if (UIWindows* windows = InstanceUIWindows()) windows->OnManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0, 0);
}

void SaySocialOutcome(const SocialOutcomeRow& row, const std::string& name) {
  const std::string line = SocialOutcomeText(row, name);
  if (UIWindows* windows = InstanceUIWindows()) {
    windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(line.c_str()), row.colour, 0, 0);
  }
}

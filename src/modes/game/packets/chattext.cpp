#include "modes/game/packets/chattext.h"

#include "ui/forbiddenwordfilter.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "windows/mapchat/newchatwnd.h"

void FilterChatWords(std::string& text) {
  const CForbiddenWordFilter* filter = InstanceCForbiddenWordFilter();
  if (filter && filter->HasForbiddenWord(text.c_str())) filter->Filter(text);
}

std::string ConvertChatTags(const std::string& text) {
  UIWindows* windows = InstanceUIWindows();
  auto* chat = windows ? dynamic_cast<UINewChatWnd*>(windows->FindWindowById(kWindowIdNewChat)) : nullptr;
  return chat ? chat->ConvertTagText(text) : text;
}

// The navigation's result texts: every result code of the route search and the guidance has a text
// of the message table, shown as a chat line formatted into "Navigation >: %s" and/or in a box.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/shell/messagenumbers.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "navigation/navimgr.h"
#include "platform/log.h"
#include "ui/uiwindows.h"

namespace {

constexpr int kMsgNavigationLine = 2315;
constexpr int kMsgUseService = 2316;
constexpr int kMsgGoToMap = 2317;
constexpr int kMsgTakeAirship = 2319;
constexpr int kMsgTakeWarp = 2320;
constexpr int32_t kLegServiceFirst = 201;
constexpr int32_t kLegServiceLast = 204;
constexpr int32_t kLegAirship = 205;
constexpr uint32_t kResultColour = 0x62B0FF;
constexpr size_t kLineBytes = 249;
constexpr const char* kNoText = "NoMsg.";
// "메시지"
constexpr const char* kBoxCaption = "\xB8\xDE\xBD\xC3\xC1\xF6";
constexpr int kBoxWidth = 280;
constexpr int kBoxHeight = 120;

struct ResultMessage {
  int32_t code;
  int message;
};
// Codes 9 and 10 take their messages the other way round.
constexpr ResultMessage kResultMessages[] = {
    {0, 2303},   {1, 2304},   {2, 2305},   {3, 2306},   {4, 2307},   {5, 2308},    {6, 2309},
    {7, 2310},   {8, 2311},   {9, 2313},   {10, 2312},  {11, 2314},  {-100, 2294}, {-99, 2295},
    {-98, 2296}, {-97, 2297}, {-96, 2298}, {-95, 2299}, {-94, 2300}, {-93, 2301},  {-92, 2302},
};

void ResultChatLine(UIWindows& windows, std::string line) {
  if (line.size() > kLineBytes) line.resize(kLineBytes);
  windows.OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(line.c_str()), kResultColour, 0, 0);
}

}  // namespace

// What the leg under way asks: a warp service or an airship by its name, else the next warp.
void CNaviMgr::ShowLegLines() const {
  UIWindows* windows = InstanceUIWindows();
  const CNavi_Link* leg = GetRouteLeg(m_route.legIndex);
  if (!windows || !leg) return;
  const int32_t type = leg->GetType();
  if (type >= kLegServiceFirst && type <= kLegServiceLast) {
    ResultChatLine(*windows, FormatMessageText(GetMsgString(kMsgUseService), {leg->GetName()}));
    const CNaviMapInfo* dest = leg->GetDestMap();
    const std::string where =
        dest ? FormatMessageText(" %s[ %s ] ", {dest->GetDisplayName(), dest->GetName()}) : std::string();
    ResultChatLine(*windows, FormatMessageText(GetMsgString(kMsgGoToMap), {where}));
  } else if (type == kLegAirship) {
    ResultChatLine(*windows, FormatMessageText(GetMsgString(kMsgUseService), {leg->GetName()}));
    ResultChatLine(*windows, GetMsgString(kMsgTakeAirship));
  } else {
    ResultChatLine(*windows, GetMsgString(kMsgTakeWarp));
  }
}

const char* CNaviMgr::ResultText(int32_t code) {
  for (const ResultMessage& result : kResultMessages) {
    if (result.code == code) return GetMsgString(result.message);
  }
  return nullptr;
}

void CNaviMgr::ShowResult(int32_t code, int32_t mode) {
  UIWindows* windows = InstanceUIWindows();
  if (!windows) return;
  plat::LogTrace("game: navigation shows %d", code);
  const char* found = ResultText(code);
  const std::string text = found ? found : kNoText;
  if (mode == kShowChatAndBox || mode == kShowChat) {
    ResultChatLine(*windows, FormatMessageText(GetMsgString(kMsgNavigationLine), {text}));
    if (code == kResultGoToLeg) ShowLegLines();
  }
  if (mode == kShowChatAndBox || mode == kShowBox) {
    windows->MessageBox(text.c_str(), 0, 0, 0, 0, kBoxCaption, kBoxWidth, kBoxHeight, 0);
  }
}

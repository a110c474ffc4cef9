#include "app/commandline.h"

#include <algorithm>
#include <cstring>

#include "app/launchertokens.h"
#include "core/config/servicetypes.h"
#include "core/config/startupstate.h"

namespace {

constexpr size_t kTokenMax = 499;
constexpr size_t kAccountMax = 23;
constexpr size_t kServiceWordMax = 23;
constexpr size_t kClientInfoNameMax = sizeof(StartupState.ClientInfoFileName) - 1;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool HasWord(std::string_view text, std::string_view word) {
  size_t pos = 0;
  while ((pos = text.find(word, pos)) != std::string_view::npos) {
    bool startOk = pos == 0 || IsBlank(text[pos - 1]);
    size_t end = pos + word.size();
    bool endOk = end == text.size() || IsBlank(text[end]);
    if (startOk && endOk) return true;
    ++pos;
  }
  return false;
}

void CopyCut(char* dest, size_t capacity, std::string_view text) {
  size_t n = std::min(text.size(), capacity - 1);
  std::memcpy(dest, text.data(), n);
  std::memset(dest + n, 0, capacity - n);
}

}  // namespace

CommandLineInfo ParseCommandLine(std::string_view line) {
  CommandLineInfo info;
  size_t loginPos = line.find("-t:");
  // Everything from "-t:" on belongs to the login argument (its service word runs to the end).
  std::string_view outside = line.substr(0, loginPos);

  for (const char* token : launcher::kTokens) info.hasLauncherToken = info.hasLauncherToken || HasWord(outside, token);
  info.replay = HasWord(outside, "Replay");
  info.pc = HasWord(outside, "pc");
  if (HasWord(outside, launcher::kEditionWord)) {
    info.edition = true;
    info.editionServiceWord = HasWord(outside, launcher::kTestServerToken) ? "QmTessel" : "Dev";
  }

  if (loginPos != std::string_view::npos) {
    info.hasLoginArgument = true;
    std::string_view rest = line.substr(loginPos + 3);
    size_t space = rest.find(' ');
    info.token = std::string(rest.substr(0, std::min(space, kTokenMax)));
    if (space != std::string_view::npos) {
      rest = rest.substr(space + 1);
      size_t accountEnd = rest.find(' ');
      info.accountName = std::string(rest.substr(0, std::min(accountEnd, kAccountMax)));
      // Two characters after the space that ends the account name are skipped.
      if (accountEnd != std::string_view::npos && rest.size() >= accountEnd + 3) {
        info.hasServiceWord = true;
        info.serviceWord = std::string(rest.substr(accountEnd + 3, kServiceWordMax));
      }
    }
  }

  size_t accountPos = outside.find("/account:");
  if (accountPos != std::string_view::npos) {
    std::string_view rest = outside.substr(accountPos + 9);
    size_t end = rest.find_first_of(" \t");
    std::string_view name = rest.substr(0, end);
    if (name.size() > kClientInfoNameMax) {
      info.accountFileRefused = true;
    } else if (!name.empty()) {
      info.accountFileGiven = true;
      info.accountFile = std::string(name);
    }
  }
  return info;
}

void ApplyCommandLine(const CommandLineInfo& info) {
  StartupStateData& state = StartupState;
  LaunchInfoData& launch = state.LaunchInfo;
  state.ReplayMode = info.replay;
  if (info.edition) CopyCut(launch.serviceWord, sizeof(launch.serviceWord), info.editionServiceWord);
  if (info.hasLoginArgument && !state.ReplayMode) {
    launch.hasToken = 1;
    CopyCut(launch.token, sizeof(launch.token), info.token);
    CopyCut(launch.accountName, sizeof(launch.accountName), info.accountName);
    if (info.hasServiceWord) CopyCut(launch.serviceWord, sizeof(launch.serviceWord), info.serviceWord);
  } else {
    launch.hasToken = 0;
    std::memset(launch.token, 0, sizeof(launch.token));
    std::memset(launch.accountName, 0, sizeof(launch.accountName));
  }
  state.PcFlag = info.pc;
  CopyCut(state.ClientInfoFileName, sizeof(state.ClientInfoFileName),
          info.accountFileGiven ? info.accountFile : "clientinfo.xml");
  state.AccountFileGiven = info.accountFileGiven;
}

int ComputeLoginStartState(int s, int t, bool replay) {
  if (replay) return 29;
  switch (s) {
    case kServiceKorea: return 0;
    case kServiceTaiwan:
    case kServiceMalaysia:
    case kServiceSingapore:
    case kServiceBrazil: return 1;
    case kServiceIndonesia: return t == kServerPrimary ? 1 : t == kServerPk ? 2 : 0;
    default:
      if (t == kServerPrimary || t == kServerPk) return 2;
      return s == kServiceJapan || s == kServiceChina || s == kServiceUae ? 2 : 0;
  }
}

#pragma once
// Reading the command line that the launcher passes.
//
// The fixed words (launcher tokens, the edition word, "Replay", "pc") and "/account:" are looked for
// only outside the "-t:" argument, and the words only as whole words: a login token or an account
// name that happens to contain them must not change how the client starts.
#include <string>
#include <string_view>

struct CommandLineInfo {
  bool hasLauncherToken = false;
  bool replay = false;       // "Replay"
  bool pc = false;           // "pc"
  bool edition = false;      // the edition word
  std::string editionServiceWord;  // "QmTessel" with the test-server token, else "Dev"

  bool hasLoginArgument = false;   // "-t:" present (taken only outside replay mode)
  std::string token;               // cut at 499 characters
  std::string accountName;         // cut at 23 characters
  bool hasServiceWord = false;
  std::string serviceWord;         // cut at 23 characters

  bool accountFileGiven = false;   // "/account:" named a client-information file
  std::string accountFile;
  bool accountFileRefused = false;  // the name was longer than 63 characters
};

CommandLineInfo ParseCommandLine(std::string_view line);

// Writes the parsed line into the start-up state (ReplayMode, LaunchInfo, PcFlag, AccountFileGiven,
// ClientInfoFileName) in the order start-up applies it.
void ApplyCommandLine(const CommandLineInfo& info);

// The first state of the login mode for a service type and server type.
int ComputeLoginStartState(int serviceType, int serverType, bool replay);

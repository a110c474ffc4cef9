#pragma once
// Starting other programs. Programs are started from an argument vector, never through a shell, so
// no text from a file or a server can turn into a command.
#include <string>
#include <vector>

namespace plat {

// Starts argv[0] (searched in PATH when it has no '/') with the given arguments; returns the
// process id, or -1 when it could not be started.
int StartProgram(const std::vector<std::string>& argv);
// Waits for a started program; returns its exit code, or -1.
int WaitProgram(int pid);
// Starts argv[0] as StartProgram does, but not as a child of this process: nothing waits for it and
// it leaves no zombie. False when it could not be started.
bool StartDetachedProgram(const std::vector<std::string>& argv);

// Opens an http:// or https:// address in the user's browser (xdg-open, or the program named by
// KESTRUNE_BROWSER). Any other address, or one with control characters, is refused: false, and a
// note on standard error.
bool OpenAddressInBrowser(const std::string& address);
// The check that OpenAddressInBrowser applies.
bool IsWebAddress(const std::string& address);

// Splits a command line into arguments at blanks; double quotes group blanks into one argument.
std::vector<std::string> SplitCommandLine(const std::string& commandLine);

}  // namespace plat

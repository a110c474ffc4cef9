#pragma once
// Screenshot names and the date stamp drawn into them.
#include <cstdint>
#include <ctime>
#include <string>

#include "core/shell/shellstate.h"

// "2024/05/01/Wednesday  13: 05: 09"; for service type 0 the account number follows in letters,
// and with account 0 the stamp is empty.
std::string MakeScreenshotStamp(const std::tm& local, int serviceType, uint32_t accountId);
// The account number's decimal digits (at most nine, no leading zeros) as the stamp's letters.
std::string AccountLetters(uint32_t accountId);
// The first free file name "<folder>/<prefix>screen<player>NNN.jpg" (prefix and player made safe
// for file names and taken from the client's code page), counting up from ShellState.ScreenshotCounter.
std::string NextScreenshotPath(const std::string& folder, const std::string& prefix, const std::string& player);

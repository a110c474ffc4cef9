#pragma once
// The demo clan's pictures under the interface folder: its emblem and illustration
// ("clan_system\clan_emblem01.bmp", "clan_system\clan_illust01.bmp") and the online mark of the
// clan window's member line ("basic_interface\grp_online.bmp").
#include <string>

// False when a file cannot be written.
bool WriteClanArt(const std::string& interface);

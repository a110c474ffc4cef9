#pragma once
// The game mode's side of what the local player asks of it (actors/playermodelink.h).
class CGameMode;
class IPlayerModeLink;

// The link to the mode; null for no mode. The answer stays valid until the next call.
IPlayerModeLink* PlayerModeLinkOf(CGameMode* mode);

#pragma once
// Services of the game mode that windows, packet handlers and the world input call for what the
// screen shows: the NPC illustration and its place, the remaining time of a status icon and the tip
// over the status icons, the centred notices, the refresh of guild emblems, the weight check before
// attacks, the models faded in front of the player, and small look-ups on the player's lists.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class CGameMode;
class UITransBalloonText;
struct QuestInfoRecord;

// What these services keep for one map (map entry starts it afresh: the windows it points at went
// with the last map) and for the whole run (the illustration last shown).
struct ScreenServiceStateData {
  // The status whose tip is shown (-1 none) and the tip balloon, which the window manager owns.
  int32_t hoveredStatusIcon = -1;
  UITransBalloonText* statusInfoWnd = nullptr;
  // The overheat of the player's machine as its status packet last gave it, and when; its tip
  // (status 373) tells it for 10 seconds.
  uint32_t overheatTime = 0;
  int32_t overheatValue = 0;
  // Guild members whose online state arrived before their names: member id to 0 or 1.
  std::map<int32_t, int32_t> pendingOnlineNotices;
  // The illustration last set up, so that the same one is not set up twice.
  static constexpr size_t kIllustrationNameSize = 128;
  int32_t lastIllustrationKind = -1;
  char lastIllustrationName[kIllustrationNameSize] = {};

  // Map entry: the per-map values; the last illustration stays.
  void ForgetMap() {
    hoveredStatusIcon = -1;
    statusInfoWnd = nullptr;
    pendingOnlineNotices.clear();
  }
  void Reset() { *this = ScreenServiceStateData(); }
};
extern ScreenServiceStateData ScreenServiceState;

// ---- The illustration (screenservices_illustration.cpp) ----
// Shows, moves or closes the illustration window (78) for the mode's illustration kind and name.
void UpdateIllustration(CGameMode& mode);

// ---- Status-icon times (screenservices_statustime.cpp) ----
// Statuses of which the player may carry several icons at once.
bool IsRepeatableStatusId(int32_t statusId);
// An icon of the status is on the player (never for the repeatable ones).
bool HasSingleStatusIcon(const CGameMode& mode, int32_t statusId);
// " 1 시간 2 분 5 초"-like text of the time a status has left (an icon of 42 answers for 12), empty
// without a time limit or once the end has passed; found is the id of the icon that answered.
std::string FormatStatusTimeLeft(const CGameMode& mode, int32_t statusId, int32_t& found);
// The two item-number ranges the inventory choice of a packet tells apart.
bool IsItemNumberInRangeA(int32_t number);
bool IsItemNumberInRangeB(int32_t number);
// The line of a quest objective with its count, or "done" once the count is reached; empty for an
// index that is not an objective.
std::string BuildQuestObjectiveText(const QuestInfoRecord& record, int32_t index);

// ---- The status-icon tip (screenservices_statustip.cpp) ----
// The icons' layout on a screen height: icons per column (at least 1).
int32_t StatusIconRows(int32_t screenHeight);
// Once an input step: the tip of the status icon under the point, its description lines from the
// data scripts with the time left.
void UpdateStatusIconTip(CGameMode& mode, int32_t x, int32_t y);
// The world input's switch for the tip ("/stateinfo").
bool IsStatusTipSwitchOn();

// ---- Notices and emblems (screenservices_notices.cpp) ----
// The lines in a balloon centred across the screen, 100 pixels below the middle of the design; the
// frame removes it 5,000 ms later.
void ShowCentredNotices(CGameMode& mode, const std::vector<std::string>& lines);
// Every emblem window over the map's characters reloads the guild's emblem.
void NotifyEmblemWindows(CGameMode& mode, int32_t guildId);
// The player's own mark effect is told to flash (the id must be the player's own account).
void NotifyPlayerEffect(CGameMode& mode, uint32_t accountId);
// The same for the old status packet: for the player's own id, whatever the interface shows.
void RefreshPlayerStatusEffect(CGameMode& mode, uint32_t accountId);

// ---- Checks for the input and the windows (screenservices_checks.cpp) ----
// True, with message 307 in the chat, while the player carries 90 % of the weight limit or more:
// attacks and targeted skills are refused.
bool IsOverweightForAttack(CGameMode& mode);
// The inventory holds the item with a count above 0.
bool HasInventoryItem(int32_t itemNumber);
// The escape menu may offer a dead player a return item: none of the map's first three rule flags
// (player against player, and the two its properties set) is up and the inventory holds one of the
// return items.
bool CanUseReturnItem(CGameMode& mode);
// Dropping the equipped ammunition on an item window is refused with a box; true when refused.
bool IsAmmoDragRefused(CGameMode& mode);
// The map's name as the mode keeps it.
std::string GetMapName(const CGameMode& mode);
// The item number text of what the mode drags: for a drag out of the equipment or the special
// equipment, that of the item now worn in the drag's slot (none once the slot is empty); for other
// drags their own name text, none when it is empty.
std::optional<std::string> GetDragItemName(const CGameMode& mode);
// The online notice of a member whose name just arrived, once.
void ShowPendingGuildOnlineNotice(CGameMode& mode, int32_t memberId, const std::string& name);

// ---- Models in front of the player (screenservices_fade.cpp) ----
// Every input step: the models that can be seen through and stand between the camera and the
// player are drawn see-through.
void FadeModelsBeforePlayer(CGameMode& mode);

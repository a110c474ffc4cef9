#pragma once
// The client context: what outlives a mode switch (options, display settings, text tables, the
// player's lists).
//
// Minimal form: the display options at their defaults, the runtime-state and option calls empty.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "context/minipartyentries.h"
#include "data/skillinforecord.h"

// Display settings of the option file.
extern int32_t g_isFullScreenMode;
extern int32_t g_screenWidth;
extern int32_t g_screenHeight;
extern int32_t g_oldScreenWidth;   // the client size the saved window position belongs to
extern int32_t g_oldScreenHeight;
extern int32_t g_bitPerPixel;
extern int32_t g_trilinearFilter;
// The main window's client size.
extern int32_t g_clientWidth;
extern int32_t g_clientHeight;

// A status value of the client's state; a replay recording starts with the status packet while it
// is above 0.
extern int32_t ClientStatusValue;

class CClientContext {
 public:
  void InitRuntimeState() {}
  bool Init();
  void SaveOptions() {}
  bool LoadMapInfoTable() { return true; }

  // The integer option of that name, or the default.
  int GetOptionValue(const std::string& name, int defaultValue) const;
  void SetOptionValue(const std::string& name, int value) { m_options[name] = value; }

  // Sends the pending shortcut notice (entry 2 of the hot-key state) and clears it.
  void SendPendingShortcutPacket();
  void SetHotKeyState(int entry, int value) { m_hotKeyState[entry] = value; }
  int GetHotKeyState(int entry) const;

  static std::string UnderscoreToBlank(const std::string& text);
  // The name of a job or monster id (sex -1: the player's own). The job-name tables are not loaded
  // yet, so every name is empty.
  std::string GetJobName(int id, int sex) const {
    (void)id, (void)sex;
    return std::string();
  }

  // For ids 271, 565 and 669 the packet of that id built from its list (the lists are empty for
  // now: the 4-byte header alone); an empty vector for any other id.
  std::vector<uint8_t> BuildListPacket(int id) const;
  // The 29-byte status packet 0x983.
  std::vector<uint8_t> BuildStatusPacket() const;

  // A rule flag of the current map (the team-score overlay shows while it is 1).
  int GetMapRuleFlagB() const { return m_mapRuleFlagB; }
  int m_mapRuleFlagB = 0;

  uint32_t m_accountId = 0;   // the logged-in account, 0 before login
  std::string m_playerName;  // the player character's name (CP949)
  uint32_t m_snapValue1010 = 0;  // the player's id as the status packet carries it

  // The three skill-tree lists that the skill scripts fill; the first record with the id, lists in
  // order, or null.
  std::vector<SkillInfoRecord> m_skillTreeLists[3];
  SkillInfoRecord* FindSkillTreeRecord(int32_t skillId);

  // The chat command table: a command's number and, for an on/off command, the setting it
  // switches. Minimal form: filled by whoever knows the commands.
  struct ChatCommand {
    int32_t number = 0;
    int32_t* setting = nullptr;
  };
  void AddChatCommand(const std::string& name, int32_t number, int32_t* setting) { m_chatCommands[name] = {number, setting}; }
  const ChatCommand* FindChatCommand(const std::string& name) const;

  uint8_t m_bLockMouse = 0;  // keep the mouse inside the window (the cursor-clip option)

  // What the window manager reads of the player's interface state.
  int32_t m_rectTracking = 0;      // window rectangles are kept for snapping while set (a chat command)
  uint8_t m_skillListAltView = 0;  // the skill list shows its alternative view
  // The remembered position of window 137 and whether it holds one.
  int32_t m_memorialWndX = -1;
  int32_t m_memorialWndY = -1;
  uint8_t m_memorialWndPosFlag = 0;
  std::vector<int32_t> m_partyMemberIds;  // the party member list's ids
  int GetPartyMemberCount() const { return static_cast<int>(m_partyMemberIds.size()); }
  CMiniPartyEntryList m_miniPartyEntries;

 private:
  std::map<std::string, int> m_options;
  std::map<int, int> m_hotKeyState;
  std::map<std::string, ChatCommand> m_chatCommands;
};

CClientContext* InstanceCClientContext();

#pragma once
// The hot-key behaviours: what a key does that the key-binding script ("GetBehaviorOfHotKey") binds,
// by number (UIWindowMgr::RunHotKeyCommand). The scripts and the saved bindings carry the numbers:
// never renumber. "Press" is a button command (window message 6) to a window when it is open.

enum HotKeyBehavior : int {
  kHotKeyShortcutFirst = 0,  // 0 to 44: a slot of the shortcut bar (column: mod 9, row: / 9)
  kHotKeyShortcutLast = 44,
  kHotKeyBasicLayout = 100,     // press the basic window's layout button
  kHotKeyEquipment = 101,       // press its equipment button
  kHotKeySkills = 102,          // press its skills button
  kHotKeyQuests = 103,          // press its quests button
  kHotKeyMessengerMode0 = 104,  // the messenger window (69) in its mode 0: opened, or closed
  kHotKeyMessengerMode1 = 105,  // the same in its mode 1
  kHotKeyChatRoom = 106,        // press the basic window's chat-room button
  kHotKeyCart = 107,            // press its cart button
  kHotKeyWorldMap = 108,        // the world map opened or closed
  kHotKeyInventory = 109,       // press the basic window's inventory button
  kHotKeyGuild = 110,           // the guild window, or the guide without a guild
  kHotKeyEmotionList = 111,
  kHotKeySit = 112,          // chat command 22: sit down or stand up
  kHotKeyMinimapZoom = 113,  // the map zoom: opaque, translucent, closed
  kHotKeyWindow86 = 114,
  kHotKeyCommandList = 115,
  kHotKeyCycleInterface = 116,  // the interface's windows hidden and shown in turn
  kHotKeyShortcutPlus = 117,    // press the shortcut bar's plus button
  kHotKeyChatWindow = 118,      // the chat window opened and raised
  kHotKeyChatSize = 119,        // the chat window's size changed, or it hides or shows
  kHotKeyPlayerGauge = 120,     // the game mode's player gauge switched
  kHotKeyScreenshot = 121,
  kHotKeyWindow137 = 122,  // window 137 shown or hidden, or made
  kHotKeyPetInfo = 123,
  kHotKeyHomunInfo = 124,
  kHotKeyMercenaryInfo = 125,
  kHotKeyResetHomun = 126,      // the homunculus's state starts over
  kHotKeyResetMercenary = 127,  // the mercenary's
  kHotKeyFriendOption = 128,
  kHotKeyPartySetting = 129,
  kHotKeyChatInput = 131,  // the chat window's input line opened or closed
  kHotKeyMenuIconRefresh = 132,
  kHotKeyContextFlag = 135,  // the client context's hot-key flag flipped
  kHotKeyCashShop = 137,
  kHotKeyMenuIcon382 = 138,  // press 382 on the menu icons and the basic window's buttons
  kHotKeyReplayPause = 139,  // a replay playing: paused or played on
  kHotKeyReplayFaster = 140,
  kHotKeyReplaySlower = 141,
  kHotKeyNavigation = 142,  // the navigation window, or the world map closed
  kHotKeyClanInfo = 144,
  kHotKeyBank = 146,
  kHotKeyStatus = 147,     // press the basic window's status button
  kHotKeyHotKeySet = 148,  // the shortcut bar shows the set in use, and the server learns it
  kHotKeyAchievement = 149,
  kHotKeyMiniMap = 150,
  kHotKeyMail = 151,           // press the mail command on the menu icons and the basic window's buttons
  kHotKeySwapEquipment = 152,  // the game mode swaps the equipment set
  kHotKeyCloseTwitter = 153,
  kHotKeyTipBox = 154,
  kHotKeyShortcut532 = 155,     // press 532 on the shortcut bar
  kHotKeyChatMacroFirst = 200,  // 200 to 209: a chat macro of the client context
  kHotKeyChatMacroLast = 209,
  kHotKeyEmotionFirst = 210,  // 210 to 219: an emotion by the service's table
  kHotKeyEmotionLast = 219,
};

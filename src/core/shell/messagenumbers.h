#pragma once
// The numbers by which windows, the window manager and the modes talk, in their three separate
// spaces, and the button command ids. A number means nothing outside its space: window message 14
// (resize) and manager message 14 (open a whisper window) are unrelated. Scripts, replays and the
// windows of every subsystem use these numbers: never renumber.
#include <cstdint>

// Window messages (UIWindow::HandleMessage: sender, message, a1 to a4 -> 64-bit answer).
inline constexpr int kWndMsgEnter = 0;  // Enter, the default action; climbs to the framed window. Window 304: a1 = key
inline constexpr int kWndMsgEsc = 1;    // Esc; climbs to the framed window
inline constexpr int kWndMsgChoiceChanged = 2;  // a1: the group value of a radio button or check box
inline constexpr int kWndMsgPageUp = 3;         // to the last clicked window and its children
inline constexpr int kWndMsgPageDown = 4;
inline constexpr int kWndMsgVideo = 5;           // the video window's own
inline constexpr int kWndMsgCommand = 6;         // a1: button command id, a2: user value
inline constexpr int kWndMsgScrollVertical = 7;  // a1: signed rows or pixels; answers the amount moved
inline constexpr int kWndMsgScrollHorizontal = 8;
inline constexpr int kWndMsgScrollUp = 9;  // one step, from the scroll bar arrows
inline constexpr int kWndMsgScrollDown = 10;
inline constexpr int kWndMsgScrollLeft = 11;
inline constexpr int kWndMsgScrollRight = 12;
inline constexpr int kWndMsgStateChanged = 13;     // a1: the new state or cell
inline constexpr int kWndMsgResize = 14;           // a1: edges, a2: width, a3: height
inline constexpr int kWndMsgChatTextRequest = 15;  // a1: text
inline constexpr int kWndMsgChatShown = 16;
inline constexpr int kWndMsgLoadingText = 17;  // a1: text
inline constexpr int kWndMsgUp = 18;
inline constexpr int kWndMsgDown = 19;
inline constexpr int kWndMsgLeft = 20;
inline constexpr int kWndMsgRight = 21;
inline constexpr int kWndMsgTabChosen = 22;            // a1: tab index
inline constexpr int kWndMsgRefreshData = 23;          // refresh from the client context, or a1: a record
inline constexpr int kWndMsgShowItemDescription = 24;  // a1: item record, a2: 1 for the worn item
inline constexpr int kWndMsgDialogText = 26;           // a1: text, a3: 53 or 58 (the login agreement dialog)
inline constexpr int kWndMsgOwnerActor = 28;           // a1: the actor the window serves (an NPC dialog, a sign)
inline constexpr int kWndMsgSetText = 29;              // a1: text
inline constexpr int kWndMsgFitMenu = 30;
inline constexpr int kWndMsgAddEntry = 31;         // a1: text or message-table id
inline constexpr int kWndMsgSetUp = 34;            // a1: set-up value or saved-rectangle record
inline constexpr int kWndMsgReplayControl = 35;    // the replay control window's step
inline constexpr int kWndMsgRefreshStatus = 35;    // the status window: a value it shows changed
inline constexpr int kWndMsgItemCount = 36;        // a1: 0, a2: the count, a3: the item number text
inline constexpr int kWndMsgChatRoomRecord = 53;   // a1: the chat room's saved-rectangle record
inline constexpr int kWndMsgStorageCounts = 55;    // a1: the items kept, a2: the most kept
inline constexpr int kWndMsgAddChatLine = 37;      // a1: text, a2: colour, a3, a4
inline constexpr int kWndMsgEntryPicked = 39;      // a1: index
inline constexpr int kWndMsgSelectRow = 40;        // a1: row (a negative row becomes 0)
inline constexpr int kWndMsgUseShortcutSlot = 41;  // a1: column 0-8, a2: row
inline constexpr int kWndMsgMenuChosen = 48;       // a1: index of the chosen entry
inline constexpr int kWndMsgContextMenu = 49;      // a list asks its parent for its menu (a right click)
inline constexpr int kWndMsgAppendText = 57;       // a1: text (message box); a1: row (combo box)
inline constexpr int kWndMsgRefresh = 60;          // none, sometimes a1 = 1
inline constexpr int kWndMsgShowTarget = 62;       // a1: the name of the monster to show, a2: 1
inline constexpr int kWndMsgCandidates = 65;       // a1: nine candidate texts, a2: the four page values
inline constexpr int kWndMsgComposition = 66;      // a1: text
inline constexpr int kWndMsgReplaceFormat = 67;    // a1: text (a message box's countdown text with its "%d")
inline constexpr int kWndMsgSkillRecord = 68;      // a1: the record of the skill that opens the window
inline constexpr int kWndMsgShowTab = 69;          // a1: the tab the guild window switches to
inline constexpr int kWndMsgAddSeparator = 72;     // the pop-up menu's "-" entry
inline constexpr int kWndMsgRemoveAll = 75;
inline constexpr int kWndMsgIdentified = 76;     // a1: the item's identified byte
inline constexpr int kWndMsgResultMessage = 80;  // a1: the mode message a login window sends back when confirmed
inline constexpr int kWndMsgTakeTargetId = 80;   // a1: the actor a skill's window opens for (windows 91, 196)
inline constexpr int kWndMsgSetOwner = 83;       // a1: owner window id, a2: slot when a1 is 301
inline constexpr int kWndMsgAddButton = 85;      // a1: button command id, a2: its picture name (dialog windows)
inline constexpr int kWndMsgRecordingEnds = 87;  // the recording bar gives its place to the replay manager
inline constexpr int kWndMsgWaitNotice = 88;     // the wait window: the request takes long
inline constexpr int kWndMsgGroupListFilled = 89;  // the server chooser: its list holds connection entries
inline constexpr int kWndMsgOpenBook = 94;         // a1: the book's id text, a2: the width, a3: the page
inline constexpr int kWndMsgTreeSelect = 97;     // tree view events: a1 = node or item
inline constexpr int kWndMsgTextLeftClick = 98;  // a1: id, a2: user value, a3: record (item link)
inline constexpr int kWndMsgTextRightClick = 99;
inline constexpr int kWndMsgBitmapLeftClick = 100;  // a1: id, a2: user value
inline constexpr int kWndMsgBitmapRightClick = 101;
inline constexpr int kWndMsgTreePress = 107;
inline constexpr int kWndMsgTreeEnter = 108;
inline constexpr int kWndMsgTreeRelease = 109;
inline constexpr int kWndMsgTreeEvent = 110;
inline constexpr int kWndMsgAddChatLine2 = 115;          // as kWndMsgAddChatLine, the second kind
// To the parent of a chat box or a tab strip as it draws; a tab renamed: a1 the name, a2 the tab, a3
// the former width.
inline constexpr int kWndMsgBeforeDraw = 116;
inline constexpr int kWndMsgRecordingTick = 116;         // the recording bar: its time and indicator
inline constexpr int kWndMsgTabIndex = 117;              // a1: the selected index, a tab dragged
inline constexpr int kWndMsgShopValue = 119;             // a1: a value of the vending window
inline constexpr int kWndMsgRestoreState = 123;          // a1: bytes, a2: length of tagged state records
inline constexpr int kWndMsgHotKeySet = 143;             // a1: 1, a2: hot-key set
inline constexpr int kWndMsgShowMoveRestrictions = 147;  // a1: item number
inline constexpr int kWndMsgNaviLinkText = 153;          // a1: text
inline constexpr int kWndMsgBroadcast = 154;             // a1: text
inline constexpr int kWndMsgSetModal = 156;              // a1: flag
inline constexpr int kWndMsgRefuseAppend = 157;          // a1: 1
inline constexpr int kWndMsgRefusesAppend = 158;         // answers 1 when the box refuses appended text
inline constexpr int kWndMsgKeyDown = 256;               // a1: virtual key, a2: key data
// The minimap window (273): the player's cell, a boss's, a party member's, the member count, a quest mark.
inline constexpr int kWndMsgMinimapPlayerCell = 464;
inline constexpr int kWndMsgMinimapBossCell = 465;
inline constexpr int kWndMsgMinimapMemberCell = 466;
inline constexpr int kWndMsgMinimapMemberCount = 467;
inline constexpr int kWndMsgMinimapQuestMark = 468;  // a1: kind, a2: value, a3, a4: the cell
inline constexpr int kWndMsgMinimapNewMap = 469;     // a new map is being entered
// The key-binding window (156) takes each key this way: a1 the translation code, a2 the key, a3 the
// modifier.
inline constexpr int kWndMsgKeyBinding = kWndMsgKeyDown;

// The answer to kWndMsgKeyDown of a control that used the key up (not passed to the text input).
inline constexpr int64_t kKeyConsumed = 3;

// Button command ids (the a1 of kWndMsgCommand), one space shared by every window.
inline constexpr int kBtnOk = 167;
inline constexpr int kBtnCancel = 168;
inline constexpr int kBtnYes = 170;
inline constexpr int kBtnNo = 171;
inline constexpr int kBtnClose = 184;  // a window that receives it closes itself
inline constexpr int kBtnAgree = 201;  // the agreement dialog's agree button (its disagree button is kBtnClose)
inline constexpr int kBtnEscape = 545;  // a message box closed with Esc

// Manager messages (UIWindowMgr::OnManagerMessage: message, text, a1, a2, a3).
inline constexpr int kMgrMsgChatLine = 1;        // value: the text; a1: its colour (0x00BBGGRR)
inline constexpr int kMgrMsgChatWindowText = 2;  // value: text
inline constexpr int kMgrMsgShowChatWindow = 3;
inline constexpr int kMgrMsgLoadingText = 4;   // value: text
inline constexpr int kMgrMsgChatRoomLine = 5;  // value: text, a1: colour
inline constexpr int kMgrMsgSaveChatLog = 6;
inline constexpr int kMgrMsgChatRoomUpdate = 7;
inline constexpr int kMgrMsgOpenCandidates = 8;  // value: candidate texts, a1: page record
inline constexpr int kMgrMsgChangeCandidates = 9;
inline constexpr int kMgrMsgCloseCandidates = 10;
inline constexpr int kMgrMsgOpenWhisper = 14;        // value: the name; answers 1 when a window was made
inline constexpr int kMgrMsgCursorKind = 15;         // value: the mouse cursor's kind
inline constexpr int kMgrMsgCursorFrame = 16;        // value: the frame of the cursor's animation
inline constexpr int kMgrMsgChatLine2 = 19;          // as kMgrMsgChatLine, the second kind
inline constexpr int kMgrMsgWhisperBroadcast = 154;  // value: text, to every whisper window

// Mode messages (CMode::HandleMessage: message, a1 to a4), the interface's requests to the mode
// that more than the game mode take. The game mode's own requests are core/shell/gamerequestids.h.
inline constexpr int kModeMsgButton = 0;       // a1: button id, a2: user value (no parent window)
inline constexpr int kModeMsgQuit = 2;         // leave the mode loop and end the process
inline constexpr int kModeMsgRecordOfSlot = 8;     // a1: slot; the login mode answers its record or null
inline constexpr int kModeMsgMenuChosen = 24;      // a1: index, from a pop-up menu without an owner
inline constexpr int kModeMsgScreenshot = 68;      // a1: an optional file-name prefix text
inline constexpr int kModeMsgBackToLogin = 10011;  // the login mode goes back to its login screen

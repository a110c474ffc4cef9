#pragma once
// The numbers of the login mode's messages (CLoginMode::HandleMessage): the login windows send them,
// and the mode names them to a window (window message 80) as the one to send back on confirmation.
// The numbers are shared with the windows: never renumber. The mode messages that other modes know
// too (the button command 0, the menu row 24, back to the login screen 10011, quit 2) are named in
// core/shell/messagenumbers.h; messages the login mode does not take go on to the base.
#include "core/shell/messagenumbers.h"

inline constexpr int kLoginMsgConnectionLost = 1;                   // the reply loop's poll failed
inline constexpr int kLoginMsgRecordOfSlot = kModeMsgRecordOfSlot;  // the character-slot buttons ask it
inline constexpr int kLoginMsgSendCode = 23;                        // sends the verification code (0x9A3)
inline constexpr int kLoginMsgToLoginWindow = 28;                   // to the login window, connection kept
inline constexpr int kLoginMsgSendCode2 = 39;                       // sends the verification code (0xAD0)
inline constexpr int kLoginMsgLastRecord = 258;                     // answers the last record or null
inline constexpr int kLoginMsgAccountLogin = 10000;                 // to the account login
inline constexpr int kLoginMsgServer = 10003;                       // a1: the chosen server, -1 none
inline constexpr int kLoginMsgCreate = 10005;                       // create the new character
inline constexpr int kLoginMsgCancel = 10006;                       // back from a list
inline constexpr int kLoginMsgPassword = 10007;                     // a1: text
inline constexpr int kLoginMsgAccountName = 10008;                  // a1: text
inline constexpr int kLoginMsgSelectInContext = 10009;              // the selected slot's record to the context
inline constexpr int kLoginMsgDeletionKey = 10012;                  // a1: text
inline constexpr int kLoginMsgGetDeletionKey = 10013;               // answers the text
inline constexpr int kLoginMsgGetNewName = 10014;                   // answers the text
inline constexpr int kLoginMsgNewName = 10015;                      // a1: text
inline constexpr int kLoginMsgGetNewParams = 10016;                 // answers the eight values
inline constexpr int kLoginMsgNewParams = 10017;                    // a1: eight 32-bit values
inline constexpr int kLoginMsgNoticeDone = 10018;                   // a2: the button (184 disagrees)
inline constexpr int kLoginMsgGroup = 10019;                        // a1: the chosen connection entry
inline constexpr int kLoginMsgBillingText = 10020;                  // a1: a buffer of CLoginMode::kBillingTextSize
inline constexpr int kLoginMsgTimedOut = 10021;                     // disconnect, box, to the login window
inline constexpr int kLoginMsgSubGroup = 10022;                     // a1: the chosen sub-connection
inline constexpr int kLoginMsgCode = 10024;                         // a1: text
inline constexpr int kLoginMsgNothing = 10025;
inline constexpr int kLoginMsgReplayChooser = 10026;  // the connection disabled, the replay chooser
inline constexpr int kLoginMsgStartReplay = 10027;    // the replay chosen
inline constexpr int kLoginMsgMapZone = 10028;        // a1: the chosen row, -1 none
inline constexpr int kLoginMsgPendingState = 10037;   // a1: the state to enter next
inline constexpr int kLoginMsgClassCode = 10038;      // a1: text

// The commands of kModeMsgButton (a1) that the login windows send.
inline constexpr int kLoginCmdMakeCharacter = 10001;
inline constexpr int kLoginCmdSelectCharacter = 10002;
inline constexpr int kLoginCmdCharacterList = 10004;
inline constexpr int kLoginCmdServerList = 10006;  // only in the character list
inline constexpr int kLoginCmdDeleteCharacter = 10010;

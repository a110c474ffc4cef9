#pragma once
// The numbers of the message table's texts that the code shows (GetMsgString). Every language's
// table keeps its texts under these numbers: never renumber.

inline constexpr int kMsgUnknownMapName = 187;          // the name shown for a map the tables do not name
inline constexpr int kMsgUnknownName = 581;             // the name of a player whose name is not known yet
inline constexpr int kMsgJobSuperNovice = 1682;         // job names of the per-sex table ("슈퍼노비스")
inline constexpr int kMsgJobStarGladiator = 1686;       // "권성"
inline constexpr int kMsgJobSoulLinker = 1687;          // "소울링커"
inline constexpr int kMsgShutdownAt = 2348;             // a server shutdown's date and time
inline constexpr int kMsgShutdownHoursLeft = 2349;      // hours and minutes until a server shutdown
inline constexpr int kMsgJobTaekwon = 3388;             // "태권"
inline constexpr int kMsgRestartAddress = 3445;         // the web address that restarts the game
inline constexpr int kMsgRankingNamesPending = 3481;    // a ranking board waits for its players' names
inline constexpr int kMsgJobStarEmperor = 3570;         // "성제"
inline constexpr int kMsgJobSoulReaper = 3571;          // "소울리퍼"
inline constexpr int kMsgWhisperFriendLabel = 102;      // the label of a whisper window from a friend
inline constexpr int kMsgWhisperLikeFriend = 917;       // a whisper from a name like a friend's
inline constexpr int kMsgWhisperLikeGuildMember = 919;  // a whisper from a name like a guild member's
inline constexpr int kMsgTooManyBrowsers = 1578;        // an extra browser while five are open
inline constexpr int kMsgNotEnoughMoney = 55;           // a purchase the player's money does not cover
inline constexpr int kMsgSecondEquipment = 119;         // a second piece of equipment in one purchase
inline constexpr int kMsgPurchaseTooMany = 1704;        // more of one item than a purchase allows
inline constexpr int kMsgNoMinimapEntries = 2767;       // the minimap has nothing for this map
inline constexpr int kMsgLeaveCharacterSelect = 3432;   // Esc on the character selection
inline constexpr int kMsgQuitGame = 17;                 // Esc on the login screen
inline constexpr int kMsgSearchHint = 3253;             // the search fields' hint ("검색어를 입력해주세요")
inline constexpr int kMsgZoomOption = 3513;             // the zoom option's key in the option file ("/zoom")
inline constexpr int kMsgEmblemFrameOption = 3526;      // the emblem frame option's key ("Emblem Frame")
// The default texts of the emotion hot keys 0 to 9 (548 is none of them).
inline constexpr int kMsgEmotionHotkeys[10] = {544, 545, 546, 547, 549, 550, 551, 552, 553, 554};
inline constexpr int kMsgTrackerFull = 2680;  // a fourth achievement pinned to the tracker
inline constexpr int kMsgItemEquipped = 170;  // follows an item's name: " 장비가 장착 되었습니다."
inline constexpr int kMsgItemUnequipped = 171;    // follows an item's name: " 장비가 해제 되었습니다."
inline constexpr int kMsgFriendLoggedIn = 1041;   // "%s 님이 로그인했습니다."
inline constexpr int kMsgFriendLoggedOut = 1042;  // "%s 님이 로그아웃했습니다."
inline constexpr int kMsgStallHere = 2915;  // the vending stall's cell: "이 자리에 노점을 세우시겠습니까?"
inline constexpr int kMsgOverweight = 307;        // an attack refused while carrying 90 % of the weight limit

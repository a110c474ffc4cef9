#pragma once
// The numbers of the message table's texts that the code shows (GetMsgString). Every language's
// table keeps its texts under these numbers: never renumber.

inline constexpr int kMsgUnknownName = 581;           // the name of a player whose name is not known yet
inline constexpr int kMsgShutdownAt = 2348;           // a server shutdown's date and time
inline constexpr int kMsgShutdownHoursLeft = 2349;    // hours and minutes until a server shutdown
inline constexpr int kMsgRestartAddress = 3445;       // the web address that restarts the game
inline constexpr int kMsgRankingNamesPending = 3481;  // a ranking board waits for its players' names

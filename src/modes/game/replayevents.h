#pragma once
// The client events of a replay (records {u16 2222, u16 event, u16 length, payload}): their ids and
// the sizes of those the game mode writes or reads at one size. The window events' own sizes are
// the window records' (ui/uireplayrecords.h).
#include <cstddef>
#include <cstdint>

#include "ui/uireplayrecords.h"

namespace replayevent {

inline constexpr uint16_t kButton = 900;
inline constexpr uint16_t kDrop = 901;
inline constexpr uint16_t kEditTexts = 902;
inline constexpr uint16_t kTradeAmount = 903;
inline constexpr uint16_t kChatRoom = 904;
inline constexpr uint16_t kSkillUse = 905;
inline constexpr uint16_t kWhisper = 906;
inline constexpr uint16_t kShopTitle = 907;
inline constexpr uint16_t kNaviWindow = kUIRecordTextEvent;  // the navigation window's text
inline constexpr uint16_t kOpenWindow = kUIRecordWindowOpen;
inline constexpr uint16_t kNaviLink = kUIRecordNaviLink;
inline constexpr uint16_t kNaviResults = kUIRecordNaviResults;
inline constexpr uint16_t kNaviMap = kUIRecordNaviMap;
inline constexpr uint16_t kQuestButton = 913;
inline constexpr uint16_t kCloseWindow = kUIRecordWindowClose;

// 904: two lengths and four settings, then the title and the password. Each text fits a 200-byte
// buffer with its terminator; together they fit the recorder's buffer.
inline constexpr size_t kChatRoomFixed = 24;
inline constexpr size_t kChatRoomTextMax = 199;
inline constexpr size_t kChatRoomTextsMax = 340;
// 905: the request, the skill, the target and the level. Only this request and skill are kept.
inline constexpr size_t kSkillUseSize = 22;
inline constexpr int32_t kSkillUseSkill = 10000;
// 906: the 24-byte name buffer and a zero byte, then the text buffer.
inline constexpr size_t kWhisperSize = 254;
inline constexpr size_t kWhisperNameField = 25;
inline constexpr size_t kWhisperTextField = 223;
inline constexpr size_t kNaviMapField = kUIRecordNaviMapField;
inline constexpr size_t kNaviLinkSize = kUIRecordNaviLinkSize;
inline constexpr size_t kNaviMapSize = kUIRecordNaviMapSize;

}  // namespace replayevent

#pragma once
// The records that windows write into a replay being recorded, beside the received packets: each is
// a pseudo-packet {u16 2222, u16 kind, u16 length (head included), body}, little-endian. Playback
// (the game mode) reads them back to show what the user did in the windows.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

inline constexpr uint16_t kUIRecordPacketId = 2222;
inline constexpr size_t kUIRecordHeadSize = 6;
// Record kinds.
inline constexpr uint16_t kUIRecordFrameEvent = 900;
inline constexpr uint16_t kUIRecordItemEvent = 901;
inline constexpr uint16_t kUIRecordEditTexts = 902;
inline constexpr uint16_t kUIRecordShopText = 907;
inline constexpr uint16_t kUIRecordTextEvent = 908;
inline constexpr uint16_t kUIRecordWindowOpen = 909;
// The navigation's requests and result list.
inline constexpr uint16_t kUIRecordNaviLink = 910;
inline constexpr uint16_t kUIRecordNaviResults = 911;
inline constexpr uint16_t kUIRecordNaviMap = 912;
inline constexpr uint16_t kUIRecordQuestEvent = 913;
inline constexpr uint16_t kUIRecordWindowClose = 914;
// The fixed lengths.
inline constexpr size_t kUIRecordFrameEventSize = 26;
inline constexpr size_t kUIRecordItemEventSize = 401;
inline constexpr size_t kUIRecordShopTextSize = 114;
inline constexpr size_t kUIRecordTextEventSize = 118;
inline constexpr size_t kUIRecordQuestEventSize = 30;
inline constexpr size_t kUIRecordWindowIdSize = 10;
// 910 and 912 begin with a 30-byte map name, zero-filled; a name must leave room for one zero.
inline constexpr size_t kUIRecordNaviMapField = 30;
inline constexpr size_t kUIRecordNaviLinkSize = 54;
inline constexpr size_t kUIRecordNaviMapSize = 44;
inline constexpr size_t kUIRecordTextField = 100;  // texts of the fixed records: cut, zero-padded
// The empty body of an edit-text record (head, window id, count): what RecordEditTexts answers for a
// window without edit controls.
inline constexpr int kUIRecordEditTextsEmpty = 14;
// A restored edit text is cut to this many bytes (the controls take at most 259 and a terminator).
inline constexpr size_t kUIRestoredTextMax = 259;

// The action-event fields of an item (the item windows fill them from their item record).
struct UIItemEventFields {
  int32_t words[8] = {};  // the item's first eight 32-bit members
  uint8_t flag = 0;
  std::string texts[3];  // each cut at 100 bytes
  int32_t value = 0;
  uint8_t bytes16[16] = {};
  uint8_t flag2 = 0;
  int32_t afterDropTarget = 0;
  int32_t value2 = 0;
  uint8_t options[21] = {};
};

namespace uirecord {

// The recorder records now (mode 2).
bool IsRecording();
// The recorder records with its window-event options on.
bool IsRecordingWindowEvents();

// Record builders (no recording state asked).
std::vector<uint8_t> BuildFrameEvent(int32_t windowId, int32_t v1, int32_t v2, int32_t v3, int32_t v4);
std::vector<uint8_t> BuildItemEvent(int32_t windowId, int32_t v1, int32_t v2, const UIItemEventFields& item);
// Texts whose record would pass the 16-bit length give an empty vector. Masked texts are recorded
// empty (the caller passes them so).
std::vector<uint8_t> BuildEditTexts(int32_t windowId, const std::vector<std::string>& texts);
std::vector<uint8_t> BuildShopText(int32_t windowId, int32_t value, const char* text);
std::vector<uint8_t> BuildTextEvent(int32_t windowId, int32_t v1, int32_t v2, const char* text);
std::vector<uint8_t> BuildQuestEvent(int32_t windowId, const int32_t values[5]);
std::vector<uint8_t> BuildWindowIdRecord(uint16_t kind, int32_t windowId);
std::vector<uint8_t> BuildRecord(uint16_t kind, std::span<const uint8_t> body);

// Writers: nothing unless recording; true when written.
bool RecordFrameEvent(int32_t windowId, int32_t v1, int32_t v2, int32_t v3, int32_t v4);
// windowId -1: the writing window's own id (ownId). Only for windows whose item events are kept.
bool RecordItemEvent(int32_t ownId, int32_t windowId, int32_t v1, int32_t v2, const UIItemEventFields& item);
bool RecordShopText(int32_t windowId, int32_t value, const char* text);
bool RecordTextEvent(int32_t windowId, int32_t v1, int32_t v2, const char* text);
// Not while a replay plays back.
bool RecordQuestEvent(int32_t windowId, const int32_t values[5]);
// The caller's kind and bytes as they are; the record length, 0 for an empty buffer or nothing
// written.
int RecordText(uint16_t kind, std::span<const uint8_t> bytes);
// Window opened / closed by id, while window events are recorded.
bool RecordWindowOpen(int32_t windowId);
bool RecordWindowClose(int32_t windowId);

}  // namespace uirecord

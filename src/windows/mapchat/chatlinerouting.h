#pragma once
// What a chat line becomes before it reaches the tabs: its sender name (taken from "Name : text"
// for the talk kinds, cut to the 24 bytes of a name field, emptied for the player's own lines), its
// display pieces (one piece for a line with link markup, else pieces of at most 94 bytes) and
// whether it shows in every tab regardless of options. The chat window and its detached windows
// share it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class UIChatHisBox;
struct ChatSubWndInfo;
struct PlayerState;

inline constexpr int32_t kChatKindGeneral = 0;
inline constexpr int32_t kChatKindPublic = 1;
inline constexpr int32_t kChatKindParty = 3;
inline constexpr int32_t kChatKindGuild = 4;
inline constexpr int32_t kChatKindClan = 20;
inline constexpr int32_t kChatKindEverywhere = 22;
inline constexpr uint32_t kChatColorRed = 0x000000FF;

struct PreparedChatLine {
  static constexpr size_t kNameBytes = 24;
  static constexpr int kPieceBytes = 94;
  static constexpr int kWideMargin = 20;
  static constexpr int kFontHeight = 12;

  std::string name;
  std::vector<std::string> pieces;
  bool linked = false;
  bool everywhere = false;
  int32_t kind = 0;
  // Which pieces are wider than a box of measuredFor pixels: the tabs share one width, so the
  // pieces are measured once per line.
  std::vector<uint8_t> wide;
  int measuredFor = -1;
  // The display text of a line with colour codes; a line without any is cut where it lies. A
  // window keeps one PreparedChatLine for all its lines, so these buffers are made once.
  std::string stripped;

  // Whether a record with these options shows the line.
  bool ShownBy(const ChatSubWndInfo& record) const;
};

// False when the line is dropped (a name over 24 bytes where the service allows none). The player's
// own name (of player, when given) is emptied.
bool PrepareChatLine(const char* text, uint32_t colour, int32_t kind, std::string_view senderName,
                     const PlayerState* player, int32_t serviceType, PreparedChatLine& line);

// The raw line into the box's line store, then each piece as a row (a piece wider than the box, of
// a line without links, through the wrapping append).
void AddPreparedLine(UIChatHisBox& box, const char* raw, uint32_t colour, PreparedChatLine& line);

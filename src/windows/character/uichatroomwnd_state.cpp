// What outlives the chat room on screen: its conversation as a file of the "Chat" folder, and the
// state block a replay recording keeps of it.
#include <string>
#include <vector>

#include "core/lebytes.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "ui/chatlogfiles.h"
#include "ui/controls/chathisbox.h"
#include "ui/uirectinfo.h"
#include "ui/uistaterecords.h"
#include "ui/uiwindows.h"
#include "windows/character/uichatroomwnd.h"

GameChatRoomState GameChatRoom;

namespace {

constexpr uint32_t kRoomMadeColor = 0xFFFF00;
constexpr int kMsgRoomMade = 64;

}  // namespace

void UIChatRoomWnd::SaveLog() {
  const std::string folder = ChatLogFolder();
  if (folder.empty()) return;
  const std::string path = WriteChatLog(folder, ChatLogKind::kChatRoom, m_room.title,
                                        m_history ? m_history->GetRows() : std::vector<std::string>());
  if (!path.empty()) AnnounceSavedChatLog(path);
}

UIStateRecords UIChatRoomWnd::GetStateRecords() {
  UIStateRecords records;
  AddStateRecord(records, kTagBegin);
  uint8_t rect[16] = {};
  if (m_savedRect) {
    StoreLE32(rect, static_cast<uint32_t>(m_savedRect->x));
    StoreLE32(rect + 4, static_cast<uint32_t>(m_savedRect->y));
    StoreLE32(rect + 8, static_cast<uint32_t>(m_savedRect->width));
    StoreLE32(rect + 12, static_cast<uint32_t>(m_savedRect->height));
  }
  AddStateRecord(records, kTagRect, rect, sizeof(rect));
  AddStateText(records, kTagTitle, m_room.title);
  AddStateText(records, kTagPassword, m_room.password);
  AddStateInt32(records, kTagPublic, m_room.publicFlag);
  AddStateInt32(records, kTagCount, m_room.memberCount);
  AddStateInt32(records, kTagLimit, m_room.memberLimit);
  AddStateInt32(records, kTagRoomId, m_room.roomId);
  for (const auto& [name, role] : m_members) {
    if (role == 0) AddStateText(records, kTagOwner, name);
  }
  for (const auto& [name, role] : m_members) {
    if (role != 0) AddStateText(records, kTagMember, name);
  }
  AddStateRecord(records, kTagEnd);
  return records;
}

void UIChatRoomWnd::Restore(std::span<const uint8_t> block) {
  if (block.size() < 6 || LoadLE16(block.data()) != kTagBegin) return;
  UIWindows* manager = InstanceUIWindows();
  manager->OnManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0, 0);
  manager->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(GetMsgString(kMsgRoomMade)), kRoomMadeColor, 0,
                            0);
  ChatRoomValues& game = GameChatRoom.m_chatRoom;
  ReadWindowStateBlock(block, kTagBegin, [&](uint16_t tag, std::span<const uint8_t> payload) {
    switch (tag) {
      case kTagRect:
        if (m_savedRect) {
          int32_t fields[4] = {m_savedRect->x, m_savedRect->y, m_savedRect->width, m_savedRect->height};
          StatePayloadInt32s(payload, fields);
          m_savedRect->x = fields[0];
          m_savedRect->y = fields[1];
          m_savedRect->width = fields[2];
          m_savedRect->height = fields[3];
        }
        return;
      // Each value goes into the window and the game mode's record alike.
      case kTagTitle: game.title = m_room.title = StatePayloadText(payload); return;
      case kTagPassword: game.password = m_room.password = StatePayloadText(payload); return;
      case kTagPublic: game.publicFlag = m_room.publicFlag = StatePayloadInt32(payload, m_room.publicFlag); return;
      case kTagCount: game.memberCount = m_room.memberCount = StatePayloadInt32(payload, m_room.memberCount); return;
      case kTagLimit: game.memberLimit = m_room.memberLimit = StatePayloadInt32(payload, m_room.memberLimit); return;
      case kTagRoomId: {
        game.roomId = m_room.roomId = StatePayloadInt32(payload, m_room.roomId);
        // The caption is rebuilt from the game mode's record (a copy: the message takes it whole).
        const ChatRoomValues room = game;
        HandleMessage(this, kMsgRoomValues, reinterpret_cast<intptr_t>(&room), 0, 0, 0);
        return;
      }
      case kTagOwner: {
        const std::string name = StatePayloadText(payload);
        HandleMessage(this, kMsgClearMembers, 0, 0, 0, 0);
        HandleMessage(this, kMsgAddMember, reinterpret_cast<intptr_t>(name.c_str()), 0, 0, 0);
        return;
      }
      case kTagMember: {
        const std::string name = StatePayloadText(payload);
        HandleMessage(this, kMsgAddMember, reinterpret_cast<intptr_t>(name.c_str()), 1, 0, 0);
        return;
      }
      default: return;
    }
  });
}

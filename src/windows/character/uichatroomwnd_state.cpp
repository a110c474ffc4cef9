// What outlives the chat room on screen: its conversation as a file of the "Chat" folder, and the
// state block a replay recording keeps of it.
#include <cstdio>
#include <string>

#include "core/file/confinedname.h"
#include "core/file/diskpath.h"
#include "core/file/safefilename.h"
#include "core/lebytes.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/shellstate.h"
#include "data/msgstringtable.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "ui/controls/chathisbox.h"
#include "ui/uirectinfo.h"
#include "ui/uistaterecords.h"
#include "ui/uiwindowmgr.h"
#include "windows/character/uichatroomwnd.h"

GameChatRoomState GameChatRoom;

namespace {

constexpr size_t kPathBufferBytes = 2048;
constexpr int kLastLogNumber = 99999;
constexpr uint32_t kSavedLineColor = 0x00FF00;
constexpr uint32_t kRoomMadeColor = 0xFFFF00;
constexpr int kMsgRoomMade = 64;

// The disk name of one file of the folder, or empty when it would be anything else.
std::string DiskFileName(const std::string& dataName) {
  const std::string name = DiskNameOf(dataName);
  if (name.empty() || name.find('/') != std::string::npos || !IsConfinedName(name)) return {};
  return name;
}

std::string WorkingFolder() {
  return ShellState.CurrentDirectory.empty() ? plat::CurrentDirectory() : ShellState.CurrentDirectory;
}

}  // namespace

std::string ChatLogFileStem(const std::string& title) {
  std::string stem = title;
  MakeSafeFileName(stem);
  for (char& c : stem) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) c = '_';
  }
  return stem;
}

std::string ChatLogPathIn(const std::string& folder, const std::string& title) {
  const std::string stem = ChatLogFileStem(title);
  for (int n = 0; n <= kLastLogNumber; ++n) {
    char number[16] = "";
    if (n > 0) std::snprintf(number, sizeof(number), "%03d", n);
    const std::string name = DiskFileName(stem + number + ".txt");
    if (name.empty()) return {};
    const std::string path = folder + "/" + name;
    // The path buffer holds 2,047 bytes and its terminator: a longer path is no save at all.
    if (path.size() >= kPathBufferBytes) return {};
    if (!plat::PathExists(path)) return path;
  }
  return {};
}

void UIChatRoomWnd::SaveLog() {
  const std::string folder = WorkingFolder() + "/Chat";
  if (!plat::IsDirectory(folder) && !plat::CreateDirectory(folder)) return;
  const std::string path = ChatLogPathIn(folder, m_room.title);
  if (path.empty()) return;
  std::string bytes;
  if (m_history) {
    for (const std::string& row : m_history->GetRows()) bytes += row + "\r\n";
  }
  if (!plat::WriteFileAtomically(path, bytes.data(), bytes.size())) return;
  UIWindowMgr* manager = InstanceUIWindowMgr();
  manager->OnManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0, 0);
  const std::string line = plat::Utf8ToCp949(path) + " is Saved.";
  manager->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(line.c_str()), kSavedLineColor, 0, 0);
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
  UIWindowMgr* manager = InstanceUIWindowMgr();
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

#include "windows/social/entryqueuemgr.h"

#include <lua.hpp>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <utility>
#include <vector>

#include "context/contextlua.h"
#include "context/windownotices.h"
#include "core/lua/luabridge.h"
#include "core/shell/messagenumbers.h"
#include "core/sound/soundmgr.h"
#include "data/msgstringtable.h"
#include "network/packetids.h"
#include "platform/codepage.h"
#include "platform/log.h"
#include "ui/uimessagebox.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "ui/windowparts.h"
#include "windows/character/dialogparts.h"
#include "windows/social/uientryqueuestandbywnd.h"

namespace {

constexpr size_t kEntryResultAt = 2;
constexpr size_t kEntryNameAt = 3;
constexpr size_t kEntryNameBytes = 24;
constexpr size_t kStateNameAt = 2;
constexpr size_t kStateWaitingAt = 26;
constexpr size_t kReadyFirstNameAt = 2;
constexpr size_t kReadySecondNameAt = 26;
constexpr uint32_t kEntryQueueColour = 0x4763FF;
constexpr uint32_t kEntryCancelColour = 0x0000FF;
constexpr int kMsgEntryApplied = 2099;
constexpr int kMsgEntryCancelled = 2114;
constexpr int kMsgEntryReady = 2115;
constexpr const char* kSoundRequest = "se_btg_request.wav";
constexpr const char* kSoundReady = "se_btg_ready.wav";
constexpr const char* kSoundForward = "se_btg_forward.wav";
constexpr uint8_t kResultDone = 1;

// The refusals of an application and their boxes.
struct EntryResultBox {
  uint8_t result;
  int message;
};
constexpr EntryResultBox kApplyRefusals[] = {{2, 2100}, {3, 2101}, {4, 2102}, {5, 2103},  {6, 2104},
                                             {7, 2105}, {8, 2106}, {9, 2108}, {10, 2107}, {15, 2109}};
// The answers to a cancel and to an open request that explain themselves in a box.
constexpr EntryResultBox kCancelBoxes[] = {{1, 2110}, {14, 2113}, {3, 2111}, {11, 2112}};
constexpr EntryResultBox kNoticeBoxes[] = {{3, 2111}, {11, 2112}};
constexpr uint8_t kCancelEndsWaiting[] = {1, 14};

template <size_t N>
void ShowEntryResultBox(const EntryResultBox (&boxes)[N], uint8_t result) {
  const auto it = std::find_if(std::begin(boxes), std::end(boxes),
                               [result](const EntryResultBox& b) { return b.result == result; });
  if (it == std::end(boxes)) return;
  ContextWindowNotices().ShowMessageBox(GetMsgString(it->message), UIMessageBox::kKoreanCaption, wndparts::kBoxWidth,
                                        wndparts::kBoxHeight);
}

void PlayEntrySound(const char* name) {
  constexpr int kFar = 250, kNear = 40;
  if (CSoundMgr* sound = InstanceCSoundMgr()) sound->PlaySound(name, 0, 0, 0, kFar, kNear, 1.0f);
}

// Opens the window, or closes it when it is open; true when it was opened.
bool ToggleEntryWindow(int windowId) {
  IContextWindowNotices& windows = ContextWindowNotices();
  if (windows.IsWindowOpen(windowId)) {
    windows.CloseWindow(windowId);
    return false;
  }
  windows.OpenWindow(windowId);
  return true;
}

// A script's text as its record keeps it: whole characters of at most kTextBytes bytes.
std::string EntryScriptText(lua_State* state, int index, int32_t id) {
  size_t length = 0;
  const char* text = luaL_checklstring(state, index, &length);
  if (length <= EntryQueueRecord::kTextBytes) return std::string(text, length);
  // The data scripts are written in CP949, as the rest of the game data.
  constexpr int kEntryScriptCodePage = 949;
  const size_t kept = plat::CodePage(kEntryScriptCodePage).FitBytes(text, length, EntryQueueRecord::kTextBytes);
  plat::LogWarning("entry queue %d: text %d of %zu bytes cut to %zu", id, index, length, kept);
  return std::string(text, kept);
}

// A request of the id followed by the fields, each name in a zeroed 24-byte field.
class EntryRequest {
 public:
  explicit EntryRequest(uint16_t id) { Put16(id); }
  EntryRequest& Put16(uint16_t v) {
    m_bytes.push_back(static_cast<uint8_t>(v & 0xFF));
    m_bytes.push_back(static_cast<uint8_t>(v >> 8));
    return *this;
  }
  EntryRequest& Put8(uint8_t v) {
    m_bytes.push_back(v);
    return *this;
  }
  EntryRequest& PutName(std::string_view name) {
    const size_t at = m_bytes.size();
    m_bytes.resize(at + CEntryQueueMgr::kNameFieldBytes, 0);
    const std::string_view kept = name.substr(0, std::min(name.find('\0'), CEntryQueueMgr::kNameBytes));
    std::memcpy(m_bytes.data() + at, kept.data(), kept.size());
    return *this;
  }
  bool Send() {
    dialogparts::SendPacket(std::move(m_bytes));
    return true;
  }

 private:
  std::vector<uint8_t> m_bytes;
};

}  // namespace

int AddEntryQueue(lua_State* state) {
  EntryQueueRecord record;
  record.id = LuaNumberToInt32(luaL_checknumber(state, 1));
  record.name = EntryScriptText(state, 2, record.id);
  record.displayName = EntryScriptText(state, 3, record.id);
  for (int i = 0; i < 9; ++i) record.numbers[i] = LuaNumberToInt32(luaL_checknumber(state, 4 + i));
  for (int i = 0; i < 5; ++i) record.texts[i] = EntryScriptText(state, 13 + i, record.id);
  if (CEntryQueueMgr* manager = InstanceCEntryQueueMgr()) manager->Add(record);
  return 0;
}

bool CEntryQueueMgr::CreateInstance() {
  if (!CSingleton<CEntryQueueMgr>::CreateInstance()) return false;
  // A missing function leaves the list empty: the windows then offer no battlefield.
  if (!CallLuaFunction(ContextLuaBridge(), "ReadEntryQueueList", "")) plat::LogInfo("entry queue: no battlefields");
  return true;
}

std::string CEntryQueueMgr::RequestName() const {
  return m_currentEntry ? FieldText(m_currentEntry->name) : m_queueName;
}

std::string CEntryQueueMgr::NameToSend(const char* purpose) const {
  std::string name = RequestName();
  if (name.empty()) plat::LogInfo("entry queue: no entry to %s", purpose);
  return name;
}

bool CEntryQueueMgr::SendApply(uint16_t kind, std::string_view name) const {
  return EntryRequest(kPacketEntryApply).Put16(kind).PutName(name).Send();
}

bool CEntryQueueMgr::SendCancel() const {
  const std::string name = NameToSend("cancel");
  if (name.empty()) return false;
  return EntryRequest(kPacketEntryCancel).PutName(name).Send();
}

bool CEntryQueueMgr::SendNameFlag(std::string_view name, uint8_t flag) const {
  return EntryRequest(kPacketEntryNameFlag).Put8(flag).PutName(name).Send();
}

bool CEntryQueueMgr::SendReply(uint8_t answer) {
  if (answer == kReplyDecline) m_inQueue = 0;
  const std::string name = NameToSend("answer");
  if (name.empty()) return false;
  return EntryRequest(kPacketEntryReply).Put8(answer).PutName(name).PutName(m_secondName).Send();
}

bool CEntryQueueMgr::SendOpen() const {
  const std::string name = NameToSend("show");
  if (name.empty()) return false;
  return EntryRequest(kPacketEntryOpen).PutName(name).Send();
}

bool CEntryQueueMgr::SelectEntryById(int32_t id) {
  const auto it = m_records.find(id);
  if (it == m_records.end()) return false;
  m_currentEntry = &it->second;
  return true;
}

std::string CEntryQueueMgr::FieldText(std::string_view name) {
  const std::string_view text = name.substr(0, std::min(name.find('\0'), kNameBytes));
  return std::string(text);
}

void CEntryQueueMgr::EntryChatLine(int messageId, uint32_t colour) const {
  const std::string text =
      "[" + (m_currentEntry ? m_currentEntry->displayName : std::string()) + "]" + GetMsgString(messageId);
  ContextWindowNotices().ManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(text.c_str()), colour, 0);
}

// The queue's state as it changes, with the server's queue name (empty when it has none).
void CEntryQueueMgr::TraceState(const char* state) const {
  plat::LogTrace("game: entry queue %s %s", state, m_queueName.c_str());
}

void CEntryQueueMgr::OnApplyResult(const PacketView& packet) {
  const uint8_t result = packet.U8(kEntryResultAt);
  if (result != kResultDone) {
    ShowEntryResultBox(kApplyRefusals, result);
    return;
  }
  ToggleEntryWindow(kWindowIdEntryQueueStandBy);
  SetQueueName(packet.FixedText(kEntryNameAt, kEntryNameBytes));
  PlayEntrySound(kSoundRequest);
  EntryChatLine(kMsgEntryApplied, kEntryQueueColour);
  m_inQueue = 1;
  TraceState("applied");
}

void CEntryQueueMgr::OnQueueState(const PacketView& packet) {
  m_inQueue = 1;
  IContextWindowNotices& windows = ContextWindowNotices();
  if (!windows.IsWindowOpen(kWindowIdEntryQueueStandBy)) windows.OpenWindow(kWindowIdEntryQueueStandBy);
  // The whole 24-byte field up to its NUL: a name filling it compares as sent.
  const std::string name(packet.FixedText(kStateNameAt, kEntryNameBytes));
  if (!m_currentEntry) {
    const auto it = std::find_if(m_records.begin(), m_records.end(),
                                 [&name](const auto& entry) { return entry.second.name == name; });
    if (it != m_records.end()) m_currentEntry = &it->second;
  }
  UIWindows* manager = InstanceUIWindows();
  auto* standBy =
      manager ? dynamic_cast<UIEntryQueueStandByWnd*>(manager->FindWindowById(kWindowIdEntryQueueStandBy)) : nullptr;
  if (standBy && m_currentEntry) {
    const int32_t teamSize = m_currentEntry->numbers[EntryQueueRecord::kTeamSize];
    const int32_t otherTeamSize = m_currentEntry->numbers[EntryQueueRecord::kOtherTeamSize];
    standBy->SetStatus(name, teamSize + otherTeamSize, packet.I32(kStateWaitingAt));
  }
  windows.CloseWindow(kWindowIdEntryQueue);
  TraceState("waiting");
}

void CEntryQueueMgr::OnCancelResult(const PacketView& packet) {
  const uint8_t result = packet.U8(kEntryResultAt);
  ShowEntryResultBox(kCancelBoxes, result);
  if (std::find(std::begin(kCancelEndsWaiting), std::end(kCancelEndsWaiting), result) != std::end(kCancelEndsWaiting)) {
    ContextWindowNotices().CloseWindow(kWindowIdEntryQueueStandBy);
    m_inQueue = 0;
    TraceState("cancelled");
  }
  EntryChatLine(kMsgEntryCancelled, kEntryCancelColour);
  m_currentEntry = nullptr;
}

void CEntryQueueMgr::OnEntryNotice(const PacketView& packet) {
  ShowEntryResultBox(kNoticeBoxes, packet.U8(kEntryResultAt));
}

void CEntryQueueMgr::OnReady(const PacketView& packet) {
  SetQueueName(packet.FixedText(kReadyFirstNameAt, kEntryNameBytes));
  SetSecondName(packet.FixedText(kReadySecondNameAt, kEntryNameBytes));
  if (!ToggleEntryWindow(kWindowIdEntryQueueRequest)) return;
  PlayEntrySound(kSoundReady);
  EntryChatLine(kMsgEntryReady, kEntryQueueColour);
  TraceState("ready");
}

void CEntryQueueMgr::OnMoved(const PacketView& packet) {
  if (packet.U8(kEntryResultAt) == kResultDone) PlayEntrySound(kSoundForward);
}

void CEntryQueueMgr::ResetState() {
  TraceState("ended");
  m_currentEntry = nullptr;
  m_inQueue = 0;
}

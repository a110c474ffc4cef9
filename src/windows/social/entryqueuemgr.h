#pragma once
// The entry queue: the battlefields that the entry-queue script declares, by id, and the player's
// side of a queue: the entry dealt with, whether the player waits, and the names the server gave.
//
// The server's answers and notices come here whole from the game's packet pass; the requests go
// out from here, with the names in 24-byte fields.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "core/syslib/singleton.h"
#include "network/packetview.h"

struct lua_State;

struct EntryQueueRecord {
  // A script's text keeps at most this many bytes (its 260-byte field and the NUL).
  static constexpr size_t kTextBytes = 259;
  // The numbers: the two team sizes first.
  static constexpr int kTeamSize = 0;
  static constexpr int kOtherTeamSize = 1;
  int32_t id = 0;
  std::string name;
  std::string displayName;
  int32_t numbers[9] = {};  // team sizes, the four stored values, level condition and levels
  std::string texts[5];     // rewards (win, draw, loss), goal, picture
};

class CEntryQueueMgr : public CSingleton<CEntryQueueMgr> {
 public:
  // The server's names travel in 24-byte fields that end in a NUL.
  static constexpr size_t kNameBytes = 23;
  static constexpr size_t kNameFieldBytes = 24;
  // How a player applies: alone, with the party, with the guild.
  static constexpr uint16_t kApplyAlone = 1, kApplyParty = 2, kApplyGuild = 4;
  // The answers to a ready match.
  static constexpr uint8_t kReplyAccept = 1, kReplyDecline = 2;

  // Makes the manager and has the data scripts declare the battlefields ("ReadEntryQueueList" of
  // the context's Lua state); false when it exists already.
  static bool CreateInstance();

  // The first record of an id stays.
  void Add(const EntryQueueRecord& record) { m_records.emplace(record.id, record); }
  const std::map<int32_t, EntryQueueRecord>& Records() const { return m_records; }

  // The entry shown, applied, waited and answered for; null when none is.
  const EntryQueueRecord* GetCurrentEntry() const { return m_currentEntry; }
  void ClearCurrentEntry() { m_currentEntry = nullptr; }
  // The record of that id becomes current; false, the current entry kept, when there is none.
  bool SelectEntryById(int32_t id);

  bool IsInQueue() const { return m_inQueue != 0; }
  void SetInQueue(bool inQueue) { m_inQueue = inQueue ? 1 : 0; }

  // The names keep what comes before a NUL, at most kNameBytes bytes.
  void SetQueueName(std::string_view name) { m_queueName = FieldText(name); }
  void SetSecondName(std::string_view name) { m_secondName = FieldText(name); }
  const std::string& GetQueueName() const { return m_queueName; }
  const std::string& GetSecondName() const { return m_secondName; }

  // The requests. Cancel, reply and re-open name the current entry, or without one the queue the
  // server last named; with neither nothing is sent (logged). False when nothing was sent.
  // 0x08D7: apply with the kind and the name.
  bool SendApply(uint16_t kind, std::string_view name) const;
  // 0x08DA: stop waiting.
  bool SendCancel() const;
  // 0x08DD: the name with a flag.
  bool SendNameFlag(std::string_view name, uint8_t flag) const;
  // 0x08E0: accept or decline the ready match; a decline ends the waiting.
  bool SendReply(uint8_t answer);
  // 0x090A: show the waiting again (the entry button while queued).
  bool SendOpen() const;

  // The server's answers, each with its whole packet (id at 0). Message boxes, chat lines and
  // windows go through the context's window notices.
  // 0x08D8: result 1 opens (or closes, when open) the stand-by window, keeps the queue name,
  // plays the request sound, says so in the chat and marks the player as waiting; results 2 to 10
  // and 15 explain a refusal in a box.
  void OnApplyResult(const PacketView& packet);
  // 0x08D9: the player waits; the stand-by window opens if it is not open, the first record of the
  // packet's name becomes current when none is, and the window shows the name, the players the
  // entry needs and the waiting number; the entry list window closes.
  void OnQueueState(const PacketView& packet);
  // 0x08DB: results 1 and 14 end the waiting (the stand-by window closes), 3 and 11 explain; every
  // result says so in the chat and leaves no current entry.
  void OnCancelResult(const PacketView& packet);
  // 0x08DC: nothing is read.
  void OnUnusedNotice(const PacketView&) {}
  // 0x08DE: results 3 and 11 explain in a box.
  void OnEntryNotice(const PacketView& packet);
  // 0x08DF: keeps both names; an open request window closes, else it opens with the ready sound and
  // a chat line.
  void OnReady(const PacketView& packet);
  // 0x08E1: result 1 plays the forward sound.
  void OnMoved(const PacketView& packet);
  // 0x090E: no current entry, not waiting.
  void ResetState();

 private:
  static std::string FieldText(std::string_view name);
  // The name the cancel, reply and re-open requests carry; empty when there is none.
  std::string RequestName() const;
  // RequestName for a request about the entry; empty, noted in the log, without one.
  std::string NameToSend(const char* purpose) const;
  // "[" + the current entry's display name + "]" + the message's text, in the colour.
  void EntryChatLine(int messageId, uint32_t colour) const;
  void TraceState(const char* state) const;

  std::map<int32_t, EntryQueueRecord> m_records;
  // Points into m_records, whose records stay in place until the manager goes.
  const EntryQueueRecord* m_currentEntry = nullptr;
  uint8_t m_inQueue = 0;
  std::string m_queueName;
  std::string m_secondName;
};

inline CEntryQueueMgr* InstanceCEntryQueueMgr() { return CEntryQueueMgr::GetInstance(); }

// The data-script function: an id, two texts, nine numbers and five texts. A text longer than its
// field is cut at a character boundary (logged).
int AddEntryQueue(lua_State* state);

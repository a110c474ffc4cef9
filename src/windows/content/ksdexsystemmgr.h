#pragma once
// The mail manager: the number the inbox shows, the headers of the three mail boxes as the server
// listed them (keyed by the mail id; an id already present keeps its header), the mail being read,
// the box the inbox shows and whether its list came whole.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/syslib/singleton.h"
#include "data/itemrecord.h"

struct CKsdexMailRecord {
  static constexpr uint8_t kMoneyAttached = 2;
  static constexpr uint8_t kItemsAttached = 4;
  uint8_t opened = 0;
  uint8_t attachFlags = 0;
  std::string sender;  // at most 24 bytes
  int64_t expiry = 0;  // seconds since 1970
  std::string title;
  std::string body;
  int64_t money = 0;
  uint8_t itemCount = 0;
  std::vector<CItemRecord> items;
  uint8_t deleted = 0;  // the server confirmed the deletion; the record goes at the next purge
};

class CKsdexSystemMgr : public CSingleton<CKsdexSystemMgr> {
 public:
  static constexpr int kBoxCount = 3;
  // Newest (largest) id first, so that the last element is the smallest id held.
  using MailMap = std::map<int64_t, CKsdexMailRecord, std::greater<int64_t>>;

  void SetInboxNumber(int32_t number) { m_inboxNumber = number; }
  int32_t GetInboxNumber() const { return m_inboxNumber; }

  // The headers of a box kind 0..2; null for another kind.
  MailMap* GetMailList(int32_t kind) { return kind >= 0 && kind < kBoxCount ? &m_boxes[kind] : nullptr; }
  // The smallest id the box holds, 0 for an empty box or another kind.
  int64_t SmallestMailId(int32_t kind);
  // The mail of the id in the box, or null.
  CKsdexMailRecord* FindMail(int32_t kind, int64_t id);
  // Keeps the header unless the box holds the id already; false then (and for another kind).
  bool AddMail(int32_t kind, int64_t id, const CKsdexMailRecord& record);

  void SetCurrentMail(int32_t kind, int64_t id) {
    m_currentBox = kind;
    m_currentMailId = id;
  }
  int32_t m_currentBox = 0;
  int64_t m_currentMailId = 0;
  int32_t m_currentTab = 0;
  uint8_t m_isListComplete = 0;

  // Every box empties and the mail being read is forgotten (the inbox number and whether the list
  // came whole stay: only the next inbox clears that).
  void Clear();
  // Erases the records whose deletion the server confirmed, from all three boxes.
  void RemoveDeletedMails();

 private:
  int32_t m_inboxNumber = 0;
  MailMap m_boxes[kBoxCount];
};

inline CKsdexSystemMgr* InstanceCKsdexSystemMgr() { return CKsdexSystemMgr::GetInstance(); }

#include "windows/content/ksdexsystemmgr.h"

CKsdexMailRecord* CKsdexSystemMgr::FindMail(int32_t kind, int64_t id) {
  MailMap* box = GetMailList(kind);
  if (!box) return nullptr;
  auto it = box->find(id);
  return it == box->end() ? nullptr : &it->second;
}

bool CKsdexSystemMgr::AddMail(int32_t kind, int64_t id, const CKsdexMailRecord& record) {
  MailMap* box = GetMailList(kind);
  return box && box->emplace(id, record).second;
}

void CKsdexSystemMgr::Clear() {
  for (MailMap& box : m_boxes) box.clear();
  m_currentBox = 0;
  m_currentMailId = 0;
  m_currentTab = 0;
}

int64_t CKsdexSystemMgr::SmallestMailId(int32_t kind) {
  MailMap* box = GetMailList(kind);
  return box && !box->empty() ? box->rbegin()->first : 0;
}

void CKsdexSystemMgr::RemoveDeletedMails() {
  for (MailMap& box : m_boxes) std::erase_if(box, [](const auto& entry) { return entry.second.deleted != 0; });
}

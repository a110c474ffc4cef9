#include "windows/content/ksdexsystemmgr.h"

CKsdexMailRecord* CKsdexSystemMgr::FindMail(int32_t kind, int64_t id) {
  MailMap* box = Box(kind);
  if (!box) return nullptr;
  auto it = box->find(id);
  return it == box->end() ? nullptr : &it->second;
}

bool CKsdexSystemMgr::AddMail(int32_t kind, int64_t id, const CKsdexMailRecord& record) {
  MailMap* box = Box(kind);
  return box && box->emplace(id, record).second;
}

void CKsdexSystemMgr::Clear() {
  for (MailMap& box : m_boxes) box.clear();
  m_currentBox = 0;
  m_currentMailId = 0;
  m_currentTab = 0;
  m_isListComplete = 0;
}

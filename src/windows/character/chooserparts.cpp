#include "windows/character/chooserparts.h"

#include <algorithm>
#include <cstring>

#include "context/contextaccess.h"
#include "context/startuptables.h"
#include "core/shell/messagenumbers.h"
#include "core/taggedrecord.h"
#include "data/msgstringtable.h"
#include "ui/controls/listbox.h"
#include "ui/uiframewnd.h"
#include "windows/character/choosewarpwnd.h"
#include "windows/character/dialogparts.h"

namespace chooserparts {

std::string WarpDestinationRow(const std::string& destination) {
  if (destination == UIChooseWarpWnd::kRandom) return GetMsgString(UIChooseWarpWnd::kMsgRandom);
  if (destination == UIChooseWarpWnd::kCancel) return GetMsgString(UIChooseWarpWnd::kMsgCancel);
  if (!HasClientContext()) return destination;
  return ContextStartupTables()->GetMapDisplayName(ContextStartupTables()->ToRswName(destination));
}

UIListBox* AddListAndButtons(UIFrameWnd& window, int width, int height) {
  auto* list = new UIListBox();
  list->Init(12, 26, std::max(width - 24, 20), std::max(height - 55, 30), 0);
  list->m_backRed = list->m_backGreen = list->m_backBlue = 240;
  list->SetId(kBtnOk);
  window.AddChild(list);
  dialogparts::AddDialogButton(window, kBtnOk, width - 92, height - 24, "btn_ok");
  dialogparts::AddDialogButton(window, kBtnCancel, width - 46, height - 24, "btn_cancel");
  window.m_enterCommandId = kBtnOk;
  return list;
}

bool ReadRows(std::span<const uint8_t> records, uint16_t start, uint16_t end, uint16_t rowTag,
              const std::function<void(const char*)>& onRow) {
  size_t offset = 0;
  uint16_t tag = 0;
  std::span<const uint8_t> payload;
  if (!NextTaggedRecord(records, offset, tag, payload) || tag != start) return false;
  while (NextTaggedRecord(records, offset, tag, payload)) {
    if (tag == end) return true;
    if (tag != rowTag) continue;
    char row[kRestoreRowBytes + 1] = {};
    std::memcpy(row, payload.data(), std::min(payload.size(), kRestoreRowBytes));
    onRow(row);
  }
  return false;
}

UIStateRecords RowRecords(uint16_t start, uint16_t end, uint16_t rowTag, const std::vector<std::string>& rows) {
  UIStateRecords records;
  records.push_back({start, {}});
  for (const std::string& row : rows) records.push_back({rowTag, {row.begin(), row.end()}});
  records.push_back({end, {}});
  return records;
}

}  // namespace chooserparts

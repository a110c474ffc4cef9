#include "ui/itemlinkview.h"

#include "context/itemoperations.h"
#include "core/shell/messagenumbers.h"
#include "data/itemrecord.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"

void ShowLinkedItem(UIWindow* sender, const CItemRecord* item, intptr_t noCompare) {
  if (!item) return;
  UIWindows* manager = InstanceUIWindows();
  if (UIWindow* description = manager->CreateWindowById(kWindowIdItemCollection)) {
    description->HandleMessage(sender, kWndMsgShowItemDescription, reinterpret_cast<intptr_t>(item), 0, 0, 0);
  }
  if (!manager->FindWindowById(kWindowIdItemCollection) || !manager->m_itemCompareOn || noCompare != 0) return;
  CItemRecord* worn = ContextGetEquippedItemForLocation(*item);
  if (!worn) return;
  if (UIWindow* comparison = manager->CreateWindowById(kWindowIdItemCollectionComparison)) {
    comparison->HandleMessage(sender, kWndMsgShowItemDescription, reinterpret_cast<intptr_t>(worn), 1, 0, 0);
  } else {
    manager->CloseWindowById(kWindowIdItemCollectionComparison);
  }
}

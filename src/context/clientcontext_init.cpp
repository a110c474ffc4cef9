// Start-up: the managers the tables need, then every table, the map information and the options.
#include <cstdlib>

#include "context/clientcontext.h"
#include "core/shell/errorbox.h"
#include "data/iteminfomgr.h"
#include "data/mapinfomgr.h"
#include "platform/clock.h"
#include "windows/shop/tipboxmgr.h"

void CClientContext::Init() {
  // The item information first: the item tables merge its items when the combined table is absent.
  CItemInfoMgr::CreateInstance();
  if (CItemInfoMgr* info = InstanceCItemInfoMgr(); !info || !info->Load()) ShowErrorBox("ItemInfo file Init", MB_OK);
  CTipBoxMgr::CreateInstance();
  if (CTipBoxMgr* tips = InstanceCTipBoxMgr(); !tips || !tips->Load()) ShowErrorBox("TipBox file Init", MB_OK);
  std::srand(timeGetTime());
  LoadTextTables();
  if (CMapInfoMgr* maps = InstanceCMapInfoMgr()) maps->Load();
  LoadOptions();
  // The embedded fonts of service type 0 come with the font service's start-up.
}

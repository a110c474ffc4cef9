// The client context's construction and destruction, in the order the managers it owns depend on.
#include "context/clientcontext.h"

#include "3dlib/displaydevices.h"
#include "context/contexthooks.h"
#include "core/shell/errorbox.h"
#include "core/syslib/singleton.h"
#include "core/text/textutil.h"
#include "data/achievementmgr.h"
#include "data/bartermarketitemmgr.h"
#include "data/checkattendancemgr.h"
#include "data/iteminfomgr.h"
#include "data/mapinfomgr.h"
#include "data/petevolutionmgr.h"
#include "data/privateairplanemgr.h"
#include "data/tipboxmgr.h"
#include "data/userhotkeymgr.h"

namespace {

int AcceptEveryDevice(int) { return 0; }

}  // namespace

CClientContext::CClientContext() {
  // The managers the context depends on; a failure is shown and construction goes on without it.
  if (!CUserHotkeyMgr::CreateInstance()) ShowErrorBox("CUserHotkeyMgr::CreateInstance()", MB_OK);
  if (!CBarterMarketItemMgr::CreateInstance()) ShowErrorBox("InstanceCBarterMarketItemMgr::CreateInstance()", MB_OK);
  if (!CPetEvolutionMgr::CreateInstance()) ShowErrorBox("CPetEvolutionMgr file Init", MB_OK);
  if (!CAchievementMgr::CreateInstance()) ShowErrorBox("CAchievementMgr file init", MB_OK);
  m_newLayerRules = 0;
  if (EnumerateDisplayDevices(AcceptEveryDevice) < 0) ShowErrorBox("d3denum init", MB_OK);
  // Their failures show nothing: the windows that use them find no instance.
  CPrivateAirplaneMgr::CreateInstance();
  CCheckAttendanceMgr::CreateInstance();
  // Left empty; Init loads it after the text tables.
  CMapInfoMgr::CreateInstance();
  m_instantVar.Clear();
}

CClientContext::~CClientContext() {
  FreeDisplayDevices();
  CUserHotkeyMgr::DestroyInstance();
  CBarterMarketItemMgr::DestroyInstance();
  m_luaBridge.reset();
  GetContextHooks().releaseEmbeddedFonts();
  CItemInfoMgr::DestroyInstance();
  CPetEvolutionMgr::DestroyInstance();
  CAchievementMgr::DestroyInstance();
  CPrivateAirplaneMgr::DestroyInstance();
  CCheckAttendanceMgr::DestroyInstance();
  CTipBoxMgr::DestroyInstance();
  // The context owns the map information from its construction on.
  CMapInfoMgr::DestroyInstance();
  m_instantVar.Clear();
}

bool CClientContext::CreateInstance() { return CSingleton<CClientContext>::CreateInstance(); }

void CClientContext::DestroyInstance() { CSingleton<CClientContext>::DestroyInstance(); }

CClientContext* InstanceCClientContext() { return CSingleton<CClientContext>::GetInstance(); }

std::string TextRules::UnderscoreToBlank(const std::string& text) {
  std::string out = text;
  UnderscoreToBlank(out.data());
  return out;
}

void TextRules::UnderscoreToBlank(char* text) { ::UnderscoreToBlank(text); }

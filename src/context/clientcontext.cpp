// The client context's construction and destruction, in the order the managers it owns depend on.
#include "context/clientcontext.h"

#include "core/shell/errorbox.h"
#include "data/achievementmgr.h"
#include "data/bartermarketitemmgr.h"
#include "data/checkattendancemgr.h"
#include "data/iteminfomgr.h"
#include "data/mapinfomgr.h"
#include "data/petevolutionmgr.h"
#include "data/privateairplanemgr.h"
#include "data/userhotkeymgr.h"
#include "ui/embedfont.h"
#include "windows/shop/displaydevices.h"
#include "windows/shop/tipboxmgr.h"

int32_t g_isFullScreenMode = 0;
int32_t g_screenWidth = 1024;
int32_t g_screenHeight = 768;
int32_t g_oldScreenWidth = 0;
int32_t g_oldScreenHeight = 0;
int32_t g_bitPerPixel = 16;
int32_t g_trilinearFilter = 0;
int32_t g_clientWidth = 1024;
int32_t g_clientHeight = 768;
int32_t ClientStatusValue = 0;

namespace {

// A plain pointer: the instance is built on first use and destroyed at process exit, after every
// function-local table it may still reach.
CClientContext* g_context = nullptr;

struct ContextAtExit {
  ~ContextAtExit() { CClientContext::DestroyInstance(); }
};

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
  CUserHotkeyMgr::DestroyInstance();
  CBarterMarketItemMgr::DestroyInstance();
  m_luaBridge.reset();
  CEmbedFont::Destroy();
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

CClientContext* InstanceCClientContext() {
  static ContextAtExit atExit;
  if (!g_context) g_context = new CClientContext;
  return g_context;
}

void CClientContext::DestroyInstance() {
  CClientContext* context = g_context;
  g_context = nullptr;
  delete context;
}

std::string CClientContext::UnderscoreToBlank(const std::string& text) {
  std::string out = text;
  UnderscoreToBlank(out.data());
  return out;
}

void CClientContext::UnderscoreToBlank(char* text) {
  if (!text) return;
  for (char* c = text; *c; ++c) {
    if (static_cast<unsigned char>(*c) >= 0x80) {
      // A double-byte character: its trail byte is never taken for an underscore.
      if (!c[1]) break;
      ++c;
    } else if (*c == '_') {
      *c = ' ';
    }
  }
}

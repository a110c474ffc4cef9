// Start-up: the managers the tables need, then every table, the map information and the options,
// and for the Korean service its embedded fonts.
#include "context/clientcontext.h"
#include "context/contexthooks.h"
#include "context/optionoperations.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/shell/errorbox.h"
#include "core/syslib/random.h"
#include "data/iteminfomgr.h"
#include "data/mapinfomgr.h"
#include "data/tipboxmgr.h"
#include "platform/clock.h"

namespace {

// The web site the embedded fonts are bound to; the font files carry it as their root.
constexpr const char* kFontSiteAddress = "https://www.kestrune.example";
// In the order they are loaded, from "System\Font\".
constexpr const char* kEmbeddedFonts[] = {
    "RixSquirrel_10.eot", "RixLoveangel_10.eot", "RixNHCgogo_10.eot", "RixDiary_10.eot",  "RixMiniHeart_10.eot",
    "RixFreshman_10.eot", "RixKid_10.eot",       "RixMagic_10.eot",   "RixJJangu_10.eot",
};

}  // namespace

std::span<const char* const> RuntimeRules::EmbeddedFontNames() { return kEmbeddedFonts; }

const char* RuntimeRules::EmbeddedFontSite() { return kFontSiteAddress; }

void CClientContext::Init() {
  // The item information first: the item tables merge its items when the combined table is absent.
  CItemInfoMgr::CreateInstance();
  if (CItemInfoMgr* info = InstanceCItemInfoMgr(); !info || !info->Load()) ShowErrorBox("ItemInfo file Init", MB_OK);
  CTipBoxMgr::CreateInstance();
  if (CTipBoxMgr* tips = InstanceCTipBoxMgr(); !tips || !tips->Load()) ShowErrorBox("TipBox file Init", MB_OK);
  SRand(timeGetTime());
  LoadTextTables();
  if (CMapInfoMgr* maps = InstanceCMapInfoMgr()) maps->Load();
  LoadOptions(*this);
  if (ClientInfo.ServiceType == kServiceKorea) LoadEmbeddedFonts();
}

void CClientContext::LoadEmbeddedFonts() {
  // A missing font file ends the process (after a box naming it): the Korean interface needs all.
  GetContextHooks().loadEmbeddedFonts(kFontSiteAddress, kEmbeddedFonts);
}

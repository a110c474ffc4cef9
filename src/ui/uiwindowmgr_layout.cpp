// The saved layout in the registry, the shortcut slots per server and character, and the older
// per-skill use levels.
#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "context/playerstate.h"
#include "context/shortcutstate.h"
#include "context/skilloperations.h"
#include "core/config/clientinfo.h"
#include "core/file/file.h"
#include "data/skillinforecord.h"
#include "platform/log.h"
#include "platform/registry.h"
#include "ui/minimapsettings.h"
#include "ui/uiwindowmgr.h"

namespace {

constexpr const char* kEmptySlot = "nothing";
// The layout record that keeps the minimap's zoom as the bits of a float.
constexpr const char* kMinimapZoomRecord = "m_minimapZoomWnd";
constexpr size_t kSlotTextBytes = 32;  // a slot's REG_SZ, zero-padded
// Every server whose name holds this word shares one set of slots ("테셀" in the client's code
// page).
constexpr const char* kSharedServerWord = "\xC5\xD7\xBC\xBF";
// Character slots from here on get separators in their value names, so that slot 1 of character 11
// and slot 11 of character 1 do not meet in one name.
constexpr int kFirstSeparatedCharSlot = 10;

struct SkillRange {
  int32_t first;
  int32_t last;
};
constexpr SkillRange kPlayerSkills{1, 5236};
constexpr SkillRange kHomunSkills{8000, 8044};
constexpr SkillRange kMercSkills{8200, 8442};

std::string ShortcutKeyPath() {
  const std::string& server = ContextPlayer()->m_selectedServerName;
  const std::string sub = server.find(kSharedServerWord) != std::string::npos ? kSharedServerWord : server;
  return ClientInfo.ClientRegistryKey + "\\ShortcutItem\\" + sub;
}

std::string SlotValueName(const char* prefix, int n, int service, int charSlot) {
  char name[64];
  if (charSlot < kFirstSeparatedCharSlot) std::snprintf(name, sizeof(name), "%s%d%d%d", prefix, n, service, charSlot);
  else std::snprintf(name, sizeof(name), "%s%d_%d_%d", prefix, n, service, charSlot);
  return name;
}

}  // namespace

void UIWindowMgr::SetDefaultRects() {
  if (m_defaultRectsSet) return;
  m_defaultRectsSet = true;
  m_rectInfo.ApplyDefaults(m_screenWidth, m_screenHeight);
}

// With no places saved yet, the data may ship places of its own over the defaults ("data\\" +
// kShippedPlacesFile): a demo's windows set apart on its screen.
void UIWindowMgr::ApplyShippedPlaces() {
  CFile file;
  if (!CFile::IsExist(kShippedPlacesFile) || !file.Open(kShippedPlacesFile, 0)) return;
  const std::string_view text(reinterpret_cast<const char*>(file.GetBuffer()), file.GetSize());
  const int taken = m_rectInfo.ApplyPlaces(text, m_screenWidth, m_screenHeight);
  plat::LogTrace("game: %d shipped window places", taken);
}

bool UIWindowMgr::LoadRectInfo() {
  if (!m_rectInfo.Load(ClientInfo.ClientRegistryKey + "\\UIRectInfo", m_screenWidth, m_screenHeight)) {
    SetDefaultRects();
    ApplyShippedPlaces();
  }
  m_chatHeight = m_rectInfo.Get("M_CHATWNDHEIGHT").value;
  m_chatShown = m_rectInfo.Get("M_CHATWNDSHOW").value;
  m_minimapColor = static_cast<uint32_t>(m_rectInfo.Get("M_MINIMAPARGB").value);
  MinimapSettings.SetZoom(std::bit_cast<float>(static_cast<uint32_t>(m_rectInfo.Get(kMinimapZoomRecord).value)));
  LayoutChatWindow();
  return true;
}

bool UIWindowMgr::SaveRectInfo() {
  m_rectInfo.Get("M_CHATWNDHEIGHT").value = m_chatHeight;
  m_rectInfo.Get("M_CHATWNDSHOW").value = m_chatShown;
  m_rectInfo.Get("M_MINIMAPARGB").value = static_cast<int32_t>(m_minimapColor);
  m_rectInfo.Get(kMinimapZoomRecord).value = static_cast<int32_t>(std::bit_cast<uint32_t>(MinimapSettings.GetZoom()));
  return m_rectInfo.Save(ClientInfo.ClientRegistryKey + "\\UIRectInfo");
}

// The registry holds the labelled entries of the shortcut layout: a text per slot and its value
// (a skill's use level). Items and skills replace equal entries of their row as they come in.
void UIWindowMgr::LoadShortcutSlots() {
  ShortcutState* shortcutState = ContextShortcuts();
  PlayerState* playerState = ContextPlayer();
  plat::CRegistryStore& store = plat::CRegistryStore::Instance();
  const std::string key = ShortcutKeyPath();
  if (!store.KeyExists(HKEY_LOCAL_MACHINE, key)) return;
  constexpr int kSlots = ShortcutState::kShortcutSlots;
  constexpr int kPage = ShortcutState::kShortcutPageSlots;
  for (std::string& text : shortcutState->m_nameSlots) text = kEmptySlot;
  shortcutState->ClearNameSlotValues();
  const int c = playerState->m_charSlotNum;
  for (int n = 0; n < kSlots; ++n) {
    shortcutState->m_shortcutPage = static_cast<uint8_t>(n / kPage);
    std::string text;
    if (!store.GetString(HKEY_LOCAL_MACHINE, key, SlotValueName("SITEM", n, ClientInfo.ServiceType, c), text))
      text = kEmptySlot;
    if (text.size() > kSlotTextBytes - 1) text.resize(kSlotTextBytes - 1);
    const bool skill = !text.empty() && text[0] == '#';
    if (!skill) shortcutState->SetNameSlot(text, n);
    DWORD level = 0;
    if (!store.GetDword(HKEY_LOCAL_MACHINE, key, SlotValueName("S_SKILL_USE_LEVEL", n, ClientInfo.ServiceType, c),
                        level)) {
      level = 0;
    }
    shortcutState->SetNameSlotValue(static_cast<int32_t>(level), n);
    if (skill) shortcutState->SetNameSlotEntry(text, static_cast<int32_t>(level), n);
  }
  shortcutState->m_shortcutPage = 0;
}

void UIWindowMgr::SaveShortcutSlots() {
  PlayerState* playerState = ContextPlayer();
  ShortcutState* shortcutState = ContextShortcuts();
  plat::CRegistryStore& store = plat::CRegistryStore::Instance();
  const std::string key = ShortcutKeyPath();
  if (!store.CreateKey(HKEY_LOCAL_MACHINE, key)) return;
  const int c = playerState->m_charSlotNum;
  for (int n = 0; n < ShortcutState::kShortcutSlots; ++n) {
    char text[kSlotTextBytes] = {};
    std::strncpy(text, shortcutState->m_nameSlots[n].c_str(), kSlotTextBytes - 1);
    store.SetValue(HKEY_LOCAL_MACHINE, key, SlotValueName("SITEM", n, ClientInfo.ServiceType, c), REG_SZ, text,
                   kSlotTextBytes);
    store.SetDword(HKEY_LOCAL_MACHINE, key, SlotValueName("S_SKILL_USE_LEVEL", n, ClientInfo.ServiceType, c),
                   static_cast<DWORD>(shortcutState->GetNameSlotValue(n)));
  }
}

void UIWindowMgr::LoadSkillUseLevelInfo() {
  PlayerState* context = ContextPlayer();
  plat::CRegistryStore& store = plat::CRegistryStore::Instance();
  const std::string key = ClientInfo.ClientRegistryKey + "\\SkillUseLevelInfo";
  if (!store.KeyExists(HKEY_LOCAL_MACHINE, key)) return;
  auto level = [&](int32_t skillId) -> int32_t {
    DWORD value = 0;
    const std::string name = GetSkillIdNameById(skillId) + std::to_string(context->m_charSlotNum);
    if (!store.GetDword(HKEY_LOCAL_MACHINE, key, name, value) || !CallIsLevelUseSkill(skillId)) return 0;
    return static_cast<int32_t>(value);
  };
  for (int32_t id = kPlayerSkills.first; id <= kPlayerSkills.last; ++id) ContextSetSkillUseValue(id, level(id));
  for (int32_t id = kHomunSkills.first; id <= kHomunSkills.last; ++id) ContextSetHomunSkillValue(id, level(id));
  for (int32_t id = kMercSkills.first; id <= kMercSkills.last; ++id) ContextSetMercSkillValue(id, level(id));
}

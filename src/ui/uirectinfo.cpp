#include "ui/uirectinfo.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/log.h"
#include "platform/registry.h"

namespace {

// A default value, computed from the screen size when the defaults are applied.
struct Def {
  enum Kind : uint8_t { kConst, kWMinus, kHMinus, kHalfWMinus, kHalfHMinus, kMidW, kMidH, kCx, kSy } kind;
  int32_t v;
  int32_t Resolve(int w, int h) const {
    switch (kind) {
      case kWMinus: return w - v;
      case kHMinus: return h - v;
      case kHalfWMinus: return w / 2 - v;
      case kHalfHMinus: return h / 2 - v;
      case kMidW: return (w - v) / 2;
      case kMidH: return (h - v) / 2;
      case kCx: return (w - 640) / 2 + v;
      case kSy: return h * v / 480;
      default: return v;
    }
  }
};
constexpr Def C(int32_t v) { return {Def::kConst, v}; }
constexpr Def DefWM(int32_t v) { return {Def::kWMinus, v}; }
constexpr Def DefHM(int32_t v) { return {Def::kHMinus, v}; }
constexpr Def W2M(int32_t v) { return {Def::kHalfWMinus, v}; }
constexpr Def H2M(int32_t v) { return {Def::kHalfHMinus, v}; }
constexpr Def MW(int32_t v) { return {Def::kMidW, v}; }
constexpr Def MH(int32_t v) { return {Def::kMidH, v}; }
constexpr Def CXD(int32_t v) { return {Def::kCx, v}; }
constexpr Def SYD(int32_t v) { return {Def::kSy, v}; }

using Field = int32_t UIRectInfo::*;

// The value suffixes and the fields they name.
Field FieldOf(std::string_view suffix) {
  static const std::pair<std::string_view, Field> kFields[] = {
      {"", &UIRectInfo::value},
      {".X", &UIRectInfo::x},
      {".Y", &UIRectInfo::y},
      {".W", &UIRectInfo::width},
      {".H", &UIRectInfo::height},
      {".ORGHEIGHT", &UIRectInfo::orgHeight},
      {".CURTAB", &UIRectInfo::curTab},
      {".CURRADIO1", &UIRectInfo::curRadio1},
      {".CURRADIO2", &UIRectInfo::curRadio2},
      {".CURRADIO3", &UIRectInfo::curRadio3},
      {".SHOW", &UIRectInfo::show},
      {".ISSHOW", &UIRectInfo::isShow},
      {".subWnd", &UIRectInfo::subWnd},
      {".findWnd", &UIRectInfo::findWnd},
      {".RADIO", &UIRectInfo::radio},
      {".SIZEMODE", &UIRectInfo::sizeMode},
      {".ISSCREEN", &UIRectInfo::isScreen},
      {".SHOWQUEST", &UIRectInfo::showQuest},
      {".WHOWNPC", &UIRectInfo::showNpc},
      {".WHOWMEMBER", &UIRectInfo::showMember},
      {".QUESTDISPLAY", &UIRectInfo::questDisplay},
  };
  for (const auto& [name, field] : kFields) {
    if (name == suffix) return field;
  }
  return nullptr;
}

// The suffixes of a space-separated list ("" for a value of its own).
std::vector<std::string_view> Suffixes(std::string_view list) {
  std::vector<std::string_view> out;
  if (list.empty()) {
    out.emplace_back();
    return out;
  }
  size_t start = 0;
  while (start < list.size()) {
    size_t end = list.find(' ', start);
    if (end == std::string_view::npos) end = list.size();
    out.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

constexpr const char* kXYWH = ".X .Y .W .H";

// One line of the stored values: the record, its value suffixes in order and their defaults for a
// missing key. The storage sub-windows come right after ITEMSTOREWNDNUM.
struct ValueRow {
  const char* name;
  const char* suffixes;
  std::vector<Def> defaults;
};

const std::vector<ValueRow>& ValueRows() {
  static const std::vector<ValueRow> rows = {
      {"m_minimapZoomWnd", "", {C(static_cast<int32_t>(std::bit_cast<uint32_t>(1.0f)))}},
      {"M_ISDRAGALL", "", {C(0)}},
      {"M_ISDRAWCOMPASS", "", {C(1)}},
      {"M_MINIMAPARGB", "", {C(static_cast<int32_t>(0xAAFFFFFFu))}},
      {"M_CHATWNDSTATUS", "", {C(1)}},
      {"M_CHATWNDHEIGHT", "", {C(98)}},
      {"M_CHATWNDX", "", {C(0)}},
      {"M_CHATWNDY", "", {C(0)}},
      {"M_CHATWNDSHOW", "", {C(1)}},
      {"SAYDIALOGWNDINFO", kXYWH, {C(200), C(100), C(280), C(180)}},
      {"CHOOSEWNDINFO", kXYWH, {C(200), C(300), C(280), C(120)}},
      {"BASICINFOWNDINFO", ".X .Y .W .H .ISSHOW", {C(0), C(0), C(220), C(134), C(0)}},
      {"ITEMWNDINFO",
       ".X .Y .W .H .ORGHEIGHT .CURTAB .CURRADIO1 .CURRADIO2 .CURRADIO3 .SHOW",
       {C(0), C(120), C(280), C(120), C(120), C(0), C(3), C(3), C(4), C(0)}},
      {"QUESTWNDINFO", ".X .Y .W .H .ORGHEIGHT .CURTAB .SHOW", {C(0), C(120), C(280), C(200), C(200), C(0), C(0)}},
      {"QUESTDISPWNDINFO", ".QUESTDISPLAY", {C(1)}},
      {"STATUSWNDINFO", ".X .Y .W .H .ORGHEIGHT .SHOW", {C(185), C(300), C(280), C(120), C(120), C(0)}},
      {"EQUIPWNDINFO", ".X .Y .W .H .ORGHEIGHT .SHOW", {C(185), C(300), C(280), C(167), C(167), C(0)}},
      {"OPTIONWNDINFO", ".X .Y .W .H .ORGHEIGHT .SHOW", {C(185), C(300), C(250), C(60), C(60), C(0)}},
      {"SHORTENITEMWNDINFO", ".X .Y .W .H .SHOW", {C(185), C(300), C(140), C(30), C(0)}},
      {"SHORTCUTWNDINFO", ".X .Y .W .H .SHOW", {C(230), C(0), C(290), C(67), C(1)}},
      {"CHATROOMWNDINFO", kXYWH, {C(500), C(180), C(280), C(120)}},
      {"ITEMSTOREWNDINFO", ".X .Y .W .H .subWnd", {C(360), C(200), C(280), C(458), C(0)}},
      {"ITEMSTOREWNDNUM", "", {C(kItemStoreSubWindows)}},
      {"ITEMSTOREWNDINFO", ".findWnd", {C(0)}},
      {"ITEMSTOREFINDWNDINFO", kXYWH, {C(510), C(360), C(280), C(312)}},
      {"BOOKINGLISTWNDINFO", kXYWH, {C(510), C(360), C(550), C(350)}},
      {"BOOKINGMBWNDINFO", kXYWH, {C(510), C(360), C(360), C(350)}},
      {"BOOKINGWNDINFO", kXYWH, {C(510), C(360), C(152), C(199)}},
      {"BOOKINGMBCHECKWNDINFO", kXYWH, {C(510), C(360), C(152), C(199)}},
      {"ITEMSHOPWNDINFO", kXYWH, {C(0), C(120), C(280), C(312)}},
      {"ITEMSELLWNDINFO", kXYWH, {C(280), C(280), C(280), C(152)}},
      {"ITEMPURCHASEWNDINFO", kXYWH, {C(280), C(280), C(280), C(152)}},
      {"MESSENGERGROUPWNDINFO",
       ".X .Y .W .H .SHOW .RADIO .SIZEMODE",
       {C(300), C(200), C(273), C(326), C(0), C(1), C(0)}},
      {"EXCHANGEACCEPTWNDINFO", kXYWH, {C(200), C(200), C(280), C(120)}},
      {"SKILLLISTWNDINFO", ".X .Y .W .H .SHOW", {C(360), C(200), C(280), C(240), C(0)}},
      {"MERCHANTITEMWNDINFO", ".X .Y .W .H .SHOW", {C(200), C(120), C(280), C(120), C(0)}},
      {"MERCHANTMIRRORITEMWNDINFO", kXYWH, {C(0), C(120), C(280), C(120)}},
      {"MERCHANTSHOPMAKEWNDINFO", kXYWH, {C(0), C(240), C(280), C(220)}},
      {"MERCHANTITEMSHOPWNDINFO", kXYWH, {C(0), C(120), C(280), C(312)}},
      {"MERCHANTITEMMYSHOPWNDINFO", kXYWH, {C(200), C(120), C(280), C(120)}},
      {"MERCHANTITEMPURCHASEWNDINFO", kXYWH, {C(280), C(280), C(280), C(152)}},
      {"ITEMCOLLECTIONWNDINFO", kXYWH, {C(280), C(126), C(280), C(120)}},
      {"COMBINEDCARDITEMCOLLECTIONWNDINFO", kXYWH, {C(280), C(278), C(280), C(120)}},
      {"ITEMPARAMCHANGEDISPLAYWNDINFO", kXYWH, {C(280), C(246), C(280), C(34)}},
      {"PARTYSETTINGWNDINFO", kXYWH, {C(280), C(246), C(280), C(180)}},
      {"DETAILLEVELWNDINFO", kXYWH, {C(200), C(200), C(400), C(350)}},
      {"WHISPERWNDINFO", kXYWH, {C(0), C(347), C(280), C(120)}},
      {"FRIENDOPTIONWNDINFO", kXYWH, {C(0), C(0), C(0), C(0)}},
      {"ITEMCOMPOSITIONWNDINFO", kXYWH, {CXD(200), SYD(200), C(200), C(200)}},
      {"ITEMIDENTIFYWNDINFO", kXYWH, {CXD(200), SYD(200), C(200), C(200)}},
      {"SUBCHATWNDST", kXYWH, {C(0), DefHM(119), C(300), C(95)}},
      {"SUBCHATWNDBT", kXYWH, {C(300), DefHM(119), C(300), C(95)}},
      {"CHATWNDSTICKON", "", {C(1)}},
      {"ONSTSUBCHAT", "", {C(0)}},
      {"ONBTSUBCHAT", "", {C(0)}},
      {"MEMORIALDUNWND", ".X .Y", {C(0), C(0)}},
      {"QUICKSLOTWNDINFO", kXYWH, {DefWM(124), C(0), C(77), C(34)}},
      {"BATTLEFIELDWNDINFO", kXYWH, {C(350), C(150), C(280), C(360)}},
      {"GUILDHELPERWNDINFO", kXYWH, {C(0), C(0), C(0), C(0)}},
      {"BUYINGSTOREMAKEWNDINFO", kXYWH, {C(0), C(240), C(280), C(220)}},
      {"BUYINGSTOREMIRRORITEMWNDINFO", kXYWH, {C(0), C(120), C(280), C(120)}},
      {"BUYINGSTOREITEMMYSHOPWNDINFO", kXYWH, {C(200), C(120), C(280), C(120)}},
      {"BUYINGSTOREITEMSHOPWNDINFO", kXYWH, {C(0), C(120), C(350), C(312)}},
      {"BUYINGSTOREITEMSELLWNDINFO", kXYWH, {C(280), C(280), C(280), C(152)}},
      {"BUYINGSTOREMIRRORSELLLISTWNDINFO", kXYWH, {C(0), C(120), C(280), C(120)}},
      {"REPLAYRECCONTROLWNDINFO", kXYWH, {C(259), C(230), C(194), C(34)}},
      {"NAVIGATIONWNDINFO", ".X .Y .W .H .ISSCREEN", {W2M(136), H2M(169), C(272), C(338), C(1)}},
      {"MINIMAPWNDINFO", ".X .Y .SHOWQUEST .WHOWNPC .WHOWMEMBER", {DefWM(536), C(190), C(1), C(1), C(1)}},
      {"ACHTRACINGWNDINFO", ".X .Y", {DefWM(350), MH(150)}},
      {"PREVIEWEQUIPWNDINFO", ".X .Y", {MW(280), MH(260)}},
      {"SWAPEQUIPMENTWNDINFO", ".X .Y", {MW(280), MH(177)}},
      {"PETINFOWNDINFO", kXYWH, {C(150), C(100), C(280), C(200)}},
      {"HOMUNINFOWNDINFO", kXYWH, {C(150), C(100), C(280), C(180)}},
      {"MERINFOWNDINFO", kXYWH, {C(150), C(100), C(280), C(180)}},
  };
  return rows;
}

// The records that are never stored: their defaults.
const std::vector<ValueRow>& UnsavedRows() {
  static const std::vector<ValueRow> rows = {
      {"GUILD", ".X .Y .W .H .CURTAB", {C(0), C(34), C(400), C(317), C(0)}},
      {"CASH", kXYWH, {C(0), C(30), C(640), C(508)}},
      {"EMOTION", kXYWH, {C(200), C(150), C(375), C(280)}},
      {"EMOTIONLIST", kXYWH, {C(200), C(200), C(246), C(330)}},
      {"CLAN", kXYWH, {C(0), C(34), C(400), C(317)}},
      {"MACROREPORTER", ".W .H .X .Y", {C(209), C(308), DefWM(259), MH(308)}},
      {"HOMUNSKILL", kXYWH, {C(360), C(200), C(280), C(240)}},
      {"MERSKILL", kXYWH, {C(360), C(200), C(280), C(240)}},
  };
  return rows;
}

constexpr int32_t kSubWindowPositions[kItemStoreSubWindows][2] = {{210, 50},  {60, 50},  {210, 205}, {60, 205},
                                                                  {210, 360}, {60, 360}, {210, 515}, {60, 515}};

void ApplyRow(UIRectInfo& record, const ValueRow& row, int w, int h) {
  const auto suffixes = Suffixes(row.suffixes);
  size_t i = 0;
  for (const Def& d : row.defaults) {
    if (i >= suffixes.size()) break;
    if (Field f = FieldOf(suffixes[i])) record.*f = d.Resolve(w, h);
    ++i;
  }
}

void ApplySubWindowDefault(UIRectInfo& record, int n) {
  record.x = kSubWindowPositions[n][0];
  record.y = kSubWindowPositions[n][1];
  record.width = 140;
  record.height = 145;
}

// The value names of a row, with the record fields they fill.
template <class Fn>
void ForEachValue(const ValueRow& row, Fn&& fn) {
  for (std::string_view suffix : Suffixes(row.suffixes)) {
    if (Field f = FieldOf(suffix)) fn(std::string(row.name) + std::string(suffix), f);
  }
}

bool Fits(const UIRectInfo& r, int w, int h) {
  return r.x >= 0 && r.x <= w - r.width && r.y >= 0 && r.y <= h - r.height;
}

}  // namespace

std::string ItemStoreSubRecordName(int n) { return "ITEMSTOREWNDINFO_" + std::to_string(n); }

UIRectInfoSet::UIRectInfoSet() {
  MakeStartRecords();
  SetStartValues();
}

UIRectInfo& UIRectInfoSet::Get(const std::string& name) { return m_records[name]; }

UIRectInfo* UIRectInfoSet::Find(const std::string& name) {
  auto it = m_records.find(name);
  return it == m_records.end() ? nullptr : &it->second;
}

void UIRectInfoSet::Reset() {
  // Values are cleared in place: windows may hold record addresses. The records made at the start
  // are never removed, so they need not be made again.
  for (auto& [name, record] : m_records) record = UIRectInfo{};
  SetStartValues();
}

void UIRectInfoSet::MakeStartRecords() {
  for (const ValueRow& row : ValueRows()) {
    const auto suffixes = Suffixes(row.suffixes);
    if (std::any_of(suffixes.begin(), suffixes.end(), [](std::string_view s) { return FieldOf(s) != nullptr; }))
      (void)Get(row.name);
  }
  for (const ValueRow& row : UnsavedRows()) (void)Get(row.name);
  for (int n = 0; n < kItemStoreSubWindows; ++n) (void)Get(ItemStoreSubRecordName(n));
}

void UIRectInfoSet::SetStartValues() {
  Get("M_CHATWNDSTATUS").value = 1;
  Get("M_CHATWNDHEIGHT").value = 98;
  Get("M_CHATWNDSHOW").value = 1;
  Get("m_minimapZoomWnd").value = static_cast<int32_t>(std::bit_cast<uint32_t>(1.0f));
  Get("M_ISDRAWCOMPASS").value = 1;
  Get("M_MINIMAPARGB").value = static_cast<int32_t>(0xAAFFFFFFu);
  Get("CHATWNDSTICKON").value = 1;
}

void UIRectInfoSet::ApplyDefaults(int w, int h) {
  for (const ValueRow& row : ValueRows()) ApplyRow(Get(row.name), row, w, h);
  for (const ValueRow& row : UnsavedRows()) ApplyRow(Get(row.name), row, w, h);
  for (int n = 0; n < kItemStoreSubWindows; ++n) ApplySubWindowDefault(Get(ItemStoreSubRecordName(n)), n);
  // The mini map's size is part of its record but never stored.
  UIRectInfo& minimap = Get("MINIMAPWNDINFO");
  minimap.width = 516;
  minimap.height = 559;
}

void UIRectInfoSet::ApplyDefault(const std::string& name, int w, int h) {
  for (int n = 0; n < kItemStoreSubWindows; ++n) {
    if (name == ItemStoreSubRecordName(n)) {
      ApplySubWindowDefault(Get(name), n);
      return;
    }
  }
  for (const auto* rows : {&ValueRows(), &UnsavedRows()}) {
    for (const ValueRow& row : *rows) {
      if (name == row.name) ApplyRow(Get(name), row, w, h);
    }
  }
}

int UIRectInfoSet::ApplyPlaces(std::string_view text, int w, int h) {
  int taken = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    const size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) continue;
    line = line.substr(first);
    const size_t gap = line.find_first_of(" \t");
    const std::string name(line.substr(0, gap));
    const std::string number(gap == std::string_view::npos ? std::string_view{} : line.substr(gap));
    char* rest = nullptr;
    const long value = std::strtol(number.c_str(), &rest, 10);
    const bool numberRead = rest != number.c_str() &&
                            std::string_view(rest).find_first_not_of(" \t\r") == std::string_view::npos &&
                            value >= INT32_MIN && value <= INT32_MAX;
    const ValueRow* found = nullptr;
    Field field = nullptr;
    for (const ValueRow& row : ValueRows()) {
      ForEachValue(row, [&](const std::string& valueName, Field f) {
        if (valueName == name) found = &row, field = f;
      });
      if (found) break;
    }
    if (!found || !numberRead) {
      plat::LogWarning("window places: \"%s\" is %s; skipped", std::string(line).c_str(),
                       found ? "no number" : "not a saved window value");
      continue;
    }
    UIRectInfo& record = Get(found->name);
    const UIRectInfo before = record;
    record.*field = static_cast<int32_t>(value);
    if (record.width > 0 && record.height > 0 && !Fits(record, w, h)) {
      plat::LogWarning("window places: \"%s\" would put %s off the screen; skipped", std::string(line).c_str(),
                       found->name);
      record = before;
      continue;
    }
    ++taken;
  }
  return taken;
}

bool UIRectInfoSet::Load(const std::string& keyPath, int w, int) {
  plat::CRegistryStore& store = plat::CRegistryStore::Instance();
  if (!store.KeyExists(HKEY_LOCAL_MACHINE, keyPath)) return false;
  auto read = [&](const std::string& name, int32_t& field) {
    DWORD value = 0;
    if (!store.GetDword(HKEY_LOCAL_MACHINE, keyPath, name, value)) return false;
    field = static_cast<int32_t>(value);
    return true;
  };
  for (const ValueRow& row : ValueRows()) {
    UIRectInfo& record = Get(row.name);
    const std::string name = row.name;
    ForEachValue(row, [&](const std::string& valueName, Field f) {
      const bool present = read(valueName, record.*f);
      if (name == "M_ISDRAGALL") {
        record.value = present && record.value == 0 ? 0 : 1;
      } else if (name == "M_ISDRAWCOMPASS") {
        if (!present) record.value = 0;
      } else if (name == "M_MINIMAPARGB") {
        if (!present || static_cast<uint32_t>(record.value) != 0xFFFFFFFFu)
          record.value = static_cast<int32_t>(0xAAFFFFFFu);
      } else if (!present && f == &UIRectInfo::show &&
                 (name == "STATUSWNDINFO" || name == "EQUIPWNDINFO" || name == "OPTIONWNDINFO" ||
                  name == "SHORTENITEMWNDINFO" || name == "SHORTCUTWNDINFO" || name == "MESSENGERGROUPWNDINFO" ||
                  name == "SKILLLISTWNDINFO" || name == "MERCHANTITEMWNDINFO")) {
        record.show = 0;
      } else if (!present && name == "MESSENGERGROUPWNDINFO" && f == &UIRectInfo::radio) {
        record.radio = 1;
      } else if (!present && name == "MESSENGERGROUPWNDINFO" && f == &UIRectInfo::sizeMode) {
        record.sizeMode = 0;
      }
    });
    if (name == "ITEMSTOREWNDNUM") {
      if (record.value == kItemStoreSubWindows) {
        for (int n = 0; n < kItemStoreSubWindows; ++n) {
          UIRectInfo& sub = Get(ItemStoreSubRecordName(n));
          for (const char* s : {".X", ".Y", ".W", ".H"}) read(ItemStoreSubRecordName(n) + s, sub.*FieldOf(s));
        }
      } else {
        // A count other than 8 is a layout of another make: the storage windows start afresh.
        for (int n = 0; n < kItemStoreSubWindows; ++n) ApplySubWindowDefault(Get(ItemStoreSubRecordName(n)), n);
        record.value = kItemStoreSubWindows;
        UIRectInfo& store = Get("ITEMSTOREWNDINFO");
        store.x = 360;
        store.y = 200;
        store.width = 280;
        store.height = 458;
        store.subWnd = 0;
      }
    }
  }
  // The mini map takes its defaults first, then the stored position and switches.
  UIRectInfo& minimap = Get("MINIMAPWNDINFO");
  minimap.x = w - 536;
  minimap.y = 190;
  minimap.width = 516;
  minimap.height = 559;
  minimap.showQuest = minimap.showNpc = minimap.showMember = 1;
  for (const ValueRow& row : ValueRows()) {
    if (std::string_view(row.name) == "MINIMAPWNDINFO")
      ForEachValue(row, [&](const std::string& n, Field f) { read(n, minimap.*f); });
  }
  return true;
}

bool UIRectInfoSet::Save(const std::string& keyPath) {
  plat::CRegistryStore& store = plat::CRegistryStore::Instance();
  // Some three hundred values: one write of the file for all of them.
  store.BeginBatch();
  if (!store.CreateKey(HKEY_LOCAL_MACHINE, keyPath)) {
    store.EndBatch();
    return false;
  }
  auto write = [&](const std::string& name, int32_t value) {
    store.SetDword(HKEY_LOCAL_MACHINE, keyPath, name, static_cast<DWORD>(value));
  };
  for (const ValueRow& row : ValueRows()) {
    UIRectInfo& record = Get(row.name);
    ForEachValue(row, [&](const std::string& name, Field f) {
      int32_t value = record.*f;
      // One-byte flags keep their low byte.
      if (f == &UIRectInfo::isShow || f == &UIRectInfo::isScreen) value &= 0xFF;
      write(name, value);
    });
    if (std::string_view(row.name) == "ITEMSTOREWNDNUM") {
      for (int n = 0; n < kItemStoreSubWindows; ++n) {
        UIRectInfo& sub = Get(ItemStoreSubRecordName(n));
        for (const char* s : {".X", ".Y", ".W", ".H"}) write(ItemStoreSubRecordName(n) + s, sub.*FieldOf(s));
      }
    }
  }
  return store.EndBatch();
}

void UIRectInfo::ClampMinHeight(UIRectInfo& r, int w, int h) {
  if (r.height < 338) r.height = 338;
  r.width = r.isScreen ? 272 : 228;
  if (r.x < 0) r.x = 0;
  if (r.x > w - r.width) r.x = w - r.width;
  if (r.y < 0) r.y = 0;
  if (r.y > h - r.height) r.y = h - r.height;
}

bool UIRectInfo::IsValidMinSize3(const UIRectInfo& r, int w, int h) {
  return r.width >= 280 && r.height >= 120 && Fits(r, w, h);
}

void UIRectInfo::SetDefault280x240(UIRectInfo& r) {
  r.x = 360;
  r.y = 200;
  r.width = 280;
  r.height = 240;
}

namespace {

enum class RuleCheck : uint8_t {
  kSize,         // the size bounds, and fits
  kAchTracing,   // 0 < x <= W-300 and 0 < y <= H-150
  kBasicInfo,    // 220 wide, 55 or 134 high, fits
  kEquip,        // 280 wide; 17, 167 or 187 high (345 expanded); unfolded 167 or 187; fits
  kItem,         // fits; tab <= 3; radios <= 3, 3, 4
  kMessenger,    // size mode <= 2, width > 242, height > 165, fits, radio 0 or 1
  kMacroReport,  // size above 0, 0 < x <= W - width, 0 < y <= H - height
  kPreview,      // 0 <= x <= W-280, 0 <= y <= H-260
  kAlways,
  kStatus,  // 280 wide, 120 or 17 high, unfolded 120, fits
  kGuild,   // exactly 400 x 317, fits, tab <= 6
};

constexpr int32_t kAny = INT32_MIN;
constexpr int32_t kNoMax = INT32_MAX;

struct RectRule {
  std::vector<const char*> classes;
  RuleCheck check;
  int32_t minW, minH, maxW, maxH;
  const char* defaultsFrom;  // the record whose defaults apply ("" for the listed ones)
  const char* suffixes;
  std::vector<Def> defaults;
};

const std::vector<RectRule>& Rules() {
  static const std::vector<RectRule> rules = {
      {{"UIAchTracingWnd"}, RuleCheck::kAchTracing, 0, 0, 0, 0, "", ".X .Y", {DefWM(350), MH(150)}},
      {{"UIBasicInfoWnd"},
       RuleCheck::kBasicInfo,
       0,
       0,
       0,
       0,
       "",
       ".X .Y .W .H .ISSHOW",
       {C(0), C(0), C(220), C(134), C(0)}},
      {{"UIChatRoomWnd"}, RuleCheck::kSize, 280, 120, kNoMax, kNoMax, "", kXYWH, {C(500), C(180), C(280), C(120)}},
      {{"UIChooseWnd"}, RuleCheck::kSize, 280, 120, 280, 120, "", kXYWH, {C(200), C(300), C(280), C(120)}},
      {{"UIClanInfoManageWnd", "UIClanWnd"},
       RuleCheck::kSize,
       400,
       317,
       400,
       317,
       "",
       kXYWH,
       {C(0), C(34), C(400), C(317)}},
      {{"UICombinedCardItemCollectionWnd"},
       RuleCheck::kSize,
       280,
       120,
       280,
       120,
       "",
       kXYWH,
       {C(280), C(278), C(280), C(120)}},
      {{"UIEmotionListWnd"}, RuleCheck::kSize, 1, 1, kNoMax, kNoMax, "", kXYWH, {C(200), C(200), C(246), C(330)}},
      {{"UIEmotionWnd"}, RuleCheck::kSize, 1, 1, kNoMax, kNoMax, "", kXYWH, {C(200), C(150), C(375), C(280)}},
      {{"UIEquipWnd"},
       RuleCheck::kEquip,
       0,
       0,
       0,
       0,
       "",
       ".X .Y .W .H .ORGHEIGHT .SHOW",
       {C(185), C(300), C(280), C(167), C(167), C(0)}},
      {{"UIExchangeAcceptWnd"}, RuleCheck::kSize, 280, 120, 280, 120, "", kXYWH, {C(200), C(200), C(280), C(120)}},
      {{"UIFriendOptionWnd"}, RuleCheck::kSize, 280, 120, 280, 120, "", kXYWH, {C(200), C(120), C(280), C(120)}},
      {{"UIGuildHelperWnd"}, RuleCheck::kSize, 1, 1, kNoMax, kNoMax, "", kXYWH, {C(230), C(0), C(200), C(150)}},
      {{"UIGuildWnd", "UIGuildInfoManageWnd", "UIGuildMemberManageWnd", "UIGuildPositionManageWnd", "UIGuildSkillWnd",
        "UIGuildBanishedMemberWnd", "UIGuildNoticeWnd", "UIGuildTotalInfoWnd"},
       RuleCheck::kGuild,
       400,
       317,
       400,
       317,
       "",
       ".X .Y .W .H .CURTAB",
       {C(0), C(34), C(400), C(317), C(0)}},
      {{"UIHomunInfoWnd"}, RuleCheck::kSize, 1, 1, kNoMax, kNoMax, "", kXYWH, {C(150), C(100), C(280), C(180)}},
      {{"UIItemCollectionWnd"}, RuleCheck::kSize, 280, 120, 280, 120, "", kXYWH, {C(280), C(126), C(280), C(120)}},
      {{"UIItemCompositionWnd", "UIItemIdentifyWnd"},
       RuleCheck::kSize,
       200,
       200,
       200,
       200,
       "",
       kXYWH,
       {CXD(200), SYD(200), C(200), C(200)}},
      {{"UIItemStoreFindWnd"}, RuleCheck::kSize, 140, 145, kNoMax, kNoMax, "", kXYWH, {C(510), C(360), C(280), C(312)}},
      {{"UIItemParamChangeDisplayWnd"}, RuleCheck::kSize, 280, 34, 280, 34, "", kXYWH, {C(280), C(246), C(280), C(34)}},
      {{"UIItemPurchaseWnd", "UIParaItemPurchaseWnd", "UIBarterItemPurchaseWnd", "UIItemSellWnd", "UIItemSellWnd2"},
       RuleCheck::kSize,
       280,
       120,
       kNoMax,
       kNoMax,
       "",
       kXYWH,
       {C(280), C(280), C(280), C(152)}},
      {{"UIItemShopWnd", "UIItemShopWnd2", "UIParaItemShopWnd", "UIBartermarketWnd"},
       RuleCheck::kSize,
       280,
       120,
       kNoMax,
       kNoMax,
       "",
       kXYWH,
       {C(0), C(120), C(280), C(312)}},
      {{"UIItemStoreWnd"},
       RuleCheck::kSize,
       280,
       120,
       kNoMax,
       kNoMax,
       "",
       ".X .Y .W .H .subWnd",
       {C(360), C(200), C(280), C(458), C(0)}},
      {{"UIItemStoreSubWnd"}, RuleCheck::kSize, 140, 145, kNoMax, kNoMax, "sub", "", {}},
      {{"UIItemWnd"},
       RuleCheck::kItem,
       0,
       0,
       0,
       0,
       "",
       ".X .Y .W .H .ORGHEIGHT .CURTAB .CURRADIO1 .CURRADIO2 .CURRADIO3 .SHOW",
       {C(0), C(120), C(280), C(120), C(120), C(0), C(3), C(3), C(4), C(0)}},
      {{"UIEntryQueueWnd"}, RuleCheck::kSize, 1, 1, kNoMax, kNoMax, "", kXYWH, {C(350), C(150), C(280), C(360)}},
      {{"UIMiniMapWnd"},
       RuleCheck::kSize,
       1,
       1,
       kNoMax,
       kNoMax,
       "",
       ".X .Y .W .H .SHOWQUEST .WHOWNPC .WHOWMEMBER",
       {DefWM(536), C(190), C(516), C(559), C(1), C(1), C(1)}},
      {{"UIMerInfoWnd"}, RuleCheck::kSize, 1, 1, kNoMax, kNoMax, "", kXYWH, {C(150), C(100), C(280), C(180)}},
      {{"UIMerchantItemMyShopWnd", "UIMerchantItemWnd"},
       RuleCheck::kSize,
       280,
       120,
       kNoMax,
       kNoMax,
       "",
       kXYWH,
       {C(200), C(120), C(280), C(120)}},
      {{"UIMerchantItemPurchaseWnd"},
       RuleCheck::kSize,
       280,
       120,
       kNoMax,
       kNoMax,
       "",
       kXYWH,
       {C(280), C(280), C(280), C(152)}},
      {{"UIMerchantItemShopWnd"},
       RuleCheck::kSize,
       280,
       120,
       kNoMax,
       kNoMax,
       "merchantshop",
       kXYWH,
       {C(0), C(120), C(280), C(312)}},
      {{"UIMerchantMirrorItemWnd"},
       RuleCheck::kSize,
       280,
       120,
       kNoMax,
       kNoMax,
       "",
       kXYWH,
       {C(0), C(120), C(280), C(120)}},
      {{"UIMerchantShopMakeWnd"}, RuleCheck::kSize, 280, 220, 280, 220, "", kXYWH, {C(0), C(240), C(280), C(220)}},
      {{"UIMessengerGroupWnd"},
       RuleCheck::kMessenger,
       0,
       0,
       0,
       0,
       "",
       ".X .Y .W .H .SHOW .RADIO .SIZEMODE",
       {C(300), C(200), C(273), C(326), C(0), C(1), C(0)}},
      {{"UInCashWnd"}, RuleCheck::kSize, 1, 1, kNoMax, kNoMax, "", kXYWH, {C(0), C(30), C(640), C(508)}},
      {{"UISeekPartyWnd", "UIJobListWnd"},
       RuleCheck::kSize,
       152,
       199,
       kNoMax,
       kNoMax,
       "",
       kXYWH,
       {C(510), C(360), C(152), C(199)}},
      {{"UISeekPartyListWnd"}, RuleCheck::kSize, 550, 350, kNoMax, kNoMax, "", kXYWH, {C(510), C(360), C(550), C(350)}},
      {{"UISeekPartyMBWnd"}, RuleCheck::kSize, 360, 350, kNoMax, kNoMax, "", kXYWH, {C(510), C(360), C(360), C(350)}},
      {{"UIPartySettingWnd"}, RuleCheck::kSize, 280, 180, 280, 180, "", kXYWH, {C(280), C(246), C(280), C(180)}},
      {{"UIPetInfoWnd"}, RuleCheck::kSize, 1, 1, kNoMax, kNoMax, "", kXYWH, {C(150), C(100), C(280), C(200)}},
      {{"UIQuestDisplay"}, RuleCheck::kAlways, 0, 0, 0, 0, "", ".QUESTDISPLAY", {C(1)}},
      {{"UIQuikSlotWnd"}, RuleCheck::kSize, 1, 1, kNoMax, kNoMax, "", kXYWH, {DefWM(124), C(0), C(77), C(34)}},
      {{"UIReplayRECControlWnd"}, RuleCheck::kSize, 1, 1, kNoMax, kNoMax, "", kXYWH, {C(259), C(230), C(194), C(34)}},
      {{"UISayDialogWnd"}, RuleCheck::kSize, 280, 180, 280, 180, "", kXYWH, {C(200), C(100), C(280), C(180)}},
      {{"UIShortCutWnd"},
       RuleCheck::kSize,
       290,
       kAny,
       290,
       136,
       "",
       ".X .Y .W .H .SHOW",
       {C(230), C(0), C(290), C(67), C(1)}},
      {{"UISkillListWnd", "UINewSkillListWnd"},
       RuleCheck::kSize,
       280,
       120,
       kNoMax,
       kNoMax,
       "",
       kXYWH,
       {C(360), C(200), C(280), C(240)}},
      {{"UIStatusWnd"},
       RuleCheck::kStatus,
       0,
       0,
       0,
       0,
       "",
       ".X .Y .W .H .ORGHEIGHT .SHOW",
       {C(185), C(300), C(280), C(120), C(120), C(0)}},
      {{"UISubChatHisWnd"},
       RuleCheck::kSize,
       1,
       1,
       kNoMax,
       kNoMax,
       "subchat",
       kXYWH,
       {C(0), DefHM(119), C(300), C(95)}},
      {{"UIGraphicSettingWnd"}, RuleCheck::kSize, 400, 350, 400, 350, "", kXYWH, {C(200), C(200), C(400), C(350)}},
      {{"UIWhisperWnd"}, RuleCheck::kSize, 280, 120, kNoMax, kNoMax, "", kXYWH, {C(0), C(347), C(280), C(120)}},
      {{"UIMacroReporterWnd"},
       RuleCheck::kMacroReport,
       0,
       0,
       0,
       0,
       "",
       ".W .H .X .Y",
       {C(209), C(308), DefWM(259), MH(308)}},
      {{"UIPreviewEquipWnd"}, RuleCheck::kPreview, 0, 0, 0, 0, "", ".X .Y", {MW(280), MH(260)}},
  };
  return rules;
}

bool Passes(const RectRule& rule, const UIRectInfo& r, int w, int h, int variant) {
  switch (rule.check) {
    case RuleCheck::kSize: {
      int32_t minW = rule.minW;
      // The buying store's item list is wider.
      if (std::string_view(rule.defaultsFrom) == "merchantshop" && variant == 1) minW = 350;
      return r.width >= minW && r.width <= rule.maxW && r.height >= rule.minH && r.height <= rule.maxH && Fits(r, w, h);
    }
    case RuleCheck::kAchTracing: return r.x > 0 && r.x <= w - 300 && r.y > 0 && r.y <= h - 150;
    case RuleCheck::kBasicInfo: return r.width == 220 && (r.height == 55 || r.height == 134) && Fits(r, w, h);
    case RuleCheck::kEquip:
      return r.width == 280 &&
             (r.height == 17 || r.height == 167 || r.height == 187 || (variant == 1 && r.height == 345)) &&
             (r.orgHeight == 167 || r.orgHeight == 187) && Fits(r, w, h);
    case RuleCheck::kItem:
      return Fits(r, w, h) && r.curTab <= 3 && r.curRadio1 <= 3 && r.curRadio2 <= 3 && r.curRadio3 <= 4;
    case RuleCheck::kMessenger:
      return r.sizeMode <= 2 && r.width > 242 && r.height > 165 && Fits(r, w, h) && (r.radio == 0 || r.radio == 1);
    case RuleCheck::kMacroReport:
      return r.width > 0 && r.height > 0 && r.x > 0 && r.x <= w - r.width && r.y > 0 && r.y <= h - r.height;
    case RuleCheck::kPreview: return r.x >= 0 && r.x <= w - 280 && r.y >= 0 && r.y <= h - 260;
    case RuleCheck::kAlways: return true;
    case RuleCheck::kStatus:
      return r.width == 280 && (r.height == 120 || r.height == 17) && r.orgHeight == 120 && Fits(r, w, h);
    case RuleCheck::kGuild: return r.width == 400 && r.height == 317 && Fits(r, w, h) && r.curTab <= 6;
  }
  return true;
}

void ApplyRuleDefault(const RectRule& rule, UIRectInfo& r, int w, int h, int variant) {
  const std::string_view from = rule.defaultsFrom;
  if (from == "sub") {
    ApplySubWindowDefault(r, variant >= 0 && variant < kItemStoreSubWindows ? variant : 0);
    return;
  }
  ValueRow row{"", rule.suffixes, rule.defaults};
  ApplyRow(r, row, w, h);
  if (from == "merchantshop" && variant == 1) r.width = 350;
  if (from == "subchat" && variant == 1) r.x = 300;
}

}  // namespace

bool CheckRectRule(const std::string& windowClass, UIRectInfo& record, int w, int h, int variant) {
  for (const RectRule& rule : Rules()) {
    for (const char* name : rule.classes) {
      if (windowClass != name) continue;
      if (Passes(rule, record, w, h, variant)) return true;
      ApplyRuleDefault(rule, record, w, h, variant);
      return false;
    }
  }
  return true;
}

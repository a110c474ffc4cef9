// Queries answered by the data scripts on the context's Lua state. Every query puts its fallback in
// the result place first: a missing function, a script error or a wrong result type leaves it there.
#include <cstring>

#include "context/clientcontext.h"
#include "context/petoperations.h"
#include "resources/resourcecache.h"

namespace {

// "몬스터\chocho_방독면.act": the accessory action shown when the script names a file the packs lack.
constexpr const char* kDefaultPetAccAct = "\xB8\xF3\xBD\xBA\xC5\xCD\\chocho_\xB9\xE6\xB5\xB6\xB8\xE9.act";
constexpr const char* kDefaultPetIllust = "UserInterface\\illust\\PET_NOIMAGE.bmp";

// "저는 모릅니다아아아." and "몰라요.": a value outside the known bands.
constexpr const char* kUnknownIntimacy = "\xC0\xFA\xB4\xC2 \xB8\xF0\xB8\xA8\xB4\xCF\xB4\xD9\xBE\xC6\xBE\xC6\xBE\xC6.";
constexpr const char* kUnknownHunger = "\xB8\xF4\xB6\xF3\xBF\xE4.";

struct Band {
  int32_t upTo;  // the highest value of the band
  const char* text;
};

constexpr Band kIntimacyBands[] = {
    {100, "\xBC\xAD\xB8\xD4\xBC\xAD\xB8\xD4\xC7\xD4"},  // 서먹서먹함
    {250, "\xBE\xEE\xBB\xF6\xC7\xD4"},                  // 어색함
    {750, "\xBA\xB8\xC5\xEB"},                          // 보통
    {900, "\xC4\xA3\xC7\xD4"},                          // 친함
    {1000, "\xC0\xFD\xC4\xA3\xC7\xD4"},                 // 절친함
};

constexpr Band kHungerBands[] = {
    {10, "\xB9\xE8\xB0\xED\xC7\xC4"},                    // 배고픔
    {25, "\xC3\xE2\xC3\xE2\xC7\xD4"},                    // 출출함
    {75, "\xBA\xB8\xC5\xEB"},                            // 보통
    {90, "\xB9\xE8\xBA\xCE\xB8\xA7"},                    // 배부름
    {100, "\xBE\xC6\xC1\xD6 \xB9\xE8\xBA\xCE\xB8\xA7"},  // 아주 배부름
};

template <size_t N>
const char* BandText(const Band (&bands)[N], int32_t value, const char* outside) {
  if (value < 0) return outside;
  for (const Band& band : bands) {
    if (value <= band.upTo) return band.text;
  }
  return outside;
}

int32_t IntegerOption(CLuaBridge* bridge, const char* function, const char* name, int32_t defaultValue) {
  int32_t value = -1;
  if (!CallLuaFunction(bridge, function, "s>d", name, &value) || value == -1) return defaultValue;
  return value;
}

float NumberOption(CLuaBridge* bridge, const char* function, const char* name, float defaultValue) {
  double value = -1.0;
  if (!CallLuaFunction(bridge, function, "s>l", name, &value) || value == -1.0) return defaultValue;
  return static_cast<float>(value);
}

std::string TextOption(CLuaBridge* bridge, const char* function, const char* name, const std::string& defaultValue) {
  const char* value = "-1";
  if (!CallLuaFunction(bridge, function, "s>s", name, &value) || !value || std::strcmp(value, "-1") == 0) {
    return defaultValue;
  }
  return value;
}

}  // namespace

int32_t CClientContext::GetOptionValue(const char* name, int32_t defaultValue) const {
  return IntegerOption(m_luaBridge.get(), "l_GetOptionValue", name, defaultValue);
}

float CClientContext::GetOptionValueLong(const char* name, float defaultValue) const {
  return NumberOption(m_luaBridge.get(), "l_GetOptionValue", name, defaultValue);
}

std::string CClientContext::GetOptionValueString(const char* name, const std::string& defaultValue) const {
  return TextOption(m_luaBridge.get(), "l_GetOptionValue", name, defaultValue);
}

int32_t CClientContext::GetDefaultOptionValue(const char* name, int32_t defaultValue) const {
  return IntegerOption(m_luaBridge.get(), "l_GetDefaultOptionValue", name, defaultValue);
}

float CClientContext::GetDefaultOptionValueLong(const char* name, float defaultValue) const {
  return NumberOption(m_luaBridge.get(), "l_GetDefaultOptionValue", name, defaultValue);
}

std::string CClientContext::GetDefaultOptionValueString(const char* name, const std::string& defaultValue) const {
  return TextOption(m_luaBridge.get(), "l_GetDefaultOptionValue", name, defaultValue);
}

std::string CClientContext::GetTitleString(int32_t titleId) const {
  const char* text = nullptr;
  if (!CallLuaFunction(m_luaBridge.get(), "GetTitleString", "d>s", titleId, &text) || !text) return {};
  return text;
}

int32_t GetPetFood(const CClientContext& context, int32_t petJob) {
  int32_t item = -1;
  if (!CallLuaFunction(context.m_luaBridge.get(), "GetPetFood", "d>d", petJob, &item)) return -1;
  return item;
}

int32_t GetPetJTIDByPetEggITID(const CClientContext& context, int32_t eggItem) {
  int32_t job = -1;
  if (!CallLuaFunction(context.m_luaBridge.get(), "GetPetJTID_by_PetEggITID", "d>d", eggItem, &job)) return -1;
  return job;
}

std::optional<std::string> GetPetString(const CClientContext& context, int32_t petJob) {
  // A copy: Lua's own text lasts only until the next call into the state.
  const char* text = nullptr;
  if (!CallLuaFunction(context.m_luaBridge.get(), "GetPetString", "d>s", petJob, &text) || !text) return std::nullopt;
  return std::string(text);
}

std::string GetPetAccActName(const CClientContext& context, int32_t accessory) {
  const char* name = nullptr;
  if (!CallLuaFunction(context.m_luaBridge.get(), "GetPetAccActName", "d>s", accessory, &name) || !name) {
    return kDefaultPetAccAct;
  }
  CResourceCache* cache = InstanceCResourceCache();
  if (!cache || !cache->IsResExist(name)) return kDefaultPetAccAct;
  return name;
}

int32_t GetPetIllustName(const CClientContext& context, int32_t petJob, bool, std::string& out) {
  // The script's second argument is always true, whatever the caller asks.
  const char* name = nullptr;
  if (CallLuaFunction(context.m_luaBridge.get(), "GetPetIllustName_V3", "db>s", petJob, true, &name) && name) {
    out = name;
  } else {
    out = kDefaultPetIllust;
  }
  return static_cast<int32_t>(out.size());
}

const char* PetTexts::GetPetIntimacyText(int32_t intimacy) {
  return BandText(kIntimacyBands, intimacy, kUnknownIntimacy);
}

const char* PetTexts::GetPetHungerText(int32_t hunger) { return BandText(kHungerBands, hunger, kUnknownHunger); }

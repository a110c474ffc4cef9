// The ten emotion hot-key texts, and typed chat lines that the emotion script takes as emotions.
#include <cstring>

#include "context/clientcontext.h"
#include "core/config/clientinfo.h"
#include "core/lua/luabridge.h"
#include "core/text/textutil.h"
#include "core/text/tokenizer.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "platform/registry.h"

namespace {

constexpr size_t kEmotionHotkeyCount = std::size(kMsgEmotionHotkeys);
// A value is read with room for 50 bytes: a longer one is not taken.
constexpr DWORD kEmotionValueReadSize = 50;

// The texts an older client built in, which a value it left behind may still hold: they give way to
// the message table's texts.
constexpr const char* kOldEmotionTexts[kEmotionHotkeyCount] = {
    "/!",
    "/?",
    "/\xB1\xE2\xBB\xDD",  // "/기쁨"
    "/\xC7\xCF\xC6\xAE",  // "/하트"
    "/\xB6\xA1",          // "/땀"
    "/\xBE\xC6\xC7\xCF",  // "/아하"
    "/\xC2\xA5\xC1\xF5",  // "/짜증"
    "/\xC8\xAD",          // "/화"
    "/\xB5\xB7",          // "/돈"
    "/...",
};

// The key that an older client left the texts under, values "0" to "9".
std::string EmotionHotkeyKey() { return ClientInfo.ClientRegistryKey + "\\ShortCutList\\"; }

// The value of the hot key, empty when there is none or it does not fit the read.
std::string ReadEmotionValue(plat::CRegistryStore& store, const std::string& key, size_t index) {
  char buffer[256] = {};
  DWORD type = REG_NONE;
  DWORD size = kEmotionValueReadSize;
  if (store.QueryValue(HKEY_LOCAL_MACHINE, key, std::to_string(index), &type, buffer, &size) != ERROR_SUCCESS) {
    return {};
  }
  return std::string(buffer, strnlen(buffer, kEmotionValueReadSize));
}

}  // namespace

void ChatState::BuildEmotionCommands() {
  m_emotionHotkeys.assign(kEmotionHotkeyCount, std::string());
  for (size_t i = 0; i < kEmotionHotkeyCount; ++i) m_emotionHotkeys[i] = GetMsgString(kMsgEmotionHotkeys[i]);
  plat::CRegistryStore& store = plat::CRegistryStore::Instance();
  const std::string key = EmotionHotkeyKey();
  if (store.KeyExists(HKEY_LOCAL_MACHINE, key)) {
    for (size_t i = 0; i < kEmotionHotkeyCount; ++i) {
      std::string value = ReadEmotionValue(store, key, i);
      if (!value.empty()) m_emotionHotkeys[i] = std::move(value);
    }
  }
  for (size_t i = 0; i < kEmotionHotkeyCount; ++i) {
    if (m_emotionHotkeys[i] == kOldEmotionTexts[i]) m_emotionHotkeys[i] = GetMsgString(kMsgEmotionHotkeys[i]);
  }
}

bool CClientContext::ReqEmotionByMsgStr(const char* text) {
  if (!text) return false;
  CTokenizer words;
  words.TokenizeWords(text);
  if (words.size() == 0) return false;
  std::string word = words[0];
  StrToLowerMbcs(word);
  int32_t emotion = -1;
  // The script sends the emotion request itself when it knows the word.
  return CallLuaFunction(m_luaBridge.get(), "ReqEmotionByMsgStr", "s>d", word.c_str(), &emotion) && emotion >= 0;
}

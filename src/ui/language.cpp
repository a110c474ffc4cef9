#include "ui/language.h"

#include <cstdlib>
#include <cstring>

uint16_t UserLanguageOfLocale(const char* locale) {
  if (!locale) return 9;
  if (std::strncmp(locale, "de", 2) == 0) return 7;
  if (std::strncmp(locale, "it", 2) == 0) return 16;
  if (std::strncmp(locale, "pt", 2) == 0) return 22;
  if (std::strncmp(locale, "tr", 2) == 0) return 31;
  return 9;
}

CLanguage::CLanguage() {
  // The user's language as the locale variables name it, most specific first.
  const char* locale = nullptr;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) {
      locale = value;
      break;
    }
  }
  m_userLanguage = UserLanguageOfLocale(locale);
}

namespace {
CLanguage g_defaultLanguage;
}

CLanguage* CurrentLanguage = &g_defaultLanguage;

namespace {

template <class T>
CLanguage* LanguageObject() {
  static T* language = new T();  // built once, on first use; lives to the end of the process
  return language;
}

}  // namespace

void SelectLanguage(int kind, int32_t codePage) {
  // All four objects exist from the first call on, whichever one is chosen.
  CLanguage* const objects[] = {LanguageObject<CLanguage>(), LanguageObject<CLanguageTC>(),
                                LanguageObject<CLanguageTH>(), LanguageObject<CLanguageARB>()};
  CLanguage* language = kind >= 0 && kind < 4 ? objects[kind] : objects[0];
  language->SetCodePage(codePage);
  CurrentLanguage = language;
}

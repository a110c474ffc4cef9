#include "ui/language.h"

#include <cstdlib>
#include <cstring>

#include "core/syslib/singleton.h"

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

CLanguage* CLanguageObjects::Select(int kind, int32_t codePage) {
  CLanguage* const objects[] = {&m_plain, &m_traditionalChinese, &m_thai, &m_arabic};
  m_current = kind >= 0 && kind < 4 ? objects[kind] : objects[0];
  m_current->SetCodePage(codePage);
  return m_current;
}

CLanguage* CurrentLanguage() {
  CLanguageObjects* objects = CSingleton<CLanguageObjects>::GetInstance();
  return objects ? objects->Current() : nullptr;
}

void SelectLanguage(int kind, int32_t codePage) {
  if (CLanguageObjects* objects = CSingleton<CLanguageObjects>::GetInstance()) objects->Select(kind, codePage);
}

#include "ui/language.h"

namespace {
CLanguage g_defaultLanguage;
}

CLanguage* CurrentLanguage = &g_defaultLanguage;

#include "ui/forbiddenwordfilter.h"

#include "core/syslib/singleton.h"
#include "core/text/textutil.h"

bool CForbiddenWordFilter::Load(const char* fileName) {
  std::vector<char*> tokens;
  if (!m_buffers.LoadTextTable(tokens, fileName, WithLineTokens)) return false;
  for (char* token : tokens) {
    bool blank = true;
    for (const char* c = token; *c && blank; ++c) blank = *c == ' ' || *c == '\t';
    if (blank) continue;
    StrToLowerMbcs(token);  // trail bytes of double-byte characters stay as they are
    m_words.push_back(token);
  }
  return true;
}

CForbiddenWordFilter* InstanceCForbiddenWordFilter() { return CSingleton<CForbiddenWordFilter>::GetInstance(); }

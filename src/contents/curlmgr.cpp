#include "contents/curlmgr.h"

#include <algorithm>
#include <cstddef>

#include "platform/codepage.h"

namespace {
std::string UpToZero(const std::string& text) { return text.substr(0, text.find('\0')); }
}  // namespace

std::string CCURLMgr::ToUTF8(const std::string& text) { return plat::Cp949ToUtf8(UpToZero(text)); }

void CCURLMgr::ToUTF8(const std::string& text, std::string& out) {
  const size_t length = std::min(text.find('\0'), text.size());
  const bool ascii = std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length),
                                 [](char c) { return (c & 0x80) == 0; });
  if (ascii) out.assign(text, 0, length);
  else out = plat::Cp949ToUtf8(text.substr(0, length));
}

std::string CCURLMgr::FromUTF8(const std::string& text) { return plat::Utf8ToCp949(UpToZero(text)); }

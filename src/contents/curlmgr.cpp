#include "contents/curlmgr.h"

#include "platform/codepage.h"

namespace {
std::string UpToZero(const std::string& text) { return text.substr(0, text.find('\0')); }
}  // namespace

std::string CCURLMgr::ToUTF8(const std::string& text) { return plat::Cp949ToUtf8(UpToZero(text)); }

std::string CCURLMgr::FromUTF8(const std::string& text) { return plat::Utf8ToCp949(UpToZero(text)); }

#include "ui/language.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "3dlib/charset.h"
#include "3dlib/charsetescape.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/file/file.h"
#include "core/lebytes.h"
#include "core/syslib/singleton.h"
#include "platform/codepage.h"
#include "platform/ime.h"
#include "platform/window.h"
#include "platform/wintypes.h"
#include "resources/resourcecache.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"

namespace {

// A conversion of the input method's texts is cut at these sizes.
constexpr size_t kCompositionBytes = 256;
constexpr size_t kResultBytes = 255;
constexpr size_t kCandidateBytes = 255;

bool ShiftHeld() { return plat::Window().IsKeyDown(VK_SHIFT); }
bool CtrlHeld() { return plat::Window().IsKeyDown(VK_CONTROL); }

// Wide text converted into a code page, cut after the last whole character that fits.
std::string ConvertCut(const std::u16string& wide, int codePage, size_t maxBytes) {
  std::string text = plat::Utf16ToCodePage(wide, codePage);
  text.resize(plat::CodePageOf(codePage).FitBytes(text.data(), text.size(), maxBytes));
  return text;
}

}  // namespace

uint16_t UserLanguageOfLangId(uint16_t langId) {
  switch (langId & 0x3FF) {
    case 7: return 7;
    case 16: return 16;
    case 22: return 22;
    case 31: return 31;
    default: return 9;
  }
}

CLanguage::CLanguage() {
  m_keyboardLanguage = plat::KeyboardLangId();
  ChooseCodePage();
  m_userLangId = plat::UserDefaultLangId();
  m_userLanguage = UserLanguageOfLangId(m_userLangId);
  switch (m_userLanguage) {
    case 7: m_languageFolder = "german\\"; break;
    case 16: m_languageFolder = "italian\\"; break;
    case 22: m_languageFolder = "portuguese\\"; break;
    case 31: m_languageFolder = "turkish\\"; break;
    default: m_languageFolder = "english\\"; break;
  }
}

void CLanguage::ChooseCodePage() {
  m_codePage =
      ClientInfo.CharsetPrefixOption ? CodePageFromLangId(m_keyboardLanguage) : plat::ProcessCodePage().Number();
  if (ClientInfo.ServiceType == kServiceVietnam) m_codePage = 1258;
}

// Input-method messages.

LRESULT CLanguage::HandleImeMessage(HWND, UINT message, WPARAM wparam, LPARAM lparam, bool& handled) {
  handled = true;
  switch (message) {
    case WM_INPUTLANGCHANGE:
      m_keyboardLanguage = LOWORD(static_cast<uintptr_t>(lparam));
      m_codePage =
          ClientInfo.CharsetPrefixOption ? CodePageFromLangId(m_keyboardLanguage) : plat::ProcessCodePage().Number();
      return 0;
    case WM_IME_STARTCOMPOSITION:
      OnStartComposition();
      DeleteSelection();
      return 0;
    case WM_IME_ENDCOMPOSITION:
      OnEndComposition();
      m_composition.clear();
      return 0;
    case WM_IME_COMPOSITION:
      if (lparam & GCS_COMPSTR) {
        ReadCompositionString();
        OnCompositionChanged();
      }
      if (lparam & GCS_CURSORPOS) {
        if (plat::Ime().HasContext()) m_compositionCursor = plat::Ime().GetCursorPos(m_codePage);
        else m_composition.clear();
      }
      if (lparam & GCS_RESULTSTR) ReadResultString();
      return 0;
    case WM_IME_NOTIFY:
      if (wparam == IMN_OPENCANDIDATE || wparam == IMN_CHANGECANDIDATE) ReadCandidateList();
      else if (wparam == IMN_CLOSECANDIDATE) m_candidateCount = 0;
      return 0;
    default: handled = false; return 0;
  }
}

void CLanguage::ReadCompositionString() {
  if (!plat::Ime().HasContext()) {
    m_composition.clear();
    return;
  }
  m_composition = ConvertCut(plat::Ime().GetCompositionW(), m_codePage, kCompositionBytes);
}

void CLanguage::ReadResultString() {
  if (!plat::Ime().HasContext()) {
    m_composition.clear();
    return;
  }
  std::string result = ConvertCut(plat::Ime().GetResultW(), m_codePage, kResultBytes);
  DeleteSelection();
  const int at = std::clamp(m_caret, 0, TextLength());
  m_text.insert(static_cast<size_t>(at), result);
  m_caret = m_anchor = at + static_cast<int>(result.size());
}

void CLanguage::ReadCandidateList() {
  m_candidateCount = 0;
  if (!plat::Ime().HasContext()) return;
  if (plat::Ime().GetCandidateList(m_candidateBuffer) <= 0) return;
  // CANDIDATELIST: size, style, count, selection, page start, page size, then the offsets.
  LEReader reader(m_candidateBuffer.data(), m_candidateBuffer.size());
  uint32_t size = 0, style = 0, count = 0, selection = 0, pageStart = 0, pageSize = 0;
  if (!reader.U32(size) || !reader.U32(style) || !reader.U32(count) || !reader.U32(selection) ||
      !reader.U32(pageStart) || !reader.U32(pageSize)) {
    return;
  }
  // Only as many entries as the offsets the buffer holds.
  const uint32_t offsets = static_cast<uint32_t>((m_candidateBuffer.size() - 24) / 4);
  m_candidateCount = static_cast<int>(std::min(count, offsets));
  m_candidateSelection = static_cast<int>(selection);
  m_candidatePageSize = static_cast<int>(std::min<uint32_t>(pageSize, 9));
}

const char* CLanguage::GetCandidateText(int index) {
  static char buffer[kCandidateBytes + 1];
  buffer[0] = 0;
  if (index < 0 || index >= m_candidateCount) return buffer;
  const size_t at = 24 + static_cast<size_t>(index) * 4;
  if (at + 4 > m_candidateBuffer.size()) return buffer;
  const uint32_t offset = LoadLE32(m_candidateBuffer.data() + at);
  std::u16string wide;
  for (size_t p = offset; p + 1 < m_candidateBuffer.size(); p += 2) {
    const char16_t unit = static_cast<char16_t>(LoadLE16(m_candidateBuffer.data() + p));
    if (unit == 0) break;
    wide.push_back(unit);
  }
  const std::string text = ConvertCut(wide, m_codePage, kCandidateBytes);
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  return buffer;
}

const char* CLanguage::NextChar(const char* position) const { return plat::ProcessCodePage().Next(position); }

// The shared text input.

void CLanguage::InsertText(const char* text) { InsertText(std::string(text ? text : "")); }

void CLanguage::InsertText(const std::string& text) {
  DeleteSelection();
  const int at = std::clamp(m_caret, 0, TextLength());
  m_text.insert(static_cast<size_t>(at), text);
  m_caret = m_anchor = at + static_cast<int>(text.size());
}

void CLanguage::DeleteSelection() {
  if (m_anchor == m_caret) return;
  const int low = std::clamp(std::min(m_anchor, m_caret), 0, TextLength());
  const int high = std::clamp(std::max(m_anchor, m_caret), 0, TextLength());
  m_text.erase(static_cast<size_t>(low), static_cast<size_t>(high - low));
  m_caret = m_anchor = low;
}

void CLanguage::ClearInput() {
  plat::Ime().CancelComposition();
  m_text.clear();
  m_keyStrokeText.clear();
  m_composition.clear();
  m_caret = m_anchor = 0;
  m_candidateCount = 0;
}

void CLanguage::GetInputText(std::string& out) const {
  out = m_text;
  if (!m_composition.empty()) out.insert(static_cast<size_t>(std::clamp(m_caret, 0, TextLength())), m_composition);
}

void CLanguage::SetSelection(int anchor, int caret) {
  m_anchor = std::clamp(anchor, 0, TextLength());
  m_caret = std::clamp(caret, 0, TextLength());
}

void CLanguage::MoveCaretLeft() {
  if (m_caret <= 0) {
    m_caret = 0;
    return;
  }
  const char* start = m_text.c_str();
  const int from = std::min(m_caret, TextLength());
  m_caret = static_cast<int>(plat::CodePageOf(m_codePage).Prev(start, start + from) - start);
}

void CLanguage::MoveCaretRight() {
  if (m_caret >= TextLength()) {
    m_caret = TextLength();
    return;
  }
  const char* start = m_text.c_str();
  const int from = std::max(m_caret, 0);
  m_caret = static_cast<int>(plat::CodePageOf(m_codePage).Next(start + from, start + m_text.size()) - start);
}

void CLanguage::MoveCaretForward(int bytes) {
  if (m_caret == TextLength()) return;
  if (m_caret > TextLength()) m_caret = TextLength();
  else if (static_cast<int64_t>(m_caret) + bytes <= TextLength()) m_caret += bytes;
  if (!ShiftHeld()) m_anchor = m_caret;
}

void CLanguage::MoveCaretBack(int bytes) {
  if (m_caret == 0) return;
  if (m_caret < 0) m_caret = 0;
  else if (static_cast<int64_t>(m_caret) - bytes >= 0) m_caret -= bytes;
  if (!ShiftHeld()) m_anchor = m_caret;
}

void CLanguage::OnEditChar(WPARAM character) {
  if (character == VK_BACK) {
    if (m_anchor == m_caret) MoveCaretLeft();
    DeleteSelection();
    return;
  }
  if (character < 32) return;
  // Double-byte characters arrive one byte a message.
  InsertText(std::string(1, static_cast<char>(character & 0xFF)));
}

void CLanguage::OnNavigationKey(WPARAM virtualKey) {
  if (ShiftHeld()) {
    switch (virtualKey) {
      case VK_END: m_caret = TextLength(); break;
      case VK_HOME: m_caret = 0; break;
      case VK_LEFT: MoveCaretLeft(); break;
      case VK_RIGHT: MoveCaretRight(); break;
      case VK_INSERT: Paste(); break;
      case VK_DELETE:
        Copy();
        DeleteSelection();
        break;
      default: break;
    }
    return;
  }
  if (CtrlHeld()) {
    switch (virtualKey) {
      case 'C': Copy(); break;
      case 'V': Paste(); break;
      case 'X':
        Copy();
        DeleteSelection();
        break;
      default: break;
    }
    return;
  }
  switch (virtualKey) {
    case VK_END: m_caret = m_anchor = TextLength(); break;
    case VK_HOME: m_caret = m_anchor = 0; break;
    case VK_LEFT:
      MoveCaretLeft();
      m_anchor = m_caret;
      break;
    case VK_RIGHT:
      MoveCaretRight();
      m_anchor = m_caret;
      break;
    case VK_DELETE:
      if (m_anchor == m_caret) MoveCaretRight();
      DeleteSelection();
      break;
    default: break;
  }
}

void CLanguage::Copy() {
  const int low = std::clamp(std::min(m_anchor, m_caret), 0, TextLength());
  const int high = std::clamp(std::max(m_anchor, m_caret), 0, TextLength());
  if (low == high) return;
  const size_t length = static_cast<size_t>(high - low);
  std::string bytes = m_masked ? std::string(length, '*') : m_text.substr(static_cast<size_t>(low), length);
  std::string utf8;
  plat::ConvertCodePage(bytes, plat::ProcessCodePage().Number(), 65001, utf8);
  plat::Window().SetClipboardText(utf8);
}

void CLanguage::Paste() {
  // The macro-detection window's answer must be typed, never pasted.
  UIWindow* focus = InstanceUIWindows()->GetFocus();
  if (focus && focus->GetRootWindow()->GetId() == kWindowIdMacroDetector) return;
  std::string utf8;
  if (!plat::Window().GetClipboardText(utf8)) return;
  std::string bytes;
  plat::ConvertCodePage(utf8, 65001, plat::ProcessCodePage().Number(), bytes);
  // The clipboard's text ends at its first zero, as CF_TEXT does.
  bytes.resize(std::strlen(bytes.c_str()));
  InsertText(bytes);
}

// Language rules.

const char* CLanguage::LocalizePath(const char* path) {
  if (!path) return path;
  const int32_t service = ClientInfo.ServiceType;
  if (service == kServiceKorea || service == kServiceJapan || service == kServiceEu) return path;
  static std::string buffer;
  buffer = m_languageFolder + path;
  const bool dataFile = std::strstr(path, ".txt") || std::strstr(path, ".xml");
  const bool exists = dataFile ? CFile::IsExist(buffer.c_str()) : InstanceCResourceCache()->IsResExist(buffer.c_str());
  return exists ? buffer.c_str() : path;
}

const char* CLanguage::GetFontPrefix(bool useUserLanguage) {
  static char buffer[8];
  buffer[0] = 0;
  if (!ClientInfo.CharsetPrefixOption) return buffer;
  const int charset = CharsetFromLangId(useUserLanguage ? m_userLangId : m_keyboardLanguage);
  std::snprintf(buffer, sizeof(buffer), "|%02x", charset & 0xFF);
  return buffer;
}

int CLanguage::CharsetFromLangId(uint16_t langId) {
  const int primary = langId & 0x3FF;
  const int sub = langId >> 10;
  switch (primary) {
    case 1: return 178;
    case 2:
    case 25:
    case 34:
    case 35: return 204;
    case 4:
      // Taiwan (1) and the special regions of Hong Kong (3) and Macao (5) write traditional
      // characters; the mainland (2), Singapore (4) and any other simplified ones.
      return sub == 1 || sub == 3 || sub == 5 ? 136 : 134;
    case 5:
    case 14:
    case 21:
    case 24:
    case 26:
    case 27:
    case 36:
    case 47: return 238;
    case 8: return 161;
    case 13: return 177;
    case 17: return 128;
    case 18: return 129;
    case 30: return 222;
    case 31: return 162;
    case 37:
    case 38:
    case 39: return 186;
    case 42: return 163;
    default: return 0;
  }
}

int GetCharsetFromFontFlags(uint32_t flags) {
  constexpr int kDefaultCharset = 1;
  if (flags == 0) return kDefaultCharset;
  const CLanguage* language = CurrentLanguage();
  return CLanguage::CharsetFromLangId(language ? language->GetUserLangId() : plat::UserDefaultLangId());
}

int CLanguage::CharsetToCodePage(int charset) { return ::CharsetToCodePage(charset); }

// The Chinese key mirror.

CLanguageTC::CLanguageTC() {
  // The standard Zhuyin keyboard: initials A3 74 to A3 7E, then A3 A1 to A3 AA; medials A3 B8 to
  // A3 BA; finals A3 AB to A3 B7; tones.
  const uint8_t initials[] = {'1', 'Q', 'A', 'Z', '2', 'W', 'S', 'X', 'E', 'D', 'C',
                              'R', 'F', 'V', '5', 'T', 'G', 'B', 'Y', 'H', 'N'};
  for (size_t i = 0; i < sizeof(initials); ++i) {
    ZhuyinKey& key = m_keys[initials[i]];
    key.keyClass = 0;
    key.big5[0] = 0xA3;
    key.big5[1] = static_cast<uint8_t>(i < 11 ? 0x74 + i : 0xA1 + (i - 11));
  }
  const uint8_t medials[] = {'U', 'J', 'M'};
  for (size_t i = 0; i < sizeof(medials); ++i) m_keys[medials[i]] = {1, {0xA3, static_cast<uint8_t>(0xB8 + i)}};
  const uint8_t finals[] = {'8', 'I', 'K', 0xBC, '9', 'O', 'L', 0xBE, '0', 'P', 0xBA, 0xBF, 0xBD};
  for (size_t i = 0; i < sizeof(finals); ++i) m_keys[finals[i]] = {2, {0xA3, static_cast<uint8_t>(0xAB + i)}};
  const uint8_t tones[][2] = {{'7', 0xBB}, {'6', 0xBD}, {'3', 0xBE}, {'4', 0xBF}};
  for (const auto& tone : tones) m_keys[tone[0]] = {3, {0xA3, tone[1]}};
}

void CLanguageTC::OnImeKey(WPARAM virtualKey) {
  if (virtualKey == VK_BACK) {
    if (!m_pendingKeys.empty()) m_pendingKeys.pop_back();
    return;
  }
  const uint8_t key = static_cast<uint8_t>(virtualKey & 0xFF);
  const uint8_t keyClass = m_keys[key].keyClass;
  auto same = std::find_if(m_pendingKeys.begin(), m_pendingKeys.end(),
                           [&](uint8_t k) { return m_keys[k].keyClass == keyClass; });
  if (same != m_pendingKeys.end()) m_pendingKeys.erase(same);
  m_pendingKeys.push_back(key);
}

void CLanguageTC::OnCompositionChanged() {
  if (m_pendingKeys.empty()) return;
  const uint8_t last = m_pendingKeys.back();
  m_pendingKeys.clear();
  if (m_keys[last].keyClass <= 3) m_pendingKeys.push_back(last);
}

const std::string& CLanguageTC::GetKeyStrokeText() {
  char cells[8] = {};
  for (uint8_t key : m_pendingKeys) {
    const ZhuyinKey& k = m_keys[key];
    if (k.keyClass > 3) continue;
    cells[k.keyClass * 2] = static_cast<char>(k.big5[0]);
    cells[k.keyClass * 2 + 1] = static_cast<char>(k.big5[1]);
  }
  m_keyStrokeText.assign(cells, sizeof(cells));
  return m_keyStrokeText;
}

int CLanguageTC::GetKeyStrokeCount() {
  if (m_pendingKeys.size() == 1 && m_keys[m_pendingKeys[0]].keyClass == kNotZhuyin) return 0;
  return static_cast<int>(m_pendingKeys.size());
}

// The process's language objects.

CLanguage* CLanguageObjects::Select(int kind) {
  CLanguage* const objects[] = {&m_plain, &m_traditionalChinese, &m_thai, &m_arabic};
  m_current = kind >= 0 && kind < 4 ? objects[kind] : objects[0];
  m_current->ChooseCodePage();
  return m_current;
}

CLanguage* CurrentLanguage() {
  CLanguageObjects* objects = CSingleton<CLanguageObjects>::GetInstance();
  return objects ? objects->Current() : nullptr;
}

void SelectLanguage(int kind, int32_t codePage) {
  plat::SetProcessCodePage(codePage);
  if (CLanguageObjects* objects = CSingleton<CLanguageObjects>::GetInstance()) objects->Select(kind);
}

#include "modes/login/makecharcommon.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "context/loginvalues.h"
#include "context/playerstate.h"
#include "context/textrules.h"
#include "core/config/clientinfo.h"
#include "core/shell/loginmessageids.h"
#include "data/msgstringtable.h"
#include "modes/login/loginscreens.h"
#include "platform/codepage.h"
#include "ui/controls/editctrl.h"
#include "ui/forbiddenwordfilter.h"
#include "ui/uiwindows.h"

namespace makechar {

namespace {

constexpr int kServiceAsciiNames = 1;
constexpr const char* kOperatorName = "\xC7\xD2\xBA\xB8\xB8\xA5";  // "할보른"
constexpr const char* kOperatorNameLatin = "halvorn";
constexpr const char* kGmMark = "[gm";
constexpr size_t kGmMarkLastStart = 2;

std::string Lower(const char* text) {
  std::string lower(text ? text : "");
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
  return lower;
}

}  // namespace

void ReadStartValues(int32_t (&values)[kStartValues]) {
  std::fill(std::begin(values), std::end(values), 0);
  const auto* given = reinterpret_cast<const int32_t*>(SendToMode(kLoginMsgGetNewParams, 0));
  if (given) std::copy(given, given + kStartValues, values);
}

CharacterRecord MakeStartRecord(const int32_t (&values)[kStartValues], bool sexOneRule) {
  CharacterRecord record;
  record.hp = record.maxHp = 100;
  record.sp = record.maxSp = 100;
  record.job = 0;
  record.head = static_cast<int16_t>(values[7]);
  if (record.head == kHairStyleUnfit && sexOneRule) record.head = kHairStyleUnfit + 1;
  record.status11 = 1;  // base level
  record.status12 = 1;  // job level
  record.headPalette = 0;
  record.bodyPalette = 0;
  for (int i = 0; i < 6; ++i) record.stats[i] = static_cast<uint8_t>(values[i]);
  if (PlayerState* player = ContextPlayer()) {
    record.slot = ContextLogin()->selectedSlot;
    record.sex = static_cast<uint8_t>(player->GetSex());
  }
  return record;
}

bool ContainsText(const std::string& text, const char* needle) {
  const size_t length = std::strlen(needle);
  if (length == 0) return true;
  const plat::CodePage& codePage = plat::ProcessCodePage();
  const char* begin = text.c_str();
  const char* end = begin + text.size();
  for (const char* p = begin; p < end; p = codePage.Next(p, end)) {
    if (static_cast<size_t>(end - p) >= length && std::memcmp(p, needle, length) == 0) return true;
  }
  return false;
}

bool HasItemLinkTag(const std::string& name) { return ContainsText(name, "<ITEML>") || ContainsText(name, "</ITEML>"); }

NameChecks CheckName(const std::string& name) {
  NameChecks checks;
  if (ClientInfo.ServiceType == kServiceAsciiNames) checks.textOk = TextRules::IsAsciiText(name);
  const CForbiddenWordFilter* filter = InstanceCForbiddenWordFilter();
  checks.clean = (!filter || filter->IsClean(name.c_str())) && !TextRules::HasInvalidChar(name);
  checks.blank = TextRules::HasEdgeBlank(name);
  return checks;
}

bool IsSilentlyRefused(const char* name) {
  if (!name) return false;
  if (ContainsText(name, kOperatorName)) return true;
  const std::string lower = Lower(name);
  if (lower.find(kOperatorNameLatin) != std::string::npos) return true;
  const size_t at = lower.find(kGmMark);
  return at != std::string::npos && at <= kGmMarkLastStart;
}

void ShowBox(int msgId) { LoginScreens().MessageBox(GetMsgString(msgId), loginui::kBoxOk); }

void ShowCheckBoxes(const NameChecks& checks) {
  if (!checks.clean) ShowBox(kMsgForbiddenWord);
  if (!checks.textOk) ShowBox(kMsgNotAscii);
  if (checks.blank) ShowBox(kMsgEdgeBlank);
}

void CopyName(CharacterRecord& record, const std::string& name) {
  std::memset(record.name, 0, sizeof record.name);
  std::memcpy(record.name, name.data(), std::min(name.size(), kNameField));
}

void CheckAndMake(UIWindow* window, UIEditCtrl* field, CharacterRecord& record, const std::string& name) {
  const NameChecks checks = CheckName(name);
  if (!checks.Passed()) {
    ShowCheckBoxes(checks);
  } else if (name.size() >= kNameField) {
    ShowBox(kMsgNameTooLong);
    if (field) field->SetText("");
    return;
  } else {
    StoreRecord(record, name);
    if (IsSilentlyRefused(record.name)) return;
    SendToMode(kLoginMsgCreate, 0);
    if (UIWindows* manager = InstanceUIWindows()) manager->PostDeleteWindow(window);
  }
  SendNameAndValues(name, record);
}

void StoreRecord(CharacterRecord& record, const std::string& name) {
  CopyName(record, name);
  if (LoginContextValues* login = ContextLogin()) login->newCharacter = record;
}

void SendNameAndValues(const std::string& name, const CharacterRecord& record) {
  SendToMode(kLoginMsgNewName, reinterpret_cast<intptr_t>(name.c_str()));
  int32_t values[kStartValues];
  for (int i = 0; i < 6; ++i) values[i] = record.stats[i];
  values[6] = record.headPalette;
  values[7] = record.head;
  SendToMode(kLoginMsgNewParams, reinterpret_cast<intptr_t>(values));
}

}  // namespace makechar

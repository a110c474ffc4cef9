#pragma once
// What the two character-creation windows share: the new-character record's starting values, the
// checks of the typed name, and the messages that hand the name and the starting values to the
// login mode.
#include <cstdint>
#include <string>

#include "context/loginrecords.h"
#include "ui/windowparts.h"

class UIEditCtrl;
class UIWindow;

namespace makechar {

// Message-table texts of the refusals.
inline constexpr int kMsgNameTooShort = 21;
inline constexpr int kMsgNameHasItemLink = 2812;
inline constexpr int kMsgForbiddenWord = 20;
inline constexpr int kMsgNotAscii = 190;
inline constexpr int kMsgEdgeBlank = 199;
inline constexpr int kMsgNameTooLong = 531;
inline constexpr size_t kMinNameBytes = 4;
inline constexpr size_t kNameField = 24;        // the record's name bytes
inline constexpr int32_t kHairStyleUnfit = 13;  // a style the male human bodies lack: 14 stands in
inline constexpr int32_t kStartValues = 8;      // six statistics, hair colour, hair style

// The login mode's eight new-character values (message 10016); zeros when the mode has none.
void ReadStartValues(int32_t (&values)[kStartValues]);
// The record at its starting values: hit and spell points 100, levels 1, the statistics and the
// hair style of the start values, the slot chosen on the selection screen and the account's sex.
// sexOneRule tells whether style 13 becomes 14 for this job and sex.
CharacterRecord MakeStartRecord(const int32_t (&values)[kStartValues], bool sexOneRule);

// Multibyte-aware: a match starts only at a character start of the process code page.
bool ContainsText(const std::string& text, const char* needle);
bool HasItemLinkTag(const std::string& name);

struct NameChecks {
  bool textOk = true;  // service type 1 takes ASCII names only
  bool clean = true;   // no forbidden word, no control character
  bool blank = false;  // empty, or a blank at either end
  bool Passed() const { return textOk && clean && !blank; }
};
NameChecks CheckName(const std::string& name);
// The refusals without a word: the operator's names and a "[gm" among the first characters.
bool IsSilentlyRefused(const char* name);
// Shows the boxes of the failed checks, in the order 20, 190, 199.
void ShowCheckBoxes(const NameChecks& checks);
// An OK box with a message-table text.
void ShowBox(int msgId);

// The name into the record: 24 bytes, zero-padded.
void CopyName(CharacterRecord& record, const std::string& name);
// Stores the name in the record and the record in the client context.
void StoreRecord(CharacterRecord& record, const std::string& name);
// The checks every name passes last: a name that fails them gives their boxes; one that passes and
// fits the record is stored and, unless silently refused, the mode makes the character and the
// window goes (a name too long gives box 531 and an empty field). The name and the starting values
// go to the mode after every attempt that did not stop on the way.
void CheckAndMake(UIWindow* window, UIEditCtrl* field, CharacterRecord& record, const std::string& name);
// A message to the current mode; 0 without one.
using wndparts::SendToMode;
// Messages 10015 (the name) and 10017 (the statistics, hair colour and hair style).
void SendNameAndValues(const std::string& name, const CharacterRecord& record);

}  // namespace makechar

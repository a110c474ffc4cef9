// Small value operations of the context that windows, actors and the game mode call often: the
// per-skill values, the server-relative clock, item name colours, id display codes, typed amounts
// and the screen scaling of design-canvas rectangles.
#include <chrono>
#include <cstring>

#include "3dlib/renderer.h"
#include "context/clientcontext.h"
#include "data/itemrecord.h"
#include "platform/clock.h"

namespace {

constexpr int32_t kLastPlainSkillId = 5236;
constexpr int32_t kHomunSkillBase = 8000;
constexpr int32_t kMercSkillBase = 8200;
constexpr int32_t kGuildSkillBase = 10000;

// The per-skill vectors come from packets' ids: an id outside a vector reads 0 and writes nothing.
int32_t EntryOr(const std::vector<int32_t>& values, int64_t index, int32_t fallback) {
  return index >= 0 && static_cast<uint64_t>(index) < values.size() ? values[static_cast<size_t>(index)] : fallback;
}

void SetEntry(std::vector<int32_t>& values, int64_t index, int32_t value) {
  if (index >= 0 && static_cast<uint64_t>(index) < values.size()) values[static_cast<size_t>(index)] = value;
}

// The id display code's substitution of the ten digits (one fixed permutation).
constexpr char kIdCodeDigits[10] = {'7', '3', '9', '0', '5', '1', '8', '2', '6', '4'};

}  // namespace

int32_t SkillState::GetSkillUseValue(int32_t skillId) const {
  if (skillId >= 1 && skillId <= kLastPlainSkillId) return EntryOr(m_skillUseValues, skillId, 0);
  if (skillId > kGuildSkillBase) return EntryOr(m_guildSkillValues, int64_t{skillId} - kGuildSkillBase, 0);
  if (IdRules::IsHomunSkillId(skillId)) return EntryOr(m_homunSkillValues, skillId - kHomunSkillBase, 0);
  return 0;
}

int32_t SkillState::GetSkillTableValueA(int32_t skillId) const {
  if (static_cast<uint32_t>(skillId) > kLastPlainSkillId) return -1;
  return EntryOr(m_skillTableA, skillId, -1);
}

int32_t SkillState::GetSkillTableValueB(int32_t skillId) const {
  if (static_cast<uint32_t>(skillId) > kLastPlainSkillId) return -1;
  return EntryOr(m_skillTableB, skillId, -1);
}

int32_t SkillState::GetHomunSkillValue(int32_t skillId) const {
  return skillId >= kHomunSkillBase ? EntryOr(m_homunSkillValues, int64_t{skillId} - kHomunSkillBase, 0) : 0;
}

int32_t SkillState::GetMercSkillValue(int32_t skillId) const {
  return skillId >= kMercSkillBase ? EntryOr(m_mercSkillValues, int64_t{skillId} - kMercSkillBase, 0) : 0;
}

int32_t SkillState::GetGuildSkillValue(int32_t skillId) const {
  return skillId >= kGuildSkillBase ? EntryOr(m_guildSkillValues, int64_t{skillId} - kGuildSkillBase, 0) : 0;
}

void SkillState::SetSkillUseValue(int32_t skillId, int32_t value) {
  if (skillId >= 1 && skillId <= kLastPlainSkillId) SetEntry(m_skillUseValues, skillId, value);
}

void SkillState::SetHomunSkillValue(int32_t skillId, int32_t value) {
  if (skillId >= kHomunSkillBase) SetEntry(m_homunSkillValues, int64_t{skillId} - kHomunSkillBase, value);
}

void SkillState::SetMercSkillValue(int32_t skillId, int32_t value) {
  if (skillId >= kMercSkillBase) SetEntry(m_mercSkillValues, int64_t{skillId} - kMercSkillBase, value);
}

void SkillState::SetGuildSkillValue(int32_t skillId, int32_t value) {
  if (skillId >= kGuildSkillBase) SetEntry(m_guildSkillValues, int64_t{skillId} - kGuildSkillBase, value);
}

uint32_t ClockState::GetServerElapsed() const { return timeGetTime() - m_serverTimeOffset - 72u; }

std::string& SpriteNameTables::GetTextTableEntry(std::string& out, int32_t n) const {
  const bool inside =
      n >= 0 && static_cast<size_t>(n) < m_jobTextTable.size() && m_jobTextTable[static_cast<size_t>(n)];
  out = inside ? m_jobTextTable[static_cast<size_t>(n)] : "";
  return out;
}

uint32_t CClientContext::GetItemNameColor(const CItemRecord& record) const {
  if (!record.m_isIdentified) return 0xFFAAAAAA;
  if (const uint32_t cards = record.GetCardCountColor(); cards != 0) return cards;
  return record.m_equipWordA == 2 ? 0xFFFFFF00 : 0xFFFFFFFF;
}

std::string& TextRules::FormatIdCode(std::string& out, uint32_t number) {
  out.clear();
  for (uint32_t divisor = 1000000000;; divisor /= 10) {
    if (divisor == 100 && !out.empty()) out += '-';
    const uint32_t digit = number / divisor;
    number %= divisor;
    if (digit != 0 || !out.empty()) out += kIdCodeDigits[digit];
    if (divisor == 1) break;
  }
  return out;
}

bool TextRules::IsDigitsOnly(char* text) {
  if (!text) return false;
  const size_t length = std::strlen(text);
  for (size_t i = 0; i < length;) {
    if (text[i] == ',') {
      std::memmove(text + i, text + i + 1, length - 1 - i);
      text[length - 1] = ' ';
    }
    const char c = text[i];
    if ((c < '0' || c > '9') && c != ' ') return false;
    ++i;
  }
  return true;
}

int32_t* RuntimeRules::DefaultForKind(int32_t* value, int32_t kind) {
  if (value && *value == 0) *value = kind >= 1 && kind <= 6 ? kind + 1 : 1;
  return value;
}

int32_t RuntimeRules::IndexForKind(int32_t value, int32_t kind) {
  DefaultForKind(&value, kind);
  return value >= 2 && value <= 7 ? value - 1 : 0;
}

void RuntimeRules::ClearOptionBit6(uint32_t* word) {
  if (word) *word &= ~0x40u;
}

uint32_t RuntimeRules::GetWallClockMs() {
  using namespace std::chrono;
  const int64_t unixSeconds = plat::Clock().UnixTime();
  const sys_days day{days{unixSeconds >= 0 ? unixSeconds / 86400 : (unixSeconds - 86399) / 86400}};
  const year_month_day date{day};
  const int64_t secondOfDay = unixSeconds - int64_t{day.time_since_epoch().count()} * 86400;
  const uint32_t year = static_cast<uint32_t>(static_cast<int>(date.year())) % 256;
  const uint32_t month = static_cast<unsigned>(date.month());
  const uint32_t dayOfMonth = static_cast<unsigned>(date.day());
  const uint32_t hour = static_cast<uint32_t>(secondOfDay / 3600);
  const uint32_t minute = static_cast<uint32_t>(secondOfDay / 60 % 60);
  const uint32_t second = static_cast<uint32_t>(secondOfDay % 60);
  const uint32_t millisecond = timeGetTime() % 1000;
  // Wrapping 32-bit arithmetic, as the server side computes the same stamp.
  return ((((year * 372 + month * 31 + dayOfMonth) * 24 + hour + 9) * 60 + minute) * 60 + second) * 1000 + millisecond;
}

void RuntimeRules::ScaleRectToScreen(int32_t* rect) {
  const CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!rect || !renderer) return;
  const int32_t width = renderer->GetWidth(), height = renderer->GetHeight();
  const float sx = static_cast<float>(width) / 1280.0f;
  const float sy = static_cast<float>(height - 17) * (1.0f / 1024.0f);
  // The product in single precision, the rounding half added in double, truncated toward zero.
  const auto scale = [](int32_t value, float factor) {
    return static_cast<int32_t>(static_cast<double>(static_cast<float>(value) * factor) + 0.5);
  };
  rect[0] = scale(rect[0], sx);
  rect[1] = scale(rect[1], sy) + 17;
  rect[2] = scale(rect[2], sx);
  rect[3] = scale(rect[3], sy) + 17;
}

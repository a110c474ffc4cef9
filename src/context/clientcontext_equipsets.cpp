// The equipment sets of the swap window, the worn counts and small context queries.
#include <algorithm>
#include <iterator>

#include "context/clientcontext.h"
#include "context/windownotices.h"
#include "platform/clock.h"

namespace {

struct SpriteJob {
  int32_t job;
  int32_t base;
};

// Jobs that take another job's sprites, skill tabs and name, sorted by job.
constexpr SpriteJob kSpriteJobs[] = {
    {13, 7},      {21, 14},     {4014, 4008}, {4022, 4015}, {4036, 4030}, {4044, 4037}, {4080, 4054}, {4081, 4060},
    {4082, 4066}, {4083, 4073}, {4084, 4056}, {4085, 4062}, {4086, 4058}, {4087, 4064}, {4088, 4054}, {4089, 4060},
    {4090, 4054}, {4091, 4060}, {4092, 4054}, {4093, 4060}, {4094, 4054}, {4095, 4060}, {4109, 4096}, {4110, 4102},
    {4111, 4098}, {4112, 4100}, {4114, 25},   {4115, 24},   {4116, 1},    {4117, 4049}, {4118, 4011}, {4119, 5},
    {4120, 4071}, {4121, 4019}, {4122, 3},    {4123, 4047}, {4124, 0},    {4125, 15},   {4126, 4},    {4127, 4070},
    {4128, 23},   {4129, 4057}, {4130, 2},    {4131, 16},   {4132, 4067}, {4133, 4055}, {4134, 9},    {4135, 4017},
    {4136, 4010}, {4137, 18},   {4138, 10},   {4139, 4016}, {4140, 4059}, {4141, 6},    {4142, 17},   {4143, 4072},
    {4144, 4018}, {4145, 12},   {4146, 4013}, {4147, 20},   {4148, 4068}, {4149, 19},   {4150, 4012}, {4151, 4069},
    {4152, 4021}, {4153, 4020}, {4154, 11},   {4155, 4046}, {4156, 8},    {4157, 4009}, {4158, 4023}, {4159, 4024},
    {4160, 4025}, {4161, 4026}, {4162, 4027}, {4163, 4028}, {4164, 4034}, {4165, 4035}, {4166, 4038}, {4167, 4039},
    {4168, 4040}, {4169, 4041}, {4170, 4042}, {4171, 4043}, {4172, 4045}, {4173, 4097}, {4174, 4099}, {4175, 4101},
    {4176, 4103}, {4177, 4104}, {4178, 4105}, {4179, 4106}, {4180, 4107}, {4181, 4029}, {4182, 4108}, {4183, 4001},
    {4184, 4002}, {4185, 4003}, {4186, 4004}, {4187, 4005}, {4188, 4006}, {4189, 4007}, {4192, 4190}, {4193, 4191},
    {4194, 4031}, {4195, 4032}, {4196, 4033}, {4197, 4058}, {4198, 4056}, {4199, 7},    {4200, 4008}, {4201, 4066},
    {4202, 4054}, {4203, 14},   {4204, 4015}, {4205, 4100}, {4206, 4098}, {4207, 4030}, {4208, 4102}, {4209, 4096},
    {4210, 4037}, {4213, 4211}, {4214, 4212}, {4216, 4215}, {4219, 4218}, {4221, 4220}, {4230, 4222}, {4231, 4211},
    {4232, 4224}, {4233, 4225}, {4234, 4226}, {4235, 4227}, {4236, 4228}, {4237, 4229}, {4245, 4239}, {4246, 4240},
    {4247, 4241}, {4248, 4242},
};
static_assert(std::size(kSpriteJobs) == 138);

constexpr uint32_t kIntervalMs = 5000;

void CopySetSlot(CItemRecord& out, const CItemRecord (&set)[CClientContext::kSlotCount], int slot) {
  if (slot >= 0 && slot < CClientContext::kSlotCount) out.CopyFrom(set[slot]);
  else out.Clear();
}

template <size_t N>
int32_t CountDistinct(const CItemRecord (&slots)[N]) {
  int32_t seen[N] = {};
  int32_t count = 0;
  for (const CItemRecord& slot : slots) {
    if (slot.m_index == 0 || std::find(seen, seen + count, slot.m_index) != seen + count) continue;
    seen[count++] = slot.m_index;
  }
  return count;
}

}  // namespace

int32_t CClientContext::GetBaseJobForSprite(int32_t job) {
  const auto it = std::lower_bound(std::begin(kSpriteJobs), std::end(kSpriteJobs), job,
                                   [](const SpriteJob& row, int32_t value) { return row.job < value; });
  return it != std::end(kSpriteJobs) && it->job == job ? it->base : job;
}

bool CClientContext::CheckFiveSecondInterval() {
  // The elapsed time, unsigned: the clock wraps after 49.7 days and the test stays right across it.
  const uint32_t now = timeGetTime();
  if (now - m_lastIntervalTick < kIntervalMs) return false;
  m_lastIntervalTick = now;
  return true;
}

bool CClientContext::IsEquippedInSets(int32_t index) const {
  if (index == 0) return false;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (m_equipSetB[slot].m_index == index || m_equipSetC[slot].m_index == index) return true;
  }
  return false;
}

void CClientContext::GetSecondEquipSlotItem(CItemRecord& out, int slot) const {
  if (slot == kAmmoSlot) GetInventoryItem(out, m_equipSetBAmmoIndex);
  else CopySetSlot(out, m_equipSetB, slot);
}

void CClientContext::GetThirdEquipSlotItem(CItemRecord& out, int slot) const { CopySetSlot(out, m_equipSetC, slot); }

void CClientContext::ClearSecondEquipSlots() {
  for (CItemRecord& slot : m_equipSetB) slot.Clear();
  ContextWindowNotices().RefreshManagerItemWindows();
}

void CClientContext::ClearThirdEquipSlots() {
  for (CItemRecord& slot : m_equipSetC) slot.Clear();
  ContextWindowNotices().RefreshManagerItemWindows();
}

const char* CClientContext::GetCurrentRswName() {
  m_currentRswName = m_currentMapName + ".rsw";
  return m_currentRswName.c_str();
}

bool CClientContext::IsTopLayer(int32_t id) const {
  bool top = false;
  const int32_t asked = id == -1 ? m_robe : id;
  if (!CallLuaFunction(m_luaBridge.get(), "IsTopLayer", "d>b", asked, &top)) return false;
  return top;
}

void CClientContext::GetItemForSlot(CItemRecord& out, int32_t index, int32_t location) const {
  out.Clear();
  if (index == 0) return;
  GetInventoryItem(out, index);
  if (out.m_index != 0) return;
  int32_t slots[3];
  GetEquipSlotIndices(static_cast<uint32_t>(location), slots);
  const bool costume = IsListedFlagValue(location);
  CItemRecord read;
  for (int32_t slot : slots) {
    if (slot == -1) continue;
    if (costume) CopySetSlot(read, m_costumeEquipSlots, slot);
    else GetEquipSlotOrAmmoItem(read, slot);
    if (read.m_index == index) break;
  }
  if (read.m_index != 0) out.CopyFrom(read);
  else out.Clear();
}

int32_t CClientContext::CountWornItems() const { return CountDistinct(m_equipSlots); }

int32_t CClientContext::CountWornCostumeItems() const { return CountDistinct(m_costumeEquipSlots); }

void CClientContext::BuildMirrorListFromIndices(int32_t count, const int16_t* indices) {
  ClearMirrorItemList();
  for (int32_t i = 0; i < count && indices; ++i) {
    CItemRecord item;
    GetInventoryItem(item, indices[i]);
    if (item.m_index != 0) m_mirrorItemList.Append(item);
  }
}

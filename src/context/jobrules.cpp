// Job and weapon rules: which weapon and shield sprites a job shows, which attack motion a job uses
// with its weapon, and the kind of a pair of weapons. The job ids are sprite jobs, so mounted and
// costume jobs have rows of their own.
#include <cstdint>
#include <initializer_list>

#include "context/clientcontext.h"

namespace {

struct JobRange {
  int32_t first, last;
};

template <size_t N>
bool InList(const JobRange (&ranges)[N], int32_t job) {
  for (const JobRange& r : ranges) {
    if (job >= r.first && job <= r.last) return true;
  }
  return false;
}

// The job groups of the rules: each holds the plain first-class ids and their counterparts above
// 4000. Group 0 is every other job.
struct GroupRange {
  int32_t first, last;
  int group;
};

constexpr GroupRange kJobGroups[] = {
    {0, 0, 1},        {23, 23, 1},      {4001, 4001, 1},  {4023, 4023, 1},  {4045, 4045, 1},  {4190, 4191, 1},
    {1, 1, 2},        {7, 7, 2},        {13, 13, 2},      {4002, 4002, 2},  {4008, 4008, 2},  {4014, 4014, 2},
    {4024, 4024, 2},  {4030, 4030, 2},  {4036, 4036, 2},  {4054, 4054, 2},  {4060, 4060, 2},  {4080, 4081, 2},
    {4088, 4096, 2},  {4109, 4109, 2},  {2, 2, 3},        {9, 9, 3},        {4003, 4003, 3},  {4010, 4010, 3},
    {4025, 4025, 3},  {4032, 4032, 3},  {4049, 4049, 3},  {4055, 4055, 3},  {4061, 4061, 3},  {4097, 4097, 3},
    {4227, 4227, 3},  {4240, 4240, 3},  {4242, 4242, 3},  {3, 3, 4},        {11, 11, 4},      {4004, 4004, 4},
    {4012, 4012, 4},  {4026, 4026, 4},  {4034, 4034, 4},  {4056, 4056, 4},  {4062, 4062, 4},  {4084, 4085, 4},
    {4098, 4098, 4},  {4111, 4111, 4},  {4, 4, 5},        {4005, 4005, 5},  {4027, 4027, 5},  {5, 5, 6},
    {10, 10, 6},      {4006, 4006, 6},  {4011, 4011, 6},  {4028, 4028, 6},  {4033, 4033, 6},  {4058, 4058, 6},
    {4064, 4064, 6},  {4086, 4087, 6},  {4100, 4100, 6},  {4112, 4112, 6},  {6, 6, 7},        {17, 17, 7},
    {4007, 4007, 7},  {4018, 4018, 7},  {4029, 4029, 7},  {4040, 4040, 7},  {4072, 4072, 7},  {4079, 4079, 7},
    {4108, 4108, 7},  {8, 8, 8},        {4009, 4009, 8},  {4031, 4031, 8},  {4057, 4057, 8},  {4063, 4063, 8},
    {4099, 4099, 8},  {12, 12, 9},      {4013, 4013, 9},  {4035, 4035, 9},  {4059, 4059, 9},  {4065, 4065, 9},
    {4101, 4101, 9},  {14, 14, 10},     {21, 21, 10},     {4015, 4015, 10}, {4022, 4022, 10}, {4037, 4037, 10},
    {4044, 4044, 10}, {4066, 4066, 10}, {4073, 4073, 10}, {4082, 4083, 10}, {4102, 4102, 10}, {4110, 4110, 10},
    {15, 15, 11},     {4016, 4016, 11}, {4038, 4038, 11}, {4070, 4070, 11}, {4077, 4077, 11}, {4106, 4106, 11},
    {16, 16, 12},     {4017, 4017, 12}, {4039, 4039, 12}, {4067, 4067, 12}, {4074, 4074, 12}, {4103, 4103, 12},
    {18, 18, 13},     {4019, 4019, 13}, {4041, 4041, 13}, {4071, 4071, 13}, {4078, 4078, 13}, {4107, 4107, 13},
    {19, 19, 14},     {4020, 4020, 14}, {4042, 4042, 14}, {4068, 4068, 14}, {4075, 4075, 14}, {4104, 4104, 14},
    {24, 24, 15},     {4228, 4228, 15}, {25, 25, 16},     {4222, 4222, 16}, {4047, 4048, 17}, {4226, 4226, 17},
    {4238, 4239, 17}, {4241, 4241, 17}, {4243, 4244, 17}, {4050, 4052, 18},
};

int JobGroup(int32_t job) {
  for (const GroupRange& r : kJobGroups) {
    if (job >= r.first && job <= r.last) return r.group;
  }
  return 0;
}

constexpr uint64_t Kinds(std::initializer_list<int> kinds) {
  uint64_t mask = 0;
  for (int k : kinds) mask |= uint64_t{1} << k;
  return mask;
}

constexpr uint64_t KindRange(int first, int last) {
  uint64_t mask = 0;
  for (int k = first; k <= last; ++k) mask |= uint64_t{1} << k;
  return mask;
}

// Weapon kinds below 36 that each group shows; index 0 is every other job.
constexpr uint64_t kWeaponKindsOfGroup[] = {
    Kinds({1}),                                // others
    Kinds({1, 2, 6, 8, 10, 23}),               // J1
    KindRange(1, 9),                           // J2
    Kinds({1, 10, 23}),                        // J3
    Kinds({1, 11}),                            // J4
    Kinds({8, 10, 23}),                        // J5
    Kinds({1, 2, 6, 7, 8}),                    // J6
    Kinds({1, 2, 11}),                         // J7
    Kinds({8, 10, 15, 23}),                    // J8
    Kinds({1, 2, 6, 16}) | KindRange(25, 30),  // J9
    KindRange(1, 8),                           // J10
    Kinds({8, 10, 12, 23}),                    // J11
    Kinds({1, 2, 10, 15, 23}),                 // J12
    Kinds({1, 2, 6, 7, 8, 10, 23}),            // J13
    Kinds({1, 11, 13}),                        // J14
    KindRange(17, 21),                         // J15
    Kinds({22}),                               // J16
    Kinds({15}),                               // J17
    ~uint64_t{0},                              // J18
};
constexpr uint32_t kFirstKindOfJ18Only = 36;

// Jobs that never show a shield of the newer kinds.
constexpr JobRange kNoNewShieldJobs[] = {{13, 13},     {21, 22},     {26, 30},     {4014, 4014},
                                         {4022, 4022}, {4036, 4036}, {4044, 4044}, {4050, 4052},
                                         {4080, 4095}, {4109, 4112}, {4219, 4219}};
constexpr int32_t kFirstNewShieldKind = 2001;
constexpr JobRange kFourShieldJobs[] = {{1, 1},       {7, 7},       {14, 14},     {4002, 4002}, {4008, 4008},
                                        {4015, 4015}, {4024, 4024}, {4030, 4030}, {4037, 4037}, {4054, 4054},
                                        {4060, 4060}, {4066, 4066}, {4073, 4073}, {4096, 4096}, {4102, 4102},
                                        {4218, 4218}, {4220, 4220}};
constexpr JobRange kTwoShieldJobs[] = {
    {4, 6},       {8, 8},       {10, 10},     {12, 12},     {17, 18},     {4005, 4007}, {4009, 4009},
    {4011, 4011}, {4013, 4013}, {4018, 4019}, {4027, 4029}, {4031, 4031}, {4033, 4033}, {4035, 4035},
    {4040, 4041}, {4057, 4059}, {4063, 4065}, {4071, 4072}, {4078, 4079}, {4099, 4101}, {4107, 4108}};
constexpr JobRange kOneShieldJobs[] = {
    {0, 0},       {2, 3},       {9, 9},       {11, 11},     {16, 16},     {19, 20},     {23, 23},
    {4001, 4001}, {4003, 4004}, {4010, 4010}, {4012, 4012}, {4017, 4017}, {4020, 4021}, {4023, 4023},
    {4025, 4026}, {4032, 4032}, {4034, 4034}, {4039, 4039}, {4042, 4043}, {4045, 4045}, {4055, 4056},
    {4061, 4062}, {4067, 4069}, {4074, 4076}, {4097, 4098}, {4103, 4105}, {4190, 4191}};

// The jobs of the attack-motion rows that are not whole groups.
constexpr JobRange kSwingOneHandJobs[] = {{2, 2}, {5, 5}, {4003, 4003}, {4006, 4006}, {4025, 4025}, {4028, 4028}};
constexpr JobRange kArcherJobs[] = {{3, 3}, {4004, 4004}, {4026, 4026}};
constexpr JobRange kBowJobs[] = {{6, 6},       {11, 11},     {17, 17},     {19, 20},     {4007, 4007}, {4012, 4012},
                                 {4018, 4018}, {4020, 4021}, {4029, 4029}, {4034, 4034}, {4040, 4040}, {4042, 4043},
                                 {4056, 4056}, {4062, 4062}, {4068, 4069}, {4072, 4072}, {4075, 4076}, {4079, 4079},
                                 {4084, 4085}, {4098, 4098}, {4104, 4105}, {4108, 4108}, {4111, 4111}};
constexpr JobRange kCasterJobs[] = {{9, 9},       {4010, 4010}, {4032, 4032}, {4049, 4049}, {4055, 4055},
                                    {4061, 4061}, {4097, 4097}, {4227, 4227}, {4240, 4240}, {4242, 4242}};
constexpr JobRange kSmithJobs[] = {{10, 10},     {18, 18},     {4011, 4011}, {4019, 4019}, {4033, 4033},
                                   {4041, 4041}, {4058, 4058}, {4064, 4064}, {4071, 4071}, {4078, 4078},
                                   {4086, 4087}, {4100, 4100}, {4107, 4107}, {4112, 4112}};
constexpr JobRange kGunJobs[] = {{24, 24}, {4215, 4215}, {4228, 4229}};

bool InJobRange(int32_t value, int32_t first, int32_t last) { return value >= first && value <= last; }

// Weapon item classes of the pair rule.
enum class PairClass { X, Y, Z, Other };

PairClass ClassOfWeaponItem(int32_t item) {
  if (InJobRange(item, 1100, 1149) || InJobRange(item, 13400, 13499) || InJobRange(item, 500000, 509999))
    return PairClass::X;
  if (InJobRange(item, 1200, 1249) || InJobRange(item, 13000, 13099) || InJobRange(item, 28700, 28899) ||
      InJobRange(item, 510000, 519999)) {
    return PairClass::Y;
  }
  if (InJobRange(item, 1300, 1349) || InJobRange(item, 520000, 529999)) return PairClass::Z;
  return PairClass::Other;
}

}  // namespace

bool JobRules::IsJobAllowedForKind(int32_t job, uint64_t weaponKind) {
  if ((weaponKind >> 32) != 0) return false;
  const int group = JobGroup(job);
  if (group == 18) return true;
  if (weaponKind >= kFirstKindOfJ18Only) return false;
  return (kWeaponKindsOfGroup[group] >> weaponKind & 1) != 0;
}

bool JobRules::IsJobAllowedForShieldKind(int32_t job, int32_t shieldKind) {
  if (shieldKind >= kFirstNewShieldKind) return !InList(kNoNewShieldJobs, job);
  if (InList(kFourShieldJobs, job)) return InJobRange(shieldKind, 1, 4);
  if (InList(kTwoShieldJobs, job)) return InJobRange(shieldKind, 1, 2);
  if (InList(kOneShieldJobs, job)) return shieldKind == 1;
  return false;
}

bool CClientContext::UsesAlternateAttackMotion(int32_t job, int32_t stance, uint64_t weapon) const {
  const auto low = static_cast<int32_t>(weapon & 0xFFFFFFFFu);
  const auto high = static_cast<int32_t>(weapon >> 32);
  const int group = JobGroup(job);
  int32_t kind = low;
  if (high > 0 || low > 104) {
    // Item numbers rather than weapon kinds: their classes, or for an assassin with two weapons the
    // kind of the pair.
    kind = group == 9 && GetWeaponClassNum(high) > 0 ? GetWeaponPairKind(low, high) : GetWeaponClassNum(low);
  }
  const int32_t r = GetRealWeaponId(kind);
  if (group == 1)
    return (stance == 0 && r == 1) || (stance == 1 && (r == 2 || r == 3 || InJobRange(r, 6, 10) || r == 23));
  if (group == 2 || group == 10) return r == 4 || r == 5;
  if (InList(kSwingOneHandJobs, job)) return r == 1;
  if (InList(kArcherJobs, job)) return r != 11;
  if (InList(kBowJobs, job)) return r == 11;
  if (group == 8) return r == 15;
  if (InList(kCasterJobs, job)) return (stance == 0 && (r == 10 || r == 23)) || (stance == 1 && r == 1);
  if (InList(kSmithJobs, job)) return r == 2 || InJobRange(r, 6, 8);
  if (group == 9) return r == 16 || InJobRange(r, 25, 30);
  if (group == 11) return r == 0 || r == 12;
  if (group == 12) return r == 5 || r == 10 || r == 15 || r == 23;
  if (InList(kGunJobs, job)) return InJobRange(r, 18, 21);
  if (group == 16) return r == 22;
  return false;
}

int32_t JobRules::GetWeaponPairKind(int32_t first, int32_t second) {
  if (first == 0) {
    first = second;
    second = 0;
  }
  static constexpr int32_t kPairKinds[4][4] = {
      {26, 28, 30, 2},  // X with X, Y, Z, anything else
      {28, 25, 29, 1},  // Y
      {6, 6, 27, 6},    // Z
      {0, 0, 0, 0},     // anything else
  };
  return kPairKinds[static_cast<int>(ClassOfWeaponItem(first))][static_cast<int>(ClassOfWeaponItem(second))];
}

// The hit rows that are code of their own: arrows around the target's cell, class effects chosen by
// the minimal-effects switch, by the skill level or by the camera-relative sector, and rows that
// look at what the actors already carry. Each is one function, listed once by skill id.
#include <algorithm>
#include <array>

#include "context/skillhitplay.h"

namespace {

constexpr float kArrowSpeed = 18.0f;

LaunchedEffect LaunchOn(SkillEffectActor& actor, int32_t effectId) { return actor.Launch(effectId); }

// Class kinds in a pair: the first under minimal effects, the second otherwise.
int32_t Pick(const HitPlay& play, int32_t minimal, int32_t full) { return play.minEffect ? minimal : full; }

// One of the eight 45-degree sectors of the sector angle, counted from the one around 45 degrees
// (0) to the one around 0 degrees (7); -1 for an angle outside 0 to 360.
int32_t SectorOf(float angle) {
  if (angle < 0.0f || angle > 360.0f) return -1;
  constexpr std::array<float, 7> kBounds = {67.0f, 112.0f, 157.0f, 202.0f, 247.0f, 292.0f, 337.0f};
  if (angle < 23.0f || angle >= 337.0f) return 7;
  return static_cast<int32_t>(std::upper_bound(kBounds.begin(), kBounds.end(), angle) - kBounds.begin());
}

void RowArrowRing(const HitPlay& play, int32_t) {
  if (!play.stage) return;
  play.stage->ShootArrow(play.a, play.b, kArrowSpeed);
  // A ring of arrows into the cells around the target's.
  constexpr std::array<std::array<int32_t, 2>, 8> kRing = {
      {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};
  for (const auto& [dx, dy] : kRing) {
    EffectPlace point;
    if (play.stage->GroundPointNear(play.b.Position(), dx, dy, point)) {
      play.stage->ShootArrowAt(play.a, point, kArrowSpeed);
    }
  }
}

void RowArrowStorm(const HitPlay& play, int32_t) {
  if (play.a.ObjectId() == play.b.ObjectId()) return;
  PlaySkillWave("arrowstorm.wav");
  constexpr int32_t kShowers = 3;
  constexpr int32_t kShowerFrames = 600;
  const int32_t kind = Pick(play, 1433, 1263);
  for (int32_t i = 0; i < kShowers; ++i) {
    if (ClassEffect effect = play.Create(play.b, kind, 0, -1)) play.stage->SetClassParameter(effect, kShowerFrames);
  }
}

void RowAdoramus(const HitPlay& play, int32_t) {
  PlaySkillWave("effect\\AB_adoramus.wav");
  play.Create(play.b, Pick(play, 1428, 1258), 0, play.level);
  play.Create(play.b, Pick(play, 1429, 1259), 0, play.level);
}

void RowCrimsonRock(const HitPlay& play, int32_t) {
  PlaySkillWave("crimson_r.wav");
  play.Create(play.b, Pick(play, 1441, 1274), 0, play.level);
  play.Create(play.b, Pick(play, 1442, 1275), 0, play.level);
}

void RowKeptPair(const HitPlay& play, int32_t) {
  const int32_t first = Pick(play, 1494, 1363);
  if (play.HasClass(play.a, first)) return;
  play.Create(play.a, first, 0, play.level);
  play.Create(play.a, first + 1, 0, play.level);
}

void RowLeveledPair(const HitPlay& play, int32_t) {
  for (const int32_t kind : {Pick(play, 1459, 1296), Pick(play, 1460, 1297)}) {
    if (ClassEffect effect = play.Create(play.a, kind, 0, -1)) play.stage->SetClassParameter(effect, play.level);
  }
  play.Create(play.a, 1324, 0, -1);
}

// Rows whose opening effects play once while A still carries effect 890.
void RowOpening(const HitPlay& play, const char* wave) {
  if (play.a.Carries(890)) return;
  LaunchOn(play.a, 886);
  LaunchOn(play.a, 890);
  PlaySkillWave(wave);
}

void RowMoonSlasher(const HitPlay& play, int32_t) {
  RowOpening(play, "effect\\LG_MOONSLASHER.wav");
  LaunchOn(play.a, 58);
  LaunchOn(play.a, 885);
}

void RowSkyNetBlow(const HitPlay& play, int32_t) {
  RowOpening(play, "effect\\SR_SKYNETBLOW.wav");
  LaunchOn(play.b, 548);
  LaunchOn(play.b, 550);
}

void RowTigerCannon(const HitPlay& play, int32_t) {
  play.Create(play.b, Pick(play, 1532, 1323), 0, -1);
  LaunchOn(play.b, 889);
  PlaySkillWave("effect\\SR_TIGERCANNON.wav");
}

void RowRampageBlaster(const HitPlay& play, int32_t) {
  play.Create(play.a, Pick(play, 1461, 1310), 0, -1);
  play.Create(play.a, Pick(play, 1462, 1311), 0, -1);
  LaunchOn(play.a, play.minEffect ? 1545 : 886);
  PlaySkillWave("effect\\SR_RAMPAGEBLASTER.wav");
}

void RowPairOnA(const HitPlay& play, int32_t) {
  play.Create(play.a, 1101, 0, -1);
  play.Create(play.a, 1100, 0, -1);
}

void RowFacingPair(const HitPlay& play, int32_t) {
  play.Create(play.a, 1128, play.b.ObjectId(), -1);
  play.Create(play.b, 1129, play.a.ObjectId(), -1);
}

void RowByLevel(const HitPlay& play, int32_t) { LaunchOn(play.b, play.level == 1 ? 565 : play.level == 2 ? 566 : 567); }

void RowOnceOnB(const HitPlay& play, int32_t) {
  LaunchOn(play.b, 466);
  if (!play.b.Carries(460)) LaunchOn(play.b, 460);
}

void RowSectorStrike(const HitPlay& play, int32_t) {
  // By sector, from the one around 45 degrees to the one around 0.
  constexpr std::array<int32_t, 8> kKinds = {1318, 1317, 1316, 1315, 1322, 1321, 1320, 1319};
  constexpr int32_t kMinimalRaise = 163;
  if (const int32_t sector = SectorOf(play.SectorAngle()); sector >= 0) {
    play.Create(play.a, kKinds[static_cast<size_t>(sector)] + (play.minEffect ? kMinimalRaise : 0), 0, -1);
  }
  play.Create(play.b, Pick(play, 1477, 1314), 0, -1);
  if (LaunchedEffect effect = LaunchOn(play.a, 769)) play.AimById(effect, play.b);
  LaunchOn(play.b, 550);
}

int32_t ScaledParameter(const HitPlay& play) { return 100 + static_cast<int32_t>(100.0f * play.a.Scale()); }

void RowCannonSpear(const HitPlay& play, int32_t) {
  constexpr std::array<int32_t, 8> kKinds = {1403, 1402, 1401, 1400, 1407, 1406, 1405, 1404};
  if (const int32_t sector = SectorOf(play.SectorAngle()); sector >= 0) {
    play.Create(play.a, kKinds[static_cast<size_t>(sector)], 0, ScaledParameter(play));
  }
  const int32_t kept = Pick(play, 1519, 1408);
  if (!play.HasClass(play.a, kept)) play.Create(play.a, kept, 0, ScaledParameter(play));
  if (LaunchedEffect effect = LaunchOn(play.a, 1409)) play.Aim(effect, play.b);
  PlaySkillWave("effect\\LG_CANNONSPEAR.wav");
}

void RowBanishingPoint(const HitPlay& play, int32_t) {
  const float angle = play.SectorAngle();
  const int32_t kind = angle > 0.0f && angle < 90.0f       ? 1374
                       : angle >= 90.0f && angle < 180.0f  ? 1373
                       : angle >= 180.0f && angle < 270.0f ? 1376
                                                           : 1375;
  play.Create(play.a, kind, 0, ScaledParameter(play));
  play.Create(play.a, Pick(play, 1503, 1369), 0, ScaledParameter(play));
  play.Create(play.b, Pick(play, 1504, 1370), 0, ScaledParameter(play));
  play.Create(play.a, Pick(play, 1505, 1371), 0, ScaledParameter(play));
  play.Create(play.b, Pick(play, 1506, 1372), 0, ScaledParameter(play));
  PlaySkillWave("effect\\LG_BANISHINGPOINT.wav");
}

struct ToldEntry {
  int32_t skillId;
  ToldHitRow row;
};

constexpr ToldEntry kToldRows[] = {
    {47, RowArrowRing},     {728, RowArrowStorm},      {2037, RowSectorStrike}, {2040, RowAdoramus},
    {2211, RowCrimsonRock}, {2233, RowArrowStorm},     {2280, RowKeptPair},     {2288, RowLeveledPair},
    {2307, RowCannonSpear}, {2308, RowBanishingPoint}, {2320, RowMoonSlasher},  {2327, RowSkyNetBlow},
    {2330, RowTigerCannon}, {2332, RowRampageBlaster}, {5026, RowPairOnA},      {5046, RowFacingPair},
    {8009, RowByLevel},     {8435, RowOnceOnB},
};

constexpr std::array<int32_t, std::size(kToldRows)> ToldIds() {
  std::array<int32_t, std::size(kToldRows)> ids{};
  for (size_t i = 0; i < ids.size(); ++i) ids[i] = kToldRows[i].skillId;
  return ids;
}
constexpr std::array<int32_t, std::size(kToldRows)> kToldIds = ToldIds();

}  // namespace

ToldHitRow FindToldHitRow(int32_t skillId) {
  for (const ToldEntry& entry : kToldRows) {
    if (entry.skillId == skillId) return entry.row;
  }
  return nullptr;
}

std::span<const int32_t> ToldHitRowIds() { return kToldIds; }

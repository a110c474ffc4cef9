#pragma once
// The parts a mercenary is drawn from after its own body, by job: the file stems of its head,
// weapon, weapon light, headgear and accessories (mercenaryparts.tsv, generated into
// mercenarypartdata.cpp).
#include <cstdint>
#include <span>
#include <string>

class CActRes;
class CSprRes;

struct MercenaryPartRow {
  int32_t firstJob;
  int32_t lastJob;
  int32_t part;
  const char* stem;  // CP949; the head's holds one %d
};

extern const std::span<const MercenaryPartRow> kMercenaryPartRows;

// The parts in drawing order.
enum MercenaryPart : int {
  kMercenaryBody = 0,
  kMercenaryHead = 1,
  kMercenaryWeapon = 2,
  kMercenaryWeaponLight = 3,
  kMercenaryHeadgear = 4,
  kMercenaryFirstAccessory = 5,
  kMercenaryPartCount = 8,
};

// The file stem of a part of a job (the head's with its number filled in), empty when the job has
// no such part. An accessory of a job that has accessories but not that one repeats the headgear.
std::string MercenaryPartStem(int32_t job, int part);
// Whether the job is drawn with accessories (parts 5 to 7).
bool MercenaryHasAccessories(int32_t job);
// The head number of a job's head part.
inline int32_t MercenaryHeadNumber(int32_t job) { return job % 23 + 1; }

// The files of a mercenary's parts 1 to 7 for one job, taken from the resource cache and held until
// the look goes; a part whose files are missing stays empty (and is not looked for again).
class CMercenaryLook {
 public:
  explicit CMercenaryLook(int32_t job);
  ~CMercenaryLook();
  CMercenaryLook(const CMercenaryLook&) = delete;
  CMercenaryLook& operator=(const CMercenaryLook&) = delete;

  int32_t Job() const { return m_job; }
  // Null for the body (the actor's own files), a part out of range or one without files.
  const CActRes* Act(int part) const;
  const CSprRes* Spr(int part) const;

 private:
  int32_t m_job;
  CActRes* m_act[kMercenaryPartCount] = {};
  CSprRes* m_spr[kMercenaryPartCount] = {};
};

// Looking up a mercenary's part stems in the generated rows.
#include "actors/mercenaryparts.h"

#include "resources/actres.h"
#include "resources/resourcecache.h"
#include "resources/sprres.h"

namespace {

const char* FindMercenaryStem(int32_t job, int part) {
  for (const MercenaryPartRow& row : kMercenaryPartRows) {
    if (row.part == part && job >= row.firstJob && job <= row.lastJob) return row.stem;
  }
  return nullptr;
}

// A file the cache has, with a reference taken; null without the file, so that a missing part is
// reported by no box.
template <class Res>
Res* TakeMercenaryFile(const std::string& name) {
  CResourceCache* cache = InstanceCResourceCache();
  if (!cache || !cache->IsResExist(name)) return nullptr;
  Res* res = dynamic_cast<Res*>(cache->GetRes(name.c_str()));
  if (res) res->AddRef();
  return res;
}

}  // namespace

bool MercenaryHasAccessories(int32_t job) {
  for (int part = kMercenaryFirstAccessory; part < kMercenaryPartCount; ++part) {
    if (FindMercenaryStem(job, part)) return true;
  }
  return false;
}

std::string MercenaryPartStem(int32_t job, int part) {
  const char* stem = FindMercenaryStem(job, part);
  if (!stem && part >= kMercenaryFirstAccessory && part < kMercenaryPartCount && MercenaryHasAccessories(job)) {
    stem = FindMercenaryStem(job, kMercenaryHeadgear);
  }
  if (!stem) return {};
  std::string out = stem;
  if (part == kMercenaryHead) {
    if (const size_t at = out.find("%d"); at != std::string::npos) {
      out.replace(at, 2, std::to_string(MercenaryHeadNumber(job)));
    }
  }
  return out;
}

CMercenaryLook::CMercenaryLook(int32_t job) : m_job(job) {
  for (int part = kMercenaryHead; part < kMercenaryPartCount; ++part) {
    const std::string stem = MercenaryPartStem(job, part);
    if (stem.empty()) continue;
    m_act[part] = TakeMercenaryFile<CActRes>(stem + ".act");
    m_spr[part] = TakeMercenaryFile<CSprRes>(stem + ".spr");
  }
}

CMercenaryLook::~CMercenaryLook() {
  for (int part = 0; part < kMercenaryPartCount; ++part) {
    if (m_act[part]) m_act[part]->Release();
    if (m_spr[part]) m_spr[part]->Release();
  }
}

const CActRes* CMercenaryLook::Act(int part) const {
  return part > kMercenaryBody && part < kMercenaryPartCount ? m_act[part] : nullptr;
}

const CSprRes* CMercenaryLook::Spr(int part) const {
  return part > kMercenaryBody && part < kMercenaryPartCount ? m_spr[part] : nullptr;
}

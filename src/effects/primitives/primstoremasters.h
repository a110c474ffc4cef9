#pragma once
// What the stores of primitive records share (screen flares, snow flakes, ground rings, hit
// splinters and lens rings): the effects their records belong to, each kept once with the count of
// its records alive and what a pass read of it, the one step of a store's records in launch order,
// and the store's base, so that each store is only its record, its step and its drawing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "actors/effectsceneview.h"
#include "core/math3d.h"
#include "effects/primitives/effectprim.h"
#include "effects/scripted/keseffect.h"
#include "world/worldstate.h"

// A store's effects. Each effect keeps its place + 1 in its own member for that store (0: none),
// so that launching, counting and the effect's going find it at once.
class PrimStoreMasters {
 public:
  struct Master {
    CKesEffect* effect = nullptr;  // null once it went
    uint32_t records = 0;
    uint32_t stepPass = 0, drawPass = 0;
    CVec3 anchor;
    double framesLeft = 0;
    bool shown = true;
  };

  explicit PrimStoreMasters(uint32_t CKesEffect::*place) : m_place(place) {}

  // The effect's place, taken for one record more.
  uint32_t Take(CKesEffect& effect) {
    uint32_t& place = effect.*m_place;
    if (place == 0) {
      uint32_t index = 0;
      if (!m_free.empty()) {
        index = m_free.back();
        m_free.pop_back();
        m_masters[index] = Master{};
      } else {
        index = static_cast<uint32_t>(m_masters.size());
        m_masters.emplace_back();
      }
      m_masters[index].effect = &effect;
      place = index + 1;
    }
    const uint32_t index = place - 1;
    ++m_masters[index].records;
    return index;
  }
  // The effect goes: its records end at the next step.
  void Gone(CKesEffect& effect) {
    uint32_t& place = effect.*m_place;
    if (place == 0) return;
    const uint32_t index = place - 1;
    place = 0;
    if (index >= m_masters.size()) return;
    m_masters[index].effect = nullptr;
    if (m_masters[index].records == 0) m_free.push_back(index);
  }
  // A record of the place ended.
  void Release(uint32_t index) {
    Master& master = m_masters[index];
    if (--master.records != 0) return;
    // An effect that launches no more keeps no place; one that does takes a new one.
    if (master.effect) master.effect->*m_place = 0;
    master.effect = nullptr;
    m_free.push_back(index);
  }
  Master& operator[](uint32_t index) { return m_masters[index]; }
  const CKesEffect* EffectAt(uint32_t index) const {
    return index < m_masters.size() ? m_masters[index].effect : nullptr;
  }
  size_t CountOf(const CKesEffect& effect) const {
    const uint32_t place = effect.*m_place;
    return place != 0 && place - 1 < m_masters.size() ? m_masters[place - 1].records : 0;
  }
  void Clear() {
    for (Master& master : m_masters) {
      if (master.effect) master.effect->*m_place = 0;
    }
    m_masters.clear();
    m_free.clear();
  }

 private:
  uint32_t CKesEffect::*m_place;
  std::vector<Master> m_masters;
  std::vector<uint32_t> m_free;
};

// The world's walk over a store: what the walk launches waits for the next walk.
class PrimStoreWalk {
 public:
  // The walk begins over that many records.
  void Begin(size_t records) {
    m_first = records;
    m_walking = true;
  }
  // The records a step after the walk reaches (all without a walk); the walk is over.
  size_t End(size_t records) {
    const size_t walked = m_walking ? std::min(m_first, records) : records;
    m_walking = false;
    return walked;
  }
  void Clear() { *this = PrimStoreWalk(); }

 private:
  size_t m_first = 0;
  bool m_walking = false;
};

// The alpha step of a record as its primitive's: it fades with its effect once the effect would end
// first, then by its own fade from its fade-out frame on (a divisor of 0 gives no step).
template <class Record>
void StepRecordFade(Record& record, const PrimStoreMasters::Master& master) {
  const auto quotient = [](float a, double b) { return b == 0.0 ? 0.0f : static_cast<float>(a / b); };
  if (!record.fadingWithMaster) {
    const double left = static_cast<double>(record.duration) - record.frame;
    if (left > master.framesLeft + 1.0) {
      record.fadingWithMaster = true;
      record.alphaSpeed = -quotient(record.alpha, master.framesLeft);
    }
  }
  if (record.frame == record.fadeOutFrame) {
    record.alphaSpeed = -quotient(record.alpha, static_cast<double>(record.duration) - record.frame);
  }
}

// One step of a store's records in one pass: each of the first `walked` steps (StepOne(record,
// master), with a logic tick only) or goes with its effect, and ends in the tick in which its frame
// passes its duration (frames 0 .. duration); those that stay close up in launch order, those that
// go are handed to Ended first.
template <class Record, class StepOne, class Ended>
void StepStoreRecords(std::vector<Record>& records, size_t walked, PrimStoreMasters& masters, bool ticked,
                      StepOne&& stepOne, Ended&& ended) {
  size_t kept = 0;
  for (size_t i = 0; i < records.size(); ++i) {
    Record& record = records[i];
    bool dead = false;
    if (i < walked) {
      PrimStoreMasters::Master& master = masters[record.master];
      if (!master.effect) {
        dead = true;
      } else if (ticked) {
        stepOne(record, master);
        dead = record.frame >= record.duration;
        if (!dead) ++record.frame;
      }
    }
    if (dead) {
      ended(record);
      masters.Release(record.master);
      continue;
    }
    if (kept != i) records[kept] = record;
    ++kept;
  }
  records.resize(kept);
}

// A store's records in launch order with their effects and the world's walk. A record holds its
// effect's place (`master`), its `pos`, and the frames and fade StepRecordFade reads.
template <class Record>
class PrimRecordStore {
 public:
  using Master = PrimStoreMasters::Master;

  explicit PrimRecordStore(uint32_t CKesEffect::*place) : m_masters(place) {}
  PrimRecordStore(const PrimRecordStore&) = delete;
  PrimRecordStore& operator=(const PrimRecordStore&) = delete;

  // A new record of the effect at the effect's place, null without a world (nothing would end it,
  // as the world's end of its objects ends a primitive). The reference lasts until the next launch,
  // step or clear.
  Record* Launch(CKesEffect& master) {
    if (!SceneWorld()) return nullptr;
    const uint32_t index = m_masters.Take(master);
    Record& record = m_records.emplace_back();
    record.master = index;
    record.pos = master.m_pos;
    return &record;
  }
  // The effect goes, or lets go of its primitives: its records end at the next step.
  void MasterGone(CKesEffect& master) { m_masters.Gone(master); }
  // The world's walk begins: what it launches waits for the next walk.
  void BeginStep() { m_walk.Begin(m_records.size()); }
  // Every record goes (the world deletes its objects).
  void Clear() {
    m_masters.Clear();
    m_records.clear();
    m_walk.Clear();
  }

  const std::vector<Record>& Records() const { return m_records; }
  // The effect of a record, null once it went.
  const CKesEffect* MasterOf(const Record& record) const { return m_masters.EffectAt(record.master); }
  // The effect's records alive.
  size_t CountOf(const CKesEffect& master) const { return m_masters.CountOf(master); }
  // The effect's records in launch order (tools and tests).
  std::vector<const Record*> RecordsOf(const CKesEffect& master) const {
    std::vector<const Record*> found;
    for (const Record& record : m_records) {
      if (MasterOf(record) == &master) found.push_back(&record);
    }
    return found;
  }

 protected:
  ~PrimRecordStore() = default;

  // One step of every record listed before the walk began (StepOne(record, master), with a logic
  // tick only, the master's frames left read once a step); those whose effect went or whose time
  // is over go, handed to Ended first.
  template <class StepOne, class Ended>
  void StepRecords(StepOne&& stepOne, Ended&& ended) {
    ++m_pass;
    StepStoreRecords(
        m_records, m_walk.End(m_records.size()), m_masters, WorldState.g_logicTickCount > 0,
        [&](Record& record, Master& master) {
          if (master.stepPass != m_pass) {
            master.stepPass = m_pass;
            master.framesLeft = static_cast<double>(master.effect->GetDuration()) - master.effect->m_frame;
          }
          stepOne(record, master);
        },
        ended);
  }
  template <class StepOne>
  void StepRecords(StepOne&& stepOne) {
    StepRecords(stepOne, [](Record&) {});
  }
  // A drawing pass begins: each effect's gate is read once in it.
  void BeginDraw() { ++m_pass; }
  // The record's effect lets it draw (without an effect there is no gate).
  bool Shown(const Record& record) {
    Master& master = m_masters[record.master];
    if (master.drawPass != m_pass) {
      master.drawPass = m_pass;
      master.shown = CEffectPrim::MasterInView(master.effect);
    }
    return master.shown;
  }

  std::vector<Record> m_records;
  PrimStoreMasters m_masters;

 private:
  PrimStoreWalk m_walk;
  uint32_t m_pass = 0;
};

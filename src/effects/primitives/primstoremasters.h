#pragma once
// What the stores of primitive records share (listed in primstores.cpp): the effects their
// records belong to, each kept once with the count of its records alive and what a pass read of
// it, the one step of a store's records in launch order, and the store's base, so that each store
// is only its record, its step and its drawing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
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

// A record's alpha bounds (its primitive's m_minAlpha and m_maxAlpha).
inline constexpr float kPrimRecordMinAlpha = 0.0f;
inline constexpr float kPrimRecordMaxAlpha = 254.0f;

// What every store's record holds besides its own motion: where it draws, its alpha and fade, its
// frames, and its effect's place among the store's masters. Positions are world units.
struct PrimStoreRecord {
  CVec3 pos;  // its effect's place until the first step
  float alpha = kPrimRecordMaxAlpha, alphaSpeed = 0;
  int32_t frame = 0;
  int32_t duration = 100;
  int32_t fadeOutFrame = -1;
  uint32_t master = 0;
  bool fadingWithMaster = false;
};

// The alpha step of a record as its primitive's: it fades with its effect once the effect would end
// first, then by its own fade from its fade-out frame on (a divisor of 0 gives no step), within the
// bounds.
inline void StepRecordAlpha(PrimStoreRecord& record, const PrimStoreMasters::Master& master) {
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
  record.alpha = std::min(kPrimRecordMaxAlpha, std::max(kPrimRecordMinAlpha, record.alpha + record.alphaSpeed));
}

// A store's records (each a PrimStoreRecord) in launch order with their effects and the world's
// walk. The records that end first are mostly the oldest: those at the front are let go of where
// they stand and erased together once they are as many as the living, so that a step moves each
// record once in its life instead of every record every tick.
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
    m_first = 0;
    m_walk.Clear();
  }

  // The records alive, in launch order.
  std::span<const Record> Records() const { return std::span<const Record>(m_records).subspan(m_first); }
  // The effect of a record, null once it went.
  const CKesEffect* MasterOf(const Record& record) const { return m_masters.EffectAt(record.master); }
  // The effect's records alive.
  size_t CountOf(const CKesEffect& master) const { return m_masters.CountOf(master); }
  // The effect's records in launch order (tools and tests).
  std::vector<const Record*> RecordsOf(const CKesEffect& master) const {
    std::vector<const Record*> found;
    for (const Record& record : Records()) {
      if (MasterOf(record) == &master) found.push_back(&record);
    }
    return found;
  }

 protected:
  ~PrimRecordStore() = default;

  std::span<Record> Live() { return std::span<Record>(m_records).subspan(m_first); }

  // One step of the records listed before the walk began, in one pass: each steps
  // (StepOne(record, master), with a logic tick only, its effect's frames left read once a step) or
  // goes with its effect, and ends in the tick in which its frame passes its duration (frames 0 ..
  // duration); those that end are handed to Ended, those that stay keep their launch order.
  template <class StepOne, class Ended>
  void StepRecords(StepOne&& stepOne, Ended&& ended) {
    ++m_pass;
    const bool ticked = WorldState.g_logicTickCount > 0;
    const size_t walked = m_walk.End(m_records.size());
    size_t kept = m_first;
    for (size_t i = m_first; i < m_records.size(); ++i) {
      Record& record = m_records[i];
      bool dead = false;
      if (i < walked) {
        Master& master = m_masters[record.master];
        if (!master.effect) {
          dead = true;
        } else if (ticked) {
          if (master.stepPass != m_pass) {
            master.stepPass = m_pass;
            master.framesLeft = static_cast<double>(master.effect->GetDuration()) - master.effect->m_frame;
          }
          stepOne(record, master);
          dead = record.frame >= record.duration;
          if (!dead) ++record.frame;
        }
      }
      if (dead) {
        ended(record);
        m_masters.Release(record.master);
        // One at the front of the living stays where it is, outside them.
        if (kept == m_first && i == kept) m_first = ++kept;
        continue;
      }
      if (kept != i) m_records[kept] = record;
      ++kept;
    }
    m_records.resize(kept);
    if (m_first > kept - m_first) {
      m_records.erase(m_records.begin(), m_records.begin() + static_cast<std::ptrdiff_t>(m_first));
      m_first = 0;
    }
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

 private:
  std::vector<Record> m_records;  // those before m_first have ended
  size_t m_first = 0;
  PrimStoreMasters m_masters;
  PrimStoreWalk m_walk;
  uint32_t m_pass = 0;
};

// A store whose records draw as triangle records of its own, this frame's: the frame renderer
// reads them until the frame is drawn, so they are made before any is filed.
template <class Record>
class PrimTriangleStore : public PrimRecordStore<Record> {
 public:
  using PrimRecordStore<Record>::PrimRecordStore;

  // The triangle records of the last Render (tools and tests).
  const std::vector<PrimTriangle>& TriangleRecords() const { return m_triangles; }

 protected:
  ~PrimTriangleStore() = default;

  // A drawing pass over `count` triangle records begins: the first of them.
  PrimTriangle* BeginTriangles(size_t count) {
    this->BeginDraw();
    m_triangles.resize(count);
    return m_triangles.data();
  }
  // A drawing pass of `each` triangle records a record: every record its effect shows, in launch
  // order, is drawn by draw(record, its records), which answers whether it took them.
  template <class Draw>
  void DrawShown(size_t each, Draw&& draw) {
    PrimTriangle* records = BeginTriangles(this->Records().size() * each);
    for (const Record& record : this->Records()) {
      if (this->Shown(record) && draw(record, records)) records += each;
    }
  }

 private:
  std::vector<PrimTriangle> m_triangles;
};

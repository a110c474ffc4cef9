#pragma once
// Timed tasks: schedules that the current mode walks once per frame, each doing its work when its
// interval (whole seconds of the 32-bit clock) has passed.
#include <cstdint>
#include <functional>
#include <list>
#include <memory>

#include "core/syslib/singleton.h"

class CSchedule {
 public:
  enum Kind : int32_t { kOnce = 0, kRepeat = 1 };

  // Takes the next id of the one process-wide counter (the first is 1).
  CSchedule(int32_t start, int32_t interval, int32_t kind);
  virtual ~CSchedule() = default;

  // Base behaviour: a one-time schedule ends; a repeating one counts its next interval from now.
  virtual void OnTime(int32_t now);
  // interval > 0 and start + interval < now: due at the earliest interval + 1 seconds after start.
  bool IsDue(int32_t now) const;

  int32_t GetId() const { return m_id; }
  int32_t GetStart() const { return m_start; }
  void SetStart(int32_t start) { m_start = start; }
  int32_t GetInterval() const { return m_interval; }
  bool IsActive() const { return m_active != 0; }
  // An inactive schedule is deleted by the scheduler's next pass.
  void SetActive(bool active) { m_active = active ? 1 : 0; }

 protected:
  int32_t m_id;
  int32_t m_start;
  int32_t m_interval;
  int32_t m_kind;
  uint8_t m_active = 1;
};

class CTimeScheduler : public CSingleton<CTimeScheduler> {
 public:
  using PacketSender = std::function<bool(int length, uint8_t* packet)>;

  static bool CreateInstance();

  CTimeScheduler() = default;
  virtual ~CTimeScheduler() = default;

  // Takes ownership; the start time becomes now. Null gives null.
  CSchedule* AddSchedule(CSchedule* schedule);
  CSchedule* FindSchedule(int32_t id);
  // Deletes the inactive schedules and runs the due ones, in list order; a schedule added during
  // the walk is visited in the same walk.
  void Process();
  size_t Count() const { return m_schedules.size(); }
  bool IsReady() const { return m_ready; }

  // Schedules send their packets through the server connection, which the network gives from its
  // own file before main (network/schedulesend.cpp; without it a packet is not sent; the sender it
  // replaces is answered); tests put a recorder in its place (null restores the connection).
  using ConnectionSend = bool (*)(int length, uint8_t* packet);
  static ConnectionSend SetConnectionSender(ConnectionSend send);
  static void SetPacketSender(PacketSender sender);
  static bool SendPacket(int length, uint8_t* packet);

 private:
  std::list<std::unique_ptr<CSchedule>> m_schedules;
  bool m_ready = true;
};

inline CTimeScheduler* InstanceCTimeScheduler() { return CTimeScheduler::GetInstance(); }

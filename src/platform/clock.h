#pragma once
// Time for the whole client: 32-bit wrapping milliseconds (the time base of every timer, fade and
// expiry in the client), a high-resolution counter and sleeping. Tests swap in a FakeClock.
#include <atomic>
#include <cstdint>

namespace plat {

class IClock {
 public:
  virtual ~IClock() = default;
  virtual uint32_t Milliseconds() = 0;  // wraps after 2^32 ms, like the system tick count
  virtual void Sleep(uint32_t ms) = 0;
  virtual uint64_t CounterTicks() = 0;
  virtual uint64_t CounterFrequency() = 0;  // ticks per second; 0 when no counter exists
  // Calendar time: seconds since 1970-01-01 00:00 UTC.
  virtual int64_t UnixTime();
  // The same in milliseconds.
  virtual int64_t UnixTimeMs();
};

class SystemClock final : public IClock {
 public:
  uint32_t Milliseconds() override;
  void Sleep(uint32_t ms) override;
  uint64_t CounterTicks() override;
  uint64_t CounterFrequency() override;
  int64_t UnixTimeMs() override;
};

// Time stands still until a test moves it; Sleep moves it by the slept amount.
class FakeClock final : public IClock {
 public:
  explicit FakeClock(uint32_t start = 0) : m_now(start) {}
  uint32_t Milliseconds() override { return m_now.load(); }
  void Sleep(uint32_t ms) override { m_now.fetch_add(ms); }
  uint64_t CounterTicks() override { return static_cast<uint64_t>(m_now.load()) * 1000; }
  uint64_t CounterFrequency() override { return m_frequency; }
  // The calendar runs with the millisecond time: base + milliseconds / 1000.
  int64_t UnixTime() override { return m_unixBase.load() + (m_now.load() + m_unixSubMs.load()) / 1000; }
  int64_t UnixTimeMs() override { return m_unixBase.load() * 1000 + m_now.load() + m_unixSubMs.load(); }
  void SetUnixTime(int64_t seconds) {
    m_unixBase.store(seconds - m_now.load() / 1000);
    m_unixSubMs.store(0);
  }
  // Sets the calendar to a millisecond, leaving the millisecond time as it is.
  void SetUnixTimeMs(int64_t ms) {
    const int64_t base = ms - m_now.load();
    const int64_t seconds = base >= 0 ? base / 1000 : -((999 - base) / 1000);
    m_unixBase.store(seconds);
    m_unixSubMs.store(base - seconds * 1000);
  }
  void Set(uint32_t now) { m_now.store(now); }
  void Advance(uint32_t ms) { m_now.fetch_add(ms); }
  void SetCounterFrequency(uint64_t f) { m_frequency = f; }

 private:
  std::atomic<uint32_t> m_now;
  std::atomic<int64_t> m_unixBase{1700000000};
  std::atomic<int64_t> m_unixSubMs{0};  // 0 to 999, added to the millisecond time
  uint64_t m_frequency = 1000000;
};

// The calendar fields of a UTC time, as the clock's calendar gives them.
struct SystemTime {
  uint16_t year = 0;
  uint16_t month = 0;  // 1 to 12
  uint16_t dayOfWeek = 0;  // 0 Sunday
  uint16_t day = 0;  // 1 to 31
  uint16_t hour = 0;
  uint16_t minute = 0;
  uint16_t second = 0;
  uint16_t milliseconds = 0;
};
// The fields of a time in milliseconds since 1970-01-01 00:00 UTC.
SystemTime SystemTimeOf(int64_t unixMs);
// The current UTC time of the process's clock.
SystemTime GetSystemTime();

// The processor time the calling thread has used, in milliseconds (benchmarks of one thread's
// work on a busy machine).
double ThreadCpuMs();
// Monotonic milliseconds from the system's coarse clock (its resolution is a scheduler tick, a few
// ms, and it ignores the swapped-in test clocks): for limits of seconds checked many times a frame,
// where the precise clock's read would be most of the check's cost.
uint64_t CoarseMonotonicMs();

IClock& Clock();
// Installs a clock (null restores the system clock). The caller keeps ownership.
void SetClock(IClock* clock);

}  // namespace plat

uint32_t timeGetTime();
void Sleep(uint32_t ms);

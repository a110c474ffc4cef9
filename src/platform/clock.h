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
};

class SystemClock final : public IClock {
 public:
  uint32_t Milliseconds() override;
  void Sleep(uint32_t ms) override;
  uint64_t CounterTicks() override;
  uint64_t CounterFrequency() override;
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
  int64_t UnixTime() override { return m_unixBase.load() + m_now.load() / 1000; }
  void SetUnixTime(int64_t seconds) { m_unixBase.store(seconds - m_now.load() / 1000); }
  void Set(uint32_t now) { m_now.store(now); }
  void Advance(uint32_t ms) { m_now.fetch_add(ms); }
  void SetCounterFrequency(uint64_t f) { m_frequency = f; }

 private:
  std::atomic<uint32_t> m_now;
  std::atomic<int64_t> m_unixBase{1700000000};
  uint64_t m_frequency = 1000000;
};

IClock& Clock();
// Installs a clock (null restores the system clock). The caller keeps ownership.
void SetClock(IClock* clock);

}  // namespace plat

uint32_t timeGetTime();
void Sleep(uint32_t ms);

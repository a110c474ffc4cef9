#pragma once
// The guild manager's queue of missing emblems: a drawn emblem that is not in the emblem folder is
// queued once, and each frame at most one queued emblem is asked for. A guild and version asked
// for is not asked again for 60,000 ms, however often it is drawn meanwhile.
#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <utility>

class CGuildEmblemReqBundle {
 public:
  static constexpr uint32_t kResendMs = 60000;
  // What asks for an emblem's download (guild id, version); unset, nothing is asked.
  using Download = std::function<void(int32_t guildId, int32_t version)>;

  // Queues the pair unless it is queued already; the pairs asked for are not looked at here.
  void AddRequest(int32_t guildId, int32_t version);
  // The frame's step: forgets the pairs asked for 60,000 ms ago or more, then asks for the first
  // queued pair not asked for meanwhile (guild 0 is dropped without asking).
  void Process();
  void SetDownload(Download download) { m_download = std::move(download); }
  size_t PendingCount() const { return m_pending.size(); }
  size_t SentCount() const { return m_sent.size(); }

 private:
  struct Pair {
    int32_t guildId = 0;
    int32_t version = 0;
  };
  struct Sent {
    int32_t guildId = 0;
    int32_t version = 0;
    uint32_t time = 0;
  };
  bool WasSent(const Pair& pair) const;

  std::deque<Pair> m_pending;
  // The queued pairs again, so that an emblem drawn every frame is found queued without a scan.
  std::set<std::pair<int32_t, int32_t>> m_pendingSet;
  std::deque<Sent> m_sent;
  Download m_download;
};

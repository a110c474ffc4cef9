// The login reply path: a stream of the login servers' replies handled one by one through
// CLoginMode::HandlePacket (the login packet table's dispatcher: one look-up, one length check,
// the registered handler), against the shape it replaced, kept here as the baseline: the three
// switches on raw ids, each case with its own length check, with the same steps in the cases. The
// stream holds the replies that change the mode and the context without a box or a window, as a
// character list screen receives them. Target: the dispatcher takes at most 1.1 times the switches
// (counter "x_switch", the median over runs of 1,000 packets that the two paths take in turns).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "bench_target.h"
#include "context/clientcontext.h"
#include "context/loginrequests.h"
#include "core/lebytes.h"
#include "modes/login/loginmode.h"
#include "network/connection.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr size_t kPackets = 200000;
constexpr double kLimit = 1.1;

// The old reply loop's shape on the mode's own steps.
class SwitchLoginMode : public CLoginMode {
 public:
  bool OldHandlePacket(const uint8_t* packet, size_t length) {
    if (length < 2) return true;
    const uint16_t id = GetPacketId(packet);
    if (OldAccountPacket(id, packet, length)) return true;
    if (OldCharServerPacket(id, packet, length)) return true;
    bool endFrame = false;
    if (OldMapServerPacket(id, packet, length, endFrame)) return !endFrame;
    if (OldIgnored(id)) return true;
    InstanceCKesConnection()->ResetQueues();
    return true;
  }

 private:
  static int32_t I32At(const uint8_t* p) { return static_cast<int32_t>(LoadLE32(p)); }

  bool OldAccountPacket(uint16_t id, const uint8_t* p, size_t length) {
    CClientContext* context = InstanceCClientContext();
    switch (id) {
      case 0xAC9:
      case 0xAC4:
      case 0xB07:
      case 0x6A:
      case 0x83E:
      case 0xB02:
      case 0x9A5:
      case 0x81:
      case 0x1DC:
      case 0x1C7:
      case 0x1B5:
      case 0x1BE:
      case 0x1F1:
      case 0x23D:
      case 0xAE3:
      case 0xAD1:
      case 0xACA: return true;  // boxes and connections: not in the stream
      case 0x9A2:
        if (length < 6) return true;
        m_verifyValue = LoadLE32(p + 2);
        SetPending(kStateVerificationCode);
        return true;
      case 0xADE:
        if (length >= 6 && I32At(p + 2) > 0) context->m_login.overweightPercent = I32At(p + 2);
        return true;
      case 0xB18:
        if (length >= 4 && static_cast<int16_t>(LoadLE16(p + 2)) <= 100) {
          context->m_login.extraInventorySlots = static_cast<int16_t>(LoadLE16(p + 2));
        }
        return true;
      default: return false;
    }
  }

  bool OldCharServerPacket(uint16_t id, const uint8_t* p, size_t length) {
    LoginContextValues& login = InstanceCClientContext()->m_login;
    switch (id) {
      case 0x82D:
        if (length < 29) return true;
        login.normalSlots = p[4];
        login.premiumSlots = p[5];
        login.billingSlots = p[6];
        login.creatableSlots = p[7];
        login.openSlots = p[8];
        m_chars.fill(CharacterRecord());
        m_charCount = 0;
        login.charCount = 0;
        m_pageCount = 0;
        m_spare = 0;
        BillingBlock::Read(std::span<const uint8_t>(p + 9, BillingBlock::kWireSize), m_billing);
        m_billingValue = I32At(p + 25);
        return true;
      case 0x9A0: {
        if (length < 6) return true;
        const int32_t pages = std::min<int32_t>(I32At(p + 2), loginrec::kMaxCharacters);
        for (int32_t i = 0; i < pages; ++i) Send(loginreq::RequestListPage());
        return true;
      }
      case 0x99D:
      case 0x6B:
      case 0x448:
      case 0x28B:
      case 0x8B9:
      case 0xAE9:
      case 0x8BB:
      case 0x8BD:
      case 0x8BF:
      case 0x8C4:
      case 0x8C6:
      case 0x6D:
      case 0x6E:
      case 0x70:
      case 0x82A:
      case 0x2CA:
      case 0x840:
      case 0x28E:
      case 0x290:
      case 0x8FD:
      case 0x8E3:
      case 0x986:
      case 0x6C: return true;  // boxes, windows and lists: not in the stream
      case 0x20D: {
        if (length < 4) return true;
        const size_t count = std::min<size_t>((length - 4) / RestrictedCharacter::kWireSize, loginrec::kMaxCharacters);
        for (size_t i = 0; i < count; ++i) {
          const uint8_t* entry = p + 4 + i * RestrictedCharacter::kWireSize;
          login.restricted[i].charId = LoadLE32(entry);
          CopyWireText(login.restricted[i].text, entry + 4, 20);
        }
        login.restrictedCount = static_cast<int32_t>(count);
        return true;
      }
      case 0x6F: {
        const int slot = login.selectedSlot;
        auto end = std::remove_if(m_chars.begin(), m_chars.begin() + m_charCount,
                                  [slot](const CharacterRecord& r) { return r.slot == slot; });
        const int kept = static_cast<int>(end - m_chars.begin());
        std::fill(end, m_chars.end(), CharacterRecord());
        m_charCount = kept;
        login.charCount = kept;
        SetPending(kStateCharacterList);
        return true;
      }
      case 0x828: {
        if (length < 14) return true;
        const int32_t result = I32At(p + 6);
        if (result == 1) SetPending(kStateCharacterList);
        return true;  // results other than 1 and 2 show a box: not in the stream
      }
      case 0x82C: {
        if (length < 10) return true;
        const uint32_t charId = LoadLE32(p + 2);
        if (I32At(p + 6) == 1) {
          for (int i = 0; i < m_charCount; ++i) {
            if (m_chars[static_cast<size_t>(i)].charId == charId) m_chars[static_cast<size_t>(i)].deleteTime = 0;
          }
          SetPending(kStateCharacterList);
        }
        return true;
      }
      case 0x8D5:
        if (length >= 6 && static_cast<int16_t>(LoadLE16(p + 4)) == 1) Box(2017);
        return true;
      default: return false;
    }
  }

  bool OldMapServerPacket(uint16_t id, const uint8_t*, size_t, bool&) {
    switch (id) {
      case 0x71:
      case 0xAC5:
      case 0x73:
      case 0x2EB:
      case 0x74: return true;  // the hand-over: not in the stream
      default: return false;
    }
  }

  static bool OldIgnored(uint16_t id) {
    static constexpr uint16_t kIds[] = {0x069, 0x187, 0x283, 0x851, 0x8E4, 0x9C2, 0xA4D, 0xA73, 0xA79, 0xA7B, 0xAE0};
    return std::find(std::begin(kIds), std::end(kIds), id) != std::end(kIds);
  }
};

struct Stream {
  std::vector<uint8_t> bytes;
  std::vector<std::pair<size_t, uint16_t>> packets;  // offset, length
};

const Stream& ReplyStream() {
  static const Stream stream = [] {
    Stream s;
    std::mt19937 random(7);
    auto add = [&s](uint16_t id, size_t length, bool variable, auto&& fill) {
      const size_t at = s.bytes.size();
      s.bytes.resize(at + length, 0);
      StoreLE16(&s.bytes[at], id);
      if (variable) StoreLE16(&s.bytes[at + 2], static_cast<uint16_t>(length));
      fill(&s.bytes[at]);
      s.packets.emplace_back(at, static_cast<uint16_t>(length));
    };
    auto none = [](uint8_t*) {};
    while (s.packets.size() < kPackets) {
      switch (random() % 12) {
        case 0: add(0xADE, 6, false, [](uint8_t* p) { StoreLE32(p + 2, 150); }); break;
        case 1: add(0xB18, 4, false, [](uint8_t* p) { StoreLE16(p + 2, 20); }); break;
        case 2: add(0x9A2, 6, false, [](uint8_t* p) { StoreLE32(p + 2, 77); }); break;
        case 3: add(0x20D, 4 + 3 * 24, true, [](uint8_t* p) { std::memcpy(p + 8, "restricted", 10); }); break;
        case 4: add(0x8D5, 8, true, none); break;
        case 5: add(0x283, 6, false, none); break;
        case 6: add(0x187, 6, false, none); break;
        case 7: add(0x6F, 2, false, none); break;
        case 8: add(0x828, 14, false, [](uint8_t* p) { StoreLE32(p + 6, 2); }); break;
        case 9: add(0x82C, 10, false, [](uint8_t* p) { StoreLE32(p + 6, 1); }); break;
        case 10: add(0x9A0, 6, false, none); break;
        default: add(0x82D, 29, true, [](uint8_t* p) { p[4] = 9; }); break;
      }
    }
    return s;
  }();
  return stream;
}

template <class Handle>
double RunChunk(const Stream& stream, size_t first, size_t end, Handle&& handle) {
  const auto start = Clock::now();
  for (size_t i = first; i < end; ++i) {
    const auto& [offset, length] = stream.packets[i];
    benchmark::DoNotOptimize(handle(stream.bytes.data() + offset, length));
  }
  return Seconds(Clock::now() - start);
}

void BM_LoginRepliesThroughTheDispatcher(benchmark::State& state) {
  const Stream& stream = ReplyStream();
  SwitchLoginMode mode;
  mode.SetPacketSender([](const std::vector<uint8_t>&) {});
  auto viaSwitch = [&mode](const uint8_t* p, size_t n) { return mode.OldHandlePacket(p, n); };
  auto viaTable = [&mode](const uint8_t* p, size_t n) { return mode.HandlePacket(p, n); };
  // The two paths take turns over short runs of the stream, each going first every other run, so
  // that the machine's load and the caches fall on both alike; the figure is the median of the
  // runs' ratios, which a burst of other work on the machine does not move.
  constexpr size_t kChunk = 1000;
  std::vector<double> ratios;
  double switchTotal = 0, dispatchTotal = 0;
  for (auto _ : state) {
    double dispatch = 0;
    for (size_t first = 0, turn = 0; first < stream.packets.size(); first += kChunk, ++turn) {
      const size_t end = std::min(first + kChunk, stream.packets.size());
      double viaSwitchTime, viaTableTime;
      if (turn % 2) {
        viaSwitchTime = RunChunk(stream, first, end, viaSwitch);
        viaTableTime = RunChunk(stream, first, end, viaTable);
      } else {
        viaTableTime = RunChunk(stream, first, end, viaTable);
        viaSwitchTime = RunChunk(stream, first, end, viaSwitch);
      }
      switchTotal += viaSwitchTime;
      dispatch += viaTableTime;
      if (viaSwitchTime > 0) ratios.push_back(viaTableTime / viaSwitchTime);
    }
    dispatchTotal += dispatch;
    state.SetIterationTime(dispatch);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["switch_ms"] = switchTotal / n * 1000;
  state.counters["dispatch_over_switch_sums"] = switchTotal > 0 ? dispatchTotal / switchTotal : 0;
  state.counters["packets"] = static_cast<double>(stream.packets.size());
  std::nth_element(ratios.begin(), ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 2), ratios.end());
  TargetReport(state).AtMost("x_switch", ratios.empty() ? 0 : ratios[ratios.size() / 2], kLimit);
}

BENCHMARK(BM_LoginRepliesThroughTheDispatcher)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

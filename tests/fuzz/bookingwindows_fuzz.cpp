// The party booking windows take texts and clicks from the player and their regions, maps and
// highest level from the data, and the server's acknowledgement books what the last registration
// asked for: any level text, any job boxes checked (keys outside the table too), any group, region
// and map rows picked, any highest level and region list, and any sequence of registrations,
// acknowledgements, job updates, own-booking steps, minimising and draws. Whatever they hold, a
// registration sent carries a level within 1 and the highest, one to six ascending job keys and
// nothing after the first empty slot; a job update carries only booked keys; the booked set keeps
// only keys of the table; and the form shows one group of the eight.
//
// The input is read as: a control byte (the highest level), a byte of regions and maps, then one
// byte per action (a level text takes a length and its bytes after it, a pick or a box its byte).
// The seeds register two jobs at level 45, take the acknowledgement and update the jobs.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "context/externalsettings.h"
#include "context/partybookedjobs.h"
#include "context/partystate.h"
#include "core/lebytes.h"
#include "core/shell/messagenumbers.h"
#include "data/bookingjobs.h"
#include "fuzz_quiet.h"
#include "network/packetids.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/combobox.h"
#include "ui/controls/editctrl.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/character/dialogparts.h"
#include "windows/mapchat/seekpartywnds.h"

namespace {

constexpr int kBookingFuzzMostActions = 64;
constexpr size_t kBookingFuzzRegisterBytes = 18;
constexpr size_t kBookingFuzzUpdateBytes = 14;
constexpr uint16_t kBookingFuzzRegister = kPacketPartyBookingRegister;
constexpr uint16_t kBookingFuzzUpdate = kPacketPartyBookingUpdateJobs;

bool BookingFuzzKeyValid(int32_t key) { return BookingJobGroupOf(key) >= 0; }

int16_t BookingFuzzSlot(const std::vector<uint8_t>& packet, size_t at) {
  return static_cast<int16_t>(packet[at] | packet[at + 1] << 8);
}

// A sent registration or job update holds what the windows may send.
void CheckBookingPacket(const std::vector<uint8_t>& packet, int32_t maxLevel) {
  if (packet.size() < 2) __builtin_trap();
  const uint16_t id = static_cast<uint16_t>(packet[0] | packet[1] << 8);
  if (id == kBookingFuzzRegister) {
    if (packet.size() != kBookingFuzzRegisterBytes) __builtin_trap();
    const int16_t level = BookingFuzzSlot(packet, 2);
    if (level < 1 || level > maxLevel) __builtin_trap();
    int32_t previous = 0;
    bool ended = false;
    for (size_t at = 6; at < packet.size(); at += 2) {
      const int16_t key = BookingFuzzSlot(packet, at);
      if (key == kBookingNoJob) {
        if (at == 6) __builtin_trap();  // no job at all
        ended = true;
        continue;
      }
      if (ended || !BookingFuzzKeyValid(key) || key <= previous) __builtin_trap();
      previous = key;
    }
  } else if (id == kBookingFuzzUpdate) {
    if (packet.size() != kBookingFuzzUpdateBytes) __builtin_trap();
    for (size_t at = 2; at < packet.size(); at += 2) {
      const int16_t key = BookingFuzzSlot(packet, at);
      if (key != kBookingNoJob && !BookedJobs().m_bookedJobs.count(key)) __builtin_trap();
    }
  }
}

// Regions 2 and up, as the store's loader names them, each with up to three maps.
void FillBookingFuzzRegions(SeekPartyInfo& store, uint8_t shape) {
  store.m_regionNames.clear();
  store.m_regionMaps.clear();
  const int regions = shape % 4;
  for (int r = 0; r < regions; ++r) {
    store.m_regionNames.push_back("Region " + std::to_string(r));
    std::vector<SeekPartyMap>& maps = store.m_regionMaps[r + UISeekPartyMBWnd::kFirstRegion];
    for (int m = 0; m < (shape >> (2 + r)) % 4; ++m) maps.push_back({"Map " + std::to_string(m), 0});
  }
}

// A text of any bytes, or of digits only when the length byte's top bit is set (so that levels
// within the range are typed often).
std::string BookingFuzzText(LEReader& in) {
  uint8_t length = 0;
  std::string text;
  if (!in.U8(length)) return text;
  const bool digits = (length & 0x80) != 0;
  for (uint8_t n = 0; n < (length & 0x7F) % 12; ++n) {
    uint8_t c = 0;
    if (!in.U8(c)) break;
    text.push_back(digits ? static_cast<char>('0' + c % 10) : static_cast<char>(c));
  }
  return text;
}

// A picked row: any signed byte, as a chooser could hand an index past its rows.
intptr_t BookingFuzzRow(LEReader& in) {
  uint8_t row = 0;
  in.U8(row);
  return static_cast<int8_t>(row);
}

template <class W>
W* BookingFuzzWindow(UIWindowMgr& manager, int id) {
  return dynamic_cast<W*>(manager.GetOpenWindow(id));
}

void ActOnBookingForm(UIWindowMgr& manager, uint8_t action, LEReader& in) {
  auto* form = BookingFuzzWindow<UISeekPartyMBWnd>(manager, kWindowIdSeekPartyMB);
  if (!form) {
    manager.CreateWindowById(kWindowIdSeekPartyMB);
    return;
  }
  switch ((action >> 4) % 8) {
    case 0:
      if (UIEditCtrl* edit = form->LevelEdit()) edit->SetText(BookingFuzzText(in).c_str());
      break;
    case 1: {
      uint8_t key = 0;
      in.U8(key);
      if (UICheckBox* box = form->JobBox(key % (kBookingLastJobKey + 4))) box->SetCheckQuiet(box->IsChecked() ? 0 : 1);
      break;
    }
    case 2: form->HandleMessage(form->GroupChooser(), kWndMsgEntryPicked, BookingFuzzRow(in), 0, 0, 0); break;
    case 3: form->HandleMessage(form->RegionChooser(), kWndMsgEntryPicked, BookingFuzzRow(in), 0, 0, 0); break;
    case 4: form->HandleMessage(form->MapChooser(), kWndMsgEntryPicked, BookingFuzzRow(in), 0, 0, 0); break;
    case 5: form->HandleMessage(nullptr, kWndMsgCommand, kBtnOk, 0, 0, 0); break;
    case 6: form->HandleMessage(nullptr, kWndMsgCommand, UIFrameWnd::kMinimizeButtonId, 0, 0, 0); break;
    default: form->OnDraw(); break;
  }
  if (manager.GetOpenWindow(kWindowIdSeekPartyMB) == form &&
      (form->ShownGroup() < 0 || form->ShownGroup() >= kBookingJobGroupCount)) {
    __builtin_trap();
  }
}

// The server took the registration (asked for or not): the own booking opens, the jobs the form
// asked for are booked and the form gives way.
void AcknowledgeBooking(UIWindowMgr& manager) {
  manager.CreateWindowById(kWindowIdSeekParty);
  if (auto* form = BookingFuzzWindow<UISeekPartyMBWnd>(manager, kWindowIdSeekPartyMB)) {
    BookedJobs().SetBookedJobs(form->LastRequest().jobs);
    manager.CloseWindowById(kWindowIdSeekPartyMB);
  }
  for (const auto& entry : BookedJobs().m_bookedJobs) {
    if (!BookingFuzzKeyValid(entry.first)) __builtin_trap();
  }
}

void ActOnOwnBooking(UIWindowMgr& manager, uint8_t action) {
  auto* own = BookingFuzzWindow<UISeekPartyWnd>(manager, kWindowIdSeekParty);
  if (!own) return;
  switch ((action >> 4) % 5) {
    case 0: own->OnProcess(); break;
    case 1: own->HandleMessage(nullptr, kWndMsgCommand, UIFrameWnd::kMinimizeButtonId, 0, 0, 0); break;
    case 2: {
      own->HandleMessage(nullptr, kWndMsgCommand, UISeekPartyWnd::kCmdRewrite, 0, 0, 0);
      // The job list, just filled, has one box a booked job, at most six.
      auto* jobs = BookingFuzzWindow<UIJobListWnd>(manager, kWindowIdJobList);
      if (!jobs) break;
      size_t boxes = 0;
      for (int k = 0; k < UIJobListWnd::kBoxCount; ++k) boxes += jobs->Box(k) ? 1 : 0;
      const size_t booked = BookedJobs().m_bookedJobs.size();
      if (boxes != std::min<size_t>(booked, UIJobListWnd::kBoxCount)) __builtin_trap();
      break;
    }
    // The withdrawal is sent; the window waits for the server's answer.
    case 3: own->HandleMessage(nullptr, kWndMsgCommand, UIFrameWnd::kCloseButtonId, 0, 0, 0); break;
    default: own->OnDraw(); break;
  }
}

void ActOnJobList(UIWindowMgr& manager, uint8_t action) {
  auto* jobs = BookingFuzzWindow<UIJobListWnd>(manager, kWindowIdJobList);
  if (!jobs) return;
  const int n = (action >> 4) % UIJobListWnd::kBoxCount;
  switch ((action >> 4) % 3) {
    case 0:
      if (UICheckBox* box = jobs->Box(n)) box->SetCheckQuiet(box->IsChecked() ? 0 : 1);
      break;
    case 1: jobs->HandleMessage(nullptr, kWndMsgCommand, kBtnOk, 0, 0, 0); break;
    default: jobs->OnDraw(); break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilenceMessageBoxes();
  if (size < 2) return 0;
  PartyState* party = ContextParty();
  ExternalSettings* settings = ContextExternalSettings();
  UIWindowMgr* manager = InstanceUIWindowMgr();
  if (!party || !settings || !manager) return 0;
  BookedJobs().Reset();
  const int32_t maxLevel = data[0];
  settings->BaseLevel3rd = maxLevel;
  FillBookingFuzzRegions(party->m_seekPartyInfo, data[1]);
  CharacterDialogs.packetSink = [maxLevel](const std::vector<uint8_t>& packet) {
    CheckBookingPacket(packet, maxLevel);
  };
  manager->SetScreenSize(800, 600);
  LEReader in(data + 2, size - 2);
  uint8_t action = 0;
  for (int n = 0; n < kBookingFuzzMostActions && in.U8(action); ++n) {
    switch (action % 5) {
      case 0:
      case 1: ActOnBookingForm(*manager, action, in); break;
      case 2: AcknowledgeBooking(*manager); break;
      case 3: ActOnOwnBooking(*manager, action); break;
      default: ActOnJobList(*manager, action); break;
    }
  }
  manager->RemoveAllWindows();
  CharacterDialogs.Reset();
  party->m_seekPartyInfo.m_regionNames.clear();
  party->m_seekPartyInfo.m_regionMaps.clear();
  BookedJobs().Reset();
  return 0;
}

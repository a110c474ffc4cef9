// The party booking search window takes level texts, chooser picks, clicks and the wheel from the
// player and pages of recruitments, announcements and removals from the server: any of them in any
// order. Whatever they hold, a search sent carries a level within 0 and the highest and asks for
// ten results; the first shown row stays within the list's last five; a row hit is one of the list;
// and the drawing walks only the rows there are.
//
// The input is read as: a control byte (the highest level), then one byte per action (a level
// text, a page and an entry take their bytes after it).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "context/externalsettings.h"
#include "context/partystate.h"
#include "core/lebytes.h"
#include "core/shell/messagenumbers.h"
#include "data/seekpartyinfo.h"
#include "fuzz_quiet.h"
#include "network/packetids.h"
#include "ui/controls/combobox.h"
#include "ui/controls/editctrl.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/character/dialogparts.h"
#include "windows/mapchat/seekpartylistwnd.h"

namespace {

constexpr int kBookingListFuzzMostActions = 64;
constexpr size_t kBookingListFuzzSearchBytes = 14;
constexpr uint16_t kBookingListFuzzSearch = kPacketPartyBookingSearch;
constexpr uint16_t kBookingListFuzzPageSize = 10;

void CheckBookingListPacket(const std::vector<uint8_t>& packet, int32_t maxLevel) {
  if (packet.size() < 2) __builtin_trap();
  const uint16_t id = static_cast<uint16_t>(packet[0] | packet[1] << 8);
  if (id != kBookingListFuzzSearch) return;
  if (packet.size() != kBookingListFuzzSearchBytes) __builtin_trap();
  const auto level = static_cast<int16_t>(packet[2] | packet[3] << 8);
  if (level < 0 || level > maxLevel) __builtin_trap();
  if (static_cast<uint16_t>(packet[12] | packet[13] << 8) != kBookingListFuzzPageSize) __builtin_trap();
}

void FillBookingListRegions(SeekPartyInfo& store) {
  store = SeekPartyInfo();
  store.m_anyPlaceName = "Anywhere";
  store.m_anyPlaceMaps = {{"Any", 0}};
  store.m_regionNames = {"North", "South"};
  store.m_regionMaps[2] = {{"Harbour", 0}, {"Cliffs", 0}};
  store.m_regionMaps[3] = {};
}

std::string BookingListText(LEReader& in) {
  uint8_t length = 0;
  std::string text;
  if (!in.U8(length)) return text;
  const bool digits = (length & 0x80) != 0;
  for (uint8_t n = 0; n < (length & 0x7F) % 8; ++n) {
    uint8_t c = 0;
    if (!in.U8(c)) break;
    text.push_back(digits ? static_cast<char>('0' + c % 10) : static_cast<char>(c));
  }
  return text;
}

// Up to fifteen entries of any bytes, as a page of the server's answer.
void ReceiveBookingListPage(SeekPartyInfo& store, LEReader& in) {
  uint8_t count = 0, more = 0;
  in.U8(count);
  in.U8(more);
  std::vector<uint8_t> page;
  for (size_t i = 0; i < (count % 16) * SeekPartyEntry::kSize; ++i) {
    uint8_t b = 0;
    if (!in.U8(b)) break;
    page.push_back(b);
  }
  store.ReceiveList(page, count % 16, more & 1);
}

void CheckBookingListWindow(const UISeekPartyListWnd& list, const SeekPartyInfo& store) {
  const int rows = static_cast<int>(store.m_listedRows.size());
  if (list.FirstRow() < 0 || (list.FirstRow() > 0 && list.FirstRow() > rows - UISeekPartyListWnd::kVisibleRows)) {
    __builtin_trap();
  }
}

void ActOnBookingList(UIWindowMgr& manager, SeekPartyInfo& store, uint8_t action, LEReader& in) {
  auto* list = dynamic_cast<UISeekPartyListWnd*>(manager.GetOpenWindow(kWindowIdSeekPartyList));
  if (!list) {
    manager.CreateWindowById(kWindowIdSeekPartyList);
    return;
  }
  uint8_t a = 0, b = 0;
  switch ((action >> 3) % 12) {
    case 0: list->LevelEdit()->SetText(BookingListText(in).c_str()); break;
    case 1:
      in.U8(a);
      list->HandleMessage(list->RegionChooser(), kWndMsgEntryPicked, static_cast<int8_t>(a), 0, 0, 0);
      break;
    case 2:
      in.U8(a);
      list->HandleMessage(list->MapChooser(), kWndMsgEntryPicked, static_cast<int8_t>(a), 0, 0, 0);
      break;
    case 3:
      in.U8(a);
      list->HandleMessage(list->GroupChooser(), kWndMsgEntryPicked, static_cast<int8_t>(a), 0, 0, 0);
      break;
    case 4:
      in.U8(a);
      list->HandleMessage(list->JobChooser(), kWndMsgEntryPicked, static_cast<int8_t>(a), 0, 0, 0);
      break;
    case 5:
      list->HandleMessage(nullptr, kWndMsgCommand,
                          action & 1 ? UISeekPartyListWnd::kCmdMore : UISeekPartyListWnd::kCmdFind, 0, 0, 0);
      break;
    case 6: ReceiveBookingListPage(store, in); break;
    case 7: {
      in.U8(a);
      in.U8(b);
      const int x = a * 3, y = b * 2;
      if (action & 1) list->OnLButtonDblClk(x, y);
      else list->OnLButtonDown(x, y);
      const int row = list->RowAt(x, y);
      if (row < -1 || row >= static_cast<int>(store.m_listedRows.size())) __builtin_trap();
      break;
    }
    case 8: list->OnMouseWheel(action & 1 ? 120 : -120); break;
    case 9:
      in.U8(a);
      list->HandleMessage(nullptr, kWndMsgScrollVertical, static_cast<int8_t>(a), 0, 0, 0);
      break;
    case 10:
      in.U8(a);
      store.RemoveEntry(a % 16);
      break;
    default: list->OnDraw(); break;
  }
  list->UpdateScroll();
  CheckBookingListWindow(*list, store);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilenceMessageBoxes();
  if (size < 1) return 0;
  PartyState* party = ContextParty();
  ExternalSettings* settings = ContextExternalSettings();
  UIWindowMgr* manager = InstanceUIWindowMgr();
  if (!party || !settings || !manager) return 0;
  const int32_t maxLevel = data[0];
  settings->BaseLevel3rd = maxLevel;
  FillBookingListRegions(party->m_seekPartyInfo);
  CharacterDialogs.packetSink = [maxLevel](const std::vector<uint8_t>& packet) {
    CheckBookingListPacket(packet, maxLevel);
  };
  manager->SetScreenSize(800, 600);
  LEReader in(data + 1, size - 1);
  uint8_t action = 0;
  for (int n = 0; n < kBookingListFuzzMostActions && in.U8(action); ++n) {
    ActOnBookingList(*manager, party->m_seekPartyInfo, action, in);
  }
  manager->RemoveAllWindows();
  CharacterDialogs.Reset();
  party->m_seekPartyInfo = SeekPartyInfo();
  return 0;
}

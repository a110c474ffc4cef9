// The demo walk's look into Guide Maren's storage: "Storage" ends her talk, the server's counts
// open the window and its list in parts fills it; the potions are dragged in from the inventory and
// two of them stored; the first category box opens the consumables' window, a search for a part of
// a stored name opens the search window with that entry alone, and Close sends the request whose
// answer closes the storage.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/display.h"
#include "support/demo_world.h"
#include "support/login_walk.h"
#include "ui/windowids.h"

namespace kestest {

namespace {

constexpr int kStorageWalkStepMs = 60000;
constexpr int kStorageKeyPauseMs = 500;
constexpr const char* kStorageOption = "Storage";
constexpr int kStorageWindowId = kWindowIdStore;
constexpr int kConsumablesWindowId = 146;
constexpr int kSearchWindowId = 153;
// Places inside the storage window from its bottom left: the first category box, the search
// field and the close button.
constexpr int kFirstBoxX = 5 + 11, kBoxesAbove = 52 - 11;
constexpr int kSearchFieldX = 65 + 30, kButtonsAbove = 23 - 9;
constexpr int kCloseButtonX = 220 + 10;
// The item number of the part searched for, and the part of its demo name.
constexpr int32_t kSearchedItem = 909;
constexpr const char* kSearchedText = "Jel";
// The potions that the walk stores.
constexpr int32_t kStoredPotion = 501;

// The cell of the item number on the inventory's first tab as the client traced it, counted from
// 0; -1 when the tab does not list it.
int StorageTabCell(const std::string& log, size_t from, int32_t itemNumber) {
  const std::string key = "kestrune: ui: inventory tab 0:";
  const size_t at = log.rfind(key);
  if (at == std::string::npos || at < from) return -1;
  std::istringstream line(log.substr(at + key.size(), log.find('\n', at) - at - key.size()));
  const std::string wanted = std::to_string(itemNumber) + "x";
  std::string word;
  for (int cell = 0; line >> word; ++cell) {
    if (word.compare(0, wanted.size(), wanted) == 0) return cell;
  }
  return -1;
}

// " NUMBERxCOUNT" for each stored entry of the actor, in the world file's order.
std::string StorageStacks(const demoserver::ActorData& keeper) {
  std::string out;
  for (const serverpackets::ItemEntry& item : keeper.stored) {
    out += " " + std::to_string(item.itemNumber) + "x" + std::to_string(item.count);
  }
  return out;
}

}  // namespace

std::string LoginWalk::StoreTwoPotions(int toX, int toY) {
  const std::string& display = m_xvfb.Name();
  int index = 0;
  for (const serverpackets::ItemEntry& item : DemoWorldData().items) {
    if (item.itemNumber == kStoredPotion) index = item.index;
  }
  if (index == 0) return "the world file gives the player no potion to store";
  const size_t from = m_child.Stderr().size();
  if (!plat::PressKeyWithModifierOnDisplay(display, VK_MENU, 'I')) return "Alt+I could not be pressed";
  const std::string opened = "game: window " + std::to_string(kWindowIdItem) + " opened";
  if (!WaitForTraceAfter(opened, from, kStorageWalkStepMs) ||
      !WaitForTraceAfter("ui: inventory tab 0:", from, kStorageWalkStepMs)) {
    return "Alt+I opened no inventory beside the storage" + Context();
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(kStorageKeyPauseMs));
  const std::string log = m_child.Stderr();
  int ix = 0, iy = 0, iw = 0, ih = 0;
  const int cell = StorageTabCell(log, from, kStoredPotion);
  if (cell < 0 || !TracedPlace(log, kWindowIdItem, ix, iy, iw, ih))
    return "no potion cell in the inventory" + Context();
  const int columns = std::max(1, (iw - 40 - 16) / 32);
  const int cx = ix + 40 + 32 * (cell % columns) + 16, cy = iy + 17 + 32 * (cell / columns) + 16;
  const size_t dragged = m_child.Stderr().size();
  if (!plat::DragOnDisplay(display, cx, cy, toX, toY)) return "the potions could not be dragged";
  KeepPictureAfter("storage-amount", kStorageKeyPauseMs);
  plat::TypeTextOnDisplay(display, std::to_string(kPotionsStored));
  std::this_thread::sleep_for(std::chrono::milliseconds(kStorageKeyPauseMs));
  plat::PressKeyOnDisplay(display, VK_RETURN);
  char bytes[64];
  std::snprintf(bytes, sizeof bytes, "got 64 03 %02X %02X %02X 00 00 00", index & 0xFF, (index >> 8) & 0xFF,
                kPotionsStored);
  if (!WaitForDemoServer(bytes)) return "the server did not get \"" + std::string(bytes) + "\"" + Context();
  const std::string stored = " " + std::to_string(kStoredPotion) + "x" + std::to_string(kPotionsStored);
  const std::string key = "kestrune: ui: storage lists";
  const bool listed = WaitUntil(kStorageWalkStepMs, [&] {
    const std::string now = m_child.Stderr();
    for (size_t at = now.find(key, dragged); at != std::string::npos; at = now.find(key, at + 1)) {
      if (now.substr(at, now.find('\n', at) - at).find(stored) != std::string::npos) return true;
    }
    return false;
  });
  if (!listed) return "the storage does not list" + stored + Context();
  // The inventory goes again, as the walk's own look into it opens it later.
  const size_t closing = m_child.Stderr().size();
  plat::PressKeyWithModifierOnDisplay(display, VK_MENU, 'I');
  const std::string closed = "game: window " + std::to_string(kWindowIdItem) + " closed";
  if (!WaitForTraceAfter(closed, closing, kStorageWalkStepMs)) return "Alt+I left the inventory open" + Context();
  return {};
}

std::string LoginWalk::UseTheGuidesStorage() {
  const demoserver::ActorData* guide = DemoWorldData().FindActor("Guide Maren");
  if (!guide || guide->stored.empty()) return "the world file stores nothing with Guide Maren";
  const std::string& display = m_xvfb.Name();
  const size_t from = m_child.Stderr().size();
  if (std::string wrong = ClickTheGuide(guide->id, guide->talk.page); !wrong.empty()) return wrong;
  plat::WarpPointerOnDisplay(display, kScreenW - 8, 8);
  std::this_thread::sleep_for(std::chrono::milliseconds(kStorageKeyPauseMs));
  plat::PressKeyOnDisplay(display, VK_RETURN);
  const std::string menuOpened = "game: window " + std::to_string(kWindowIdChoose) + " opened";
  if (!WaitForTraceAfter(menuOpened, from, kStorageWalkStepMs)) return "Next showed no menu" + Context();
  std::this_thread::sleep_for(std::chrono::milliseconds(kStorageKeyPauseMs));
  const size_t picked = m_child.Stderr().size();
  if (std::string wrong = PickOption(guide->id, kStorageOption); !wrong.empty()) return wrong;
  const std::string opened = "game: window " + std::to_string(kStorageWindowId) + " opened";
  const std::string lists = "ui: storage lists" + StorageStacks(*guide);
  if (!WaitForTraceAfter(opened, picked, kStorageWalkStepMs) || !WaitForTraceAfter(lists, picked, kStorageWalkStepMs)) {
    return "\"" + std::string(kStorageOption) + "\" opened no storage listing \"" + lists + "\"" + Context();
  }
  if (std::string wrong = KeepScreen("storage", kStorageWindowId); !wrong.empty()) return wrong;
  if (Blind()) return {};
  // Her page still shows Close and takes Enter before any other window: Enter ends the talk.
  const size_t talked = m_child.Stderr().size();
  plat::PressKeyOnDisplay(display, VK_RETURN);
  const std::string talkClosed = "game: window " + std::to_string(kWindowIdSayDialog) + " closed";
  if (!WaitForTraceAfter(talkClosed, talked, kStorageWalkStepMs)) return "Enter did not end her talk" + Context();
  int x = 0, y = 0, w = 0, h = 0;
  if (!TracedPlace(m_child.Stderr(), kStorageWindowId, x, y, w, h)) return "no place of the storage" + Context();
  const int bottom = y + h;
  if (std::string wrong = StoreTwoPotions(x + w / 2, y + h / 2); !wrong.empty()) return wrong;
  const size_t boxed = m_child.Stderr().size();
  if (!plat::ClickOnDisplay(display, x + kFirstBoxX, bottom - kBoxesAbove)) return "the box could not be clicked";
  const std::string subOpened = "game: window " + std::to_string(kConsumablesWindowId) + " opened";
  if (!WaitForTraceAfter(subOpened, boxed, kStorageWalkStepMs) ||
      !WaitForTraceAfter("ui: storage category 0:", boxed, kStorageWalkStepMs)) {
    return "the first category box opened no consumables' window" + Context();
  }
  const size_t searched = m_child.Stderr().size();
  if (!plat::ClickOnDisplay(display, x + kSearchFieldX, bottom - kButtonsAbove)) return "no click on the field";
  std::this_thread::sleep_for(std::chrono::milliseconds(kStorageKeyPauseMs));
  plat::TypeTextOnDisplay(display, kSearchedText);
  std::this_thread::sleep_for(std::chrono::milliseconds(kStorageKeyPauseMs));
  plat::PressKeyOnDisplay(display, VK_RETURN);
  std::string match;
  for (const serverpackets::ItemEntry& item : guide->stored) {
    if (item.itemNumber == kSearchedItem)
      match = " " + std::to_string(item.itemNumber) + "x" + std::to_string(item.count);
  }
  const std::string found = "ui: storage search \"" + std::string(kSearchedText) + "\":" + match;
  if (!WaitForTraceAfter(found, searched, kStorageWalkStepMs)) return "no trace \"" + found + "\"" + Context();
  KeepPictureAfter("storage-search", kStorageKeyPauseMs);
  const size_t closing = m_child.Stderr().size();
  if (!plat::ClickOnDisplay(display, x + kCloseButtonX, bottom - kButtonsAbove)) return "Close could not be clicked";
  if (!WaitForDemoServer("closes the storage")) return "the server did not get the storage's close" + Context();
  const std::string closed = "game: window " + std::to_string(kStorageWindowId) + " closed";
  const std::string searchClosed = "game: window " + std::to_string(kSearchWindowId) + " closed";
  if (!WaitForTraceAfter(closed, closing, kStorageWalkStepMs) ||
      !WaitForTraceAfter(searchClosed, closing, kStorageWalkStepMs)) {
    return "the storage's windows stayed after Close" + Context();
  }
  plat::WarpPointerOnDisplay(display, kScreenW - 8, 8);
  return {};
}

}  // namespace kestest

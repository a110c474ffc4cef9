// The demo walk's look into Guide Maren's storage: "Storage" ends her talk, the server's counts
// open the window and its list in parts fills it; the first category box opens the consumables'
// window, a search for a part of a stored name opens the search window with that entry alone,
// and Close sends the request whose answer closes the storage.
#include <chrono>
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

// " NUMBERxCOUNT" for each stored entry of the actor, in the world file's order.
std::string StorageStacks(const demoserver::ActorData& keeper) {
  std::string out;
  for (const serverpackets::ItemEntry& item : keeper.stored) {
    out += " " + std::to_string(item.itemNumber) + "x" + std::to_string(item.count);
  }
  return out;
}

}  // namespace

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

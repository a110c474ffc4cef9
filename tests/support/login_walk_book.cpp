// The demo walk's look at the book: F2 uses the bar's book, the server answers with its open
// packet and the book window opens at its first page (a picture); its right arrow turns to the
// second page, its close button closes it and keeps the page as the book's bookmark in the
// settings file, under the server and the character.
#include <algorithm>
#include <string>

#include "demoserver/worldfile.h"
#include "platform/display.h"
#include "platform/registry.h"
#include "platform/wintypes.h"
#include "support/child_process.h"
#include "support/demo_world.h"
#include "support/login_walk.h"
#include "ui/windowids.h"

namespace kestest {

namespace {

constexpr int kBookWalkStepMs = 15000;
// The window's buttons (14 pixels square in the demo art): the right arrow 35 pixels from its right
// edge and 25 down, the close button 25 from the right and 25 up from the bottom; aimed at their
// middles.
constexpr int kBookButtonMiddle = 7;
constexpr int kBookNextFromRight = 35;
constexpr int kBookNextY = 25;
constexpr int kBookCloseFromRight = 25;
constexpr int kBookCloseFromBottom = 25;
constexpr const char* kBookWalkName = "Old Book";

std::string BookWindowTrace(const char* what) { return "game: window " + std::to_string(kWindowIdBook) + " " + what; }

}  // namespace

std::string LoginWalk::ReadsTheOldBook() {
  const demoserver::WorldData& world = DemoWorldData();
  if (world.books.empty()) return "the world file names no book";
  const int32_t book = world.books.front();
  if (world.barItems.size() < 2 || world.barItems[1] != book) return "the bar's second slot holds no book";
  const std::string number = std::to_string(book);
  size_t from = m_child.Stderr().size();
  m_demoFrom = m_demoServer ? m_demoServer->Output().size() : m_demoFrom;
  if (!plat::PressKeyOnDisplay(m_xvfb.Name(), VK_F1 + 1)) return "F2 could not be pressed";
  if (!WaitForDemoServer("opens book " + number)) return "F2 did not make the server open the book" + Context();
  if (!WaitForTraceAfter(BookWindowTrace("opened"), from, kBookWalkStepMs))
    return "the book's packet opened no book window" + Context();
  if (!WaitForTraceAfter("book: " + number + " page 1 of 2", from, kBookWalkStepMs))
    return "the book did not open at page 1 of 2" + Context();
  if (std::string wrong = KeepScreen("book", kWindowIdBook); !wrong.empty()) return wrong + Context();
  int x = 0, y = 0, w = 0, h = 0;
  if (!TracedPlace(m_child.Stderr(), kWindowIdBook, x, y, w, h)) return "no place of the book window" + Context();
  from = m_child.Stderr().size();
  if (!plat::ClickOnDisplay(m_xvfb.Name(), x + w - kBookNextFromRight + kBookButtonMiddle,
                            y + kBookNextY + kBookButtonMiddle))
    return "the book's right arrow could not be clicked";
  if (!WaitForTraceAfter("book: " + number + " page 2 of 2", from, kBookWalkStepMs))
    return "the right arrow did not turn to page 2" + Context();
  if (std::string wrong = KeepScreen("book-page-2", kWindowIdBook); !wrong.empty()) return wrong + Context();
  from = m_child.Stderr().size();
  if (!plat::ClickOnDisplay(m_xvfb.Name(), x + w - kBookCloseFromRight + kBookButtonMiddle,
                            y + h - kBookCloseFromBottom + kBookButtonMiddle))
    return "the book's close button could not be clicked";
  if (!WaitForTraceAfter(BookWindowTrace("closed"), from, kBookWalkStepMs))
    return "the close button left the book open" + Context();
  // The bookmark: page 2 under "...\BookMark\<server>\<character>".
  plat::CRegistryStore settings(m_dir.File("config"));
  const auto entries = settings.Snapshot();
  const auto mark = std::find_if(entries.begin(), entries.end(), [](const plat::CRegistryStore::Entry& e) {
    return e.path.find("\\BookMark\\") != std::string::npos && e.name == kBookWalkName && e.type == REG_DWORD;
  });
  if (mark == entries.end()) return std::string("the settings keep no bookmark of \"") + kBookWalkName + "\"";
  if (mark->bytes.size() != 4 || mark->bytes[0] != 2) return "the bookmark under " + mark->path + " is not page 2";
  return {};
}

}  // namespace kestest

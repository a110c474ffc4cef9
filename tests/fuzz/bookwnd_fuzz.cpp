// A book's file, the page the server or an item asks for and the page kept as a bookmark are
// anyone's: the book window opens the file through 94, shows pages through 92 (0: the bookmark),
// reads aloud through 93 and steps the reading on its clock. Whatever they hold, the shown page is
// one of the book's (page 1 for a book without pages), the pages hold every line, reading ends on
// its own, and the window goes with nothing left behind.
//
// The input is read as: a control byte (open mode, reading, which number text), the open page, the
// shown page and the bookmark value (32 bits each), then the book's text; with the control's bit 2
// the text up to its first zero byte is the item number as well.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "core/lebytes.h"
#include "core/shell/messagenumbers.h"
#include "fuzz_quiet.h"
#include "platform/clock.h"
#include "platform/gdi.h"
#include "platform/registry.h"
#include "ui/uiwindowmgr.h"
#include "windows/character/bookwnd.h"

namespace {

namespace fs = std::filesystem;

constexpr size_t kBookFuzzHeader = 1 + 3 * 4;
constexpr const char* kBookFuzzNumber = "7001";

// The fuzzer's own folder with the book folder and a settings folder of its own.
const fs::path& BookFuzzFolder() {
  static const fs::path folder = [] {
    const fs::path made = fs::temp_directory_path() / ("bookwnd-fuzz-" + std::to_string(std::random_device()()));
    std::error_code ec;
    fs::create_directories(made / "data" / "book", ec);
    fs::create_directories(made / "config", ec);
    if (ec) std::abort();
    setenv("KESTRUNE_CONFIG_DIR", (made / "config").c_str(), 1);
    plat::CRegistryStore::ResetInstance();
    return made;
  }();
  return folder;
}

// The folder is the current one only while an input runs: libFuzzer writes its files relative to
// where it was started.
class BookFuzzInFolder {
 public:
  explicit BookFuzzInFolder(const fs::path& folder) : m_before(fs::current_path()) {
    std::error_code ec;
    fs::current_path(folder, ec);
    if (ec) std::abort();
  }
  ~BookFuzzInFolder() {
    std::error_code ec;
    fs::current_path(m_before, ec);
  }
  BookFuzzInFolder(const BookFuzzInFolder&) = delete;
  BookFuzzInFolder& operator=(const BookFuzzInFolder&) = delete;

 private:
  fs::path m_before;
};

void CheckBookPage(const UIBookWnd& book) {
  const int32_t lines = static_cast<int32_t>(book.Lines().size());
  const int32_t pages = (lines + UIBookWnd::kLinesPerPage - 1) / UIBookWnd::kLinesPerPage;
  if (book.PageCount() != pages) __builtin_trap();
  if (book.CurrentPage() < 1 || book.CurrentPage() > (pages > 0 ? pages : 1)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilenceMessageBoxes();
  static const bool metrics = (plat::SetFixedTextMetrics(true), true);
  (void)metrics;
  if (size < kBookFuzzHeader) return 0;
  const fs::path& folder = BookFuzzFolder();
  BookFuzzInFolder inFolder(folder);
  const uint8_t control = data[0];
  LEReader reader(data + 1, kBookFuzzHeader - 1);
  uint32_t openPage = 0, shownPage = 0, bookmark = 0;
  reader.U32(openPage);
  reader.U32(shownPage);
  reader.U32(bookmark);
  const std::string text(reinterpret_cast<const char*>(data + kBookFuzzHeader), size - kBookFuzzHeader);
  const std::string number = control & 4 ? text.substr(0, text.find('\0')) : std::string(kBookFuzzNumber);
  {
    std::ofstream out(folder / "data" / "book" / (std::string(kBookFuzzNumber) + ".txt"), std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  plat::FakeClock clock(0xFFFFF000u);
  plat::SetClock(&clock);
  UIWindowMgr* manager = InstanceUIWindowMgr();
  manager->SetScreenSize(800, 600);
  auto* book = dynamic_cast<UIBookWnd*>(manager->CreateWindowById(UIBookWnd::kWindowId));
  if (book) {
    const intptr_t mode = control & 1 ? UIBookWnd::kModeReadAloud : UIBookWnd::kModeRead;
    book->HandleMessage(nullptr, UIBookWnd::kMsgOpen, reinterpret_cast<intptr_t>(number.c_str()), mode,
                        static_cast<int32_t>(openPage), 0);
    CheckBookPage(*book);
    if (!book->BookName().empty()) {
      bookfiles::WriteBookmark(bookfiles::CurrentBookmarkKey(), book->BookName(), static_cast<int32_t>(bookmark));
    }
    book->HandleMessage(nullptr, UIBookWnd::kMsgShowPage, 0, 0, 0, 0);
    CheckBookPage(*book);
    book->HandleMessage(nullptr, UIBookWnd::kMsgShowPage, static_cast<int32_t>(shownPage), 0, 0, 0);
    CheckBookPage(*book);
    book->HandleMessage(nullptr, kWndMsgCommand, control & 8 ? UIBookWnd::kBtnNextPage : UIBookWnd::kBtnPreviousPage, 0,
                        0, 0);
    CheckBookPage(*book);
    book->OnDraw();
    if (control & 2) {
      book->HandleMessage(nullptr, UIBookWnd::kMsgToggleReading, static_cast<int32_t>(shownPage), 0, 0, 0);
      CheckBookPage(*book);
    }
    // Reading shows at most one line a step; past the lines it ends by itself.
    const int32_t steps = static_cast<int32_t>(book->Lines().size()) + 2;
    for (int32_t step = 0; step < steps && step < 64; ++step) {
      clock.Advance(UIBookWnd::kReadStepMs);
      book->OnProcess();
    }
    if (book->Lines().size() < 62 && book->IsReadingAloud() && manager->FindWindowById(UIBookWnd::kWindowId)) {
      __builtin_trap();
    }
    if (UIBookWnd* open = dynamic_cast<UIBookWnd*>(manager->FindWindowById(UIBookWnd::kWindowId))) {
      open->OnDraw();
      open->HandleMessage(nullptr, kWndMsgCommand, UIBookWnd::kBtnBookmark, 0, 0, 0);
      open->HandleMessage(nullptr, UIBookWnd::kMsgEndReading, 0, 0, 0, 0);
    }
  }
  manager->RemoveAllWindows();
  plat::SetClock(nullptr);
  return 0;
}

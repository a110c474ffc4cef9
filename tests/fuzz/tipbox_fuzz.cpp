// The tip box shows what the tip script gives: any titles (with or without '#', double-byte lead
// bytes at any place), page texts, pictures, cells, scales and marks of any kind, place, step count
// or duration. Whatever they hold, the box lays out its title lines and pages on whole characters,
// holds a path to its cap, steps its marks, draws, searches, and ends.
//
// The input is read as: a control byte, then records of one byte kind, six 16-bit values and a
// 32-bit float (the marks, cell and scale), then texts split at zero bytes (title, page, picture and
// search word in turn).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/lebytes.h"
#include "core/shell/messagenumbers.h"
#include "data/tipboxmgr.h"
#include "fuzz_quiet.h"
#include "platform/clock.h"
#include "platform/gdi.h"
#include "ui/controls/editvariants.h"
#include "ui/uiwindowmgr.h"
#include "windows/character/uitipboxwnd.h"

namespace {

constexpr size_t kTipFuzzRecordBytes = 1 + 6 * 2 + 4;
constexpr size_t kTipFuzzRecords = 4;
constexpr int32_t kTipFuzzId = 5;

void CheckPieces(const std::vector<std::string>& pieces, const std::string& whole, size_t bytes) {
  std::string joined;
  for (const std::string& piece : pieces) {
    if (piece.empty() || piece.size() > bytes) __builtin_trap();
    joined += piece;
  }
  if (joined != whole) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilenceMessageBoxes();
  static const bool metrics = (plat::SetFixedTextMetrics(true), true);
  (void)metrics;
  if (size < 1 + kTipFuzzRecordBytes * kTipFuzzRecords) return 0;
  const uint8_t control = data[0];
  LEReader reader(data + 1, kTipFuzzRecordBytes * kTipFuzzRecords);
  std::vector<TipMark> marks;
  for (size_t i = 0; i < kTipFuzzRecords; ++i) {
    uint8_t kind = 0;
    uint16_t v[6] = {};
    uint32_t bits = 0;
    reader.U8(kind);
    for (uint16_t& value : v) reader.U16(value);
    reader.U32(bits);
    TipMark mark{kind % 8,
                 static_cast<int16_t>(v[0]),
                 static_cast<int16_t>(v[1]),
                 static_cast<int16_t>(v[2]),
                 static_cast<int16_t>(v[3]),
                 static_cast<int16_t>(v[4]),
                 0};
    std::memcpy(&mark.value, &bits, sizeof(bits));
    mark.parameter = v[5] & 1;
    marks.push_back(mark);
  }
  std::vector<std::string> texts(1);
  for (size_t i = 1 + kTipFuzzRecordBytes * kTipFuzzRecords; i < size && texts.size() < 4; ++i) {
    if (data[i] == 0) texts.emplace_back();
    else texts.back().push_back(static_cast<char>(data[i]));
  }
  texts.resize(4);
  CheckPieces(UITipboxWnd::TitleLines(texts[0]), texts[0].substr(0, texts[0].find('#')), UITipboxWnd::kTitleLineBytes);
  CheckPieces(UITipboxWnd::SplitWholeChars(texts[1], 7), texts[1], 7);

  const bool made = !InstanceCTipBoxMgr() && CTipBoxMgr::CreateInstance();
  CTipBoxMgr* tips = InstanceCTipBoxMgr();
  if (!tips) return 0;
  plat::FakeClock clock(0xFFFFF000u);
  plat::SetClock(&clock);
  tips->AddTip(kTipFuzzId, texts[0], true, texts[2]);
  tips->AddPage(kTipFuzzId, texts[1]);
  tips->AddPage(kTipFuzzId, texts[3]);
  tips->SetImageCoord(kTipFuzzId, marks[0].x1, marks[0].y1);
  for (const TipMark& mark : marks) tips->AddMark(kTipFuzzId, mark);
  UIWindowMgr* manager = InstanceUIWindowMgr();
  manager->SetScreenSize(800, 600);
  if (ShowTipInTipbox(kTipFuzzId)) {
    auto* box = dynamic_cast<UITipboxWnd*>(manager->FindWindowById(UITipboxWnd::kWindowId));
    if (!box) __builtin_trap();
    if (box->PathPoints().size() > static_cast<size_t>(UITipboxWnd::kMaxPathPoints)) __builtin_trap();
    for (int step = 0; step < 8; ++step) {
      clock.Advance(static_cast<uint32_t>(control) * 7 + 1);
      box->OnProcess();
      box->OnDraw();
      box->HandleMessage(nullptr, kWndMsgCommand,
                         control & 1 ? UITipboxWnd::kCmdNextPage : UITipboxWnd::kCmdPreviousPage, 0, 0, 0);
    }
    box->GetSearchEdit()->SetText(texts[3].c_str());
    box->HandleMessage(nullptr, kWndMsgCommand, UITipboxWnd::kCmdSearch, 0, 0, 0);
    box->OnDraw();
    box->HandleMessage(nullptr, kWndMsgCommand, UITipboxWnd::kCmdResultRow, kTipFuzzId, 0, 0);
    box->OnProcess();
    box->OnDraw();
  }
  manager->RemoveAllWindows();
  plat::SetClock(nullptr);
  if (made) CTipBoxMgr::DestroyInstance();
  return 0;
}

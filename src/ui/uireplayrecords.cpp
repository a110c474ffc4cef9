#include "ui/uireplayrecords.h"

#include <algorithm>
#include <cstring>

#include "core/lebytes.h"
#include "core/shell/shellstate.h"
#include "network/replaymgr.h"
#include "ui/uireplaysink.h"
#include "ui/uistate.h"

namespace {

// The option bytes that must all be set for window events to go into a recording: basic
// information, equipment and items.
constexpr int kWindowEventOptions[] = {0, 1, 2};

void Head(LEWriter& w, uint16_t kind, size_t length) {
  w.U16(kUIRecordPacketId);
  w.U16(kind);
  w.U16(static_cast<uint16_t>(length));
}

// A text cut at the field's size and zero-padded.
void FixedText(LEWriter& w, const char* text, size_t field) {
  const size_t n = text ? strnlen(text, field) : 0;
  w.Bytes(text, n);
  w.Zeros(field - n);
}

bool Submit(const std::vector<uint8_t>& record, char stampMode) {
  if (record.empty()) return false;
  if (UIState.RecordSink) return UIState.RecordSink(record, stampMode);
  return InstanceCReplayMgr()->AppendRecord(record, stampMode, 0);
}

}  // namespace

void SetUIRecordSink(UIRecordSink sink) { UIState.RecordSink = std::move(sink); }

namespace uirecord {

bool IsRecording() { return InstanceCReplayMgr()->Mode() == CReplayMgr::kRecording; }

bool IsRecordingWindowEvents() {
  if (!IsRecording()) return false;
  const auto& options = InstanceCReplayMgr()->Header().options;
  return std::all_of(std::begin(kWindowEventOptions), std::end(kWindowEventOptions),
                     [&](int i) { return options[i] != 0; });
}

std::vector<uint8_t> BuildRecord(uint16_t kind, std::span<const uint8_t> body) {
  const size_t length = kUIRecordHeadSize + body.size();
  if (length > 0xFFFF) return {};
  std::vector<uint8_t> out;
  out.reserve(length);
  LEWriter w(out);
  Head(w, kind, length);
  w.Bytes(body.data(), body.size());
  return out;
}

std::vector<uint8_t> BuildFrameEvent(int32_t windowId, int32_t v1, int32_t v2, int32_t v3, int32_t v4) {
  std::vector<uint8_t> out;
  LEWriter w(out);
  Head(w, kUIRecordFrameEvent, kUIRecordFrameEventSize);
  for (int32_t v : {windowId, v1, v2, v3, v4}) w.I32(v);
  return out;
}

std::vector<uint8_t> BuildItemEvent(int32_t windowId, int32_t v1, int32_t v2, const UIItemEventFields& item) {
  std::vector<uint8_t> out;
  out.reserve(kUIRecordItemEventSize);
  LEWriter w(out);
  Head(w, kUIRecordItemEvent, kUIRecordItemEventSize);
  for (int32_t v : {windowId, v1, v2}) w.I32(v);
  for (int32_t v : item.words) w.I32(v);
  w.U8(item.flag);
  for (const std::string& text : item.texts) FixedText(w, text.c_str(), kUIRecordTextField);
  w.I32(item.value);
  w.Bytes(item.bytes16, sizeof(item.bytes16));
  w.U8(item.flag2);
  w.I32(item.afterDropTarget);
  w.I32(item.value2);
  w.Bytes(item.options, sizeof(item.options));
  return out;
}

std::vector<uint8_t> BuildEditTexts(int32_t windowId, const std::vector<std::string>& texts) {
  // Sized to its texts: a record that cannot state its length is not made.
  size_t length = kUIRecordEditTextsEmpty;
  for (const std::string& t : texts) length += 4 + t.size();
  if (length > 0xFFFF) return {};
  std::vector<uint8_t> out;
  out.reserve(length);
  LEWriter w(out);
  Head(w, kUIRecordEditTexts, length);
  w.I32(windowId);
  w.U32(static_cast<uint32_t>(texts.size()));
  for (const std::string& t : texts) {
    w.U32(static_cast<uint32_t>(t.size()));
    w.Bytes(t.data(), t.size());
  }
  return out;
}

std::vector<uint8_t> BuildShopText(int32_t windowId, int32_t value, const char* text) {
  std::vector<uint8_t> out;
  LEWriter w(out);
  Head(w, kUIRecordShopText, kUIRecordShopTextSize);
  w.I32(windowId);
  w.I32(value);
  FixedText(w, text, kUIRecordTextField);
  return out;
}

std::vector<uint8_t> BuildTextEvent(int32_t windowId, int32_t v1, int32_t v2, const char* text) {
  std::vector<uint8_t> out;
  LEWriter w(out);
  Head(w, kUIRecordTextEvent, kUIRecordTextEventSize);
  for (int32_t v : {windowId, v1, v2}) w.I32(v);
  FixedText(w, text, kUIRecordTextField);
  return out;
}

std::vector<uint8_t> BuildQuestEvent(int32_t windowId, const int32_t values[5]) {
  std::vector<uint8_t> out;
  LEWriter w(out);
  Head(w, kUIRecordQuestEvent, kUIRecordQuestEventSize);
  w.I32(windowId);
  for (int i = 0; i < 5; ++i) w.I32(values[i]);
  return out;
}

std::vector<uint8_t> BuildWindowIdRecord(uint16_t kind, int32_t windowId) {
  std::vector<uint8_t> out;
  LEWriter w(out);
  Head(w, kind, kUIRecordWindowIdSize);
  w.I32(windowId);
  return out;
}

bool RecordFrameEvent(int32_t windowId, int32_t v1, int32_t v2, int32_t v3, int32_t v4) {
  return IsRecording() && Submit(BuildFrameEvent(windowId, v1, v2, v3, v4), '*');
}

bool RecordItemEvent(int32_t ownId, int32_t windowId, int32_t v1, int32_t v2, const UIItemEventFields& item) {
  if (!IsRecording()) return false;
  return Submit(BuildItemEvent(windowId == -1 ? ownId : windowId, v1, v2, item), '*');
}

bool RecordShopText(int32_t windowId, int32_t value, const char* text) {
  return IsRecording() && Submit(BuildShopText(windowId, value, text), '*');
}

bool RecordTextEvent(int32_t windowId, int32_t v1, int32_t v2, const char* text) {
  return IsRecording() && Submit(BuildTextEvent(windowId, v1, v2, text), '*');
}

bool RecordQuestEvent(int32_t windowId, const int32_t values[5]) {
  if (!IsRecording() || ShellState.ReplayPlaybackActive) return false;
  return Submit(BuildQuestEvent(windowId, values), '*');
}

int RecordText(uint16_t kind, std::span<const uint8_t> bytes) {
  if (bytes.empty() || !IsRecording()) return 0;
  std::vector<uint8_t> record = BuildRecord(kind, bytes);
  if (record.empty() || !Submit(record, ')')) return 0;
  return static_cast<int>(record.size());
}

bool RecordWindowOpen(int32_t windowId) {
  return IsRecordingWindowEvents() && Submit(BuildWindowIdRecord(kUIRecordWindowOpen, windowId), '*');
}

bool RecordWindowClose(int32_t windowId) {
  return IsRecordingWindowEvents() && Submit(BuildWindowIdRecord(kUIRecordWindowClose, windowId), '*');
}

bool SubmitEditTexts(const std::vector<uint8_t>& record) { return Submit(record, ')'); }

bool SubmitClientEvent(const std::vector<uint8_t>& record) { return Submit(record, '*'); }

}  // namespace uirecord

// The window base's replay records: the texts of its edit controls, and text events.
#include <algorithm>
#include <cstring>
#include <string>

#include "core/lebytes.h"
#include "ui/uiedittext.h"
#include "ui/uireplayrecords.h"
#include "ui/uireplaysink.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"

namespace {

// The direct children that are edit controls, in child order.
template <class Fn>
void ForEachEditChild(const std::list<UIWindow*>& children, Fn&& fn) {
  for (UIWindow* child : children) {
    if (child->GetWindowKind() != UIEditTextAccess::kEditWindowKind) continue;
    if (auto* edit = dynamic_cast<UIEditTextAccess*>(child)) fn(child, edit);
  }
}

}  // namespace

int UIWindow::RecordEditTexts() {
  if (!uirecord::IsRecording() || !InstanceUIWindows()->IsActionAllowed(kActionRecordEditTexts, m_id)) return 0;
  std::vector<std::string> texts;
  ForEachEditChild(m_children, [&](UIWindow*, UIEditTextAccess* edit) {
    // What a hidden field holds never goes into a file that players pass around.
    const char* text = edit->IsEditMasked() ? "" : edit->GetEditText();
    texts.emplace_back(text ? text : "");
  });
  if (texts.empty()) return kUIRecordEditTextsEmpty;
  std::vector<uint8_t> record = uirecord::BuildEditTexts(m_id, texts);
  if (record.empty() || !uirecord::SubmitEditTexts(record)) return 0;
  return static_cast<int>(record.size());
}

int UIWindow::RestoreEditTexts(const uint8_t* body, size_t size) {
  LEReader reader(body, size);
  uint32_t count = 0;
  if (!reader.U32(count) || count == 0) return 0;
  // The bytes of the count and of every whole entry given out; an entry that runs past the end
  // of the record stops the walk (the bytes come from someone else's file).
  size_t consumed = reader.Position();
  uint32_t left = count;
  ForEachEditChild(m_children, [&](UIWindow* child, UIEditTextAccess* edit) {
    if (left == 0) return;
    uint32_t length = 0;
    const uint8_t* text = reader.U32(length) ? reader.Take(length) : nullptr;
    if (!text) {
      left = 0;
      return;
    }
    --left;
    consumed = reader.Position();
    // An empty entry leaves its box as it is.
    if (length == 0) return;
    std::string value(reinterpret_cast<const char*>(text), std::min<size_t>(length, kUIRestoredTextMax));
    value.resize(strnlen(value.c_str(), value.size()));
    edit->SetEditText(value.c_str());
    child->Invalidate();
  });
  return static_cast<int>(consumed);
}

bool UIWindow::RecordTextEvent(int32_t v1, int32_t v2, const char* text) {
  return uirecord::RecordTextEvent(m_id, v1, v2, text);
}

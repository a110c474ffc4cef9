#pragma once
// Where the window records go: the replay recorder, or a sink that takes them instead (tests read
// the records there without a replay file). Unset, the records go to the recorder.
#include <cstdint>
#include <functional>
#include <vector>

// The record and its time-stamp mode ('*' stamped now, ')' not stamped); answers whether written.
using UIRecordSink = std::function<bool(const std::vector<uint8_t>& record, char stampMode)>;
void SetUIRecordSink(UIRecordSink sink);

namespace uirecord {
// Hands an edit-text record over unstamped (UIWindow::RecordEditTexts).
bool SubmitEditTexts(const std::vector<uint8_t>& record);
// Hands a client event of the game mode over, stamped now; nothing for an empty record.
bool SubmitClientEvent(const std::vector<uint8_t>& record);
}  // namespace uirecord

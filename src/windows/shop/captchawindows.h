#pragma once
// What the captcha windows share: the answer field (16 bytes, black on white, kept on Enter) and
// the packets they build (an answer in a zero-padded 16-byte field, an id alone).
#include <cstdint>
#include <string>
#include <vector>

class UIEditCtrl;
class UIWindow;

namespace captchawnds {

inline constexpr size_t kAnswerBytes = 16;

// The answer field at (x, y), 200 x 16, its border grey of that level, added to the parent.
UIEditCtrl* AddAnswerEdit(UIWindow& parent, int x, int y, int borderGrey);
// The id, then the answer cut to (or padded with zeros to) 16 bytes.
std::vector<uint8_t> AnswerPacket(uint16_t id, const std::string& answer);
std::vector<uint8_t> IdOnly(uint16_t id);
// A received picture that does not unpack to a captcha: the red chat line says so.
void TellImageSizeError();

}  // namespace captchawnds

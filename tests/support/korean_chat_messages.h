#pragma once
// The chat command words of the built-in Korean message table (CP949), set as the message table's
// texts for a test's lifetime.
#include <iterator>

#include "data/msgstringtable.h"

namespace kestest {

struct MessageText {
  int id;
  const char* text;
};

inline constexpr MessageText kKoreanChatCommandMessages[] = {
  {544, "/!"},  // /!
  {545, "/?"},  // /?
  {546, "/\xB1\xE2\xBB\xDD"},  // /기쁨
  {547, "/\xC7\xCF\xC6\xAE"},  // /하트
  {548, "/\xBF\xD5\xC7\xCF\xC6\xAE"},  // /왕하트
  {549, "/\xB6\xA1"},  // /땀
  {550, "/\xBE\xC6\xC7\xCF"},  // /아하
  {551, "/\xC2\xA5\xC1\xF5"},  // /짜증
  {552, "/\xC8\xAD"},  // /화
  {553, "/\xB5\xB7"},  // /돈
  {554, "/..."},  // /...
  {555, "/\xB0\xA8\xBB\xE7"},  // /감사
  {556, "/\xB2\xD0"},  // /꽥
  {557, "/\xC1\xCB\xBC\xDB"},  // /죄송
  {558, "/\xBF\xF4\xC0\xBD"},  // /웃음
  {559, "/\xBB\xB9\xBB\xB9"},  // /뻘뻘
  {560, "/\xB1\xDC\xC0\xFB"},  // /긁적
  {561, "/\xC3\xD6\xB0\xED"},  // /최고
  {562, "/\xB5\xCE\xB8\xAE\xB9\xF8"},  // /두리번
  {563, "/\xC7\xE4"},  // /헉
  {564, "/\xBF\xC0"},  // /오
  {565, "/\xBF\xA2\xBD\xBA"},  // /엑스
  {566, "/\xC7\xEF\xC7\xC1"},  // /헬프
  {567, "/\xB0\xA1"},  // /가
  {568, "/\xBE\xFB\xBE\xFB"},  // /엉엉
  {569, "/\xC5\xB1\xC5\xB1"},  // /킥킥
  {570, "/\xC2\xCA"},  // /쪽
  {571, "/\xC2\xCA\xC2\xCA"},  // /쪽쪽
  {572, "/\xC8\xEF"},  // /흥
  {573, "/\xC0\xC0"},  // /응
  {772, "/\xC2\xEE\xB8\xB4"},  // /찌릿
  {773, "/\xB9\xE4"},  // /밥
  {774, "/\xB8\xDA\xC1\xAE"},  // /멋져
  {775, "/\xB8\xDE\xB7\xD5"},  // /메롱
  {776, "/\xBA\xCE\xB2\xF4"},  // /부끄
  {777, "/\xBE\xB3\xBE\xB3"},  // /쓱쓱
  {778, "/\xBF\xA5\xC5\xBD"},  // /엠탐
  {779, "/\xC1\xFA\xC1\xFA"},  // /질질
  {780, "/\xC4\xC4\xBF\xC2"},  // /컴온
  {781, "/\xC7\xCF\xC7\xB0"},  // /하품
  {782, "/\xC3\xE0\xC7\xCF"},  // /축하
  {783, "/\xC7\xC7\xC5\xBD"},  // /피탐
  {945, "/\xB9\xF8\xC2\xBD"},  // /번쩍
  {946, "/\xBA\xF9\xBA\xF9"},  // /빙빙
  {947, "/\xC7\xCF\xBE\xC6"},  // /하아
  {948, "/\xB4\xFD\xB4\xFD"},  // /덤덤
  {949, "/\xBD\xC3\xB2\xF8"},  // /시끌
  {950, "/\xC1\xC2\xC0\xFD"},  // /좌절
  {951, "/\xC1\xD6\xBB\xE7\xC0\xA7"},  // /주사위
  {2861, "/minimap"},  // /minimap
  {3513, "/zoom"},  // /zoom
  {3532, "/frame"},  // /frame
};

class ScopedKoreanChatMessages {
 public:
  ScopedKoreanChatMessages() {
    for (const MessageText& m : kKoreanChatCommandMessages) SetMsgStringForTest(m.id, m.text);
  }
  ~ScopedKoreanChatMessages() {
    for (const MessageText& m : kKoreanChatCommandMessages) SetMsgStringForTest(m.id, nullptr);
  }
  ScopedKoreanChatMessages(const ScopedKoreanChatMessages&) = delete;
  ScopedKoreanChatMessages& operator=(const ScopedKoreanChatMessages&) = delete;
};

}  // namespace kestest

#pragma once
// The mail a composition window hands the game mode to send (message 192): a first value, the
// receiver's name, the title, the text and the raru attached.
#include <cstdint>
#include <string>

struct MailSendValues {
  int32_t firstValue = 0;
  std::string receiver;
  std::string title;
  std::string text;
  int32_t raru = 0;
};

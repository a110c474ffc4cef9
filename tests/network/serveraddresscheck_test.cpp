// What a packet may name as the next server: plain host texts, and addresses of one machine
// elsewhere (no any-address, group or broadcast, nothing that is not four numbers).
#include "network/serveraddresscheck.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ServerAddressCheck, OnlyUnicastAddressesAreServers) {
  struct Case {
    const char* dotted;
    bool unicast;
  };
  const Case cases[] = {
      {"127.0.0.1", true},  {"10.255.255.1", true},     {"1.0.0.0", true},     {"223.255.255.255", true},
      {"0.0.0.0", false},   {"0.1.2.3", false},         {"224.0.0.1", false},  {"239.255.255.250", false},
      {"240.0.0.1", false}, {"255.255.255.255", false}, {"256.1.1.1", false},  {"1.2.3", false},
      {"1.2.3.4.5", false}, {"1.2.3.", false},          {"", false},           {" 1.2.3.4", false},
      {"1.2.3.4 ", false},  {"+1.2.3.4", false},        {"0001.2.3.4", false}, {"localhost", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsUnicastIPv4(c.dotted), c.unicast) << c.dotted;
}

TEST(ServerAddressCheck, AHostTextIsLettersDigitsDotsDashesAndColons) {
  struct Case {
    std::string host;
    bool plain;
  };
  const Case cases[] = {
      {"map-2.example:6900", true},
      {"", true},
      {"a b:1", false},
      {"x\n:1", false},
      {"x%0a:1", false},
      {"x;rm:1", false},
      {"x/y:1", false},
      {"\xC7\xD1:1", false},
      {std::string("a\0b:1", 5), false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsPlainHostText(c.host), c.plain) << c.host;
}

}  // namespace

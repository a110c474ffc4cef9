// The hosted browser keeps the web service's host of the page it last opened: the part of the
// address before its first ":3000", where the social-network sign-in ends.
#include "contents/webbrowser.h"

#include <gtest/gtest.h>

#include "platform/log.h"
#include "support/temp_dir.h"

namespace {

struct NavigateCase {
  const char* address;
  bool opened;
  const char* prefix;
};

TEST(WebBrowserNavigate, KeepsThePartBeforeThePortOfTheLastAddress) {
  kestest::ScopedEnv browser("KESTRUNE_BROWSER", "true");  // nothing is really opened
  plat::LogCapture notes;
  CWebBrowser page;
  EXPECT_EQ(page.AuthorisationPrefix(), "");
  // One browser, one address after the other: each sets or empties what the one before kept.
  const NavigateCase steps[] = {
      {"http://h:3000/x", true, "http://h"},
      {"http://h/y", true, ""},
      {"https://a.example:3000/success?next=b:3000", true, "https://a.example"},
      {"https://a.example:30001/", true, "https://a.example"},
      {"file:///tmp/x:3000", false, "file:///tmp/x"},
      {"", false, ""},
      {":3000", false, ""},
  };
  for (const NavigateCase& step : steps) {
    SCOPED_TRACE(step.address);
    EXPECT_EQ(page.Navigate(step.address), step.opened);
    EXPECT_EQ(page.AuthorisationPrefix(), step.prefix);
  }
}

}  // namespace

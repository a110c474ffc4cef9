#include "support/request_checks.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "network/connection.h"
#include "support/scripted_server.h"
#include "ui/controls/chathisbox.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/mapchat/newchatwnd.h"

namespace kestest {

void ExpectSentBeforeMarker(const std::vector<std::vector<uint8_t>>& packets, const std::vector<uint8_t>& marker,
                            const std::function<void()>& steps, const std::function<void()>& sendMarker) {
  ScriptedServer server;
  for (const auto& p : packets) server.Expect(p);
  server.Expect(marker).ExpectNothing(50);
  ASSERT_TRUE(server.Start(5000));
  CKesConnection* connection = InstanceCKesConnection();
  ASSERT_TRUE(connection->Connect(server.Address()));
  steps();
  sendMarker();
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (connection->SendQueueSize() > 0 && std::chrono::steady_clock::now() < until) {
    connection->Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(server.Wait(5000)) << server.Report();
  connection->Disconnect();
}

std::pair<std::string, uint32_t> LastChatLine(UIWindowMgr& manager) {
  auto* chat = dynamic_cast<UINewChatWnd*>(manager.FindWindowById(kWindowIdNewChat));
  if (UIChatHisBox* history = chat ? chat->CurrentHistory() : nullptr) {
    const auto& rows = history->GetRows();
    if (!rows.empty()) return {rows.back(), history->m_rowColors.back()};
  }
  if (manager.ChatLines().empty()) return {"<none>", 0};
  return {manager.ChatLines().back(), manager.ChatLineColors().back()};
}

size_t ChatLineCount(UIWindowMgr& manager) {
  auto* chat = dynamic_cast<UINewChatWnd*>(manager.FindWindowById(kWindowIdNewChat));
  if (UIChatHisBox* history = chat ? chat->CurrentHistory() : nullptr) {
    if (!history->GetRows().empty()) return history->GetRows().size();
  }
  return manager.ChatLines().size();
}

}  // namespace kestest

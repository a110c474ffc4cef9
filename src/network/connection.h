#pragma once
// The one server connection.
//
// Minimal form: sockets need no start-up on Linux, there is never a connection, and nothing sent
// leaves the process.
#include <cstdint>

class CConnection {
 public:
  virtual ~CConnection() = default;
  static bool Startup();
  static void Cleanup();
  void Disconnect() {}
  bool SendPacket(int length, uint8_t* packet) {
    (void)length, (void)packet;
    return false;
  }
};

class CKesConnection : public CConnection {};

CKesConnection* InstanceCKesConnection();

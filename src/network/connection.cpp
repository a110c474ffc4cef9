#include "network/connection.h"

bool CConnection::Startup() { return true; }

void CConnection::Cleanup() {}

CKesConnection* InstanceCKesConnection() {
  static CKesConnection connection;
  return &connection;
}

// The scheduler's packets go out through the server connection (core/schedule/timescheduler.h).
#include "core/schedule/timescheduler.h"
#include "network/connection.h"

namespace {

bool SendThroughConnection(int length, uint8_t* packet) { return InstanceCKesConnection()->SendPacket(length, packet); }

[[maybe_unused]] const bool g_given = (CTimeScheduler::SetConnectionSender(SendThroughConnection), true);

}  // namespace

// Job-id ranges that several subsystems test: the player jobs and the second race.
#include "context/clientcontext.h"

bool CClientContext::IsPlayerJobRange(int32_t job) {
  const auto id = static_cast<uint32_t>(job);
  return id <= 30 || (id >= 4001 && id <= 5999);
}

bool CClientContext::IsDoramJob(int32_t job) { return job >= 4217 && job <= 4221; }

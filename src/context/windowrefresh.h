#pragma once
// The refreshes and notices the party and equipment windows take from the context
// (clientcontext_refresh.cpp).
#include <cstdint>

class CClientContext;

void RefreshPartyWindows(CClientContext& context);
// Stored (m_snap.m_noticeValue, which recordings carry) and shown by the equipment window; its
// answer when it is open, else the value.
int32_t SetNoticeValue(CClientContext& context, int32_t value);

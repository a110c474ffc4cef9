#pragma once
// The titles achievements reward (clientcontext_achievements.cpp).
#include <cstdint>

class CClientContext;

// The achievement's reward title added to the earned titles; -1 without one or when earned.
int32_t AddTitleFromAchievement(CClientContext& context, int32_t id);
bool CompareTitlesByText(const CClientContext& context, int32_t a, int32_t b);

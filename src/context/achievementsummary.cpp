#include "context/achievementsummary.h"

AchievementSummary AchievementTotals;

// The process's companion values beyond the windows' blocks.
#include "context/companionextras.h"

CompanionExtraState CompanionExtras;
CompanionNoticeState CompanionNotices;

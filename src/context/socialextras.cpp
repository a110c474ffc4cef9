// The process's party and guild values beside the context's lists.
#include "context/socialextras.h"

SocialExtraState SocialExtras;

#pragma once
// The guild tabs on the shared guild window (guildwnd.h), each in its own files: information
// (guildinfownd.h), members, positions, skills, and the notice with the two tables.
#include "windows/social/guildinfownd.h"
#include "windows/social/guildmemberwnd.h"
#include "windows/social/guildnoticewnd.h"
#include "windows/social/guildpositionwnd.h"
#include "windows/social/guildskillwnd.h"
#include "windows/social/guildwnd.h"

-- The switchable chat commands and their default states; the saved option file replaces the
-- states with the player's.
CmdOnOffList = {
	{ "/effect", 1 },
	{ "/bgm", 1 },
	{ "/sound", 1 },
	{ "/lightmap", 1 },
}

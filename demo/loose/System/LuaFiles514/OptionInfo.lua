-- The client's own option script, kept beside the program: the options every player starts with.
-- The player's changes are saved to SaveData\OptionInfo.lua, which is read after it.
OptionInfoList = {
	["BGM_VOLUME"] = 100,
	["SOUND_VOLUME"] = 100,
	["ISFULLSCREENMODE"] = 0,
}

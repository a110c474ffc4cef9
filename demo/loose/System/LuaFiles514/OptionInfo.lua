-- The client's own option script, kept beside the program: the options every player starts with.
-- The player's changes are saved to SaveData\OptionInfo.lua, which is read after it and assigns
-- into OptionInfoList.
DefaultOptionInfoList = {
	["Effect_Volume"] = 100,
	["Bgm_Volume"] = 100,
	["ISFULLSCREENMODE"] = 0,
	["WIDTH"] = 1024,
	["HEIGHT"] = 768,
	["SPRITEMODE"] = 2,
	["TEXTUREMODE"] = 2,
	["SkinName"] = "<Basic Skin>",
	-- A whisper opens a window of its own for its partner.
	["AutoOpen1to1Window"] = 1,
}
OptionInfoList = {}
for name, value in pairs(DefaultOptionInfoList) do
	OptionInfoList[name] = value
end

-- The default hot-key layout: each entry is a key and the shortcut slot it presses.
HotKeyList = {}

-- The key bindings by group (1, 2: the skill bars; 3: the interface keys; 4: the emotion keys) and
-- key index: { first key code, second key code, description }. The player's own are read back
-- from "SaveData\UserKeys.lua", which SaveUserHotKeys writes as calls of ChangeUserHotKey.
UserHotKeys = {}
OriginalHotKeys = {
	[3] = {
		[0] = { 73, 0, "Items" },
		[1] = { 69, 0, "Equipment" },
		[2] = { 83, 0, "Skills" },
	},
}

function ClearUserHotKeys(fileName)
	UserHotKeys = {}
end

function ChangeUserHotKey(group, keyIndex, description, key1, key2)
	UserHotKeys[group] = UserHotKeys[group] or {}
	UserHotKeys[group][keyIndex] = { key1, key2, description }
end

local function HotKeyInfo(bindings, group, keyIndex)
	local entry = bindings[group] and bindings[group][keyIndex]
	if entry == nil then
		return 0, 0, "", ""
	end
	return entry[1], entry[2], "", entry[3]
end

function GetUserHotKeyInfo(group, keyIndex)
	return HotKeyInfo(UserHotKeys, group, keyIndex)
end

function GetOriginalHotKeyInfo(group, keyIndex)
	return HotKeyInfo(OriginalHotKeys, group, keyIndex)
end

-- Descriptions are the player's text: %q keeps quotes, backslashes and line ends inside the string.
function SaveUserHotKeys(fileName)
	local lines = {}
	for group, keys in pairs(UserHotKeys) do
		for keyIndex, entry in pairs(keys) do
			lines[#lines + 1] = string.format("ChangeUserHotKey(%d, %d, %q, %d, %d)\n", group, keyIndex, entry[3],
				entry[1], entry[2])
		end
	end
	table.sort(lines)
	c_SaveUserKeyFile(table.concat(lines))
end

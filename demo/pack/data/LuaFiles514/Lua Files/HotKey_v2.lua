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

-- The layout the client asks by group (1, 2: the skill bars; 3: the interface keys; 4: the emotion
-- keys) and script index: { key code, modifier code, key text, action text }. The interface group
-- keeps the client's reserved indexes (30, 33, 34, 36, 43, 45, 53, 56) as empty entries.
HotKeyLayout = { [1] = {}, [2] = {}, [3] = {}, [4] = {} }
for n = 0, 8 do
	HotKeyLayout[1][n] = { 112 + n, 0, "F" .. (n + 1), "Shortcut " .. (n + 1) }
	HotKeyLayout[2][n] = { 49 + n, 17, "Ctrl+" .. (n + 1), "Shortcut " .. (n + 10) }
end
for n = 0, 59 do
	HotKeyLayout[3][n] = { 0, 0, "", "" }
end
HotKeyLayout[3][0] = { 73, 18, "Alt+I", "Items" }
HotKeyLayout[3][1] = { 69, 18, "Alt+E", "Equipment" }
HotKeyLayout[3][2] = { 83, 18, "Alt+S", "Skills" }
for n = 0, 9 do
	HotKeyLayout[4][n] = { 48 + (n + 1) % 10, 18, "Alt+" .. ((n + 1) % 10), "Emotion " .. (n + 1) }
end

function GetOriginalHotKeyListSize(group)
	local keys = HotKeyLayout[group]
	if keys == nil then
		return 0
	end
	local size = 0
	for _ in pairs(keys) do
		size = size + 1
	end
	return size
end

-- Keys of behaviours that the layout's groups do not list: the recording bar (138), the replay's
-- play and pause (139), faster (140) and slower (141), the equipment window (101, Alt+E), the
-- status window (147, Alt+A), the chat window's input line (131, Enter), the inventory (109,
-- Alt+I), the world map (108, Ctrl+`), the skill tree (102, Alt+S), the guild window (110, Alt+G),
-- the emotion list (111, Alt+L) and the emotion macros (114, Alt+M). Each: key code, modifier
-- code, behaviour, key text, action text. The replay bar's tool tips read the first four as keys
-- 38 to 41 of group 2. The command list (115, Alt+Y), the party list (105, Alt+Z), the quest book
-- (103, Alt+U), the clan window (144, Ctrl+G), the mini map (150, Alt+N) and the achievement
-- window (149, Alt+H) come last, then the homunculus's (124, Ctrl+R) and the mercenary's (125,
-- Ctrl+T) information.
BehaviorKeys = {
	{ 82, 18, 138, "Alt+R", "Record" },
	{ 80, 18, 139, "Alt+P", "Play / pause" },
	{ 187, 18, 140, "Alt+=", "Faster" },
	{ 189, 18, 141, "Alt+-", "Slower" },
	{ 69, 18, 101, "Alt+E", "Equipment" },
	{ 65, 18, 147, "Alt+A", "Status" },
	{ 13, 0, 131, "Enter", "Chat" },
	{ 73, 18, 109, "Alt+I", "Items" },
	{ 192, 17, 108, "Ctrl+`", "World map" },
	{ 83, 18, 102, "Alt+S", "Skills" },
	{ 71, 18, 110, "Alt+G", "Guild" },
	{ 76, 18, 111, "Alt+L", "Emotion list" },
	{ 77, 18, 114, "Alt+M", "Emotion macros" },
	{ 89, 18, 115, "Alt+Y", "Command list" },
	{ 90, 18, 105, "Alt+Z", "Party" },
	{ 85, 18, 103, "Alt+U", "Quests" },
	{ 71, 17, 144, "Ctrl+G", "Clan" },
	{ 78, 18, 150, "Alt+N", "Mini map" },
	{ 72, 18, 149, "Alt+H", "Achievements" },
	{ 82, 17, 124, "Ctrl+R", "Homunculus" },
	{ 84, 17, 125, "Ctrl+T", "Mercenary" },
}

-- The behaviour of a key with its modifier in the active hot-key set; -1 for none. In set 0, F1 to
-- F9 (112 to 120) use the bar's first row (behaviours 0 to 8).
function GetBehaviorOfHotKey(set, key, modifier)
	if set == 0 and modifier == 0 and key >= 112 and key <= 120 then
		return key - 112
	end
	-- Alt+1 to Alt+0: the ten emotion texts (chat macros 200 to 209).
	if modifier == 18 and key >= 48 and key <= 57 then
		return 200 + (key - 49) % 10
	end
	for _, entry in ipairs(BehaviorKeys) do
		if entry[1] == key and entry[2] == modifier then
			return entry[3]
		end
	end
	return -1
end

function GetHotKey(group, index)
	local entry = HotKeyLayout[group] and HotKeyLayout[group][index]
	if entry == nil and group == 2 then
		for _, keys in ipairs(BehaviorKeys) do
			if keys[3] == 100 + index then
				entry = { keys[1], keys[2], keys[4], keys[5] }
			end
		end
	end
	if entry == nil then
		return 0, 0, "", ""
	end
	return entry[1], entry[2], entry[3], entry[4]
end

-- Sets the key of one script index, as the client does for two interface keys after loading.
function ResetTheHotKey(group, index, key, modifier)
	local keys = HotKeyLayout[group + 1]
	if keys ~= nil and keys[index] ~= nil then
		keys[index] = { key, modifier, keys[index][3], keys[index][4] }
	end
end

-- The readable text of a key with its modifier, for a binding the player makes in the key window.
KeyNames = { [9] = "Tab", [13] = "Enter", [16] = "Shift", [17] = "Ctrl", [18] = "Alt", [27] = "Esc", [32] = "Space" }

local function KeyName(code)
	if KeyNames[code] ~= nil then
		return KeyNames[code]
	end
	if code >= 112 and code <= 123 then
		return "F" .. (code - 111)
	end
	if (code >= 48 and code <= 57) or (code >= 65 and code <= 90) then
		return string.char(code)
	end
	return "#" .. code
end

function GetKeyDes(key, modifier)
	if modifier == 0 then
		return KeyName(key)
	end
	return KeyName(modifier) .. "+" .. KeyName(key)
end

-- Option look-ups: -1 when an option is not known.
function l_GetOptionValue(name)
	if OptionInfoList == nil or OptionInfoList[name] == nil then
		return -1
	end
	return OptionInfoList[name]
end

function l_GetDefaultOptionValue(name)
	if DefaultOptionInfoList == nil or DefaultOptionInfoList[name] == nil then
		return -1
	end
	return DefaultOptionInfoList[name]
end

-- Hands the chat commands their saved states.
function SetCmdOnOffList()
	for _, entry in ipairs(CmdOnOffList) do
		c_SetCmdOnOffList(entry[1], entry[2])
	end
end

-- The command part of the option file: the current state of every command. The client writes
-- the option lines after it.
function SaveToFileCmdOnOffValueEx(unused)
	local text = "CmdOnOffList = {\r\n"
	for _, entry in ipairs(CmdOnOffList) do
		local value = c_GetCmdOnOffValue(entry[1])
		if value < 0 then
			value = entry[2]
		end
		text = text .. string.format("\t{ %q, %d },\r\n", entry[1], value)
	end
	text = text .. "}\r\n"
	c_SaveOptionScriptPart(text)
end

-- The command list's help balloon: one line per switchable command; value is the current state of
-- the one command that shows it, else -1.
CmdHelpMsgList = {
	["/effect"] = "Skill effects",
	["/bgm"] = "Background music",
	["/sound"] = "Sound effects",
	["/lightmap"] = "Map light maps",
}

function l_GetCmdHelpMsg(command, value)
	local text = CmdHelpMsgList[command]
	if text == nil then
		return ""
	end
	return text
end

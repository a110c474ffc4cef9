-- Option look-ups: -1 when an option is not known.
function l_GetOptionValue(name)
	if OptionInfoList == nil or OptionInfoList[name] == nil then
		return -1
	end
	return OptionInfoList[name]
end

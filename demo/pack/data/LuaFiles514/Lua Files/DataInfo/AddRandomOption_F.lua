-- Random option name look-ups.
function GetVarOptionName(id)
	if NameTable_VAR[id] == nil then
		return ""
	end
	return NameTable_VAR[id]
end

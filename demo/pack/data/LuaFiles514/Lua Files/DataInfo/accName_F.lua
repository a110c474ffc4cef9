-- Headgear sprite name look-ups.
function GetAccName(id)
	if AccNameTable[id] == nil then
		return ""
	end
	return AccNameTable[id]
end

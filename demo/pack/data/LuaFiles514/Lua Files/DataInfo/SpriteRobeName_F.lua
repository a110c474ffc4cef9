-- Garment sprite name look-ups.
function GetRobeName(id)
	if RobeNameTable[id] == nil then
		return ""
	end
	return RobeNameTable[id]
end

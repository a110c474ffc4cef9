-- Headgear sprite name look-ups. A view id without a name answers nil: the client keeps its own
-- default.
function GetAccName(id)
	if AccNameTable[id] == nil then
		return ""
	end
	return AccNameTable[id]
end

function ReqAccName(id)
	return AccNameTable[id]
end

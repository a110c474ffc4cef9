-- Status icon look-ups.
function GetStateIconInfo(id)
	return StateIconList[id]
end

-- The image of the status in the drawing pass, or an empty name for the client's own.
function GetEFSTImgFileName(id, pass)
	local list = StateIconImgList[pass]
	if list == nil or list[id] == nil then
		return ""
	end
	return list[id]
end

-- Garment look-ups: the sprite word of a garment, and whether it is drawn over the body.
function GetRobeName(id)
	if RobeNameTable[id] == nil then
		return ""
	end
	return RobeNameTable[id]
end

function ReqRobSprName(id)
	return GetRobeName(id)
end

-- Garments lie behind the body when the character faces the viewer (directions 0 to 2 and 6, 7).
function DrawOnTop(robe, sex, job, action, direction)
	return direction >= 3 and direction <= 5
end

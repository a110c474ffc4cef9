-- Item drawing offsets.
function GetOffsetItemPos(id)
	return OffsetItemPos[id]
end

-- The offset of an item on a small-race character, by view id and direction (0 to 7); items
-- without an entry sit where the human attach points put them.
function OffsetItemPos_GetOffsetForDoram(id, direction, sex)
	local item = OffsetItemPos[id]
	if item == nil then
		return 0, 0
	end
	local place = item[direction]
	if place == nil then
		return 0, 0
	end
	return place[1], place[2]
end

-- Item drawing offsets.
function GetOffsetItemPos(id)
	return OffsetItemPos[id]
end

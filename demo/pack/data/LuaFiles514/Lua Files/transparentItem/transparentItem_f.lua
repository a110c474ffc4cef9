-- Transparent item look-ups: entry i of the list, or an id of 0 past its end.
function querytransparentiteminfo(i)
	local item = TransparentItemList[i]
	if item == nil then
		return 0, 0, 0, 0
	end
	return item.id, item.alphaA, item.alphaB, item.period
end

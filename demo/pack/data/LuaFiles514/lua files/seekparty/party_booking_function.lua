-- Party recruitment look-ups.
function GetPartyBookingRegion(index)
	return PartyBookingRegion[index]
end

-- A region's number and name; no name past the last region.
function queryRegionInfo(region)
	return region, PartyBookingRegion[region]
end

-- A map of a region: the region, the map's number, its name (none past the region's last map) and
-- its colour.
function queryMapInfo(region, map)
	local maps = PartyBookingMap[region]
	local entry = maps and maps[map]
	if entry == nil then
		return region, map, nil, 0, 0, 0
	end
	return region, map, entry.name, entry.red, entry.green, entry.blue
end

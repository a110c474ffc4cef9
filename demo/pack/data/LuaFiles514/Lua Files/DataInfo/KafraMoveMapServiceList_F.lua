-- Teleport-service look-ups.
function GetKafraMoveMapService(map)
	return KafraMoveMapServiceList[map]
end

-- Guild castle look-ups.
function GetAgitConfig(map)
	return AgitConfig[map]
end

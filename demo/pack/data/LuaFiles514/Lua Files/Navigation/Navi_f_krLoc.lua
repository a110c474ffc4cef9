-- The demo's navigation: the functions the client asks for its tables, over the lists of the
-- other navigation scripts.
function queryNavi_MapInfo(i)
	local map = Navi_Map[i]
	if map == nil then
		return nil, nil, 0, 0, 0
	end
	return map[1], map[2], map[3], map[4], map[5]
end

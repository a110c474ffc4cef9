-- The demo's navigation: the functions the client asks for its tables, over the lists of the
-- other navigation scripts.
function queryNavi_MapInfo(i)
	local map = Navi_Map[i]
	if map == nil then
		return nil, nil, 0, 0, 0
	end
	return map[1], map[2], map[3], map[4], map[5]
end

-- The demo has no NPCs, monsters, links, looks, distances or scrolls yet: each list ends at once.
function queryNavi_NpcInfo(i)
	return nil, 0, 0, 0, nil, nil, 0, 0
end

function queryNavi_MobInfo(i)
	return nil, 0, 0, 0, nil, nil, 0, 0
end

function queryNavi_LinkInfo(i)
	return nil, 0, 0, 0, nil, nil, 0, 0, nil, 0, 0
end

function queryNavi_PickNpc(i)
	return nil, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
end

function queryNavi_Distance_Map(i)
	return nil, 0
end

function queryNavi_NpcDistance_Map(i)
	return nil, 0
end

function queryNavi_Scroll(i)
	return "NULL", 0, 0, "NULL", 0, 0
end

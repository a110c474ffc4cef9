-- The demo's navigation: the functions the client asks for its tables, over the lists of the
-- other navigation scripts. A list ends with a nil name (maps, objects, links, distance maps), at
-- "NULL" (link passes and scrolls) or at 0, 0 (NPC passes and scroll passes).
function queryNavi_MapInfo(i)
	local map = Navi_Map[i]
	if map == nil then
		return nil, nil, 0, 0, 0
	end
	return map[1], map[2], map[3], map[4], map[5]
end

local function object(list, i)
	local row = list[i]
	if row == nil then
		return nil, 0, 0, 0, nil, nil, 0, 0
	end
	return row[1], row[2], row[3], row[4], row[5], row[6], row[7], row[8]
end

function queryNavi_NpcInfo(i)
	return object(Navi_Npc, i)
end

function queryNavi_MobInfo(i)
	return object(Navi_Mob, i)
end

function queryNavi_LinkInfo(i)
	local row = Navi_Link[i]
	if row == nil then
		return nil, 0, 0, 0, nil, nil, 0, 0, nil, 0, 0
	end
	return row[1], row[2], row[3], row[4], row[5], row[6], row[7], row[8], row[9], row[10], row[11]
end

-- The looks of the NPCs drawn as characters: the demo draws none.
function queryNavi_PickNpc(i)
	return nil, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
end

-- The distance tables are asked at indices 1, 4, 7, ...: entry (i + 2) / 3.
local function distanceMap(list, i)
	local map = list[math.floor((i + 2) / 3)]
	if map == nil then
		return nil, 0
	end
	return map[1], #map[2]
end

local function distanceEntry(list, i, j)
	return list[math.floor((i + 2) / 3)][2][j]
end

function queryNavi_Distance_Map(i)
	return distanceMap(Navi_Distance, i)
end

function queryNavi_Distance_Link(i, j)
	return distanceEntry(Navi_Distance, i, j)[1]
end

function queryNavi_Distance_Pass(i, j, k)
	local pass = distanceEntry(Navi_Distance, i, j)[2][k]
	if pass == nil then
		return "NULL", 0, 0
	end
	return pass[1], pass[2], pass[3]
end

function queryNavi_NpcDistance_Map(i)
	return distanceMap(Navi_NpcDistance, i)
end

function queryNavi_NpcDistance_Link(i, j)
	return distanceEntry(Navi_NpcDistance, i, j)[1]
end

function queryNavi_NpcDistance_Pass(i, j, k)
	local pass = distanceEntry(Navi_NpcDistance, i, j)[2][k]
	if pass == nil or pass[1] == "NULL" then
		return "NULL", 0, 0
	end
	return pass[1], pass[2], pass[3]
end

-- The demo has no scrolls.
function queryNavi_Scroll(w)
	return "NULL", 0, 0, "NULL", 0, 0
end

function queryNavi_Scroll_Pass(w, k)
	return 0, 0
end

-- The world view's row functions: a row past a list's end answers no name.
function queryWorld_List(i)
	local w = WorldViewList[i]
	if w == nil then
		return nil
	end
	return w[1], w[2], w[3], w[4]
end

function querymaptable_load(t, j)
	local list = WorldViewTables[t]
	local r = list and list[j]
	if r == nil then
		return -1, nil
	end
	return r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8]
end

function queryfieldtable_load(t, j)
	local list = WorldViewTables[t]
	local r = list and list[j]
	if r == nil then
		return -1, -1, -1, -1, -1, nil
	end
	return r[1], r[2], r[3], r[4], r[5], r[6], r[7]
end

-- Sign board look-ups.
function GetSignBoard(id)
	return SignBoardList[id]
end

-- Entry i of the list, field by field; an entry past the list gives nothing of use.
function GetSignBoardListTable(i)
	local e = SignBoardList[i]
	if e == nil then return "", 0, 0, 0, 0, nil, nil, nil end
	return e[1], e[2], e[3], e[4], e[5], e[6], e[7], e[8]
end

-- How many entries a global table holds, for the client's loops over script tables.
function GetTableSizeForC(name)
	local t = _G[name]
	if type(t) ~= "table" then return 0 end
	return #t
end

-- Helpers shared by the data scripts.
function IsValidNumber(value)
	return type(value) == "number"
end

-- How the client reads the external settings: a table's number (-1 when it holds none) and a
-- table's boolean.
function GetTableIntValueForC(tableName, key)
	local t = _G[tableName]
	if type(t) == "table" and type(t[key]) == "number" then
		return t[key]
	end
	return -1
end

function GetTableBoolValueForC(tableName, key)
	local t = _G[tableName]
	return type(t) == "table" and t[key] == true
end

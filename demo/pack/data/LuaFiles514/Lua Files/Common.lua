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

-- A table's text (nil when it holds none): the web service's addresses are read this way.
function GetTableStringValueForC(tableName, key)
	local t = _G[tableName]
	if type(t) == "table" and type(t[key]) == "string" then
		return t[key]
	end
	return nil
end

-- The demo server's web service (its world file's "web" row names the port): the settings that
-- follow the account, and the hosts of the character's (which the client reaches on port 3000).
AccountLinkedUserDataUrl = {
	Save = "http://127.0.0.1:3000/account/save",
	Load = "http://127.0.0.1:3000/account/load",
}
CharacterLinkedUserDataUrl = {
	Dev = "http://127.0.0.1",
	Live = "http://127.0.0.1",
	Local = "http://127.0.0.1",
}
-- Where screenshot posts go and the page that links the account with the social network; the
-- client does not start without both.
TwitterDataUrl = {
	Upload = "http://127.0.0.1:3000/sns/upload",
	Auth = "http://127.0.0.1:3000/sns/auth",
}

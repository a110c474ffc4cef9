-- Helpers shared by the data scripts.
function IsValidNumber(value)
	return type(value) == "number"
end

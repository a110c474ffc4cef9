-- Helpers shared by the data scripts.
function IsValidNumber(value)
	return type(value) == "number"
end

-- The races a new character may be of, beside the human race.
MakeableRace = {
	Doram = true,
}

-- Status icon look-ups.
function GetStateIconInfo(id)
	return StateIconList[id]
end

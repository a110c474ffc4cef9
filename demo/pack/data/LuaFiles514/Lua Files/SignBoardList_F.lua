-- Sign board look-ups.
function GetSignBoard(id)
	return SignBoardList[id]
end

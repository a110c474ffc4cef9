-- Party recruitment look-ups.
function GetPartyBookingRegion(index)
	return PartyBookingRegion[index]
end

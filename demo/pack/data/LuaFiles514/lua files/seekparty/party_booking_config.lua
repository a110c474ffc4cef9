-- Party recruitment: the regions and their maps.
PartyBookingRegion = {}

-- Pets: egg, food and accessory items, and the pictures the pet windows show.
PetInfo = {
	[1002] = { egg = 9001, food = 531, text = "Poring", acc = 10013, accAct = "", illust = "UserInterface\\illust\\PET_PORING.bmp" },
}

function GetPetFood(job)
	local pet = PetInfo[job]
	if pet == nil then return -1 end
	return pet.food
end

function GetPetJTID_by_PetEggITID(egg)
	for job, pet in pairs(PetInfo) do
		if pet.egg == egg then return job end
	end
	return -1
end

function GetPetString(job)
	local pet = PetInfo[job]
	if pet == nil then return nil end
	return pet.text
end

function GetPetAccActName(accessory)
	for _, pet in pairs(PetInfo) do
		if pet.acc == accessory then return pet.accAct end
	end
	return nil
end

function GetPetIllustName_V3(job, withFolder)
	local pet = PetInfo[job]
	if pet == nil then return nil end
	return pet.illust
end

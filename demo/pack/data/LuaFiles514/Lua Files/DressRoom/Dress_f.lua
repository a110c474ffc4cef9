-- Dress room look-ups.
function GetDressList(job)
	return JobDressList[job]
end

-- Job name look-ups.
function GetJobNameTable()
	return JobNameTable
end

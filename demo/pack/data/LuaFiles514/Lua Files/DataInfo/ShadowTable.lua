-- Shadow sizes of jobs and monsters that differ from 1.
ShadowFactorTable = {
	[1002] = 0.8,
	[1007] = 0.6,
	[1039] = 2.5,
}

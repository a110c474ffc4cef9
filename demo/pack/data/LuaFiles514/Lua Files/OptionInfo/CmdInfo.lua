-- The switchable chat commands and their default states.
CmdOnOffList = {}

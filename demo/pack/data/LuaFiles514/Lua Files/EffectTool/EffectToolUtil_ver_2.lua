-- Effect tool utilities: the value lookups the client asks for, and the readers that walk a map's
-- tool tables and hand each record to the client's setting functions. A record is a list of
-- settings {id, values...} for one effect, keyed by that effect's index within its kind; id 0
-- ends it and applies what it set.
EffectToolUtil = {}

function IsExistValue(key)
  return _G[key] ~= nil
end

function GetValue(key)
  local value = _G[key]
  if type(value) == "number" then
    return value
  end
  return 0
end

local function ReadRecords(key, setter)
  local records = _G[key]
  if type(records) ~= "table" then
    return
  end
  for index, record in pairs(records) do
    for _, setting in ipairs(record) do
      setter(index, unpack(setting))
    end
    setter(index, 0)
  end
end

function ReadEmitterInfoz(key) ReadRecords(key, SetEmitterInfo) end
function ReadMagicFloorInfoz(key) ReadRecords(key, SetMagicFloorInfo) end
function ReadEvilsPawInfoz(key) ReadRecords(key, SetEvilsPawInfo) end
function ReadAnimatedEmitterInfoz(key) ReadRecords(key, SetAnimatedEmitterInfo) end
function ReadEmitterInfoz_ver_1_0(key) ReadRecords(key, SetEmitterInfo) end

-- Version 1 keeps the other kinds as {kind, index, id, value} rows.
function ReadEffectInfoz(key)
  local rows = _G[key]
  if type(rows) ~= "table" then
    return
  end
  for _, row in ipairs(rows) do
    SetOtherEffectInfo(row[1], row[2], row[3], row[4])
  end
end

#pragma once

// The lobby's Lua scripts: each runs atomically inside Redis, so that two room
// servers can never both take the last seat, or both create one name.
// Keys: P..'room:'..name (hash), P..'claims:'..name (sorted set of seat tokens by expiry, ms),
// P..'rooms:'..version (every room, by age), P..'open:'..version (rooms open to a random join), P..'seq'.
namespace parlor::cluster::scripts {

// Milliseconds on Redis's own clock, so that servers with skewed clocks agree on expiry.
#define PARLOR_LUA_NOW "local t = redis.call('TIME') local now = tonumber(t[1]) * 1000 + math.floor(tonumber(t[2]) / 1000)\n"

// Writes a room's record and its places in the indexes, refreshing its time-to-live. Beside the
// open index, an open room is in one per plain (not object or array) listed value:
// P..'open:'..version..':'..key..'='..value as JSON, which expires with the last room renewing it.
// KEYS: room, claims, all-index, open-index, seq. ARGV: name, v, listed, players, max, open, visible,
// named, node, addr, created (0: a new room, which fails when the name is in use), ttl ms.
// Returns the room's age number, or 0 when the name belongs to another room.
inline const char* kPut = R"lua(
local owner = redis.call('HGET', KEYS[1], 'node')
local created = tonumber(ARGV[11])
if created == 0 then
  if owner then return 0 end
  created = redis.call('INCR', KEYS[5])
else
  if owner and owner ~= ARGV[9] then return 0 end
  -- a Redis that restarted forgot the counter: new rooms must still come after the old
  if tonumber(redis.call('GET', KEYS[5]) or '0') < created then redis.call('SET', KEYS[5], created) end
end
redis.call('HSET', KEYS[1], 'name', ARGV[1], 'v', ARGV[2], 'listed', ARGV[3], 'players', ARGV[4], 'max', ARGV[5],
  'open', ARGV[6], 'visible', ARGV[7], 'named', ARGV[8], 'node', ARGV[9], 'addr', ARGV[10], 'created', created)
redis.call('PEXPIRE', KEYS[1], ARGV[12])
redis.call('PEXPIRE', KEYS[2], ARGV[12])
redis.call('ZADD', KEYS[3], created, ARGV[1])
local open = ARGV[6] == '1' and ARGV[7] == '1' and tonumber(ARGV[4]) < tonumber(ARGV[5])
if open then
  redis.call('ZADD', KEYS[4], created, ARGV[1])
else
  redis.call('ZREM', KEYS[4], ARGV[1])
end
-- the same room in the open index of each of its plain listed values, so a search reads only its own
local ok, listed = pcall(cjson.decode, ARGV[3])
if ok and type(listed) == 'table' then
  for k, v in pairs(listed) do
    if type(v) ~= 'table' then
      local ik = KEYS[4] .. ':' .. k .. '=' .. cjson.encode(v)
      if open then
        redis.call('ZADD', ik, created, ARGV[1])
        redis.call('PEXPIRE', ik, ARGV[12])
      else
        redis.call('ZREM', ik, ARGV[1])
      end
    end
  end
end
return created
)lua";

// KEYS: room, claims, all-index, open-index. ARGV: name, node. Only the hosting node removes a room.
inline const char* kRemove = R"lua(
local owner = redis.call('HGET', KEYS[1], 'node')
if owner and owner ~= ARGV[2] then return 0 end
local ok, listed = pcall(cjson.decode, redis.call('HGET', KEYS[1], 'listed') or '{}')
if ok and type(listed) == 'table' then
  for k, v in pairs(listed) do
    if type(v) ~= 'table' then redis.call('ZREM', KEYS[4] .. ':' .. k .. '=' .. cjson.encode(v), ARGV[1]) end
  end
end
redis.call('DEL', KEYS[1], KEYS[2])
redis.call('ZREM', KEYS[3], ARGV[1])
redis.call('ZREM', KEYS[4], ARGV[1])
return 1
)lua";

// Holds a seat in one room. KEYS: room, claims. ARGV: version, token, claim ttl ms.
// Returns {'ok', node, addr} | {'none'} | {'closed'} | {'full'}.
inline const char* kClaim = PARLOR_LUA_NOW R"lua(
local r = redis.call('HMGET', KEYS[1], 'v', 'open', 'players', 'max', 'node', 'addr')
if not r[1] or r[1] ~= ARGV[1] then return {'none'} end
redis.call('ZREMRANGEBYSCORE', KEYS[2], '-inf', now)
if redis.call('ZSCORE', KEYS[2], ARGV[2]) then
  redis.call('ZADD', KEYS[2], now + tonumber(ARGV[3]), ARGV[2])
  return {'ok', r[5], r[6]}
end
if r[2] ~= '1' then return {'closed'} end
if tonumber(r[3]) + redis.call('ZCARD', KEYS[2]) >= tonumber(r[4]) then return {'full'} end
redis.call('ZADD', KEYS[2], now + tonumber(ARGV[3]), ARGV[2])
redis.call('PEXPIRE', KEYS[2], math.max(redis.call('PTTL', KEYS[1]), tonumber(ARGV[3])))
return {'ok', r[5], r[6]}
)lua";

// The oldest open, visible room of the version with a free seat whose listed properties hold
// every entry of the filter, with a seat held in it. KEYS: open-index. ARGV: prefix, filter JSON,
// token, claim ttl ms. Returns {name, node, addr} or false. Records that expired are dropped on the way.
inline const char* kMatch = PARLOR_LUA_NOW R"lua(
local function same(a, b)
  if type(a) ~= type(b) then return false end
  if type(a) ~= 'table' then return a == b end
  for k, v in pairs(a) do if not same(v, b[k]) then return false end end
  for k in pairs(b) do if a[k] == nil then return false end end
  return true
end
local filter = cjson.decode(ARGV[2])
-- the smallest open index of one of the filter's plain values holds every room that can fit
local index, key, value = KEYS[1], nil, nil
local least = nil
for k, v in pairs(filter) do
  if type(v) ~= 'table' then
    local ik = KEYS[1] .. ':' .. k .. '=' .. cjson.encode(v)
    local n = redis.call('ZCARD', ik)
    if not least or n < least then least, index, key, value = n, ik, k, v end
  end
end
for _, name in ipairs(redis.call('ZRANGE', index, 0, -1)) do
  local rk = ARGV[1] .. 'room:' .. name
  local r = redis.call('HMGET', rk, 'open', 'visible', 'players', 'max', 'listed', 'node', 'addr')
  if not r[1] then
    redis.call('ZREM', index, name)
  elseif key and (r[1] ~= '1' or r[2] ~= '1') then
    redis.call('ZREM', index, name)  -- closed since; its next write puts it back when it opens
  elseif r[1] == '1' and r[2] == '1' then
    local ck = ARGV[1] .. 'claims:' .. name
    redis.call('ZREMRANGEBYSCORE', ck, '-inf', now)
    if tonumber(r[3]) + redis.call('ZCARD', ck) < tonumber(r[4]) then
      local listed = cjson.decode(r[5])
      local fits = true
      for k, v in pairs(filter) do
        if listed[k] == nil or not same(listed[k], v) then fits = false break end
      end
      if fits then
        redis.call('ZADD', ck, now + tonumber(ARGV[4]), ARGV[3])
        redis.call('PEXPIRE', ck, math.max(redis.call('PTTL', rk), tonumber(ARGV[4])))
        return {name, r[6], r[7]}
      end
      -- listed under a value it no longer has
      if key and (listed[key] == nil or not same(listed[key], value)) then redis.call('ZREM', index, name) end
    end
  end
end
return false
)lua";

// Every live room of the version, oldest first, as flat rows of 11 fields. KEYS: all-index. ARGV: prefix.
inline const char* kList = R"lua(
local out = {}
for _, name in ipairs(redis.call('ZRANGE', KEYS[1], 0, -1)) do
  local r = redis.call('HMGET', ARGV[1] .. 'room:' .. name, 'name', 'v', 'listed', 'players', 'max', 'open', 'visible', 'named', 'node', 'addr', 'created')
  if not r[1] then
    redis.call('ZREM', KEYS[1], name)
  else
    for i = 1, 11 do out[#out + 1] = r[i] end
  end
end
return out
)lua";

#undef PARLOR_LUA_NOW

}  // namespace parlor::cluster::scripts

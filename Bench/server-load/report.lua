-- Durable score reports: each request a new play of one of the players, round-robin.
local tokens = dofile(os.getenv("ZELVIK_TOKENS"))
local board = os.getenv("ZELVIK_BOARD")
local threads = 0

function setup(thread)
    thread:set("id", threads)
    threads = threads + 1
end

local counter = 0

function request()
    counter = counter + 1
    local token = tokens[(counter * 7 + id) % #tokens + 1]
    local body = string.format('{"score": %d, "play": "w%d-%d"}', counter % 27, id, counter)
    return wrk.format("POST", "/v1/leaderboards/" .. board .. "/scores",
        {["Authorization"] = "Bearer " .. token, ["Content-Type"] = "application/json"}, body)
end

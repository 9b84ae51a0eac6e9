-- Board reads: the top 10 with the player's own best and rank.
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
    return wrk.format("GET", "/v1/leaderboards/" .. board .. "?limit=10",
        {["Authorization"] = "Bearer " .. token})
end

-- Durable score reports: each request a new play of one of the players.
dofile(os.getenv("ZELVIK_BENCH_LUA") .. "/common.lua")

function request()
    local token = next_token()
    local body = string.format('{"score": %d, "play": "w%d-%d"}', counter % 27, id, counter)
    return wrk.format("POST", "/v1/leaderboards/" .. board .. "/scores",
        {["Authorization"] = "Bearer " .. token, ["Content-Type"] = "application/json"}, body)
end

-- Board reads: the top 10 with the player's own best and rank.
dofile(os.getenv("ZELVIK_BENCH_LUA") .. "/common.lua")

function request()
    return wrk.format("GET", "/v1/leaderboards/" .. board .. "?limit=10",
        {["Authorization"] = "Bearer " .. next_token()})
end

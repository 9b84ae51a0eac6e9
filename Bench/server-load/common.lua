-- What both load scripts share: the players' tokens (players.py), the board, and a token for
-- each request, round-robin from a start that differs per wrk thread.
tokens = dofile(os.getenv("ZELVIK_TOKENS"))
board = os.getenv("ZELVIK_BOARD")
local threads = 0

function setup(thread)
    thread:set("id", threads)
    threads = threads + 1
end

counter = 0

function next_token()
    counter = counter + 1
    return tokens[(counter * 7 + id) % #tokens + 1]
end

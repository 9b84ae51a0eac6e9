"""Makes N players with open sessions on a zelvik-server and writes their tokens as a Lua file
for wrk: `return {"token1", "token2", ...}`. Usage: players.py PORT COUNT OUT.lua BOARD"""
import http.client
import json
import sys

port, count, out, board = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3], sys.argv[4]
connection = http.client.HTTPConnection("127.0.0.1", port)


def call(method, path, body=None, token=None):
    headers = {"Content-Type": "application/json"}
    if token:
        headers["Authorization"] = "Bearer " + token
    connection.request(method, path, json.dumps(body) if body is not None else None, headers)
    response = connection.getresponse()
    data = response.read()
    if response.status >= 300:
        sys.exit(f"players.py: {method} {path}: {response.status} {data!r}")
    return json.loads(data)


tokens = []
for i in range(count):
    player = call("POST", "/v1/players", {"name": f"Bench {i}"})
    session = call("POST", "/v1/sessions", {"player": player["player"], "secret": player["secret"]})
    tokens.append(session["token"])
    # Every player has a best, so a read answers the player's rank as well as the top 10.
    call("POST", f"/v1/leaderboards/{board}/scores", {"score": i % 27, "play": "seed"}, session["token"])
with open(out, "w") as f:
    f.write("return {" + ", ".join(f'"{t}"' for t in tokens) + "}\n")

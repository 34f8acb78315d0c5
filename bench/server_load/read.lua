-- One leaderboard download per request.
wrk.method = "POST"
wrk.body = "cz=xzphb&id=100001"
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"

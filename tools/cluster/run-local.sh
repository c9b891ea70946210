#!/usr/bin/env bash
# Starts Redis and three parlor-roomd nodes sharing its lobby, all on this machine, and
# keeps them in the foreground; Ctrl-C stops them all. Point apps at any node:
#   build/bin/parlor --set room_server=127.0.0.1:7001
# Options (environment): REDIS_PORT (6390), FIRST_PORT (7001), NODES (3), TTL (10 s), BIN (build/bin).
set -euo pipefail
cd "$(dirname "$0")/../.."
redis_port=${REDIS_PORT:-6390}
first_port=${FIRST_PORT:-7001}
nodes=${NODES:-3}
ttl=${TTL:-10}
bin=${BIN:-build/bin}

command -v redis-server >/dev/null || { echo "redis-server is missing: run scripts/install-deps.sh" >&2; exit 1; }
[ -x "$bin/parlor-roomd" ] || { echo "$bin/parlor-roomd is missing: cmake --preset release && cmake --build --preset release" >&2; exit 1; }

pids=()
stop() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
}
trap stop EXIT INT TERM

# Nothing is written to disk: the lobby is rebuilt by the nodes whenever Redis comes back.
redis-server --port "$redis_port" --bind 127.0.0.1 --save "" --appendonly no &
pids+=($!)
for _ in $(seq 1 100); do
  redis-cli -p "$redis_port" ping >/dev/null 2>&1 && break
  sleep 0.05
done
redis-cli -p "$redis_port" ping >/dev/null 2>&1 || { echo "Redis did not start on port $redis_port" >&2; exit 1; }

for i in $(seq 0 $((nodes - 1))); do
  "$bin/parlor-roomd" --host 127.0.0.1 --port $((first_port + i)) --cluster "redis://127.0.0.1:$redis_port" --cluster-ttl "$ttl" &
  pids+=($!)
done
echo "Redis on 127.0.0.1:$redis_port; $nodes room servers from 127.0.0.1:$first_port. Ctrl-C stops them."
wait -n
echo "a process of the cluster ended; stopping the rest" >&2

#!/usr/bin/env bash
# Installs the Debian packages Parlor needs to build, test and run; only what is missing.
set -euo pipefail
packages=(
  build-essential cmake ninja-build ccache pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libx11-dev fonts-dejavu-core fonts-dejavu-extra
  libsqlite3-dev nlohmann-json3-dev libcurl4-openssl-dev libssl-dev libenet-dev libcli11-dev libstb-dev libhiredis-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth ca-certificates curl openssl python3 python3-aiosmtpd redis-server
  dpkg-dev file desktop-file-utils
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

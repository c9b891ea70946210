#!/usr/bin/env bash
# Builds the Debian package from the build tree, unpacks it into a temporary root and runs what
# it installed from there: the app headless (it must read its shipped files from the unpacked
# share/parlor, not the source tree), parlor-roomd (it must find the Ludo board there), the
# launcher entry through desktop-file-validate, the icons, the service unit and its flags file.
# Usage: package_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
tmp=$(mktemp -d)
roomd_pid=
cleanup() {
  if [ -n "$roomd_pid" ]; then kill "$roomd_pid" 2>/dev/null || true; fi
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$tmp/out" >"$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log"; fail "cpack"; }
debs=("$tmp"/out/parlor_*.deb)
[ -f "${debs[0]}" ] || fail "no parlor_*.deb in $tmp/out"
deb=${debs[0]}

# Dependencies: shared libraries found by shlibdeps, and the fonts the text is drawn with.
depends=$(dpkg-deb -f "$deb" Depends)
for dep in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsqlite3-0 libcurl4 libenet7 fonts-dejavu-core fonts-dejavu-extra; do
  grep -q "$dep" <<<"$depends" || fail "Depends lacks $dep: $depends"
done

root="$tmp/root"
dpkg -x "$deb" "$root"
for f in usr/bin/parlor usr/bin/parlor-roomd usr/bin/parlor-content usr/bin/parlor-inject \
         usr/share/parlor/assets/config/modules.json usr/share/parlor/assets/ludo/board.json \
         usr/lib/systemd/system/parlor-roomd.service etc/default/parlor-roomd; do
  [ -e "$root/$f" ] || fail "the package does not install /$f"
done

desktop-file-validate "$root/usr/share/applications/parlor.desktop" || fail "desktop-file-validate"
grep -qx 'Exec=parlor' "$root/usr/share/applications/parlor.desktop" || fail "the launcher does not run parlor"
grep -qx 'Icon=parlor' "$root/usr/share/applications/parlor.desktop" || fail "the launcher names no parlor icon"
for size in 256 48; do
  png="$root/usr/share/icons/hicolor/${size}x${size}/apps/parlor.png"
  [ -f "$png" ] || fail "no ${size}x${size} icon"
  got=$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); assert d[:8]==b"\x89PNG\r\n\x1a\n"; print("%dx%d" % struct.unpack(">II", d[16:24]))' "$png") \
    || fail "the ${size}x${size} icon is no PNG"
  [ "$got" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $got"
done

# The service: flags from /etc/default (root only, it may hold the Redis password), not enabled.
unit="$root/usr/lib/systemd/system/parlor-roomd.service"
grep -q '^ExecStart=/usr/bin/parlor-roomd \$PARLOR_ROOMD_OPTS$' "$unit" || fail "ExecStart of the unit"
grep -q '^EnvironmentFile=-/etc/default/parlor-roomd$' "$unit" || fail "EnvironmentFile of the unit"
[ ! -e "$root/etc/systemd" ] || fail "the package enables a service"
[ "$(stat -c %a "$root/etc/default/parlor-roomd")" = 600 ] || fail "/etc/default/parlor-roomd is readable by others"
dpkg-deb --ctrl-tarfile "$deb" | tar -xO ./conffiles | grep -qx /etc/default/parlor-roomd || fail "the flags file is no conffile"

# Run from elsewhere, so neither the working directory nor the build tree's layout helps.
cd "$tmp"
version=$("$root/usr/bin/parlor" --version)
grep -q '[0-9]' <<<"$version" || fail "parlor --version printed '$version'"

# Past the first start to the menu, then into a game, as a person would.
answers=$(printf '%s\n' \
  '{"cmd":"step","frames":2}' \
  '{"cmd":"tap","target":"BaseScreenManager.OnWelcomeOfferClose"}' \
  '{"cmd":"wait","for":{"screen":"Base:DailyRewards"},"timeout":3}' \
  '{"cmd":"back"}' \
  '{"cmd":"wait","for":{"screen":"Base:BaseMenu"},"timeout":3}' \
  '{"cmd":"tap","target":"BaseMenuController.OnSnakeLadderClicked"}' \
  '{"cmd":"wait","for":{"screen":"Snakes_Ladder:MainMenu"},"timeout":10}' \
  '{"cmd":"screenshot","path":"'"$tmp"'/shot.png"}' \
  '{"cmd":"log.take"}' \
  '{"cmd":"quit"}' | "$root/usr/bin/parlor" --automation --data-dir "$tmp/data" --seed 1 2>"$tmp/parlor.err") \
  || { cat "$tmp/parlor.err" >&2; fail "the installed parlor did not run"; }
grep -q "\"Shipped files from $root/usr/share/parlor/assets\"" <<<"$answers" || fail "parlor did not use the installed files: $answers"
grep -q '"Initializing module safely : CoreConfig"' <<<"$answers" || fail "parlor did not read its module list: $answers"
if grep -q '"ok":false' <<<"$answers"; then fail "a request failed: $answers"; fi
if grep -q '"level":"error"' <<<"$answers"; then fail "the installed parlor logged errors: $answers"; fi
[ -s "$tmp/shot.png" ] || fail "no screenshot from the installed app"

# The tools run from there too; the content builder reads the installed files by default.
"$root/usr/bin/parlor-content" --out "$tmp/content" >"$tmp/content.log" 2>&1 || fail "parlor-content: $(cat "$tmp/content.log")"
[ -s "$tmp/content/catalog.json" ] || fail "parlor-content wrote no catalogue"
"$root/usr/bin/parlor-inject" --help >/dev/null || fail "parlor-inject --help"

"$root/usr/bin/parlor-roomd" --host 127.0.0.1 --port 0 --config "$tmp/none.json" >"$tmp/roomd.out" 2>"$tmp/roomd.err" &
roomd_pid=$!
for _ in $(seq 100); do
  grep -q 'Ludo board' "$tmp/roomd.out" && break
  kill -0 "$roomd_pid" 2>/dev/null || break
  sleep 0.05
done
grep -qx "parlor-roomd Ludo board $root/usr/share/parlor/assets/ludo/board.json" "$tmp/roomd.out" \
  || fail "parlor-roomd did not find the installed board: $(cat "$tmp/roomd.out" "$tmp/roomd.err")"
kill "$roomd_pid"
wait "$roomd_pid" || true
roomd_pid=
echo "package test passed: $(basename "$deb")"

#!/usr/bin/env bash
# Packages the Release build it is given as a Debian package, checks the package with lintian,
# unpacks it into a scratch folder and starts the unpacked program on an X server of its own until
# its first window is up.
set -euo pipefail
build=$1
version=$2
root=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait
    # The speech service that the program started for itself, which writes into the runtime folder.
    local service=$root/runtime/speech-dispatcher/pid/speech-dispatcher.pid
    if [[ -s $service ]]; then
        service=$(<"$service")
        kill "$service" 2>/dev/null || true
        local tries=0
        while kill -0 "$service" 2>/dev/null && ((tries++ < 50)); do sleep 0.1; done
    fi
    rm -rf "$root"
}
trap cleanup EXIT

deb=$build/marzun_${version}_$(dpkg --print-architecture).deb
rm -f "$deb"
(cd "$build" && cpack -G DEB >/dev/null)

lintian --fail-on error,warning "$deb"
# The packages of the libraries it links were found, the voice's client library among them.
depends=$(dpkg-deb --field "$deb" Depends)
[[ $depends == *libqt6widgets6* && $depends == *libspeechd2* ]]
dpkg-deb -x "$deb" "$root"
# The shipped pack comes out of the package whole, its folder's Arabic name included.
QT_QPA_PLATFORM=offscreen "$root/usr/bin/marzun" --check-pack "$root/usr/share/marzun/packs/مرزون"

# The server picks a free display and writes its number once it takes connections.
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$root/display" >/dev/null 2>&1 &
xvfb=$!
pids+=("$xvfb")
until [[ -s "$root/display" ]]; do
    kill -0 "$xvfb"
    sleep 0.1
done
mkdir -m 700 "$root/runtime"
export DISPLAY=:$(<"$root/display") QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$root/runtime

"$root/usr/bin/marzun" &
program=$!
pids+=("$program")
# The calculator's title ends in the program's name; a window mapped without a window manager is
# viewable.
for ((tries = 0; tries < 300; ++tries)); do
    kill -0 "$program" || { echo "the unpacked program ended" >&2; exit 1; }
    window=$(xwininfo -root -tree | awk '/Marzun"/ { print $1; exit }')
    if [[ -n "$window" && $(xwininfo -id "$window") == *"Map State: IsViewable"* ]]; then
        echo "package $(basename "$deb") passes lintian and its program shows its first window"
        exit 0
    fi
    sleep 0.1
done
echo "the unpacked program showed no window" >&2
exit 1

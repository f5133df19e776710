#!/bin/sh
# The executable starts at the loading scene, runs 300 frames headless and
# quits cleanly: a first start writes nothing (the guided tutorial is not
# complete); with a completed tutorial the quit writes the state files.
set -eu
bin="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
export BH_LOG_QUIET=1

"$bin" --headless --frames 300 --data-dir "$dir/first"
if [ -n "$(ls -A "$dir/first" 2>/dev/null)" ]; then
  echo "a first start wrote files: $(ls "$dir/first")"; exit 1
fi

mkdir -p "$dir/done"
# Key 0 leaves the text as it is: "|Tutorial^Main:1|X" behind a NUL key.
printf '\000|Tutorial^Main:1|X' > "$dir/done/Main.dat"
"$bin" --headless --frames 300 --data-dir "$dir/done"
for f in Version.dat Main.dat Achievements.dat Career.dat; do
  [ -s "$dir/done/$f" ] || { echo "missing $f"; exit 1; }
done

mkdir -p "$dir/noise"
head -c 777 /dev/urandom > "$dir/noise/Main.dat"
"$bin" --headless --frames 300 --data-dir "$dir/noise"
[ -s "$dir/noise/Version.dat" ] || { echo "random Main.dat stopped the save"; exit 1; }
echo ok

#!/usr/bin/env bash
# Installs the build into a prefix of its own and checks that the program,
# its help library and its icon land where a desktop user finds them.
# Usage: install.sh BUILD_DIRECTORY
set -euo pipefail

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$1" --prefix "$prefix" >/dev/null
for file in bin/tolvanix share/tolvanix/TX.HLP share/tolvanix/tolvanix.xpm; do
  [ -s "$prefix/$file" ] || { echo "FAIL: cmake --install put no $file" >&2; exit 1; }
done
[ -x "$prefix/bin/tolvanix" ] || { echo "FAIL: bin/tolvanix cannot be run" >&2; exit 1; }
grep -q '^@panel 1000 ' "$prefix/share/tolvanix/TX.HLP" || { echo "FAIL: TX.HLP has no keys panel" >&2; exit 1; }

#!/usr/bin/env bash
# Builds Tolvanix and starts it in the current directory, where it keeps
# TOLVANIX.INI and LastSess.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/tools/setup.sh"
bash "$here/tools/build.sh"
exec "$here/build/tolvanix"

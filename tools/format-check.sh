#!/usr/bin/env bash
# Fails, listing them, when clang-format would change any tracked C++ file.
set -euo pipefail
cd "$(dirname "$0")/.."
unformatted=()
while IFS= read -r -d '' file; do
  clang-format --dry-run --Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done < <(git ls-files -z -- '*.cpp' '*.h')
[ ${#unformatted[@]} -eq 0 ] && exit 0
echo "clang-format would change these files (run: clang-format -i FILE...):" >&2
printf '  %s\n' "${unformatted[@]}" >&2
exit 1

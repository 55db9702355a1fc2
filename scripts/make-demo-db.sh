#!/usr/bin/env bash
# Creates the demo case database at the given path unless one is there already.
set -euo pipefail
target="$1"
here="$(cd "$(dirname "$0")/.." && pwd)"
[ -e "$target" ] && exit 0
sqlite3 "$target" < "$here/db/schema.sql"
sqlite3 "$target" < "$here/db/demo.sql"
echo "Created demo database $target"

#!/usr/bin/env bash
# A bench run by hand with nothing set stops before its first step: status 2 and one line naming
# what is missing, never a stack trace minutes in.
#   bash bench_setting_test.sh <node> <repository root>
set -uo pipefail
node="$1"
root="$2"
failures=0
while read -r bench named; do
  err="$(env -i PATH="$PATH" "$node" "$root/bench/$bench/run.mjs" 2>&1 >/dev/null)"
  status=$?
  lines="$(printf '%s\n' "$err" | wc -l)"
  if [ "$status" -ne 2 ] || [ "$lines" -ne 1 ] || [[ "$err" != *"$named"* ]]; then
    echo "wrong: $bench with nothing set: status $status and $lines lines, not 2 and one with" \
      "\"$named\":"
    printf '%s\n' "$err"
    failures=$((failures + 1))
  fi
done <<'CASES'
startup QUORVALE_IDENTIFIER
startup no application given
navigation QUORVALE_PRODUCT_NAME
records QUORVALE_X_WINDOW
xml QUORVALE_TOOLS_PASSWORD_FILE
CASES
[ "$failures" -eq 0 ]

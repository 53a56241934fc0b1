#!/usr/bin/env bash
# The library exports its three entry points and nothing else.
#
#   exports_test.sh LIBMORVANE
set -u
library=$1
if ! command -v nm >/dev/null; then
  echo "SKIPPED: nm is not installed"
  exit 77
fi
exports=$(nm -D --defined-only "$library" | awk '$2 ~ /^[A-Za-z]$/ && $2 != "A" {print $3}' | sort | tr '\n' ' ')
if [[ $exports == "LIBMAIN PASSBOARDS WEP " ]]; then
  echo "ok: exports $exports"
else
  echo "FAIL: exports are: $exports"
  exit 1
fi

#!/usr/bin/env bash
# Builds each probe: "reach" must compile, "refuse" must fail because the header is not found.
set -u
build=$1; shift
status=0
for probe in "$@"; do
  IFS=: read -r outcome target header <<<"$probe"
  output=$(cmake --build "$build" --target "$target" 2>&1)
  built=$?
  if [ "$outcome" = reach ] && [ $built -ne 0 ]; then
    echo "FAIL: $target does not reach $header"; echo "$output"; status=1
  elif [ "$outcome" = refuse ] && { [ $built -eq 0 ] || ! grep -qF "$header: No such file" <<<"$output"; }; then
    echo "FAIL: $target reaches $header"; echo "$output"; status=1
  else
    echo "ok: $target ${outcome}s $header"
  fi
done
exit $status

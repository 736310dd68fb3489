#!/usr/bin/env bash
# Checks that the package is reproducible: builds it again from a copy of the source in another
# folder and compares it with the one package.sh left in build-package/. Any difference fails
# and is shown (with diffoscope where it is installed).
set -euo pipefail
cd "$(dirname "$0")/.."

first=$(ls build-package/mrtpro_*.deb)
copy=$(mktemp -d "${TMPDIR:-/tmp}/mrtpro-again.XXXXXX")
trap 'rm -rf "$copy"' EXIT

# The source as it stands, committed or not, without build folders.
git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
  tar --null -T - -cf - | tar -xf - -C "$copy"
bash "$copy/scripts/package.sh" >"$copy/package.log" 2>&1 || { cat "$copy/package.log"; exit 1; }
second=$(ls "$copy"/build-package/mrtpro_*.deb)

if cmp -s "$first" "$second"; then
  echo "reproducible: $(basename "$first") $(sha256sum <"$first" | cut -d' ' -f1)"
  exit 0
fi
echo "not reproducible: $first and $second differ"
if command -v diffoscope >/dev/null; then
  diffoscope --text - "$first" "$second" || true
else
  mkdir "$copy/first" "$copy/second"
  dpkg-deb -R "$first" "$copy/first"
  dpkg-deb -R "$second" "$copy/second"
  diff -r "$copy/first" "$copy/second" || true
fi
exit 1

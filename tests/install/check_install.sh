#!/usr/bin/env bash
# Installs the build into a temporary root as the package does (stripped), checks that every file the
# desktop needs is in place and valid, and that nothing points back into the build folder.
#   check_install.sh BUILD_DIR ROOT
set -euo pipefail
build=$1
root=$2

rm -rf "$root"
DESTDIR="$root" cmake --install "$build" --prefix /usr --strip >/dev/null

id=example.brannoway.MireltonPro
expected=(
  usr/bin/mrtpro
  usr/share/mrtpro/mrtpro.hlp
  usr/share/mrtpro/mrtpro_de.hlp
  usr/share/mrtpro/mrtpro_fr.hlp
  usr/share/mrtpro/mrtpro_es.hlp
  usr/share/applications/$id.desktop
  usr/share/mime/packages/$id.xml
  usr/share/metainfo/$id.metainfo.xml
  usr/share/icons/hicolor/scalable/apps/$id.svg
  usr/share/man/man1/mrtpro.1.gz
  usr/share/man/de/man1/mrtpro.1.gz
  usr/share/man/fr/man1/mrtpro.1.gz
  usr/share/man/es/man1/mrtpro.1.gz
  usr/share/doc/mrtpro/changelog.gz
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=(usr/share/icons/hicolor/${size}x${size}/apps/$id.png)
done
status=0
for file in "${expected[@]}"; do
  [ -f "$root/$file" ] || { echo "missing: /$file"; status=1; }
done
[ -x "$root/usr/bin/mrtpro" ] || { echo "not executable: /usr/bin/mrtpro"; status=1; }

# Each picture is of the size its folder says.
for png in "$root"/usr/share/icons/hicolor/*x*/apps/$id.png; do
  size=$(basename "$(dirname "$(dirname "$png")")")
  file -b "$png" | grep -q "PNG image data, ${size/x/ x }," || { echo "wrong size: $png: $(file -b "$png")"; status=1; }
done

desktop-file-validate "$root/usr/share/applications/$id.desktop" || status=1
grep -qx 'GenericName=Loan Calculator' "$root/usr/share/applications/$id.desktop" || { echo "no GenericName"; status=1; }
grep -qx 'Categories=Office;Finance;' "$root/usr/share/applications/$id.desktop" || { echo "no Categories"; status=1; }
grep -qx 'Exec=mrtpro %F' "$root/usr/share/applications/$id.desktop" || { echo "no Exec"; status=1; }
grep -qx 'MimeType=application/x-mirelton-loan;application/x-mirelton-offers;' \
  "$root/usr/share/applications/$id.desktop" || { echo "no MimeType"; status=1; }
grep -qx "Icon=$id" "$root/usr/share/applications/$id.desktop" || { echo "no Icon"; status=1; }
for language in de fr es; do
  grep -q "^Name\\[$language\\]=\\|^Comment\\[$language\\]=" "$root/usr/share/applications/$id.desktop" \
    || { echo "no $language desktop entry texts"; status=1; }
  grep -q "xml:lang=\"$language\"" "$root/usr/share/metainfo/$id.metainfo.xml" || { echo "no $language metadata"; status=1; }
  zcat "$root/usr/share/man/$language/man1/mrtpro.1.gz" | grep -q '^\.TH MRTPRO 1' || { echo "no $language manual page"; status=1; }
done
appstreamcli validate --no-net --explain "$root/usr/share/metainfo/$id.metainfo.xml" || status=1
gzip -t "$root/usr/share/man/man1/mrtpro.1.gz" || status=1

# The desktop, with the installed file types and entry before the system's, tells each file by
# its name and, without a suffix, by its content, and opens both with the program.
desktop=$(mktemp -d)
trap 'rm -rf "$desktop"' EXIT
mkdir -p "$desktop/share" "$desktop/files" "$desktop/home"
cp -r "$root/usr/share/mime" "$root/usr/share/applications" "$desktop/share/"
# Both note that the folder is not among the system's; the test names it itself.
update-mime-database "$desktop/share/mime" >/dev/null 2>&1
update-desktop-database "$desktop/share/applications" >/dev/null 2>&1
printf '{\n    "format": "mirelton-loan",\n    "version": 1\n}\n' >"$desktop/files/loan.mrtloan"
printf '{\n    "format": "mirelton-offers",\n    "horizonYears": 7,\n    "offers": [],\n    "version": 1\n}\n' \
  >"$desktop/files/offers.mrtoffers"
cp "$desktop/files/loan.mrtloan" "$desktop/files/loan"
printf '{"format":"mirelton-offers","version":1}' >"$desktop/files/offers"
printf '{\n    "format": "other",\n    "version": 1\n}\n' >"$desktop/files/other.json"
desktop_env=(env -i PATH="$PATH" HOME="$desktop/home" XDG_CURRENT_DESKTOP=GNOME XDG_DATA_HOME="$desktop/home/data"
  XDG_CONFIG_HOME="$desktop/home/config" XDG_DATA_DIRS="$desktop/share:/usr/share")
for case in loan.mrtloan:application/x-mirelton-loan offers.mrtoffers:application/x-mirelton-offers \
    loan:application/x-mirelton-loan offers:application/x-mirelton-offers other.json:application/json; do
  file=${case%%:*} expected=${case#*:}
  found=$("${desktop_env[@]}" xdg-mime query filetype "$desktop/files/$file")
  [ "$found" = "$expected" ] || { echo "file type of $file: '$found', not $expected"; status=1; }
done
for type in application/x-mirelton-loan application/x-mirelton-offers; do
  found=$("${desktop_env[@]}" xdg-mime query default "$type")
  [ "$found" = "$id.desktop" ] || { echo "$type opens with '$found', not $id.desktop"; status=1; }
done

# The program alone goes to bin: the marker by which the program as built knows its build
# folder stays behind.
bin_files=$(ls -A "$root/usr/bin")
[ "$bin_files" = mrtpro ] || { echo "bin holds more than the program:" $bin_files; status=1; }

# Nothing the program needs stays in the build or source folder: no run path, every library
# from the system, no file naming either folder, the program included. (Debug and sanitizer
# builds keep source names inside the program for their messages; those are never opened.)
exempt=/
if grep -qE '^(CMAKE_BUILD_TYPE:STRING=Debug|MRT_SANITIZE:BOOL=ON)$' "$build/CMakeCache.txt"; then
  exempt=$root/usr/bin/mrtpro
fi
build_abs=$(cd "$build" && pwd)
source_abs=$(cd "$(dirname "$0")/../.." && pwd)
if readelf -d "$root/usr/bin/mrtpro" | grep -E 'RPATH|RUNPATH'; then
  echo "the installed program has a run path"; status=1
fi
if ldd "$root/usr/bin/mrtpro" | grep -e 'not found' -e "$build_abs" -e "$source_abs"; then
  echo "the installed program needs a library outside the system"; status=1
fi
if grep -rlF -e "$build_abs" -e "$source_abs" "$root" | grep -vxF "$exempt"; then
  echo "installed files name the build or source folder"; status=1
fi
# Qt's string literals are UTF-16 inside the program.
if [ "$exempt" = / ] && strings -a -el "$root/usr/bin/mrtpro" | grep -F -e "$build_abs" -e "$source_abs"; then
  echo "the installed program names the build or source folder"; status=1
fi
exit $status

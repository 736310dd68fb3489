#!/usr/bin/env bash
# Builds the Debian package of Mirelton Pro into build-package/, lists its contents and checks
# it with lintian. The package has no copyright file until the product's licence is settled;
# any other error or warning fails.
set -euo pipefail
cd "$(dirname "$0")/.."

dir=build-package
bash scripts/install-deps.sh
# The package's time stamps are the release day's, so that every build of one source gives the
# same package.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  release_date=$(sed -n 's/^set(MRT_RELEASE_DATE \([0-9-]*\))$/\1/p' CMakeLists.txt)
  SOURCE_DATE_EPOCH=$(date -u -d "$release_date 12:00" +%s)
fi
export SOURCE_DATE_EPOCH
# Debian's compiler and linker flags, with every hardening option.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS
rm -rf "$dir"
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr -DMRT_BENCHMARKS=OFF -DMRT_TESTS=OFF
cmake --build "$dir" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
(cd "$dir" && cpack)
deb=$(ls "$dir"/mrtpro_*.deb)
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"
lintian --info "$deb" || true
lintian --fail-on error,warning --suppress-tags no-copyright-file "$deb"
echo "$deb"

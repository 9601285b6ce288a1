#!/usr/bin/env bash
# package_test.sh BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail
build=$(realpath "$1")
source=$(realpath "$2")
version=$3

for tool in cpack dpkg-deb dpkg-shlibdeps readelf lintian desktop-file-validate xvfb-run xauth; do
    command -v "$tool" >/dev/null || { echo "missing $tool: cannot run (tools/setup.sh installs it)" >&2; exit 77; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

deb=${TERVANA_PACKAGE:-}
if [ -z "$deb" ]; then
    cpack --config "$build/CPackConfig.cmake" -B "$work/cpack" >"$work/cpack.log" 2>&1 ||
        { cat "$work/cpack.log"; fail "cpack"; }
    deb=$work/cpack/tervana_${version}_amd64.deb
fi
[ -f "$deb" ] || fail "no package $deb"
[ "$(basename "$deb")" = "tervana_${version}_amd64.deb" ] || fail "package named $(basename "$deb")"

# Control fields: dependencies come from the binaries, plus the engine.
dpkg-deb -f "$deb" Package Version Architecture Depends >"$work/control"
grep -qx "Package: tervana" "$work/control" || fail "package name"
grep -qx "Version: $version" "$work/control" || fail "version"
grep -qx "Architecture: amd64" "$work/control" || fail "architecture"
depends=$(dpkg-deb -f "$deb" Depends)
for dep in libfbclient2 libqt6widgets6 libqt6gui6 libqt6core6 libsodium23 libc6 firebird3.0-server-core; do
    grep -q "\b$dep\b" <<<"$depends" || fail "Depends lacks $dep: $depends"
done

# Content: exactly these files (directories aside), owned by root.
dpkg-deb -c "$deb" >"$work/listing"
if awk '{print $2}' "$work/listing" | grep -v '^root/root$'; then fail "files not owned by root"; fi
awk '$1 !~ /^d/ {print $6, $7, $8}' "$work/listing" | sed 's/ *$//' | sort >"$work/files"
{
    echo "./usr/bin/tervana -> ../lib/tervana/tervana"
    echo "./usr/bin/tvdbtool"
    echo "./usr/lib/tervana/libvdx.so"
    echo "./usr/lib/tervana/libzrforms.so"
    echo "./usr/lib/tervana/tervana"
    echo "./usr/share/applications/tervana.desktop"
    echo "./usr/share/doc/tervana/changelog.gz"
    echo "./usr/share/doc/tervana/copyright"
    for size in 16 24 32 48 64 128 256; do echo "./usr/share/icons/hicolor/${size}x${size}/apps/tervana.png"; done
    echo "./usr/share/icons/hicolor/scalable/apps/tervana.svg"
    echo "./usr/share/man/man1/tervana.1.gz"
    echo "./usr/share/man/man1/tvdbtool.1.gz"
} | sort >"$work/expected"
diff -u "$work/expected" "$work/files" || fail "content list differs (- expected, + in the package)"

root=$work/root
dpkg-deb -x "$deb" "$root"

# Search paths: $ORIGIN beside the program, none for the tool, nothing that
# points into the build or source tree.
for elf in usr/lib/tervana/tervana usr/lib/tervana/libvdx.so usr/lib/tervana/libzrforms.so usr/bin/tvdbtool; do
    paths=$(readelf -d "$root/$elf" | sed -n 's/.*(\(RPATH\|RUNPATH\)).*\[\(.*\)\]/\2/p')
    case "$elf" in
    usr/bin/tvdbtool) want="" ;;
    *) want='$ORIGIN' ;;
    esac
    [ "$paths" = "$want" ] || fail "$elf: search path '$paths', expected '$want'"
    if grep -aq -e "$build" -e "$source" <<<"$(readelf -d "$root/$elf")"; then fail "$elf names the build tree"; fi
done
ldd "$root/usr/lib/tervana/tervana" >"$work/ldd"
grep -q "libvdx.so => $root/usr/lib/tervana/libvdx.so" "$work/ldd" || { cat "$work/ldd"; fail "libvdx.so not found beside the program"; }
grep -q "libzrforms.so => $root/usr/lib/tervana/libzrforms.so" "$work/ldd" || fail "libzrforms.so not found beside the program"
if grep -q "not found" "$work/ldd"; then cat "$work/ldd"; fail "unresolved libraries"; fi

# Man pages and changelog: gzip without name or time stamp.
for gz in usr/share/man/man1/tervana.1.gz usr/share/man/man1/tvdbtool.1.gz usr/share/doc/tervana/changelog.gz; do
    gzip -t "$root/$gz" || fail "$gz is not gzip"
    # Header bytes 4-7 (time stamp) are zero and no file name flag (bit 3 of byte 3).
    header=$(od -An -tx1 -N8 "$root/$gz" | tr -d ' \n')
    [ "${header:6:2}" = "00" ] && [ "${header:8:8}" = "00000000" ] || fail "$gz carries a name or time stamp"
done
zcat "$root/usr/share/man/man1/tervana.1.gz" | grep -q "^.TH TERVANA 1 .*Tervana $version" || fail "man page version"

desktop=$root/usr/share/applications/tervana.desktop
desktop-file-validate "$desktop" || fail "desktop entry not valid"
grep -qx "Categories=Office;" "$desktop" || fail "desktop category"
grep -qx "Exec=tervana" "$desktop" || fail "desktop Exec"
grep -qx "Icon=tervana" "$desktop" || fail "desktop Icon"
grep -q "^Comment=.*[ąćęłńóśźż]" "$desktop" || fail "desktop comment not Polish"
for size in 16 48 256; do
    file "$root/usr/share/icons/hicolor/${size}x${size}/apps/tervana.png" | grep -q "PNG image data, $size x $size" ||
        fail "icon $size"
done

# Lintian: no error (warnings are reported, not fatal).
lintian --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian" 2>&1 || { cat "$work/lintian"; fail "lintian"; }
cat "$work/lintian"

# On the terminal, without any display.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/tervana" --version)
[ "$out" = "Tervana $version" ] || fail "--version said '$out'"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/tervana" --help | grep -q "^Użycie: tervana" ||
    fail "--help"

# From the unpacked tree under a virtual X server, on databases the packaged
# tool made, until the login window is painted.
mkdir -p "$work/data" "$work/lock" "$work/config" "$work/runtime"
chmod 700 "$work/lock" "$work/config" "$work/runtime"
export TERVANA_DATA_DIR=$work/data FIREBIRD_LOCK=$work/lock XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
unset TERVANA_FB_USER TERVANA_FB_PASSWORD QT_QPA_PLATFORM
"$root/usr/bin/tvdbtool" create >"$work/tvdbtool.log" 2>&1 || { cat "$work/tvdbtool.log"; fail "packaged tvdbtool create"; }
export TERVANA_TESTING=1 TERVANA_QUIT_WHEN_SHOWN=1
status=0
timeout 120 xvfb-run -a -s "-screen 0 1280x1024x24" "$root/usr/bin/tervana" >"$work/run.out" 2>"$work/run.err" || status=$?
if [ $status -ne 0 ] || ! grep -qx "login window shown" "$work/run.out"; then
    cat "$work/run.out" "$work/run.err"
    fail "the unpacked program did not show its login window (status $status)"
fi
echo "package $deb: content, search paths, lintian, --version and the login window checked"

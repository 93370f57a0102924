#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a desktop takes from it.
set -euo pipefail
build="$1"
prefix="$2"
id=org.vaporin.Vaporin
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/vaporin bin/vaporin-calc share/applications/$id.desktop \
  share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/$id.svg \
  share/doc/vaporin/copyright share/man/man1/vaporin.1.gz share/man/man1/vaporin-calc.1.gz \
  share/mime/packages/$id.xml; do
  test -e "$prefix/$file" || { echo "not installed: $file"; exit 1; }
done
for size in 16 24 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  file "$icon" | grep -q "PNG image data, $size x $size" || { echo "no ${size} px icon"; exit 1; }
done
# The installed vaporin-calc finds its PNG plugin beside it.
"$prefix/bin/vaporin-calc" --chart "$prefix/chart.png" db=25 rh=50 >/dev/null
file "$prefix/chart.png" | grep -q "PNG image data, 1200 x 800" || { echo "no PNG chart"; exit 1; }
# No hints either: one main category.
hints=$(desktop-file-validate "$prefix/share/applications/$id.desktop")
[ -z "$hints" ] || { echo "$hints"; exit 1; }
for page in vaporin vaporin-calc; do
  zcat "$prefix/share/man/man1/$page.1.gz" | head -n 1 | grep -q '^\.TH' || { echo "bad manual $page"; exit 1; }
done
# The project type: a valid MIME package that names *.vaporin, and the desktop entry opening it.
update-mime-database "$prefix/share/mime" >/dev/null
grep -q '^application/x-vaporin' "$prefix/share/mime/types" || { echo "no project MIME type"; exit 1; }
grep -q '^MimeType=application/x-vaporin;' "$prefix/share/applications/$id.desktop" ||
  { echo "the desktop entry opens no projects"; exit 1; }
# The installed Python package imports and solves with Debian's interpreter.
if [ -d "$prefix/lib/python3/dist-packages/vaporin" ]; then
  (cd / && PYTHONPATH="$prefix/lib/python3/dist-packages" /usr/bin/python3 -c \
    'import vaporin; assert vaporin.solve(db=25, rh=50)["status"] == "ok"') ||
    { echo "the installed Python package does not solve"; exit 1; }
fi
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
echo "installed files validate"

#!/usr/bin/env bash
# Builds the Debian package from a built tree (default build/test), checks its desktop entry
# and software-centre description, unpacks it into a scratch folder and starts the unpacked
# program under a virtual X server with a home of its own: an installed program, whose folder
# it may not write, must find and keep its files in that home's ~/.config/velmora/. Run by the
# superuser, it also starts the program from /usr/bin itself, which root may write: the files
# must go to root's home all the same.
set -euo pipefail
cd "$(dirname "$0")/.."
tree=${1:-build/test}

rm -f "$tree"/velmora_*.deb
(cd "$tree" && cpack -G DEB >/dev/null)
package=$(ls "$tree"/velmora_*_*.deb)
echo "== package $(basename "$package")"
dpkg-deb -f "$package" Package Version Architecture Depends

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
dpkg-deb -x "$package" "$scratch/root"
desktop-file-validate "$scratch"/root/usr/share/applications/*.desktop
appstreamcli validate --no-net --no-color "$scratch"/root/usr/share/metainfo/*.metainfo.xml

program=$scratch/root/usr/bin/velmora
version=$(dpkg-deb -f "$package" Version)
test "$("$program" --version)" = "Velmora $version"

# Root may write any folder, so as root the program runs as nobody; anyone else just loses the
# right to write the unpacked bin folder.
home=$scratch/home
mkdir -p "$home"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  chown nobody "$home"
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
else
  chmod a-w "$scratch/root/usr/bin"
fi
# -ac lets a program of another user use the display without the server's key.
timeout 120 xvfb-run -a -s "-ac -screen 0 1280x800x24" \
  scripts/drive_unpacked_program.sh "$program" "$home" "${as_user[@]}"
files=$home/.config/velmora
grep -q -a -x "LastSaveFile=$home/202612.vlm"$'\r' "$files/vlm.ini"
test "$(ls "$scratch/root/usr/bin")" = velmora
echo "the unpacked program keeps its files in ~/.config/velmora: $(ls "$files" | tr '\n' ' ')"

# The superuser may write any folder, /usr/bin included: the program installed there keeps its
# files in the home all the same and writes nothing beside itself. A mount namespace of this
# run's own lays the unpacked bin folder over the system's, whose own files stay untouched;
# what the program would write into /usr/bin lands in the overlay's upper folder.
if [ "$(id -u)" -ne 0 ]; then
  echo "== not run as the superuser: the installed program's run as root is left out"
  exit 0
fi
root_home=$scratch/root-home
mkdir -p "$root_home" "$scratch/upper" "$scratch/work"
timeout 120 unshare --mount --propagation private sh -c '
  mount -t overlay overlay -o "lowerdir=$1/root/usr/bin:/usr/bin,upperdir=$1/upper,workdir=$1/work" /usr/bin
  exec xvfb-run -a -s "-ac -screen 0 1280x800x24" scripts/drive_unpacked_program.sh /usr/bin/velmora "$2"
' sh "$scratch" "$root_home"
grep -q -a -x "LastSaveFile=$root_home/202612.vlm"$'\r' "$root_home/.config/velmora/vlm.ini"
test -z "$(ls -A "$scratch/upper")"
echo "run as root from /usr/bin, it keeps its files in ~/.config/velmora: $(ls "$root_home/.config/velmora" | tr '\n' ' ')"

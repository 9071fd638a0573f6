#!/usr/bin/env bash
# Installs the Debian packages listed in packages.txt that are not yet present, and generates the locales the tests
# run under (a point and two comma locales) where they are missing.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

mapfile -t wanted < <(grep -vE '^\s*(#|$)' "$root/packages.txt")
missing=()
for p in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if ! command -v apt-get >/dev/null 2>&1; then
    echo "Please install these packages (Debian names): ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# `locale -a` names them without the dash: de_DE.utf8.
locales=(de_DE.UTF-8 ru_RU.UTF-8)
absent=()
for l in "${locales[@]}"; do
  locale -a 2>/dev/null | grep -qix "${l/UTF-8/utf8}" || absent+=("$l")
done
[ ${#absent[@]} -eq 0 ] && exit 0
if ! command -v locale-gen >/dev/null 2>&1; then
  echo "Please generate these locales: ${absent[*]}" >&2
  exit 1
fi
echo "Generating locales: ${absent[*]}"
for l in "${absent[@]}"; do
  # Debian lists every locale in /etc/locale.gen, commented out; one that is not listed is added.
  if grep -qE "^#\s*$l UTF-8\s*$" /etc/locale.gen 2>/dev/null; then
    $sudo sed -i -E "s/^#\s*($l UTF-8)\s*$/\1/" /etc/locale.gen
  elif ! grep -qE "^$l UTF-8\s*$" /etc/locale.gen 2>/dev/null; then
    echo "$l UTF-8" | $sudo tee -a /etc/locale.gen >/dev/null
  fi
done
$sudo locale-gen >/dev/null

#!/usr/bin/env bash
# Installs what the build, the tests and the run need, when it is missing (Debian 12, as root),
# then checks that every program the scripts and tests call is there, by the path its package
# gives it. Safe to run again: it only calls apt-get when a package is absent.
set -euo pipefail

# Each package with what we use of it:
packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev         # native builds, sanitizers, fuzzers
  g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix    # the Windows builds
  mingw-w64-tools libz-mingw-w64-dev                     # widl, zlib for Windows
  googletest libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev
  wine64 libwine libwine-dev                             # wine64, wineserver, Wine's IDL files
  xvfb libx11-6 imagemagick                              # virtual display, screenshots (convert)
  xdotool                                                # real mouse and keyboard input in the tests
  locales fonts-wqy-microhei                             # zh_CN.UTF-8 and a CJK font for Wine
  python3 coreutils                                      # test scripts (/usr/bin/python3); timeout
  curl nginx-light                                       # HTTP benchmark peers
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "deps: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  # nginx is only a benchmark peer; never leave Debian's default site running.
  if [[ " ${missing[*]} " == *" nginx-light "* ]]; then
    systemctl disable --now nginx >/dev/null 2>&1 || service nginx stop >/dev/null 2>&1 || true
  fi
fi

# Wine takes its ANSI code page from the locale: zh_CN.UTF-8 gives 936 (GBK), the code page
# of the program's 8-bit texts.
if ! locale -a 2>/dev/null | grep -qi '^zh_CN\.utf8$'; then
  echo "deps: generating the zh_CN.UTF-8 locale"
  sed -i 's/^# *zh_CN.UTF-8 UTF-8/zh_CN.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^zh_CN.UTF-8 UTF-8' /etc/locale.gen || echo 'zh_CN.UTF-8 UTF-8' >> /etc/locale.gen
  locale-gen >/dev/null
fi

# Every program the run and test commands call, by the name or path they call it with. Commands
# are looked up on a PATH of the system's own directories only, so a tool installed by hand
# elsewhere (pyenv, /usr/local) cannot hide a missing package.
system_path=/usr/sbin:/usr/bin:/sbin:/bin
commands=(
  cmake ninja ctest gcc g++ cc c++ clang clang++
  x86_64-w64-mingw32-gcc-posix x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-windres x86_64-w64-mingw32-widl
  i686-w64-mingw32-gcc-posix i686-w64-mingw32-g++-posix i686-w64-mingw32-windres i686-w64-mingw32-widl
  /usr/lib/wine/wine64 /usr/lib/wine/wineserver
  Xvfb /usr/bin/convert xdotool /usr/bin/python3 timeout locale locale-gen curl nginx
)
absent=()
for c in "${commands[@]}"; do
  if [[ $c == /* ]]; then
    [ -x "$c" ] || absent+=("$c")
  else
    PATH=$system_path command -v "$c" >/dev/null 2>&1 || absent+=("$c")
  fi
done
[ -d /usr/include/wine/wine/windows ] || absent+=("/usr/include/wine/wine/windows (Wine's IDL files)")
[ -d /usr/src/googletest ] || absent+=("/usr/src/googletest (googletest sources for the Windows builds)")
[ -f /usr/share/fonts/truetype/wqy/wqy-microhei.ttc ] || absent+=("the WenQuanYi Micro Hei font")
/usr/bin/python3 -c 'import ctypes, ctypes.util, http.server, json, socketserver' 2>/dev/null \
  || absent+=("python3 modules ctypes, http.server, json, socketserver")
if [ ${#absent[@]} -gt 0 ]; then
  echo "deps: still missing after installing the packages: ${absent[*]}" >&2
  echo "deps: scripts/deps.sh names the Debian packages that provide them; check that apt-get can reach Debian's mirrors" >&2
  exit 1
fi

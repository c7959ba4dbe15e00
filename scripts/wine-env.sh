# Sourced by the run and test commands: one Wine prefix under the build folder, a display,
# a persistent wineserver and a virtual desktop kept alive for the whole run.
#
#   TAVLOX_BUILD      build folder (the prefix lives in $TAVLOX_BUILD/wine-prefix)
#   TAVLOX_XVFB=1     always use a virtual display, even when DISPLAY is set
#
# Call wine_env_start before running anything under Wine (it returns non-zero, after saying why,
# when the environment could not be set up) and wine_env_stop at the end.
#
# Wine's programs are called by the paths Debian's packages give them: `wine64` installs only
# /usr/lib/wine/wine64, and the server is /usr/lib/wine/wineserver (package libwine); a
# `wineserver` on PATH comes from the separate `wine` package, which we do not install.

WINE64=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver
export WINE64 WINESERVER

wine_env_fail() {
  echo "wine: $*" >&2
  return 1
}

# Runs a Wine program quietly with a time limit; its output goes to the set-up log.
wine_env_run() {  # seconds, program args...
  local limit=$1; shift
  timeout -k 5 "$limit" "$WINE64" "$@" >>"$TAVLOX_BUILD/wine-setup.log" 2>&1 </dev/null
}

wine_env_create_prefix() {
  echo "wine: creating the prefix $WINEPREFIX"
  mkdir -p "$WINEPREFIX" || return 1
  : >"$TAVLOX_BUILD/wine-setup.log"
  wine_env_run 300 wineboot -i || return 1
  # wineboot returns once the prefix is written, while the services it started are still doing
  # the first boot's work; the server ends only when every process of the prefix has ended.
  timeout 300 "$WINESERVER" -w || return 1
  [ -f "$WINEPREFIX/system.reg" ] && [ -f "$WINEPREFIX/user.reg" ] && [ -f "$WINEPREFIX/.update-timestamp" ] \
    && [ -f "$WINEPREFIX/drive_c/windows/system32/kernel32.dll" ] || return 1
  local reg="$TAVLOX_BUILD/wine-setup.reg"
  # No crash debugger (both registry views): a crash must end the process, not hang the run.
  # A virtual desktop: without a window manager every window close waits 2 s otherwise.
  cat > "$reg" <<'REG'
REGEDIT4

[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\AeDebug]
"Auto"="0"
"Debugger"=""

[HKEY_LOCAL_MACHINE\Software\Wow6432Node\Microsoft\Windows NT\CurrentVersion\AeDebug]
"Auto"="0"
"Debugger"=""

[HKEY_CURRENT_USER\Software\Wine\Explorer]
"Desktop"="Default"

[HKEY_CURRENT_USER\Software\Wine\Explorer\Desktops]
"Default"="1280x1024"

[HKEY_CURRENT_USER\Software\Wine\WineDbg]
"ShowCrashDialog"=dword:00000000
REG
  wine_env_run 120 regedit /S "$reg" || return 1
  timeout 120 "$WINESERVER" -w || return 1
  grep -q '"ShowCrashDialog"=dword:00000000' "$WINEPREFIX/user.reg" || return 1
  # Marks a prefix whose set-up finished: one cut short is made again from scratch.
  touch "$WINEPREFIX/.tavlox-ready"
}

wine_env_start() {
  export WINEPREFIX="$TAVLOX_BUILD/wine-prefix"
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree=;winemenubuilder.exe=d"
  export WINEARCH=win64
  export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8

  local need
  for need in "$WINE64" "$WINESERVER"; do
    [ -x "$need" ] || { wine_env_fail "$need is missing (scripts/deps.sh installs it)"; return 1; }
  done

  if [ "${TAVLOX_XVFB:-0}" = 1 ] || [ -z "${DISPLAY:-}" ]; then
    local n started=""
    for n in $(seq 90 140); do
      [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
      Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
      TAVLOX_XVFB_PID=$!
      local i
      for i in $(seq 100); do
        [ -e "/tmp/.X11-unix/X$n" ] && { started=1; break; }
        kill -0 "$TAVLOX_XVFB_PID" 2>/dev/null || break
        sleep 0.1
      done
      [ -n "$started" ] && break
      kill "$TAVLOX_XVFB_PID" 2>/dev/null
    done
    [ -n "$started" ] || { wine_env_fail "no virtual display (Xvfb) could be started"; return 1; }
    export DISPLAY=":$n"
    export TAVLOX_VIRTUAL_DISPLAY=1
  fi

  if [ ! -f "$WINEPREFIX/.tavlox-ready" ]; then
    rm -rf "$WINEPREFIX"
    if ! wine_env_create_prefix; then
      tail -n 20 "$TAVLOX_BUILD/wine-setup.log" >&2 2>/dev/null
      "$WINESERVER" -k 2>/dev/null
      wine_env_fail "creating the prefix $WINEPREFIX failed (log: $TAVLOX_BUILD/wine-setup.log)"
      return 1
    fi
  fi

  "$WINESERVER" -p || { wine_env_fail "the wineserver did not start"; return 1; }
  # Start the prefix's services (services.exe, winedevice, svchost) now, with their output going
  # nowhere: started later by a test, they would inherit the test's output pipe and CTest would
  # wait for them until the test's time limit.
  wine_env_run 120 cmd /c exit || { wine_env_fail "a first program did not run in the prefix"; return 1; }
  if [ -n "${TAVLOX_DESKTOP_ANCHOR:-}" ]; then
    [ -f "$TAVLOX_DESKTOP_ANCHOR" ] || { wine_env_fail "$TAVLOX_DESKTOP_ANCHOR is not built"; return 1; }
    # One hidden window for the whole run keeps the virtual desktop from restarting per test.
    # It reports when its window is up, so nothing starts while the desktop is still coming up.
    local ready="$TAVLOX_BUILD/desktop-anchor.ready"
    rm -f "$ready"
    "$WINE64" "$TAVLOX_DESKTOP_ANCHOR" "Z:${ready//\//\\}" >/dev/null 2>&1 </dev/null &
    TAVLOX_ANCHOR_PID=$!
    local i
    for i in $(seq 300); do [ -e "$ready" ] && break; sleep 0.1; done
    [ -e "$ready" ] || { wine_env_fail "the virtual desktop did not come up within 30 s"; return 1; }
  fi
}

wine_env_stop() {
  "$WINESERVER" -k 2>/dev/null
  timeout 30 "$WINESERVER" -w 2>/dev/null
  [ -n "${TAVLOX_ANCHOR_PID:-}" ] && kill "$TAVLOX_ANCHOR_PID" 2>/dev/null
  [ -n "${TAVLOX_XVFB_PID:-}" ] && kill "$TAVLOX_XVFB_PID" 2>/dev/null
  return 0
}

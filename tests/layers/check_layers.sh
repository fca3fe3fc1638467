#!/usr/bin/env bash
# Checks the rules of the layers that the compiler alone does not catch.
#
#   check_layers.sh SRC_DIR QTCORE_INCLUDE_DIR
#
# In the core folders (storage, texts, tariff and the subsystems monitor, reports, admin):
#   - no Qt header that is not QtCore's, no xcb or X11 header;
#   - no reading of the clock: the present moment is always an argument.
# In the folders of `linjemon`, the program without a desktop (the core, platform, service, cli):
#   - no header of Qt's GUI, widget or multimedia libraries, no xcb or X11 header.
# In every folder: a quoted include names a folder at or below the including one, and never
# climbs out with "../".
# Prints one line a breach ("file:line: what") and exits 1 when there is any.
set -u
src=${1:?source folder}
qtcore=${2:?QtCore include folder}

# The order of the folders; a folder may include its own and any earlier one. Above the core:
# the system's seams (platform) and the chart; then the recording service, the desktop's seams
# and the command line, which do not include each other; then the windows (gui), and app, which
# only assembles. Both helpers set REPLY rather than print, so that no line costs a subshell.
rank() {
  case $1 in
    storage) REPLY=0 ;; texts) REPLY=1 ;; tariff) REPLY=2 ;;
    monitor|reports|admin) REPLY=3 ;;
    platform|chart) REPLY=4 ;;
    service|desktop|cli) REPLY=5 ;;
    gui) REPLY=6 ;;
    app) REPLY=7 ;;
    *) REPLY=99 ;;
  esac
}
# The folder a path belongs to: its first component ("gui" for every window's folder).
folder_of() {
  REPLY="${1%%/*}"
}
is_headless() {
  case $1 in storage|texts|tariff|monitor|reports|admin|platform|service|cli) return 0 ;; *) return 1 ;; esac
}
qtroot=${qtcore%/QtCore}
is_core() {
  case $1 in storage|texts|tariff|monitor|reports|admin) return 0 ;; *) return 1 ;; esac
}

breaches=0
breach() { echo "$1"; breaches=$((breaches + 1)); }

while IFS= read -r -d '' file; do
  rel=${file#"$src"/}
  folder_of "$rel"; own=$REPLY
  rank "$own"; own_rank=$REPLY
  core=0
  is_core "$own" && core=1
  headless=0
  is_headless "$own" && headless=1
  n=0
  while IFS= read -r line || [ -n "$line" ]; do
    n=$((n + 1))
    code=${line%%//*}
    if [[ $code =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]]; then
      inc=${BASH_REMATCH[1]}
      if [[ $inc == *../* ]]; then
        breach "$rel:$n: includes \"$inc\" by climbing out of its folder"
      elif [[ $inc == */* ]]; then
        folder_of "$inc"; target=$REPLY
        rank "$target"; target_rank=$REPLY
        if [ "$target" != "$own" ] && [ "$target_rank" -ge "$own_rank" ]; then
          breach "$rel:$n: $own includes \"$inc\" of $target, which is not below it"
        fi
      fi
    fi
    [ $headless -eq 1 ] || continue
    if [ $core -eq 0 ] && [[ $code =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<([^\>]+)\> ]]; then
      inc=${BASH_REMATCH[1]}
      case $inc in
        xcb/*|X11/*|QtGui/*|QtWidgets/*|QtMultimedia/*) breach "$rel:$n: $own includes <$inc>, a desktop library's" ;;
        Q*) for lib in QtGui QtWidgets QtMultimedia; do
              [ -e "$qtroot/$lib/$inc" ] && breach "$rel:$n: $own includes <$inc>, a desktop library's"
            done ;;
      esac
    fi
    [ $core -eq 1 ] || continue
    if [[ $code =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<([^\>]+)\> ]]; then
      inc=${BASH_REMATCH[1]}
      case $inc in
        xcb/*|X11/*) breach "$rel:$n: core includes <$inc>" ;;
        Qt*/*) [[ $inc == QtCore/* ]] || breach "$rel:$n: core includes <$inc>" ;;
        Q*) [ -e "$qtcore/$inc" ] || breach "$rel:$n: core includes <$inc>, which is not QtCore's" ;;
      esac
    fi
    if [[ $code =~ (currentDateTime|currentDate\(|currentTime\(|currentMSecsSinceEpoch|currentSecsSinceEpoch|system_clock|(^|[^A-Za-z0-9_.])time[[:space:]]*\() ]]; then
      breach "$rel:$n: core reads the clock (${BASH_REMATCH[1]})"
    fi
  done < "$file"
done < <(find "$src" \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)

if [ $breaches -gt 0 ]; then
  echo "$breaches breach(es) of the layers"
  exit 1
fi
exit 0

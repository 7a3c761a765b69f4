#!/usr/bin/env bash
# Stops, with one message saying what to do, when the build folder holds a
# file of another user that this user may not write: what a run of
# scripts/run.sh or scripts/test.sh as root leaves in a user's clone. CMake
# would otherwise fail on it with a screen of errors.
#
# Usage: scripts/check_build_folder.sh BUILD_DIR
set -euo pipefail
build_dir=$1
[ -e "$build_dir" ] || exit 0
[ "$(id -u)" -eq 0 ] && exit 0

blocking=$(find "$build_dir" ! -user "$(id -u)" ! -writable -print -quit 2>/dev/null || true)
[ -z "$blocking" ] && exit 0

owner=$(stat -c %U "$blocking" 2>/dev/null || echo "another user")
folder=$(cd "$build_dir" && pwd)
{
  if [ "$blocking" = "$build_dir" ]; then
    echo "The build folder $folder belongs to $owner, and you ($(id -un)) may not"
    echo "change it: a command run as $owner left it there."
  else
    echo "The build folder $folder holds files of $owner that you ($(id -un))"
    echo "may not change (such as $blocking): a command run as $owner left them there."
  fi
  echo "Remove the folder as $owner, for example with"
  echo "    su -c \"rm -rf '$folder'\"     (or: sudo rm -rf '$folder')"
  echo "then run this command again as yourself; it builds the folder anew. To install"
  echo "the packages as root, run scripts/setup.sh alone as root: it writes nothing here."
} >&2
exit 1

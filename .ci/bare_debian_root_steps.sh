# shellcheck shell=bash
# The steps of .ci/bare_debian_root, run inside its own mount and process
# namespace (as process 1 there): whatever they mount ends with them.

user=tester
clone=/home/$user/vorelan

step() { echo "bare_debian_root: $* ($(date +%T))"; }
fail() { echo "bare_debian_root: FAILED: $*" >&2; exit 1; }

make_root() {
  local root=$1 suite=$2 mirror=$3 cache=$4
  step "debootstrap --variant=minbase $suite"
  debootstrap --variant=minbase --include=git --cache-dir="$cache/debootstrap" \
    "$suite" "$root" "$mirror" >"$root.debootstrap.log" 2>&1 ||
    { tail -n 20 "$root.debootstrap.log" >&2; fail "debootstrap"; }
  mount -t proc proc "$root/proc"
  mount -t sysfs sysfs "$root/sys"
  mount --bind /dev "$root/dev"
  mount --bind /dev/pts "$root/dev/pts"
  mount -t tmpfs -o mode=1777 shm "$root/dev/shm"
  mount --bind "$cache/apt-archives" "$root/var/cache/apt/archives"
  cp /etc/resolv.conf "$root/etc/resolv.conf"
}

# A user with no sudo (the root has none), and a fresh clone that is theirs.
add_user_and_clone() {
  local root=$1 repo=$2 commit=$3
  chroot "$root" useradd --create-home --user-group --shell /bin/bash "$user"
  git clone --quiet --no-hardlinks "$repo" "$root$clone"
  git -C "$root$clone" checkout --quiet "$commit"
  chroot "$root" chown -R "$user:$user" "$clone"
}

# Runs a command line in the clone, as root or as the user, with a plain
# environment (CI passes on, so that warnings stop the build as in CI).
in_clone() {
  local root=$1 who=$2 command=$3 home=/root
  local as=()
  if [ "$who" = user ]; then
    home=/home/$user
    as=(--userspec="$user:$user" --groups="$user")
  fi
  chroot "${as[@]}" "$root" env -i HOME="$home" PATH=/usr/local/bin:/usr/bin:/bin \
    LANG=C.UTF-8 CI="${CI:-}" bash -c "cd $clone && $command"
}

# The objects a build's log shows compiled: all, or those under a folder.
compiled_objects() { grep -c "Building CXX object ${2:-}" "$1" || true; }

# run.sh, as root or as the user: it must come to start the program (a
# process of the program's name: the namespace holds none other), which must
# still run 5 s later.
program_starts() {
  local root=$1 who=$2 log=$3 status=0
  in_clone "$root" "$who" '
    program() {
      for comm in /proc/[0-9]*/comm; do
        [ "$(cat "$comm" 2>/dev/null)" = vorelan ] && { basename "${comm%/comm}"; return; }
      done
      return 1
    }
    QT_QPA_PLATFORM=offscreen scripts/run.sh >"$HOME/run.log" 2>&1 &
    run=$!
    until pid=$(program); do
      kill -0 $run 2>/dev/null || { echo "scripts/run.sh ended before the program started"; exit 1; }
      sleep 1
    done
    sleep 5
    kill -0 "$pid" 2>/dev/null || { echo "the program ended within 5 s of its start"; exit 1; }
    kill "$pid"; wait $run || true' || status=$?
  local home=/home/$user
  [ "$who" = root ] && home=/root
  cp "$root$home/run.log" "$log"
  [ "$status" -eq 0 ] || { tail -n 30 "$log" >&2; fail "scripts/run.sh as $who did not start the program"; }
}

tests_pass() {
  local root=$1 who=$2 log=$3
  in_clone "$root" "$who" 'scripts/test.sh' >"$log" 2>&1 ||
    { grep -E 'tests passed|Failed|\*\*\*|rror' "$log" | tail -n 40 >&2; fail "scripts/test.sh as $who"; }
  grep -E 'tests passed' "$log"
}

refused_with_one_message() {
  local root=$1 command=$2 log=$3
  if in_clone "$root" user "$command" >"$log" 2>&1; then
    fail "$command went on in a build/ left to root"
  fi
  grep -q "The build folder $clone/build belongs to root" "$log" ||
    { cat "$log" >&2; fail "$command gave no message naming build/"; }
  if grep -q 'CMake Error' "$log"; then cat "$log" >&2; fail "$command printed CMake errors"; fi
}

inside() {
  local root=$1 suite=$2 mirror=$3 repo=$4 commit=$5 cache=$6
  local logs
  logs=$(dirname "$root")/logs
  mkdir -p "$root" "$logs"
  make_root "$root" "$suite" "$mirror" "$cache"
  add_user_and_clone "$root" "$repo" "$commit"
  echo "bare_debian_root: $(chroot "$root" cat /etc/debian_version), $(chroot "$root" git --version)"

  step "root: scripts/setup.sh"
  in_clone "$root" root 'scripts/setup.sh' >"$logs/setup.log" 2>&1 ||
    { tail -n 30 "$logs/setup.log" >&2; fail "scripts/setup.sh as root"; }
  in_clone "$root" user 'scripts/setup.sh' || fail "scripts/setup.sh as $user, with everything installed"

  step "$user: scripts/run.sh"
  program_starts "$root" user "$logs/run1.log"
  echo "bare_debian_root: scripts/run.sh compiled $(compiled_objects "$logs/run1.log") objects and started the program"

  step "$user: scripts/test.sh"
  tests_pass "$root" user "$logs/test_user.log"
  local again
  again=$(compiled_objects "$logs/test_user.log" src/)
  [ "$again" -eq 0 ] || fail "scripts/test.sh compiled $again of the program's objects again"
  echo "bare_debian_root: scripts/test.sh compiled $(compiled_objects "$logs/test_user.log") objects (tests and benchmarks), none of the program's"
  in_clone "$root" user 'scripts/check_packages.sh build' || fail "the package check"

  step "$user: scripts/run.sh after scripts/test.sh"
  program_starts "$root" user "$logs/run2.log"
  again=$(compiled_objects "$logs/run2.log")
  [ "$again" -eq 0 ] || fail "scripts/run.sh after scripts/test.sh compiled $again objects"

  step "root: scripts/test.sh"
  tests_pass "$root" root "$logs/test_root.log"
  again=$(compiled_objects "$logs/test_root.log")
  [ "$again" -eq 0 ] || fail "scripts/test.sh as root compiled $again objects again"
  step "root: scripts/run.sh"
  program_starts "$root" root "$logs/run_root.log"
  again=$(compiled_objects "$logs/run_root.log")
  [ "$again" -eq 0 ] || fail "scripts/run.sh as root compiled $again objects again"

  step "$user: both commands with build/ left to root"
  chroot "$root" chown -R root:root "$clone/build"
  refused_with_one_message "$root" 'QT_QPA_PLATFORM=offscreen scripts/run.sh' "$logs/refused_run.log"
  refused_with_one_message "$root" 'scripts/test.sh' "$logs/refused_test.log"
  step "passed on Debian $suite"
}

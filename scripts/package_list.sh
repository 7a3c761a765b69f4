# shellcheck shell=bash
# Sourced by the scripts that install or check Debian packages: the one place
# that reads scripts/packages.txt.

# Prints the packages of scripts/packages.txt, one per line, without comments.
listed_packages() {
  sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' "$(dirname "${BASH_SOURCE[0]}")/packages.txt"
}

# Prints the listed packages that are missing: neither installed nor provided
# by an installed package. A release may fold a listed package into another
# one that provides its name instead (Debian 13's qt6-base-dev provides
# libqt6opengl6-dev); apt installs that provider when asked for the name.
missing_packages() {
  awk -F'\t' '
    FILENAME == ARGV[1] { listed[++n] = $0; next }
    $2 != "ii " { next }
    {
      present[$1] = 1
      count = split($3, provided, ",")
      for (i = 1; i <= count; i++) {
        name = provided[i]; gsub(/ /, "", name); sub(/[(].*/, "", name)
        if (name != "") present[name] = 1
      }
    }
    END { for (i = 1; i <= n; i++) if (!(listed[i] in present)) print listed[i] }
  ' <(listed_packages) <(dpkg-query -W -f='${Package}\t${db:Status-Abbrev}\t${Provides}\n')
}

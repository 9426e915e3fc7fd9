# Sourced by ./play and ./check from the project's root: installs what is missing and builds.

# Debian 12's names for all that building, running and checking the game needs.
readonly PACKAGES=(
  g++ cmake ninja-build pkg-config ccache mold clang-format
  nodejs npm ca-certificates
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev fonts-lxgw-wenkai
  libfmt-dev rapidjson-dev libcli11-dev
  libssl-dev libcurl4-openssl-dev libasio-dev libsqlite3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
)

say() { printf '==> %s\n' "$*" >&2; }

fail() {
  say "$@"
  exit 1
}

as_root() {
  if ((EUID == 0)); then
    "$@"
  elif command -v sudo >/dev/null; then
    sudo "$@"
  else
    fail "There is no sudo here. Install the packages above as root, then run this again."
  fi
}

install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    say "This is not Debian; taking it that the like of these is installed: ${PACKAGES[*]}"
    return
  fi
  local package missing=()
  for package in "${PACKAGES[@]}"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
      missing+=("$package")
  done
  # Node may have come from elsewhere, with its own npm.
  if command -v node >/dev/null && command -v npm >/dev/null; then
    mapfile -t missing < <(printf '%s\n' "${missing[@]}" | grep -vxE 'nodejs|npm|')
  fi
  ((${#missing[@]})) || return 0
  say "Installing Debian packages: ${missing[*]}"
  as_root apt-get update
  as_root env DEBIAN_FRONTEND=noninteractive \
    apt-get install --yes --no-install-recommends "${missing[@]}"
}

install_icons() {
  local name=@iconify-json/game-icons wanted installed
  wanted=$(node -p "require('./package.json').dependencies['$name']")
  installed=$(node -p "require('./node_modules/$name/package.json').version" 2>/dev/null || true)
  [[ $installed != "$wanted" ]] || return 0
  say "Installing the icons: $name $wanted"
  npm ci --ignore-scripts --no-audit --no-fund
}

set_up() {
  install_packages
  install_icons
}

# As many compilers as there are cores, and memory for at a gigabyte each.
job_count() {
  local cores gigabytes
  cores=$(nproc)
  gigabytes=$(awk '/^MemTotal:/ { print int($2 / 1048576) }' /proc/meminfo)
  echo $((gigabytes < 1 ? 1 : gigabytes < cores ? gigabytes : cores))
}

# build TARGET: builds it, optimised, into build/bin.
build() {
  say "Building; the first time takes some minutes"
  cmake --preset release --log-level=WARNING >/dev/null
  cmake --build --preset release --parallel "$(job_count)" --target "$1"
}

# Shared by run.sh and test.sh: install what is missing, then configure and build.
PACKAGES=(qt6-base-dev qt6-serialport-dev libqcustomplot-dev libqcustomplot2.1-qt6 libzip-dev
          libpugixml-dev libxlsxwriter-dev pkgconf xvfb xauth python3-openpyxl cmake g++
          libgtest-dev libgmock-dev libbenchmark-dev locales python3 poppler-utils fonts-dejavu-core
          qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)

ensure_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing missing packages: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
  fi
  # Number display and parsing are tested under a decimal-comma locale too.
  if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
    grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
    $sudo locale-gen
  fi
}

# build_tree DIR BUILD_TYPE [extra cmake args...]: every target, tests and tools included
build_tree() {
  local dir=$1 type=$2
  shift 2
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE="$type" "$@"
  cmake --build "$dir" -j "$(nproc)"
}

# build_targets DIR BUILD_TYPE TARGET...: only the named targets and what they need
build_targets() {
  local dir=$1 type=$2
  shift 2
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE="$type"
  cmake --build "$dir" -j "$(nproc)" --target "$@"
}

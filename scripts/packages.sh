# The Debian 12 packages behind each of the project's commands. Sourced by the other scripts.

BUILD_PACKAGES=(g++ cmake ninja-build qt6-base-dev qt6-base-dev-tools libgl-dev libsqlite3-dev libxxhash-dev
    libxcursor-dev libxfixes-dev fp-utils libbenchmark-dev)
FALLBACK_TEXT_PACKAGES=(sword-text-web libsword-utils perl)
RUN_PACKAGES=(qt6-qpa-plugins qt6-translations-l10n fonts-dejavu-core fonts-liberation xchm xdg-utils
    cups-client)
JOURNEY_PACKAGES=(xvfb xauth openbox xdotool xclip x11-utils)
TEST_PACKAGES=("${JOURNEY_PACKAGES[@]}" poppler-utils)
LINT_PACKAGES=(git clang-format clang-tidy)
PICTURE_PACKAGES=(librsvg2-bin imagemagick fonts-liberation)
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix nsis make perl tcl xz-utils qt6-translations-l10n)
WINE_PACKAGES=("${JOURNEY_PACKAGES[@]}" wine wine64 fonts-wine fonts-liberation fonts-dejavu-core)

# Installs those of the named packages that are missing, and touches nothing when all are there.
install_packages() {
    local package missing=() as_root=()
    for package in "$@"; do
        dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    # One unreachable third-party source must not stop the installation of Debian's own packages.
    "${as_root[@]}" apt-get update -qq || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

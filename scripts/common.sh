# Shared by the scripts beside it: where things are, the Debian packages, and how to build.
# shellcheck shell=bash
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build

play_packages=(
    g++ cmake ninja-build pkgconf ca-certificates
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
    libgles-dev libgles2 libegl1 libegl-mesa0 libgl1-mesa-dri
    zlib1g-dev libdeflate-dev libpugixml-dev libcurl4-openssl-dev nlohmann-json3-dev
    librsvg2-dev libpango1.0-dev libharfbuzz-dev libwebp-dev libjpeg62-turbo-dev libmp3lame-dev
    fonts-comfortaa fonts-sil-andika fonts-noto-core fonts-noto-cjk
    default-jdk-headless
)
test_packages=(
    "${play_packages[@]}"
    libgtest-dev libgmock-dev libbenchmark-dev locales-all xvfb xauth xdotool
)

# install_packages NAME...: installs those that are missing.
install_packages() {
    local missing=() package sudo=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    # Even so, dpkg reports each package that it unpacks; its errors still reach standard error.
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# configure FOLDER [CMAKE OPTION...]
configure() {
    cmake -S "$root" -B "$1" -G Ninja --log-level=WARNING "${@:2}" >/dev/null
}

# run_tests FOLDER [CTEST OPTION...]
run_tests() {
    ctest --test-dir "$1" -j "$(nproc)" --output-on-failure --no-tests=error "${@:2}"
}
